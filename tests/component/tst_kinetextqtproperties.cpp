// The display as Qt sees it: its published properties are Qt properties
// that land in the same setters with the same guards, its enumerations carry
// the published identifiers, and its stepping events are also signals.

#include <QMetaEnum>
#include <QMetaProperty>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <vector>

#include "kinetextlimits.h"
#include "probekinetext.h"
#include "ttimer.h"

namespace {

// The published properties that Qt's tools must be able to read and write.
const QStringList kPublished = {"ScrollDirection",
                                "TextAlignment",
                                "Glyph",
                                "GlyphLayout",
                                "TextStyle",
                                "Spacing",
                                "Steps",
                                "TopObject",
                                "Interval",
                                "Color",
                                "Continuous",
                                "GlyphTransparent",
                                "Font",
                                "Enabled",
                                "CurrentStep",
                                "Depth",
                                "Items",
                                "PausePosition",
                                "PauseTime"};

// An unknown name gives index -1, and Qt answers that with an invalid QMetaProperty rather than an
// error. Callers therefore test the result, with isValid() or a check such as isEnumType() that an
// invalid property fails.
QMetaProperty PropertyOf(const QObject& object, const char* name) {
  const QMetaObject* meta = object.metaObject();
  return meta->property(meta->indexOfProperty(name));
}

}  // namespace

// Qt Test runs the private slots in order of declaration, and runs a test once per row when a slot
// of the same name ending in _data exists. Each test builds its own display, so a row starts from
// the display's defaults and not from what the row before it left behind.
class TestKinetextQtProperties : public QObject {
  Q_OBJECT

 private slots:
  void publishedPropertiesAreQtProperties();
  void enumerationsCarryPublishedIdentifiers_data();
  void enumerationsCarryPublishedIdentifiers();
  void writesFollowTheSetters_data();
  void writesFollowTheSetters();
  void colorsResolveAndConvert();
  void fontTakesOnlyWhatIsSet_data();
  void fontTakesOnlyWhatIsSet();
  void fontRoundTripKeepsExactHeight();
  void glyphFromPixmap();
  // Qt Test finds a _data slot by its name, so another test may stand between it and the test that
  // it feeds.
  void limitsRefuseInTheirOwnWords_data();
  void itemsSetterRefusesAsThePropertyDoes();
  void limitsRefuseInTheirOwnWords();
  void itemsAreLines();
  void enabledThroughPropertyStartsStepping();
  void changesAreSignalled_data();
  void changesAreSignalled();
  void steppingAndReverseAreSignalled();
  void linesChangedInPlaceStaySignalled();
  void eventsAreAlsoSignals();
  void qtParentConstructor();
};

// The name goes into both checks as the failure message, because a bare failure inside the loop
// would not tell which property is at fault.
void TestKinetextQtProperties::publishedPropertiesAreQtProperties() {
  ProbeKinetext k(nullptr);
  for (const QString& name : kPublished) {
    const QMetaProperty p = PropertyOf(k, qPrintable(name));
    QVERIFY2(p.isValid(), qPrintable(name));
    QVERIFY2(p.isReadable() && p.isWritable() && p.isDesignable(), qPrintable(name));
  }
}

// The identifiers stand in ordinal order, which is what the test compares. Inserting or swapping
// one here means that the stored ordinals change meaning.
void TestKinetextQtProperties::enumerationsCarryPublishedIdentifiers_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<QStringList>("identifiers");
  QTest::newRow("scroll direction") << "ScrollDirection"
                                    << QStringList{"sdStatic", "sdRightToLeft", "sdLeftToRight",
                                                   "sdTopToBottom", "sdBottomToTop"};
  QTest::newRow("text alignment") << "TextAlignment"
                                  << QStringList{"taCenter", "taLeftJustify", "taRightJustify"};
  QTest::newRow("glyph layout") << "GlyphLayout"
                                << QStringList{"glGlyphLeft", "glGlyphRight", "glGlyphTop",
                                               "glGlyphBottom"};
  QTest::newRow("text style") << "TextStyle"
                              << QStringList{"tsNormal", "tsRaised", "tsLowered", "tsShaddow"};
  // Spelling is compared letter by letter, so the differing prefixes of taGlyph and tsText are
  // part of what is pinned, as is tsShaddow above.
  QTest::newRow("top object") << "TopObject" << QStringList{"taGlyph", "tsText"};
}

