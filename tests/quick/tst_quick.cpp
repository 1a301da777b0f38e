// Runs the Qt Quick tests (tst_*.qml in this folder). The program links the
// module's library and registers its types itself, as a C++ program that
// subclasses the item does, and adds such a subclass as HookedKinetext.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include "hookedkinetext.h"
#include "kinetextquick.h"
#include "tfont.h"

class Setup : public QObject {
  Q_OBJECT

 public Q_SLOTS:
  void applicationAvailable() {
    // Pixels of text are compared between displays: edges without
    // smoothing compare exactly.
    TFont::SetAntialiasing(false);
  }
  void qmlEngineAvailable(QQmlEngine* Engine) {
    KinetextQuick::RegisterTypes();
    qmlRegisterType<HookedKinetext>("KinetextTest", 1, 0, "HookedKinetext");
    Engine->rootContext()->setContextProperty(QStringLiteral("bitmapFolder"),
                                              QUrl::fromLocalFile(QStringLiteral(BITMAP_FOLDER)));
  }
};

QUICK_TEST_MAIN_WITH_SETUP(kinetext_quick, Setup)

#include "tst_quick.moc"
