// A window made in Qt Designer, loaded at run time: KinetextUiLoader makes
// its display as this program's own TKinetext, and names in a warning any
// identifier in the file that the display cannot take.

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <memory>

#include <Kinetext/kinetextuiloader.h>
#include <Kinetext/tkinetext.h>

#include "examplecheck.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QFile form(QStringLiteral(":/kinetextwindow.ui"));
  form.open(QIODevice::ReadOnly);
  KinetextUiLoader loader;
  std::unique_ptr<QWidget> window(loader.load(&form));
  if (!window) {
    std::fprintf(stderr, "%s\n", qPrintable(loader.errorString()));
    return 1;
  }
  auto* display = window->findChild<TKinetext*>(QStringLiteral("display"));
  if (!display) {
    std::fprintf(stderr, "the form holds no display named \"display\"\n");
    return 1;
  }
  window->show();
  return examplecheck::Run(app, display);
}