// The Qt property and the form description's table both name the values by
// ordinal with exactly these identifiers.
void TestKinetextQtProperties::enumerationsCarryPublishedIdentifiers() {
  QFETCH(QString, property);
  QFETCH(QStringList, identifiers);
  ProbeKinetext k(nullptr);
  const QMetaProperty p = PropertyOf(k, qPrintable(property));
  QVERIFY(p.isEnumType());
  const QMetaEnum e = p.enumerator();
  QStringList byOrdinal;
  // Looking keys up by value, not by index, also proves that the values run from 0 without gaps. A
  // value with no key yields an empty string, and the comparison below then fails.
  for (int ordinal = 0; ordinal < e.keyCount(); ++ordinal)
    byOrdinal << QString::fromLatin1(e.valueToKey(ordinal));
  QCOMPARE(byOrdinal, identifiers);

  const auto& list = TKinetext::PublishedProperties();
  // The second source is the display's own property table, searched by the same name, so the two
  // lists of identifiers cannot drift apart unnoticed.
  const auto info = std::find_if(list.begin(), list.end(),
                                 [&](const TPropInfo& i) { return i.Name == property; });
  // A failed QVERIFY returns from the test, which keeps the next line from dereferencing the end
  // iterator.
  QVERIFY(info != list.end());
  QCOMPARE(QStringList(info->Identifiers.begin(), info->Identifiers.end()), identifiers);
}

