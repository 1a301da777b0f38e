// Floating-point properties in form descriptions: every finite double that
// is written reads back as the very same double, in the description's own
// number notation; bad text is refused naming its place, and a failed read
// puts the old value back; a value that JSON cannot hold is refused by the
// writer.

#include <QtTest>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "exceptions.h"
#include "formreader.h"
#include "formwriter.h"
#include "tcomponent.h"

namespace {

// A component with one floating-point property that takes any value, so
// that the form machinery alone is seen, and a whole number after it.
class TScale : public TComponent {
 public:
  explicit TScale(TComponent* AOwner) : TComponent(AOwner) {}
  double Factor() const { return FFactor; }
  void SetFactor(double Value) { FFactor = Value; }
  int Count() const { return FCount; }
  void SetCount(int Value) { FCount = Value; }
  // ReadForm and WriteComponent both get this list, and its order is the stream order: Factor is
  // set before Count, whatever the order in the text. failedReadPutsTheNumberBack depends on that.
  static const TPropList& PublishedProperties() {
    static const TPropList list = {
        PropInfo::Double<TScale>("Factor", &TScale::Factor, &TScale::SetFactor, 1.0),
        PropInfo::Integer<TScale>("Count", &TScale::Count, &TScale::SetCount, 0)};
    return list;
  }

 private:
  // Has to match the default given to PropInfo::Double above. The writer leaves out a Factor of
  // 1.0, so a new object must already hold it.
  double FFactor = 1.0;
  int FCount = 0;
};

QByteArray Written(TScale& scale) {
  return WriteComponent(scale, "TScale", TScale::PublishedProperties());
}

// The text comes from memory; "scale.json" is just the name that error messages begin with.
void Read(TScale& scale, const QByteArray& text) {
  ReadForm(scale, TScale::PublishedProperties(), text, "scale.json", {});
}

// QCOMPARE on two doubles is a fuzzy comparison, and -0.0 equals 0.0 under ==. Comparing the bits
// as text tells neighbouring doubles and the two zeros apart.
QByteArray Bits(double value) {
  return QByteArray::number(qulonglong(PropInfo::DoubleBits(value)), 16);
}

}  // namespace

class TestFormNumbers : public QObject {
  Q_OBJECT

 private slots:
  void writtenDoubleReadsBackExactly_data();
  void writtenDoubleReadsBackExactly();
  void notationsAreRead_data();
  void notationsAreRead();
  void badNumbersAreRefused_data();
  void badNumbersAreRefused();
  void failedReadPutsTheNumberBack();
  void nonFiniteValuesAreNotWritten_data();
  void nonFiniteValuesAreNotWritten();
};

void TestFormNumbers::writtenDoubleReadsBackExactly_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("written");  // the number's text; empty: left out
  // 1.0 is the default in the property list, so no Factor is written and the copy must get the
  // value from its own initializer.
  QTest::newRow("the default is left out") << 1.0 << "";
  QTest::newRow("a whole number keeps its point") << 60.0 << "60.0";
  QTest::newRow("a tenth, shortest") << 0.1 << "0.1";
  QTest::newRow("a third, all its digits") << 1.0 / 3 << "0.3333333333333333";
  // The double next below 10000 is about 1.8e-12 away, so fewer digits would read back as another
  // double.
  QTest::newRow("just below a whole number") << std::nextafter(10000.0, 0.0) << "9999.999999999998";
  QTest::newRow("large, with an exponent") << 1e21 << "1e+21";
  QTest::newRow("small, with an exponent") << 1e-7 << "1e-07";
  QTest::newRow("negative") << -2.5 << "-2.5";
  QTest::newRow("negative zero") << -0.0 << "-0.0";
  QTest::newRow("zero") << 0.0 << "0.0";
  QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                  << "1.7976931348623157e+308";
  QTest::newRow("smallest normal")
      << std::numeric_limits<double>::min() << "2.2250738585072014e-308";
  QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "5e-324";
}

void TestFormNumbers::writtenDoubleReadsBackExactly() {
  QFETCH(double, value);
  QFETCH(QString, written);
  TScale original(nullptr);
  original.SetName("Scale");
  original.SetFactor(value);
  const QByteArray text = Written(original);
  const auto doc = nlohmann::ordered_json::parse(text.toStdString());
  // The document is const, so operator[] cannot add a missing key and needs it to be present.
  // Properties is therefore expected even in the row where Factor is left out.
  const auto& properties = doc["Properties"];
  QCOMPARE(properties.contains("Factor"), !written.isEmpty());
  // An integer 60 would dump as "60", so "60.0" also shows that the number was written as floating
  // point.
  if (!written.isEmpty()) QCOMPARE(QString::fromStdString(properties["Factor"].dump()), written);

  TScale copy(nullptr);
  Read(copy, text);
  QCOMPARE(Bits(copy.Factor()), Bits(value));
}

