// The smallest host program: a window whose layout holds a display.

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include <Kinetext/tkinetext.h>

#include "examplecheck.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Hello, Kinetext"));
  auto* layout = new QVBoxLayout(&window);

  auto* display = new TKinetext(&window);
  display->Items()->Clear();
  display->Items()->Add(QStringLiteral("Hello"));
  display->Items()->Add(QStringLiteral("from Kinetext"));
  display->Font()->SetSize(14);
  display->SetScrollDirection(sdBottomToTop);
  display->SetInterval(20);
  layout->addWidget(display);

  QObject::connect(display, &TKinetext::afterLastStep, [] { std::puts("one pass done"); });
  display->SetEnabled(true);
  window.resize(320, 200);
  window.show();
  return examplecheck::Run(app, display);  // app.exec(), or the test's --check
}