// Each row writes one property and reads back one that may be another, since a setter can move a
// second value. The values expected after an ignored write are the display's defaults, such as
// Steps 80, PausePosition 40 and Interval 100.
void TestKinetextQtProperties::writesFollowTheSetters_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("value");
  // This is what setProperty returns: whether Qt could convert the value and hand it over. It does
  // not tell whether the setter kept it, so a depth of 11 counts as accepted although Depth stays
  // 1.
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<QString>("readBack");
  QTest::addColumn<QVariant>("expected");
  QTest::addColumn<QString>("warning");
  const auto row = [](const char* name, const char* property, QVariant value, bool accepted,
                      const char* readBack, QVariant expected, const char* warning = "") {
    QTest::newRow(name) << property << value << accepted << readBack << expected << warning;
  };
  // Interval is clamped into 1 to 5000, while Depth, PausePosition and CurrentStep ignore a value
  // out of range and keep the old one.
  row("interval 6000 becomes 5000", "Interval", 6000, true, "Interval", 5000);
  row("interval 0 becomes 1", "Interval", 0, true, "Interval", 1);
  row("interval 250 kept", "Interval", 250, true, "Interval", 250);
  row("depth 7 accepted", "Depth", 7, true, "Depth", 7);
  row("depth 11 ignored", "Depth", 11, true, "Depth", 1);
  row("depth -1 ignored", "Depth", -1, true, "Depth", 1);
  // The pause position must lie below Steps. With 80 steps, 80 is already too far and the position
  // stays at 40.
  row("pause position at Steps ignored", "PausePosition", 80, true, "PausePosition", 40);
  row("pause position 10 accepted", "PausePosition", 10, true, "PausePosition", 10);
  row("current step beyond Steps ignored", "CurrentStep", 81, true, "CurrentStep", 0);
  row("current step 12 accepted", "CurrentStep", 12, true, "CurrentStep", 12);
  // Setting Steps puts the pause position in the middle, rounded down: 9 / 2 gives 4, as 80 steps
  // give the default of 40.
  row("steps 9 moves the pause position", "Steps", 9, true, "PausePosition", 4);
  row("spacing may be negative", "Spacing", -3, true, "Spacing", -3);
  row("pause time", "PauseTime", 2, true, "PauseTime", 2);
  row("continuous off", "Continuous", false, true, "Continuous", false);
  row("glyph transparent off", "GlyphTransparent", false, true, "GlyphTransparent", false);
  // Qt itself turns a string into the enumeration's value by looking up the key, with or without
  // the class scope in front. The setter sees no text.
  row("direction by identifier", "ScrollDirection", QStringLiteral("sdBottomToTop"), true,
      "ScrollDirection", QVariant::fromValue(sdBottomToTop));
  row("direction by qualified identifier", "ScrollDirection", QStringLiteral("Kinetext::sdStatic"),
      true, "ScrollDirection", QVariant::fromValue(sdStatic));
  row("direction by ordinal", "ScrollDirection", 3, true, "ScrollDirection",
      QVariant::fromValue(sdTopToBottom));
  // An unknown key fails in Qt's conversion, so setProperty returns false and the setter is not
  // reached. A number out of range passes the conversion and is refused further on, which is why
  // the next row expects true together with a warning.
  row("unknown direction refused", "ScrollDirection", QStringLiteral("sdDiagonal"), false,
      "ScrollDirection", QVariant::fromValue(sdRightToLeft));
  row("direction ordinal 9 refused", "ScrollDirection", 9, true, "ScrollDirection",
      QVariant::fromValue(sdRightToLeft),
      "TKinetext: 9 is no value of TScrollDirection; ScrollDirection stays sdRightToLeft");
  // What a .ui file's unknown identifier becomes on its way to the property.
  row("style -1 refused", "TextStyle", -1, true, "TextStyle", QVariant::fromValue(tsNormal),
      "TKinetext: TextStyle was given an identifier that is none of TTextStyle's (tsNormal, "
      "tsRaised, tsLowered or tsShaddow); TextStyle stays tsNormal");
  // TopObject has two values, 0 and 1, so 2 is the first number past the end.
  row("top object 2 refused", "TopObject", 2, true, "TopObject", QVariant::fromValue(tsText),
      "TKinetext: 2 is no value of TTopObject; TopObject stays tsText");
  // Numbers past a byte: none may wrap round onto a value.
  row("direction ordinal 260 refused", "ScrollDirection", 260, true, "ScrollDirection",
      QVariant::fromValue(sdRightToLeft),
      "TKinetext: 260 is no value of TScrollDirection; ScrollDirection stays sdRightToLeft");
  // Cut down to a byte, 259 would become 3, the ordinal of tsShaddow.
  row("style 259 refused", "TextStyle", 259, true, "TextStyle", QVariant::fromValue(tsNormal),
      "TKinetext: 259 is no value of TTextStyle; TextStyle stays tsNormal");
  // 255 is what -1 looks like in a byte. The warning must name the number here and keep the
  // wording about an unknown identifier for a real -1.
  row("style 255 refused as a number", "TextStyle", 255, true, "TextStyle",
      QVariant::fromValue(tsNormal),
      "TKinetext: 255 is no value of TTextStyle; TextStyle stays tsNormal");
  // Cut down to a byte, 257 would become 1, which is tsText and also the default. The value read
  // back could not show such a wrap, so in this row the warning is what tells.
  row("top object 257 refused", "TopObject", 257, true, "TopObject", QVariant::fromValue(tsText),
      "TKinetext: 257 is no value of TTopObject; TopObject stays tsText");
  row("style shadowed", "TextStyle", QStringLiteral("tsShaddow"), true, "TextStyle",
      QVariant::fromValue(tsShaddow));
  row("alignment right", "TextAlignment", QStringLiteral("taRightJustify"), true, "TextAlignment",
      QVariant::fromValue(taRightJustify));
  row("layout top", "GlyphLayout", QStringLiteral("glGlyphTop"), true, "GlyphLayout",
      QVariant::fromValue(glGlyphTop));
  row("glyph on top", "TopObject", QStringLiteral("taGlyph"), true, "TopObject",
      QVariant::fromValue(taGlyph));
  row("interval from text that is no number refused", "Interval", QStringLiteral("soon"), false,
      "Interval", 100);
}

void TestKinetextQtProperties::writesFollowTheSetters() {
  QFETCH(QString, property);
  QFETCH(QVariant, value);
  QFETCH(bool, accepted);
  QFETCH(QString, readBack);
  QFETCH(QVariant, expected);
  QFETCH(QString, warning);
  ProbeKinetext k(nullptr);
  // The expectation has to be registered before the write. It also makes the test fail if the
  // warning does not come, so it both silences and checks the message.
  if (!warning.isEmpty()) QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
  QCOMPARE(k.setProperty(qPrintable(property), value), accepted);
  QCOMPARE(k.property(qPrintable(readBack)), expected);
  // A Qt property is no dynamic property added beside the real one.
  QVERIFY(k.dynamicPropertyNames().isEmpty());
}

