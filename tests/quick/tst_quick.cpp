// Runs the Qt Quick tests (tst_*.qml in this folder). The program links the
// module's library and registers its types itself, as a C++ program that
// subclasses the item does, and adds such a subclass as HookedKinetext, and
// the desktop's wish for less motion as desktopSetting.

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>
#include <memory>

#include "desktopsetting.h"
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
    FDesktop = std::make_unique<DesktopSetting>();
  }
  void qmlEngineAvailable(QQmlEngine* Engine) {
    KinetextQuick::RegisterTypes();
    qmlRegisterType<HookedKinetext>("KinetextTest", 1, 0, "HookedKinetext");
    Engine->rootContext()->setContextProperty(QStringLiteral("bitmapFolder"),
                                              QUrl::fromLocalFile(QStringLiteral(BITMAP_FOLDER)));
    Engine->rootContext()->setContextProperty(QStringLiteral("desktopSetting"), FDesktop.get());
  }
  // While the application still lives, to which the readers belong.
  void cleanupTestCase() { FDesktop.reset(); }

 private:
  std::unique_ptr<DesktopSetting> FDesktop;
};

QUICK_TEST_MAIN_WITH_SETUP(kinetext_quick, Setup)

#include "tst_quick.moc"
