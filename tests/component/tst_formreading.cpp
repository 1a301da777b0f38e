// Displays written to and read from form descriptions: the round trip, the
// stream order, a display stored as running, and bad input.

#include <QtTest>
#include <limits>
#include <nlohmann/json.hpp>

#include "exceptions.h"
#include "formreader.h"
#include "formwriter.h"
#include "kinetextdefaults.h"
#include "registerkinetext.h"
#include "tkinetext.h"

namespace {

// The published properties of two displays, side by side, as text.
QString Describe(TKinetext& k) {
  QStringList parts;
  // Walking the published table gives both texts the same order, so when two displays differ,
  // QCOMPARE shows the names and values next to each other.
  for (const TPropInfo& p : TKinetext::PublishedProperties()) {
    QString value;
    switch (p.Kind) {
      // Only whether a handler is bound goes into the text, not which one it is.
      case TPropKind::Event: value = p.EventAssigned(k) ? "set" : "unset"; break;
      case TPropKind::String: value = p.GetString(k); break;
      case TPropKind::Object:
        // The object's class is found by trying each cast in turn. An object of none of the three
        // classes leaves the value empty.
        if (auto* font = dynamic_cast<TFont*>(p.GetObject(k)))
          value = QStringLiteral("%1/%2/%3/%4/%5").arg(font->Name()).arg(font->Height())
                      .arg(font->Style()).arg(font->Pitch()).arg(font->Color());
        if (auto* lines = dynamic_cast<TStringList*>(p.GetObject(k)))
          value = lines->ToStringList().join('|');
        // A picture is reduced to a hash of its raw bytes, enough to tell two glyphs apart without
        // printing their pixels. An empty one is named as such and never hashed.
        if (auto* bitmap = dynamic_cast<TBitmap*>(p.GetObject(k)))
          value = bitmap->Empty() ? QStringLiteral("empty")
                                  : QString::number(qHashBits(bitmap->Image().constBits(),
                                                              bitmap->Image().sizeInBytes()));
        break;
      default: value = QString::number(p.GetOrdinal(k));
    }
    parts << p.Name + "=" + value;
  }
  return parts.join(", ");
}

// The handlers that descriptions in these tests may name, of three different event types so that a
// name can also be bound to the wrong kind of event. "Counter" keeps the pointer it is given, so
// the caller's int has to live as long as the handler may be raised.
THandlerTable Handlers(int* steps) {
  THandlerTable table;
  table["Counter"] = TNotifyEvent([steps](TObject*) { ++*steps; });
  table["Nothing"] = TNotifyEvent([](TObject*) {});
  table["Glyphs"] = TDrawGlyphEvent([](TObject*, TBitmap*, double) {});
  table["Lines"] = TDrawTextLineEvent([](TObject*, QString&, TFont*, TTextStyle, int, double) {});
  return table;
}

// The name "test.json" is no file on disk: it is what the reader puts at the front of its error
// messages, and the rows of badInput expect it there.
void ReadDisplay(TKinetext& k, const QByteArray& text, int* steps) {
  ReadForm(k, TKinetext::PublishedProperties(), text, "test.json", Handlers(steps));
}

}  // namespace

// Each test builds its own displays on the stack, so the tests share nothing but the class
// registration and can run in any order.
class TestFormReading : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this once before the first test. Descriptions that create components name
  // TKinetext as their class, and the reader can only find it once it is registered.
  void initTestCase() { RegisterKinetextClass(); }
  void roundTrip_data();
  void roundTrip();
  void defaultsAreLeftOut();
  void streamOrderNotFileOrder();
  void displayStoredAsRunning();
  void childrenAreCreatedByClass();
  void badInput_data();
  void badInput();
  void motionRoundTrip_data();
  void motionRoundTrip();
  void speedKeepsItsGuards_data();
  void speedKeepsItsGuards();
  void failedReadPutsSpeedBack();
  void gapIsBroughtIntoRange_data();
  void gapIsBroughtIntoRange();
};

void TestFormReading::roundTrip_data() {
  QTest::addColumn<int>("steps");
  QTest::addColumn<int>("interval");
  QTest::newRow("steps 66 and interval 200 survive") << 66 << 200;
  QTest::newRow("steps 80 and interval 100") << 80 << 100;
  // Negative steps skip the part of roundTrip that sets the step and pause position, since Steps -
  // 1 would be -8 here.
  QTest::newRow("odd values") << -7 << 5000;
}