// The application palette is shared by all tests in this program. It is set before the display is
// built, and put back at the end so that later tests see the default colours.
void TestKinetextQtProperties::colorsResolveAndConvert() {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
  QApplication::setPalette(palette);
  ProbeKinetext k(nullptr);
  // The default system colour reads as what it is drawn in.
  QCOMPARE(k.property("Color").value<QColor>(), QColor(0x12, 0x34, 0x56));
  QCOMPARE(k.property("FontColor").value<QColor>(), QColor(Qt::black));

  // A QColor is stored as the display's own colour value: red 0x80 with no green or blue compares
  // equal to clMaroon.
  QVERIFY(k.setProperty("Color", QColor(0x80, 0x00, 0x00)));
  QCOMPARE(k.Color(), clMaroon);
  QVERIFY(k.setProperty("FontColor", QColor(Qt::red)));
  QCOMPARE(k.Font()->Color(), clRed);
  QCOMPARE(k.Font()->Name(), QStringLiteral("Arial"));  // only the colour changed

  // An invalid colour changes nothing; alpha is dropped.
  QVERIFY(k.setProperty("Color", QColor()));
  QCOMPARE(k.Color(), clMaroon);
  // Full green with an alpha of 10 must come out as plain clLime, since the display's colour has
  // no place for transparency.
  QVERIFY(k.setProperty("Color", QColor(0, 0xFF, 0, 10)));
  QCOMPARE(k.Color(), clLime);
  QApplication::setPalette(QPalette());
}

// A QFont remembers which attributes were set on it explicitly, and those alone may reach the
// display. Heights are negative pixel counts at 96 pixels per inch: 12 points are 12 * 96 / 72 =
// 16 pixels, hence -16, and 9 points give -12.
void TestKinetextQtProperties::fontTakesOnlyWhatIsSet_data() {
  QTest::addColumn<QFont>("font");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("height");
  QTest::addColumn<unsigned>("style");
  QFont sizeOnly;
  sizeOnly.setPointSize(12);
  QFont boldOnly;
  boldOnly.setBold(true);
  QFont full(QStringLiteral("Courier New"), 9);
  full.setItalic(true);
  full.setUnderline(true);
  QFont pixels;
  pixels.setPixelSize(20);
  // The display starts as Arial, 10 points (13 pixels), italic.
  QTest::newRow("size only") << sizeOnly << "Arial" << -16 << unsigned(fsItalic);
  // Bold joins the italic that the display already has. Italic was not set on this QFont, so its
  // being off there says nothing.
  QTest::newRow("bold only") << boldOnly << "Arial" << -13 << unsigned(fsBold | fsItalic);
  QTest::newRow("face, size and styles")
      << full << "Courier New" << -12 << unsigned(fsItalic | fsUnderline);
  QTest::newRow("pixel size") << pixels << "Arial" << -20 << unsigned(fsItalic);
  // A default QFont still reports a family and a size, but none of it was set, so the display must
  // keep its own font whole.
  QTest::newRow("nothing set") << QFont() << "Arial" << -13 << unsigned(fsItalic);
}

void TestKinetextQtProperties::fontTakesOnlyWhatIsSet() {
  QFETCH(QFont, font);
  QFETCH(QString, name);
  QFETCH(int, height);
  QFETCH(unsigned, style);
  ProbeKinetext k(nullptr);
  // The style, colour and pitch are given values other than the defaults, so that a write which
  // resets the whole font would show in the comparisons below.
  k.Font()->SetStyle(fsItalic);
  k.Font()->SetColor(clNavy);
  k.Font()->SetPitch(fpFixed);
  QVERIFY(k.setProperty("Font", font));
  QCOMPARE(k.Font()->Name(), name);
  QCOMPARE(k.Font()->Height(), height);
  QCOMPARE(k.Font()->Style(), style);
  // Neither is part of a QFont.
  QCOMPARE(k.Font()->Color(), clNavy);
  QCOMPARE(k.Font()->Pitch(), fpFixed);
}

