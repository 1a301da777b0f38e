/*
 * Loads a QML window whose cells share one delegate, and counts its swapped frames. The delegate
 * is compiled first, then passed through the root context with the count and the look, and the
 * grid is loaded last so that it finds them there. Load errors and QML warnings end up in FError,
 * which the caller reads after construction.
 */
#include "quickmarquees.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QVariantMap>

#include "kinetextquick.h"
#include "tickerlook.h"

namespace {

QString QmlFile(const QString& Name) {
  return QStringLiteral(MARQUEE_QML_DIR "/") + Name;
}

// The look every delegate reads as `ticker`.
QVariantMap Ticker() {
  using namespace TickerLook;
  return {{QStringLiteral("text"), kText},
          {QStringLiteral("width"), kStripWidth},
          {QStringLiteral("height"), kStripHeight},
          {QStringLiteral("columns"), kColumns},
          {QStringLiteral("pixelSize"), kPixelSize},
          {QStringLiteral("fontFamily"), kFontFamily},
          {QStringLiteral("speed"), kSpeed},
          {QStringLiteral("background"), kBackground},
          {QStringLiteral("foreground"), kForeground}};
}

}  // namespace

QuickMarquees::QuickMarquees(const QString& DelegateFile, int Count) {
  KinetextQuick::RegisterTypes();
  // The engine is the parent as well, so it deletes the component.
  FDelegate = new QQmlComponent(&FEngine, QUrl::fromLocalFile(QmlFile(DelegateFile)), &FEngine);
  if (FDelegate->isError()) {
    FError = FDelegate->errorString();
    return;
  }
  QQmlContext* context = FEngine.rootContext();
  context->setContextProperty(QStringLiteral("ticker"), Ticker());
  context->setContextProperty(QStringLiteral("marqueeCount"), Count);
  context->setContextProperty(QStringLiteral("marqueeDelegate"), FDelegate);
  // Connected before the load to catch warnings raised during it. A single warning makes Error()
  // non-empty even if the window came up.
  QObject::connect(&FEngine, &QQmlApplicationEngine::warnings, &FEngine,
                   [this](const QList<QQmlError>& Warnings) {
                     for (const QQmlError& w : Warnings) FError += w.toString() + u'\n';
                   });
  FEngine.load(QUrl::fromLocalFile(QmlFile(QStringLiteral("marquee-grid.qml"))));
  // After a failed load the list is empty and value(0) gives null; a root that is not a window
  // also ends as null here.
  auto* window = qobject_cast<QQuickWindow*>(FEngine.rootObjects().value(0));
  if (!window) {
    if (FError.isEmpty()) FError = QStringLiteral("marquee-grid.qml holds no window");
    return;
  }
  // Swapped on the render thread when there is one: counted as it comes.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window, [this] { ++FFrames; }, Qt::DirectConnection);
}

QuickMarquees::~QuickMarquees() = default;
