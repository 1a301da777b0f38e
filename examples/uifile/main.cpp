// A window made in Qt Designer: AUTOUIC builds ui_kinetextwindow.h from
// kinetextwindow.ui, and the display starts as the form sets it up.

#include <QApplication>
#include <QWidget>

#include <Kinetext/tkinetext.h>

#include "examplecheck.h"
#include "ui_kinetextwindow.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  Ui::KinetextWindow ui;
  ui.setupUi(&window);
  window.show();
  return examplecheck::Run(app, ui.display);
}