void TestKinetextQtProperties::fontRoundTripKeepsExactHeight() {
  ProbeKinetext k(nullptr);
  // The conversion must keep half points: 14 * 72 / 96 = 10.5, and back 10.5 * 96 / 72 = 14. Whole
  // points would lose the height, as 10 points come to 13 pixels and 11 to 15.
  k.Font()->SetHeight(-14);  // 10.5 points
  k.Font()->SetStyle(fsBold | fsStrikeOut);
  const QFont shown = k.property("Font").value<QFont>();
  QCOMPARE(shown.family(), QStringLiteral("Arial"));
  QVERIFY(shown.bold() && shown.strikeOut() && !shown.italic());
  QCOMPARE(shown.pointSizeF(), 10.5);
  k.log.clear();
  QVERIFY(k.setProperty("Font", shown));
  QCOMPARE(k.Font()->Height(), -14);
  QCOMPARE(k.Font()->Style(), unsigned(fsBold | fsStrikeOut));
}

// An unset glyph reads as a null pixmap, and writing a null pixmap empties the glyph again, so
// null stands for no picture in both directions.
void TestKinetextQtProperties::glyphFromPixmap() {
  ProbeKinetext k(nullptr);
  QCOMPARE(k.property("Glyph").value<QPixmap>().isNull(), true);
  // The sides differ and a single red pixel sits in the bottom left corner, so that swapped sides
  // or a picture turned upside down would be caught.
  QImage image(5, 3, QImage::Format_RGB32);
  image.fill(Qt::blue);
  image.setPixel(0, 2, qRgb(0xFF, 0, 0));
  QVERIFY(k.setProperty("Glyph", QPixmap::fromImage(image)));
  QCOMPARE(k.Glyph()->Width(), 5);
  QCOMPARE(k.Glyph()->Height(), 3);
  QCOMPARE(k.Glyph()->Pixel(0, 2), clRed);
  QCOMPARE(k.Glyph()->Pixel(4, 0), clBlue);
  // QImage's comparison also compares the format, so the picture read back is converted to the
  // format of the source first.
  QCOMPARE(k.property("Glyph").value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32),
           image);
  QVERIFY(k.setProperty("Glyph", QPixmap()));
  QVERIFY(k.Glyph()->Empty());
}

// Values beyond the display's limits are refused through the Qt properties
// with the words that a form description's reader uses, and change nothing.
void TestKinetextQtProperties::limitsRefuseInTheirOwnWords_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("value");
  QTest::addColumn<QString>("warning");
  QFont huge;
  // The limit is in pixels, so the points are converted before the check: 100000 * 96 / 72 is
  // 133333 when rounded, the number in the warning.
  huge.setPointSize(100000);
  QTest::newRow("font of 100000 points")
      << "Font" << QVariant(huge)
      << "TKinetext: Font: a font 133333 pixels high is over the limit of 16384 pixels; Font "
         "stays as it was";
  QFont pixels;
  // This is the smallest size to be refused, 16385 pixels, which pins the edge of the limit where
  // the row above lies far beyond it.
  pixels.setPixelSize(MaxFontPixels + 1);
  QTest::newRow("font one pixel past the limit")
      << "Font" << QVariant(pixels)
      << "TKinetext: Font: a font 16385 pixels high is over the limit of 16384 pixels; Font stays "
         "as it was";
  // One side over the limit is enough for a refusal; the height of 20 is well within it.
  QTest::newRow("glyph 60000 pixels wide")
      << "Glyph" << QVariant(QPixmap(60000, 20))
      << "TKinetext: Glyph: a picture of 60000 x 20 pixels is over the limit of 16384 pixels a "
         "side; Glyph stays as it was";
  QTest::newRow("one line more than the limit")
      << "Items" << QVariant(QStringList(KinetextLimits::kLines + 1, QStringLiteral("x")))
      << "TKinetext: Items: 5001 lines are more than the 5000 that are the limit for a display's "
         "items; Items stays as it was";
  // The first line is fine, so the row shows that lines after the first are checked as well, and
  // that the message counts them from 1.
  QTest::newRow("a line one character too long")
      << "Items"
      << QVariant(QStringList{"a", QString(KinetextLimits::kLineLength + 1, QLatin1Char('x'))})
      << "TKinetext: Items: line 2 is 16385 characters long, more than the 16384 that are the "
         "limit for one line; Items stays as it was";
}