void TestFormNumbers::notationsAreRead_data() {
  QTest::addColumn<QByteArray>("number");
  QTest::addColumn<double>("value");
  QTest::newRow("whole number") << QByteArray("60") << 60.0;
  QTest::newRow("negative whole number") << QByteArray("-3") << -3.0;
  QTest::newRow("with a point") << QByteArray("60.25") << 60.25;
  QTest::newRow("with an exponent") << QByteArray("6.025E1") << 60.25;
  // This is 2^64, one more than an unsigned 64-bit integer holds, but exact as a double.
  QTest::newRow("past 64-bit integers")
      << QByteArray("18446744073709551616") << 18446744073709551616.0;
  // 2^64 - 1 fits an unsigned integer but needs 64 significant bits where a double has 53. It
  // rounds up to 2^64, so this row and the one above expect the same bits.
  QTest::newRow("largest unsigned") << QByteArray("18446744073709551615") << 18446744073709551615.0;
  // Too small is not an error: the value rounds to zero, while one that is too large is refused in
  // badNumbersAreRefused.
  QTest::newRow("below the smallest subnormal") << QByteArray("1e-400") << 0.0;
}

void TestFormNumbers::notationsAreRead() {
  QFETCH(QByteArray, number);
  QFETCH(double, value);
  TScale scale(nullptr);
  Read(scale, "{\"Properties\": {\"Factor\": " + number + "}}");
  QCOMPARE(Bits(scale.Factor()), Bits(value));
}

// The message column holds the start of the expected text. Well-formed JSON of the wrong type is
// reported with the property, as Scale.Factor; text that is not valid JSON is reported with the
// line alone.
void TestFormNumbers::badNumbersAreRefused_data() {
  QTest::addColumn<QByteArray>("value");
  QTest::addColumn<QString>("message");
  QTest::newRow("NaN as text") << QByteArray("\"NaN\"")
                               << "scale.json, line 2: Scale.Factor: expected a number";
  QTest::newRow("a number as text")
      << QByteArray("\"2.5\"") << "scale.json, line 2: Scale.Factor: expected a number";
  QTest::newRow("true") << QByteArray("true")
                        << "scale.json, line 2: Scale.Factor: expected a number";
  QTest::newRow("null") << QByteArray("null")
                        << "scale.json, line 2: Scale.Factor: expected a number";
  QTest::newRow("a list") << QByteArray("[2.5]")
                          << "scale.json, line 2: Scale.Factor: expected a number";
  QTest::newRow("NaN") << QByteArray("NaN") << "scale.json, line 2: unexpected \"NaN\"";
  QTest::newRow("infinity") << QByteArray("Infinity")
                            << "scale.json, line 2: unexpected \"Infinity\"";
  // A minus sign must be followed by a digit, so the number ends at "-" and the word after it is
  // not reached.
  QTest::newRow("negative infinity")
      << QByteArray("-Infinity") << "scale.json, line 2: the number \"-\" is not complete";
  QTest::newRow("past the largest double")
      << QByteArray("1e309") << "scale.json, line 2: the number 1e309 is too large";
  QTest::newRow("past the lowest double")
      << QByteArray("-2e308") << "scale.json, line 2: the number -2e308 is too large";
  // The 2 is a complete number and the comma ends the property, so the error is about the 5, which
  // stands where the next property's name should be.
  QTest::newRow("a comma for a point") << QByteArray("2,5") << "scale.json, line 2: expected";
  QTest::newRow("no digits after the point")
      << QByteArray("2.") << "scale.json, line 2: the number \"2.\" is not complete";
}

void TestFormNumbers::badNumbersAreRefused() {
  QFETCH(QByteArray, value);
  QFETCH(QString, message);
  TScale scale(nullptr);
  scale.SetName("Scale");
  // 0.1 is neither the default nor a value in the rows, so the last check can tell an untouched or
  // restored Factor from one that was reset.
  scale.SetFactor(0.1);
  try {
    Read(scale, "{\"Properties\": {\n\"Factor\": " + value + "}}");
    QFAIL("the bad number was read");
  } catch (const EReadError& e) {
    QVERIFY2(e.Message().startsWith(message), qPrintable(e.Message()));
  }
  QCOMPARE(Bits(scale.Factor()), Bits(0.1));
}

void TestFormNumbers::failedReadPutsTheNumberBack() {
  TScale scale(nullptr);
  scale.SetName("Scale");
  scale.SetFactor(1.0 / 3);
  // Factor is applied first, in stream order; Count then fails.
  QVERIFY_THROWS_EXCEPTION(EReadError,
                           Read(scale, R"({"Properties": {"Count": "many", "Factor": 0.25}})"));
  // Factor was already 0.25 when "many" was refused for Count. The old third must come back bit
  // for bit, not as the default 1.0 and not rounded.
  QCOMPARE(Bits(scale.Factor()), Bits(1.0 / 3));
}

void TestFormNumbers::nonFiniteValuesAreNotWritten_data() {
  QTest::addColumn<double>("value");
  QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
  QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
  QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity();
}

void TestFormNumbers::nonFiniteValuesAreNotWritten() {
  QFETCH(double, value);
  TScale scale(nullptr);
  scale.SetName("Scale");
  // The setter takes any double, so the refusal checked below has to come from the writer.
  scale.SetFactor(value);
  try {
    Written(scale);
    QFAIL("a value JSON cannot hold was written");
  } catch (const EWriteError& e) {
    QVERIFY2(
        e.Message().startsWith("Scale.Factor: the value ") &&
            e.Message().endsWith(" is not a finite number, which a form description cannot hold"),
        qPrintable(e.Message()));
  }
}

QTEST_MAIN(TestFormNumbers)
#include "tst_formnumbers.moc"