// Sets properties away from their defaults, writes the display out, reads the text into a fresh
// one and compares the two through Describe. A property lost on the way would show as its default
// in the copy.
void TestFormReading::roundTrip() {
  QFETCH(int, steps);
  QFETCH(int, interval);
  int stepped = 0;
  TKinetext original(nullptr);
  original.SetName("Display");
  original.SetTag(7);
  original.SetBounds(3, 4, 250, 90);
  original.SetHint("a hint");
  original.SetScrollDirection(sdBottomToTop);
  original.SetTextAlignment(taRightJustify);
  TBitmap glyph;
  glyph.SetWidth(5);
  glyph.SetHeight(3);
  glyph.Canvas()->Brush()->SetColor(clOlive);
  glyph.Canvas()->FillRect(Rect(0, 0, 5, 3));
  // One odd pixel in the top right corner, with three different bytes: a picture flipped, mirrored
  // or with its colour channels swapped would not have this value there.
  glyph.SetPixel(4, 0, 0x123456);
  original.SetGlyph(&glyph);
  original.SetGlyphLayout(glGlyphBottom);
  original.SetTextStyle(tsShaddow);
  original.SetSpacing(-12);
  original.SetSteps(steps);
  original.SetTopObject(taGlyph);
  original.SetInterval(interval);
  original.SetColor(0x0080FF);
  original.SetContinuous(false);
  original.SetGlyphTransparent(false);
  original.Font()->SetName("Times New Roman");
  original.Font()->SetHeight(-24);
  original.Font()->SetStyle(fsBold | fsItalic);
  original.Font()->SetColor(clBtnShadow);
  original.SetDepth(4);
  TStringList lines;
  lines.Add("first");
  // An empty line between two others must not be dropped, and the quotes in the next one need
  // escaping in the text. Describe shows the three as first||third "quoted".
  lines.Add("");
  lines.Add("third \"quoted\"");
  original.SetItems(&lines);
  original.SetPauseTime(-3);
  // The row with interval 100 takes gap 0, the other two 37, so both the edge value and an
  // ordinary one make the trip.
  original.SetGap(interval == 100 ? 0 : 37);
  original.SetVisible(false);
  original.SetShowHint(true);
  // Handlers are bound by name through a description, because a name is what the written form
  // holds for an event.
  ReadDisplay(original, R"({"Properties": {"OnStep": "Counter", "OnDrawGlyph": "Glyphs"}})",
              &stepped);
  // Both positions depend on the number of steps, so they are set after it: with 66 steps the
  // display stands at 65 and pauses at 64.
  if (steps > 2) {
    original.SetCurrentStep(steps - 1);
    original.SetPausePosition(steps - 2);
  }

  const QByteArray text = WriteComponent(original, "TKinetext", TKinetext::PublishedProperties());
  TKinetext copy(nullptr);
  ReadDisplay(copy, text, &stepped);
  QCOMPARE(Describe(copy), Describe(original));
  QCOMPARE(copy.Name(), QStringLiteral("Display"));
  // Describe only shows that the two glyphs are alike; this pins the colour itself, as set above.
  QCOMPARE(copy.Glyph()->Pixel(4, 0), 0x123456);
}

void TestFormReading::defaultsAreLeftOut() {
  TKinetext k(nullptr);
  k.SetName("Plain");
  // An ordered document keeps the keys as they stand in the text, where the plain json type would
  // sort them, so the comparison below checks the order of writing too.
  const auto doc = nlohmann::ordered_json::parse(
      WriteComponent(k, "TKinetext", TKinetext::PublishedProperties()).toStdString());
  QStringList written;
  for (auto it = doc["Properties"].begin(); it != doc["Properties"].end(); ++it)
    written << QString::fromStdString(it.key());
  // Always written: no stored default. The glyph is empty and so absent.
  QCOMPARE(written.join(' '),
           QStringLiteral("Left Top Width Height TextAlignment TopObject Continuous "
                          "GlyphTransparent Font Enabled CurrentStep Items PausePosition PauseTime"));
}

// The reader applies properties in the published order, whatever order the text has them in, so
// Steps is 100 by the time 90 and 95 are checked against it.
void TestFormReading::streamOrderNotFileOrder() {
  int stepped = 0;
  TKinetext k(nullptr);
  // Written backwards: applied in file order, CurrentStep 90 and
  // PausePosition 95 would be refused against the default 80 steps.
  ReadDisplay(k, R"({"Properties": {"PausePosition": 95, "CurrentStep": 90, "Steps": 100}})",
              &stepped);
  QCOMPARE(k.Steps(), 100);
  QCOMPARE(k.CurrentStep(), 90);
  QCOMPARE(k.PausePosition(), 95);
}