// The C++ setter refuses what the Qt property refuses, in the same words.
void TestKinetextQtProperties::itemsSetterRefusesAsThePropertyDoes() {
  ProbeKinetext k(nullptr);
  TStringList tooMany;
  // The loop includes its upper bound and so adds one line more than the limit, 5001.
  for (int i = 0; i <= KinetextLimits::kLines; ++i) tooMany.Add(QStringLiteral("x"));
  try {
    // Through C++ the refusal is an ERangeError, where the Qt property gives a warning. Reaching
    // the line after this call means that nothing was thrown.
    k.SetItems(&tooMany);
    QFAIL("SetItems took more lines than the limit");
  } catch (const ERangeError& e) {
    QCOMPARE(e.Message(), KinetextLimits::ItemsRefusal(tooMany.ToStringList()));
  }
  // The display keeps its single default line, so the refusal came before any line was taken over.
  QCOMPARE(k.Items()->Count(), 1);
}

void TestKinetextQtProperties::limitsRefuseInTheirOwnWords() {
  QFETCH(QString, property);
  QFETCH(QVariant, value);
  QFETCH(QString, warning);
  ProbeKinetext k(nullptr);
  // The display starts without a glyph, so it is given one here. Otherwise a refused picture that
  // wiped the glyph would leave the same state as before.
  QImage glyph(4, 3, QImage::Format_RGB32);
  glyph.fill(Qt::red);
  QVERIFY(k.setProperty("Glyph", QPixmap::fromImage(glyph)));
  // The state is gathered into one string, so one comparison covers font, glyph and items, and a
  // row for one property also shows that the others were left alone.
  const auto state = [&] {
    return QStringLiteral("font %1, glyph %2 x %3, %4 lines")
        .arg(k.Font()->Height())
        .arg(k.Glyph()->Width())
        .arg(k.Glyph()->Height())
        .arg(k.Items()->Count());
  };
  const QString before = state();
  QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
  k.setProperty(qPrintable(property), value);
  QCOMPARE(state(), before);
}

void TestKinetextQtProperties::itemsAreLines() {
  ProbeKinetext k(nullptr);
  QCOMPARE(k.property("Items").toStringList(), QStringList{"Kinetext"});
  // Measuring explicitly gives the height of the single default line as the unit for the
  // comparison below.
  k.MeasureContent();
  const int oneLine = k.ContentHeight();
  // The empty line in the middle must count as a line of full height, or the content would measure
  // two lines instead of three.
  QVERIFY(k.setProperty("Items", QStringList{"first", "", "third"}));
  QCOMPARE(k.Items()->Count(), 3);
  QCOMPARE(k.Items()->Strings(2), QStringLiteral("third"));
  QCOMPARE(k.ContentHeight(), 3 * oneLine);  // the setter measured afresh
  // An empty list is a valid value and leaves no lines; the default text does not come back.
  QVERIFY(k.setProperty("Items", QStringList{}));
  QCOMPARE(k.Items()->Count(), 0);
}

// The names in a row's list must stand in the order in which the class declares its properties,
// because the test collects them in that order. An empty list means that the write must stay
// silent.
void TestKinetextQtProperties::changesAreSignalled_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("value");
  QTest::addColumn<QStringList>("signalled");  // the properties whose change signal comes, once
  const auto row = [](const char* name, const char* property, QVariant value,
                      QStringList signalled) {
    QTest::newRow(name) << property << value << signalled;
  };
  QFont larger(QStringLiteral("Arial"));
  larger.setPixelSize(30);
  // The family is the one attribute set here, and it equals the display's own, so nothing changes
  // although the QFont differs from the display's font in its unset parts.
  QFont same;
  same.setFamily(QStringLiteral("Arial"));
  // The signal depends on the value that is stored: 6000 becomes 5000, which differs from 100, so
  // one signal comes.
  row("interval clamped", "Interval", 6000, {"Interval"});
  row("interval unchanged", "Interval", 100, {});
  row("depth out of range", "Depth", 11, {});
  row("depth", "Depth", 3, {"Depth"});
  row("steps move the pause position", "Steps", 9, {"Steps", "PausePosition"});
  row("steps unchanged", "Steps", 80, {});
  row("current step", "CurrentStep", 12, {"CurrentStep"});
  row("current step beyond steps", "CurrentStep", 81, {});
  row("direction", "ScrollDirection", QVariant::fromValue(sdStatic), {"ScrollDirection"});
  row("direction unchanged", "ScrollDirection", QVariant::fromValue(sdRightToLeft), {});
  row("colour", "Color", QColor(Qt::red), {"Color"});
  row("font", "Font", larger, {"Font"});
  row("the same font", "Font", same, {});
  row("font colour", "FontColor", QColor(Qt::red), {"FontColor"});
  row("items", "Items", QStringList{"One", "Two"}, {"Items"});
  row("the same items", "Items", QStringList{"Kinetext"}, {});
  QPixmap glyph(8, 8);
  glyph.fill(Qt::red);
  row("glyph", "Glyph", glyph, {"Glyph"});
  row("continuous unchanged", "Continuous", true, {});
  row("continuous", "Continuous", false, {"Continuous"});
  row("pause time", "PauseTime", 3, {"PauseTime"});
  // Enabling takes the first step at once, so CurrentStep goes from 0 to 1 and is signalled as
  // well.
  row("started", "Enabled", true, {"Enabled", "CurrentStep"});
}

