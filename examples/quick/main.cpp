// A QML program that shows three Kinetext displays. It needs no Kinetext
// library of its own: the QML engine loads the module from the package's
// QML import folder, which the program adds to its import path.
//   kinetext_quick [--check]

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "quickcheck.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral(KINETEXT_QML_IMPORT_DIR));
  engine.load(QUrl(QStringLiteral("qrc:/KinetextExample/main.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  return quickcheck::Run(app, engine, QStringLiteral("ticker"));
}