// Enabling a display takes a step at once. The stored step has to be applied after that or it
// would be moved on, and the handler bound later still or it would count a step that loading
// caused.
void TestFormReading::displayStoredAsRunning() {
  int stepped = 0;
  TKinetext k(nullptr);
  ReadDisplay(k, R"({"Properties": {"OnStep": "Counter", "CurrentStep": 10, "Enabled": true}})",
              &stepped);
  QVERIFY(k.Enabled());
  QCOMPARE(k.CurrentStep(), 10);  // applied after the first step
  QCOMPARE(stepped, 0);           // bound after it
  // Ticking by hand needs no event loop, and shows that the handler is bound even though it has
  // not been raised so far.
  k.TimerTick(nullptr);
  QCOMPARE(stepped, 1);
}

void TestFormReading::childrenAreCreatedByClass() {
  int stepped = 0;
  TKinetext root(nullptr);
  ReadDisplay(root, R"({"Components": [
      {"Class": "TKinetext", "Name": "Inner", "Properties": {"Left": 5, "Items": ["x"]}}]})",
              &stepped);
  QCOMPARE(root.Components().size(), size_t(2));  // its timer and the new display
  auto* inner = dynamic_cast<TKinetext*>(root.FindComponent("Inner"));
  // QVERIFY leaves the test on failure, so the lines below never follow a null pointer.
  QVERIFY(inner);
  QCOMPARE(inner->Parent(), static_cast<QWidget*>(&root));
  QCOMPARE(inner->Left(), 5);
  QCOMPARE(inner->Items()->Strings(0), QStringLiteral("x"));
}

void TestFormReading::badInput_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("message");
  // The expected text stops after the line number, which leaves the parser's own wording out of
  // the test.
  QTest::newRow("malformed text") << QByteArray("{\n\"Components\": [\n  {\"Class\": }\n]}")
                                  << "test.json, line 3:";
  QTest::newRow("unknown class")
      << QByteArray("{\"Components\": [\n{\"Class\": \"TNoSuch\", \"Name\": \"A\"}]}")
      << "test.json, line 2: A: unknown class \"TNoSuch\"";
  QTest::newRow("unknown property")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\n    \"Velocity\": 4}}]}")
      << "test.json, line 3: A.Velocity: unknown property";
  // The declared identifier is tsShaddow, so the usual spelling has to be refused rather than
  // taken for it.
  QTest::newRow("unknown identifier")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"TextStyle\": \"tsShadow\"}}]}")
      << "test.json, line 2: A.TextStyle: unknown identifier \"tsShadow\"";
  // Identifiers only: a number is refused, whether it names a value or not.
  QTest::newRow("number for an identifier")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"ScrollDirection\": 7}}]}")
      << "test.json, line 2: A.ScrollDirection: expected an identifier";
  // 259 is 256 + 3: cut down to a byte it would pass for 3, so the refusal must come before any
  // narrowing.
  QTest::newRow("number past a byte for an identifier")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"TextStyle\": 259}}]}")
      << "test.json, line 2: A.TextStyle: expected an identifier";
  QTest::newRow("unknown handler")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n\n"
                    "  \"Properties\": {\"OnStep\": \"Missing\"}}]}")
      << "test.json, line 3: A.OnStep: unknown handler \"Missing\"";
  // "Counter" is in the table, but as a TNotifyEvent; finding the name is not enough, its type
  // must fit the event.
  QTest::newRow("handler of the wrong type")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"OnDrawGlyph\": \"Counter\"}}]}")
      << "A.OnDrawGlyph: handler \"Counter\" is not a TDrawGlyphEvent";
  QTest::newRow("wrong type")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Steps\": \"many\"}}]}")
      << "test.json, line 2: A.Steps: expected a whole number";
  // 4294967296 is 2 to the power 32. Cut to 32 bits it would silently become a spacing of 0.
  QTest::newRow("out of range")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Spacing\": 4294967296}}]}")
      << "A.Spacing: value is out of the range of a 32-bit integer";
  QTest::newRow("fraction for an integer")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Depth\": 2.5}}]}")
      << "A.Depth: expected a whole number";
  QTest::newRow("NaN as text for a speed")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Speed\": \"NaN\"}}]}")
      << "test.json, line 2: A.Speed: expected a number";
  // The largest double is about 1.8e308. The message names the line and the number but no
  // property, unlike the row above.
  QTest::newRow("speed past the range of a double")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Speed\": 1e999}}]}")
      << "test.json, line 2: the number 1e999 is too large";
  QTest::newRow("unknown colour")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Color\": \"clMauve\"}}]}")
      << "A.Color: unknown colour \"clMauve\"";
  QTest::newRow("bad bitmap data")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Glyph\": {\"Data\": \"Qk0AAAA=\"}}}]}")
      << "A.Glyph: Bitmap image is not valid";
  QTest::newRow("unknown bitmap resource")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Glyph\": {\"Resource\": \"NOPE\"}}}]}")
      << "A.Glyph: no bitmap resource \"NOPE\"";
  QTest::newRow("bad font attribute")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\",\n"
                    "  \"Properties\": {\"Font\": {\"Weight\": 700}}}]}")
      << "A.Font: unknown font attribute \"Weight\"";
  // Names are compared without regard to case, so "a" clashes with "A", and the second of the two
  // is reported.
  QTest::newRow("name used twice")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\"},\n"
                    "  {\"Class\": \"TKinetext\", \"Name\": \"a\"}]}")
      << "test.json, line 2: a: the name is used twice";
  QTest::newRow("component without a name")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\"}]}")
      << "every component needs a name";
  // The fault lies in C, inside B, after A has been read without one. This is the row that gives
  // the check for leftovers in badInput several components to find.
  QTest::newRow("error after good components")
      << QByteArray("{\"Components\": [{\"Class\": \"TKinetext\", \"Name\": \"A\"},\n"
                    "  {\"Class\": \"TKinetext\", \"Name\": \"B\", \"Components\": [\n"
                    "    {\"Class\": \"TKinetext\", \"Name\": \"C\", \"Properties\": {\"Tag\": true}}]}]}")
      << "test.json, line 3: C.Tag: expected a whole number";
}