// Every Qt property says when it changed, and only then, as a Binding or a
// property editor that follows a display needs.
void TestKinetextQtProperties::changesAreSignalled() {
  QFETCH(QString, property);
  QFETCH(QVariant, value);
  QFETCH(QStringList, signalled);
  ProbeKinetext k(nullptr);
  // A QSignalSpy can be neither copied nor moved, so each is held by pointer to let the vector
  // grow.
  std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> spies;
  const QMetaObject* meta = k.metaObject();
  // Starting at the offset leaves out the properties inherited from QWidget and QObject, not all
  // of which have a change signal.
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty p = meta->property(i);
    QVERIFY2(p.hasNotifySignal(), p.name());
    // The expected signal name is the property's with a small first letter and Changed added:
    // ScrollDirection gives scrollDirectionChanged.
    const QByteArray name = p.name();
    // A signal that names its property, as QML and Designer expect.
    QCOMPARE(p.notifySignal().name(), name.left(1).toLower() + name.mid(1) + "Changed");
    spies.emplace_back(QString::fromLatin1(name),
                       std::make_unique<QSignalSpy>(&k, p.notifySignal()));
  }
  QVERIFY(k.setProperty(qPrintable(property), value));
  QStringList heard;
  for (const auto& [name, spy] : spies) {
    // A second signal for one write is an error too. It is caught here by name, since the list
    // below could not tell one signal from two.
    QVERIFY2(spy->count() <= 1, qPrintable(name));
    if (spy->count() == 1) heard << name;
  }
  QCOMPARE(heard, signalled);
}

// Lines changed in place are reported from the event loop; setting the same
// lines again before then must not swallow that report.
void TestKinetextQtProperties::linesChangedInPlaceStaySignalled() {
  ProbeKinetext k(nullptr);
  QSignalSpy items(&k, &TKinetext::itemsChanged);
  // Adding to the list directly bypasses SetItems, so the report is still waiting when the setter
  // is called below.
  k.Items()->Add(QStringLiteral("added"));
  // A separate list with equal lines is passed, so that the setter has to compare the contents and
  // not the object.
  TStringList same;
  same.Assign(k.Items());
  k.SetItems(&same);
  QTRY_COMPARE(items.count(), 1);
  k.SetItems(&same);  // equal lines, nothing waiting: no change
  // Running the event loop gives a wrongly queued report the chance to arrive before the count is
  // checked again.
  QCoreApplication::processEvents();
  QCOMPARE(items.count(), 1);
}

// Stepping and Reverse say what they change, and Reverse shows its frame as
// any other change does: composed again from the event loop.
void TestKinetextQtProperties::steppingAndReverseAreSignalled() {
  ProbeKinetext k(nullptr);
  // Two steps and no repetition make the shortest pass: enabling takes step 1, and one tick takes
  // step 2 and ends it.
  k.SetSteps(2);
  k.SetContinuous(false);
  QSignalSpy step(&k, &TKinetext::currentStepChanged);
  QSignalSpy running(&k, &TKinetext::enabledChanged);
  QSignalSpy direction(&k, &TKinetext::scrollDirectionChanged);
  k.SetEnabled(true);
  QCOMPARE(step.count(), 1);
  QCOMPARE(running.count(), 1);
  // The tick is called by hand, so the test need not wait for the interval. The real timer cannot
  // interfere, since no event loop runs up to here.
  k.TimerTick(nullptr);  // the last step ends the pass and stops the display
  QVERIFY(!k.Enabled());
  QCOMPARE(k.CurrentStep(), 0);
  // The count is cumulative: one signal from 0 to 1 on enabling, then 1 to 2 and 2 to 0 within the
  // single tick.
  QCOMPARE(step.count(), 3);  // to 2, and back to 0
  QCOMPARE(running.count(), 2);

  k.SetSteps(4);
  k.SetCurrentStep(1);
  k.show();
  // The frame of step 1 has to be out of the way before the log is cleared, or it could not be
  // told from what Reverse causes.
  QVERIFY(QTest::qWaitForWindowExposed(&k));
  QTRY_VERIFY(k.log.contains(QStringLiteral("P1")));
  k.log.clear();
  step.clear();
  // Reverse mirrors the position within the pass as it turns the direction: with 4 steps, step 1
  // becomes 4 - 1 = 3, in one change and so with one signal.
  k.Reverse();
  QCOMPARE(k.CurrentStep(), 3);
  QCOMPARE(step.count(), 1);
  QCOMPARE(direction.count(), 1);
  // The frame comes later from the event loop, so the test waits for it instead of checking at
  // once.
  QTRY_VERIFY(k.log.contains(QStringLiteral("P3")));
}

