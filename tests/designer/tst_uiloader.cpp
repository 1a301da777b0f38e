// .ui files that use TKinetext, loaded at run time with QUiLoader through
// the built Designer plugin: every property arrives, and bad values are
// reported and change nothing.

#include <QFile>
#include <QMetaProperty>
#include <QUiLoader>
#include <QtTest>
#include <memory>

namespace {

// Loads .ui forms through QUiLoader and compares the properties of the resulting display with
// expected values or with a second display. Load makes a fresh loader for each call and hands the
// widget to the caller, or returns null, so each test checks the pointer before using it.
// Identifier and Comparable turn enumerations and pixmaps into values that can be compared. One
// form sets the properties to known values, another holds bad ones and is measured against a plain
// form.
std::unique_ptr<QWidget> Load(const QString& name) {
  QUiLoader loader;
  // Dropping the default paths ensures that the display comes from the plugin just built and not
  // from one installed elsewhere.
  loader.clearPluginPaths();
  loader.addPluginPath(QStringLiteral(KINETEXT_PLUGIN_DIR));
  // Relative file references inside a form are resolved against this directory.
  loader.setWorkingDirectory(QDir(QStringLiteral(KINETEXT_TEST_DATA)));
  QFile file(QStringLiteral(KINETEXT_TEST_DATA "/") + name);
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  std::unique_ptr<QWidget> display(loader.load(&file));
  if (!display) qWarning("%s", qPrintable(loader.errorString()));
  return display;
}

// The value of an enumeration property, by its identifier.
QString Identifier(const QWidget& display, const char* name) {
  const QMetaObject* meta = display.metaObject();
  const QMetaProperty p = meta->property(meta->indexOfProperty(name));
  // valueToKey gives null for a number without an identifier, which becomes an empty string and
  // fails the comparison.
  return QString::fromLatin1(p.enumerator().valueToKey(p.read(&display).toInt()));
}

// A property's value in a form that compares (a pixmap by its pixels).
QVariant Comparable(const QWidget& display, const QMetaProperty& p) {
  const QVariant value = p.read(&display);
  // Variants holding separately loaded pixmaps do not compare by content, so they are turned into
  // images. The common RGB32 format keeps a difference in storage format or alpha from counting.
  if (value.metaType() == QMetaType::fromType<QPixmap>())
    return value.value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32);
  return value;
}

}  // namespace

class TestUiLoader : public QObject {
  Q_OBJECT

 private slots:
  void everyPropertyArrives_data();
  void everyPropertyArrives();
  void fontAndGlyphArrive();
  void badValuesAreReportedAndChangeNothing();
};

void TestUiLoader::everyPropertyArrives_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("expected");
  // The property name doubles as the row name, so a failure names the property.
  const auto row = [](const char* property, QVariant expected) {
    QTest::newRow(property) << QString::fromLatin1(property) << expected;
  };
  row("ScrollDirection", QStringLiteral("sdTopToBottom"));
  row("TextAlignment", QStringLiteral("taRightJustify"));
  row("GlyphLayout", QStringLiteral("glGlyphBottom"));
  row("TextStyle", QStringLiteral("tsShaddow"));
  row("TopObject", QStringLiteral("taGlyph"));
  row("Spacing", -2);
  row("Steps", 30);
  row("Interval", 250);
  row("Color", QColor(0, 128, 128));
  row("Continuous", false);
  row("GlyphTransparent", false);
  row("FontColor", QColor(128, 0, 0));
  row("Enabled", true);
  // The display is enabled, but no event loop runs between loading and reading, so no timer tick
  // moves the step past 7.
  row("CurrentStep", 7);
  row("Depth", 3);
  row("Items", QStringList{"one", "two"});
  row("PausePosition", 12);
  row("PauseTime", 5);
}

void TestUiLoader::everyPropertyArrives() {
  QFETCH(QString, property);
  QFETCH(QVariant, expected);
  const auto display = Load(QStringLiteral("everyproperty.ui"));
  QVERIFY(display);
  // QUiLoader can fall back to the base class of a custom widget it cannot create, so a non-null
  // result does not prove that the plugin was used.
  QCOMPARE(display->metaObject()->className(), "TKinetext");
  const QByteArray name = property.toLatin1();
  // A string in the table stands for an enumeration identifier; other types are compared directly.
  // A property that is itself a string would need a branch of its own.
  if (expected.metaType() == QMetaType::fromType<QString>())
    QCOMPARE(Identifier(*display, name.constData()), expected.toString());
  else
    QCOMPARE(display->property(name.constData()), expected);
}

void TestUiLoader::fontAndGlyphArrive() {
  const auto display = Load(QStringLiteral("everyproperty.ui"));
  QVERIFY(display);
  const QFont font = display->property("Font").value<QFont>();
  QCOMPARE(font.family(), QStringLiteral("Courier New"));
  QCOMPARE(font.pointSize(), 12);
  QVERIFY(font.italic());
  QVERIFY(!font.bold());

  const QImage glyph = display->property("Glyph").value<QPixmap>().toImage();
  QCOMPARE(glyph.size(), QSize(4, 3));
  QCOMPARE(glyph.pixel(0, 0), qRgb(0xFF, 0, 0));
  // Red beside blue shows that the colour channels are not swapped, and the last pixel, at (3, 2),
  // that the whole 4 by 3 image arrived.
  QCOMPARE(glyph.pixel(1, 0), qRgb(0, 0, 0xFF));
  QCOMPARE(glyph.pixel(3, 2), qRgb(0xFF, 0, 0));
}

// Unknown identifiers are reported by the display; values of the wrong type
// are refused by Qt's property system; out-of-range numbers meet the
// setters' guards. The display ends up as one loaded from a plain form.
void TestUiLoader::badValuesAreReportedAndChangeNothing() {
  const auto plain = Load(QStringLiteral("plain.ui"));
  QVERIFY(plain);
  // The expected warnings must be registered before the bad form is loaded. Each must then appear
  // with exactly this text, or the test fails.
  QTest::ignoreMessage(QtWarningMsg,
                       "TKinetext: ScrollDirection was given an identifier that is none of "
                       "TScrollDirection's (sdStatic, sdRightToLeft, sdLeftToRight, sdTopToBottom "
                       "or sdBottomToTop); ScrollDirection stays sdRightToLeft");
  QTest::ignoreMessage(QtWarningMsg,
                       "TKinetext: TextStyle was given an identifier that is none of TTextStyle's "
                       "(tsNormal, tsRaised, tsLowered or tsShaddow); TextStyle stays tsNormal");
  QTest::ignoreMessage(QtWarningMsg,
                       "TKinetext: Font: a font 133333 pixels high is over the limit of 16384 "
                       "pixels; Font stays as it was");
  const auto bad = Load(QStringLiteral("badvalues.ui"));
  QVERIFY(bad);
  const QMetaObject* meta = bad->metaObject();
  // Starting at propertyOffset covers the properties the display's class declares itself and skips
  // those inherited from QWidget.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    QVERIFY2(Comparable(*bad, p) == Comparable(*plain, p), p.name());
  }
}

QTEST_MAIN(TestUiLoader)
#include "tst_uiloader.moc"