void TestFormReading::badInput() {
  QFETCH(QByteArray, text);
  QFETCH(QString, message);
  int stepped = 0;
  TKinetext root(nullptr);
  // A new display already owns its timer, so the count is compared with the one before reading and
  // not with zero.
  const size_t before = root.Components().size();
  try {
    ReadDisplay(root, text, &stepped);
    // QFAIL records the failure and returns; it throws nothing that the catch below could take for
    // the expected error.
    QFAIL("bad input was accepted");
  } catch (const EReadError& e) {
    QVERIFY2(e.Message().contains(message), qPrintable(e.Message()));
  }
  QCOMPARE(root.Components().size(), before);  // nothing half-built is left
  // findChildren searches all levels, so a widget that left the component list but still hangs
  // under the root would be found here.
  QCOMPARE(root.findChildren<QWidget*>().size(), 0);
}

void TestFormReading::motionRoundTrip_data() {
  QTest::addColumn<double>("speed");
  QTest::addColumn<bool>("paused");
  QTest::addColumn<bool>("pauseOnHover");
  QTest::addColumn<bool>("overflowOnly");
  QTest::addColumn<QString>("written");  // the motion properties written, in order
  QTest::newRow("defaults write none") << 0.0 << false << false << false << "";
  QTest::newRow("whole speed") << 60.0 << false << false << false << "Speed";
  // A third has no exact binary or short decimal form, so the text needs enough digits to give
  // back the very same double.
  QTest::newRow("a third of a pixel a second") << 1.0 / 3 << false << false << false << "Speed";
  QTest::newRow("the most speed") << 10000.0 << false << false << false << "Speed";
  // The smallest double above zero: rounded to 0 in writing or reading, it would turn motion by
  // speed back into stepping.
  QTest::newRow("slowest speed") << std::numeric_limits<double>::denorm_min() << false << false
                                 << false << "Speed";
  QTest::newRow("paused stepping") << 0.0 << true << false << false << "Paused";
  QTest::newRow("pause on hover") << 0.0 << false << true << false << "PauseOnHover";
  QTest::newRow("overflow only") << 0.0 << false << false << true << "OverflowOnly";
  QTest::newRow("all of them") << 42.125 << true << true << true
                               << "Speed Paused PauseOnHover OverflowOnly";
}