void TestKinetextQtProperties::enabledThroughPropertyStartsStepping() {
  ProbeKinetext k(nullptr);
  QSignalSpy stepped(&k, &TKinetext::stepped);
  QVERIFY(k.setProperty("Enabled", true));
  QVERIFY(k.Timer()->Enabled());
  QCOMPARE(k.CurrentStep(), 1);  // the immediate first step
  QCOMPARE(stepped.count(), 1);
  QVERIFY(k.setProperty("Enabled", false));
  QVERIFY(!k.Timer()->Enabled());
}

// Handlers and signals are raised together, the handler first; the signal
// of the last step comes while the timer is off, as the handler's does.
void TestKinetextQtProperties::eventsAreAlsoSignals() {
  ProbeKinetext k(nullptr);
  k.SetSteps(2);
  // The log then holds capitals from the handlers and small letters from the signals connected
  // below, so its order shows which came first. P and a number stand for the frame of that step.
  k.LogSteppingEvents();
  QObject::connect(&k, &TKinetext::beforeFirstStep, [&] { k.log << QStringLiteral("b"); });
  QObject::connect(&k, &TKinetext::stepped, [&] { k.log << QStringLiteral("s"); });
  QObject::connect(&k, &TKinetext::afterLastStep, [&] {
    // The timer's state is read while the signal is being delivered; checking it after the tick
    // would not show what a receiver sees.
    k.log << (k.Timer()->Enabled() ? QStringLiteral("a-timer-on") : QStringLiteral("a"));
  });
  k.SetEnabled(true);
  // The first pass starts without B or b. The before-first-step event comes when the display,
  // continuous by default, begins the next pass, as the third entry shows.
  QCOMPARE(k.TakeLog(), QStringLiteral("P1 S s"));
  k.TimerTick(nullptr);
  QCOMPARE(k.TakeLog(), QStringLiteral("P2 S s A a"));
  k.TimerTick(nullptr);
  QCOMPARE(k.TakeLog(), QStringLiteral("B b P1 S s"));

  // String-based connections, as a .ui file's connections make them.
  QSignalSpy spy(&k, SIGNAL(stepped()));
  // A string that matches no signal is found out at run time and not by the compiler, so the spy's
  // validity is checked before its count means anything.
  QVERIFY(spy.isValid());
  k.TimerTick(nullptr);
  QCOMPARE(spy.count(), 1);
}

// The Qt parent owns the display: host deletes it when the test ends, so there is no delete here.
// Owner() stays null, because a Qt parent is not an owner in that sense.
void TestKinetextQtProperties::qtParentConstructor() {
  QWidget host;
  auto* k = new TKinetext(&host);
  QCOMPARE(k->parentWidget(), &host);
  QCOMPARE(k->Owner(), nullptr);
  // The cast back from QWidget works through the meta-object, so it succeeds only if TKinetext has
  // one of its own, which the class name below confirms.
  QCOMPARE(qobject_cast<TKinetext*>(static_cast<QWidget*>(k)), k);
  QCOMPARE(k->metaObject()->className(), "TKinetext");
}

// The macro supplies main() with a QApplication, which widgets and pixmaps need before they can be
// created. The moc output is included after it because the test class is defined in this source
// file and not in a header.
QTEST_MAIN(TestKinetextQtProperties)
#include "tst_kinetextqtproperties.moc"
