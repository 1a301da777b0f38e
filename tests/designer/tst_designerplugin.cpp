// The built Designer plugin as Designer sees it: its entry in the widget
// box, what a new display starts with, and the design state of the displays
// it makes once Designer has initialized it.

#include <QBuffer>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

namespace {

QDesignerCustomWidgetInterface* LoadPlugin(QPluginLoader& loader) {
  loader.setFileName(QStringLiteral(KINETEXT_PLUGIN_FILE));
  return qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
}

}  // namespace

class TestDesignerPlugin : public QObject {
  Q_OBJECT

 private slots:
  void widgetBoxEntry();
  void newDisplayFromTheWidgetBox();
  void designStateRestsOnMiddleStepAndAnimatesWhenEnabled();
};

void TestDesignerPlugin::widgetBoxEntry() {
  QPluginLoader loader;
  QDesignerCustomWidgetInterface* plugin = LoadPlugin(loader);
  QVERIFY2(plugin, qPrintable(loader.errorString()));
  QCOMPARE(plugin->name(), QStringLiteral("TKinetext"));
  QCOMPARE(plugin->group(), QStringLiteral("Kinetext"));
  QCOMPARE(plugin->includeFile(), QStringLiteral("Kinetext/tkinetext.h"));
  QVERIFY(!plugin->toolTip().isEmpty());
  QVERIFY(!plugin->isContainer());

  // The eye, with its grey surround see-through, centred on a square.
  const QImage icon = plugin->icon().pixmap(100, 100).toImage();
  QCOMPARE(icon.size(), QSize(100, 100));
  QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
  QCOMPARE(qAlpha(icon.pixel(50, 10)), 0);  // above the eye
  QCOMPARE(qAlpha(icon.pixel(50, 50)), 255);
}

// Designer makes a dropped display from the plugin's XML; so does QUiLoader.
void TestDesignerPlugin::newDisplayFromTheWidgetBox() {
  QPluginLoader loader;
  QDesignerCustomWidgetInterface* plugin = LoadPlugin(loader);
  QVERIFY(plugin);
  QByteArray xml = plugin->domXml().toUtf8();
  QBuffer buffer(&xml);
  QUiLoader uiLoader;
  uiLoader.clearPluginPaths();
  uiLoader.addPluginPath(QStringLiteral(KINETEXT_PLUGIN_DIR));
  std::unique_ptr<QWidget> display(uiLoader.load(&buffer));
  QVERIFY2(display, qPrintable(uiLoader.errorString()));
  QCOMPARE(display->metaObject()->className(), "TKinetext");
  QCOMPARE(display->property("Items").toStringList().size(), 3);
  QCOMPARE(display->size(), QSize(300, 120));
}

void TestDesignerPlugin::designStateRestsOnMiddleStepAndAnimatesWhenEnabled() {
  QPluginLoader loader;
  QDesignerCustomWidgetInterface* plugin = LoadPlugin(loader);
  QVERIFY(plugin);
  // Before Designer initializes the plugin, displays are run-time ones.
  std::unique_ptr<QWidget> runTime(plugin->createWidget(nullptr));
  QCOMPARE(runTime->property("CurrentStep").toInt(), 0);
  runTime->setProperty("CurrentStep", 40);

  QDesignerFormEditorInterface core;
  plugin->initialize(&core);
  QVERIFY(plugin->isInitialized());
  std::unique_ptr<QWidget> designed(plugin->createWidget(nullptr));
  QCOMPARE(designed->property("Steps").toInt(), 80);
  QCOMPARE(designed->property("CurrentStep").toInt(), 40);
  // Shown, as on Designer's form, each composes its frame on the event loop;
  // a grab copies the last one.
  for (QWidget* w : {designed.get(), runTime.get()}) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  QCoreApplication::processEvents();
  const QImage middle = designed->grab().toImage();
  QCOMPARE(middle, runTime->grab().toImage());

  // A form's Steps moves the resting step along.
  designed->setProperty("Steps", 20);
  QCOMPARE(designed->property("CurrentStep").toInt(), 10);
  designed->setProperty("Steps", 80);
  QCOMPARE(designed->property("CurrentStep").toInt(), 40);

  // Ticking Enabled animates it on its own timer; the event loop runs it.
  designed->setProperty("Interval", 1);
  designed->setProperty("Enabled", true);
  QCOMPARE(designed->property("CurrentStep").toInt(), 41);
  QTRY_VERIFY(designed->property("CurrentStep").toInt() >= 45);
  QVERIFY(designed->grab().toImage() != middle);

  // Stopped again, it goes back to rest on the middle step.
  designed->setProperty("Enabled", false);
  QCOMPARE(designed->property("CurrentStep").toInt(), 40);
  QCOMPARE(designed->grab().toImage(), middle);
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