void TestFormReading::motionRoundTrip() {
  QFETCH(double, speed);
  QFETCH(bool, paused);
  QFETCH(bool, pauseOnHover);
  QFETCH(bool, overflowOnly);
  QFETCH(QString, written);
  int stepped = 0;
  TKinetext original(nullptr);
  original.SetName("Display");
  original.SetSpeed(speed);
  original.SetPaused(paused);
  original.SetPauseOnHover(pauseOnHover);
  original.SetOverflowOnly(overflowOnly);
  const QByteArray text = WriteComponent(original, "TKinetext", TKinetext::PublishedProperties());

  const auto doc = nlohmann::ordered_json::parse(text.toStdString());
  const QStringList motion = {"Speed", "Paused", "PauseOnHover", "OverflowOnly"};
  QStringList names;
  // Names are gathered in document order, not in that of the list above, so the comparison also
  // fails if the writer changes their order.
  for (auto it = doc["Properties"].begin(); it != doc["Properties"].end(); ++it)
    if (motion.contains(QString::fromStdString(it.key())))
      names << QString::fromStdString(it.key());
  QCOMPARE(names.join(' '), written);

  TKinetext copy(nullptr);
  ReadDisplay(copy, text, &stepped);
  // QCOMPARE allows doubles a small relative difference; comparing their bits demands the exact
  // value.
  QCOMPARE(PropInfo::DoubleBits(copy.Speed()), PropInfo::DoubleBits(speed));
  QCOMPARE(Describe(copy), Describe(original));
}

void TestFormReading::speedKeepsItsGuards_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<double>("speed");  // after reading it into a display at 30
  QTest::newRow("negative is refused") << QByteArray("-5") << 30.0;
  // Refused by its sign, however small: rounded to zero first, it would leave the speed at 0
  // instead of 30.
  QTest::newRow("slightly negative is refused") << QByteArray("-1e-300") << 30.0;
  QTest::newRow("above the most is kept at it") << QByteArray("10000.5") << 10000.0;
  QTest::newRow("far above the most") << QByteArray("1.7976931348623157e308") << 10000.0;
  // 2 to the power 64 less 1, written without a fraction: too large for a signed 64-bit integer,
  // yet still a number to be brought down to the most.
  QTest::newRow("large whole number") << QByteArray("18446744073709551615") << 10000.0;
  QTest::newRow("zero steps again") << QByteArray("0") << 0.0;
  QTest::newRow("exponent notation") << QByteArray("2.5e1") << 25.0;
}

void TestFormReading::speedKeepsItsGuards() {
  QFETCH(QByteArray, value);
  QFETCH(double, speed);
  int stepped = 0;
  TKinetext k(nullptr);
  k.SetSpeed(30);
  // A value the setter refuses loses nothing else of the description.
  ReadDisplay(k, "{\"Properties\": {\"Speed\": " + value + ", \"Paused\": true, \"Tag\": 3}}",
              &stepped);
  QCOMPARE(k.Speed(), speed);
  QVERIFY(k.Paused());
  QCOMPARE(k.Tag(), 3);
}

// A read that fails halfway must undo what it has already applied. 0.1 has no exact binary form,
// so comparing bits shows that the old value came back unchanged.
void TestFormReading::failedReadPutsSpeedBack() {
  int stepped = 0;
  TKinetext k(nullptr);
  k.SetSpeed(0.1);
  // Speed is applied before Paused, which fails.
  QVERIFY_THROWS_EXCEPTION(
      EReadError, ReadDisplay(k, R"({"Properties": {"Paused": 1, "Speed": 77.7}})", &stepped));
  QCOMPARE(PropInfo::DoubleBits(k.Speed()), PropInfo::DoubleBits(0.1));
  QVERIFY(!k.Paused());
}

// Gap -1 means no loop and is the default, so it is not written; 0 is a real setting and must be.
// Both extreme values fit a 32-bit integer, so they get past the range check on integers and are
// brought into range instead.
void TestFormReading::gapIsBroughtIntoRange_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<int>("gap");
  QTest::addColumn<bool>("written");
  QTest::newRow("no loop") << QByteArray(R"({"Properties": {"Gap": -1}})") << -1 << false;
  QTest::newRow("copies touching") << QByteArray(R"({"Properties": {"Gap": 0}})") << 0 << true;
  QTest::newRow("below -1 taken as no loop")
      << QByteArray(R"({"Properties": {"Gap": -2147483648}})") << -1 << false;
  QTest::newRow("past the most taken as the most")
      << QByteArray(R"({"Properties": {"Gap": 2147483647}})") << KinetextDefaults::MaxGap << true;
}

void TestFormReading::gapIsBroughtIntoRange() {
  QFETCH(QByteArray, text);
  QFETCH(int, gap);
  QFETCH(bool, written);
  int stepped = 0;
  TKinetext k(nullptr);
  ReadDisplay(k, text, &stepped);
  QCOMPARE(k.Gap(), gap);
  const auto doc = nlohmann::ordered_json::parse(
      WriteComponent(k, "TKinetext", TKinetext::PublishedProperties()).toStdString());
  QCOMPARE(doc["Properties"].contains("Gap"), written);
}

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFormReading)
#include "tst_formreading.moc"
