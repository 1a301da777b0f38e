// A window read from a form description: its components, their values and
// the handlers they name come from window.json, embedded as a resource, or
// from the file given as the first argument (to try a description).

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include <Kinetext/Platform/exceptions.h>
#include <Kinetext/Platform/formreader.h>
#include <Kinetext/Platform/standardclasses.h>
#include <Kinetext/Platform/tform.h>
#include <Kinetext/registerkinetext.h>
#include <Kinetext/tkinetext.h>

#include "examplecheck.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  RegisterStandardClasses();
  RegisterKinetextClass();

  // The handlers a description may bind, by the names it uses.
  const THandlerTable handlers = {
      {"DisplayAfterLastStep", TNotifyEvent([](TObject*) { std::puts("one pass done"); })},
  };
  const QStringList arguments = app.arguments();
  const bool given = arguments.size() > 1 && !arguments[1].startsWith("--");
  QFile file(given ? arguments[1] : ":/window.json");
  if (!file.open(QIODevice::ReadOnly)) return 1;
  TForm window(nullptr);
  try {
    const QString source = QFileInfo(file).fileName();  // named in error messages
    ReadForm(window, TForm::PublishedProperties(), file.readAll(), source, handlers);
  } catch (const EReadError& error) {
    std::fprintf(stderr, "%s\n", qPrintable(error.Message()));  // names line, component, property
    return 1;
  }
  auto* display = dynamic_cast<TKinetext*>(window.FindComponent("Display"));
  display->SetEnabled(true);
  window.Show();

  const int code = examplecheck::Run(app, display);
  window.DoDestroy();
  return code;
}
