// Reading hostile form descriptions: every error names its true line in
// plain words, nesting and size are bounded, an error from anywhere comes
// out placed, a failed read leaves the form as it was, and the form and its
// new components are loading while the read lasts.

#include <QRegularExpression>
#include <QtTest>
#include <stdexcept>

#include "exceptions.h"
#include "formreader.h"
#include "formwriter.h"
#include "standardclasses.h"
#include "tclassregistry.h"
#include "tform.h"
#include "tradiogroup.h"

namespace {

// A component whose setter notes whether it and its owner were loading,
// and refuses negative values with an error of the standard library.
class TProbe : public TComponent {
 public:
  // Takes the owner as its one argument, as the other components here do, so that RegisterClass
  // can offer the class to descriptions by name.
  explicit TProbe(TComponent* AOwner) : TComponent(AOwner) {}
  int Value() const { return FValue; }
  void SetValue(int Value) {
    // The refusal comes before either field is touched, so a refused value leaves the probe as it
    // was. The error is deliberately not an EReadError: the reader has to turn it into one that
    // carries a place.
    if (Value < 0) throw std::out_of_range("negative values are refused");
    FValue = Value;
    // Overwritten by each accepted value, so it tells of the latest one. It is true only if the
    // probe and its owner were both loading at that moment; a probe without an owner notes false.
    SawLoading = (ComponentState() & csLoading) && Owner() && (Owner()->ComponentState() & csLoading);
  }
  // The list is built at the first call, and each later call returns the same object. TBrokenProbe
  // declares no list of its own, so it finds this one by inheritance.
  static const TPropList& PublishedProperties() {
    static const TPropList list = {
        PropInfo::Integer<TProbe>("Value", &TProbe::Value, &TProbe::SetValue)};
    return list;
  }
  // Stays false until a value is accepted, so a probe whose setter never ran fails the loading
  // test as well.
  bool SawLoading = false;

 private:
  int FValue = 0;
};

// A component that cannot be made.
class TBrokenProbe : public TProbe {
 public:
  // The TProbe part is complete, and has been handed its owner, by the time the body throws.
  // Unwinding destroys that part again, and the test then requires that the form lists no
  // component.
  explicit TBrokenProbe(TComponent* AOwner) : TProbe(AOwner) {
    throw std::runtime_error("no handles left");
  }
};

// The names a description may give for its events, each bound to a function that adds its own name
// to the log. The functions keep the bare pointer, so the log must outlive every form that still
// holds one of them.
THandlerTable Handlers(QStringList* log) {
  THandlerTable table;
  table["First"] = TNotifyEvent([log](TObject*) { *log << "First"; });
  table["Second"] = TNotifyEvent([log](TObject*) { *log << "Second"; });
  return table;
}

// Reads the text into the form under the file name test.json, which is why the expected messages
// begin with that name. A test that fires events after the read must pass its own log, since the
// substitute list lives only until this function returns.
void Read(TForm& form, const QByteArray& text, QStringList* log = nullptr) {
  QStringList ignored;
  ReadForm(form, TForm::PublishedProperties(), text, "test.json", Handlers(log ? log : &ignored));
}

// The message of the error that reading Text into a fresh form raises.
QString ReadError(const QByteArray& text) {
  // A new form for each call, so no row of a table depends on what an earlier row has read.
  TForm form(nullptr);
  try {
    Read(form, text);
  } catch (const EReadError& e) {
    return e.Message();
  } catch (const std::exception& e) {
    // The prefix keeps an error of another type from passing a check on how the message starts,
    // even if its text were otherwise the expected one.
    return QStringLiteral("not an EReadError: ") + e.what();
  }
  // Rows at a limit expect exactly this text, so success and failure go through the same
  // comparison.
  return QStringLiteral("no error");
}

// Components nested Depth deep, one panel in each.
QByteArray NestedPanels(int depth) {
  // The form's object is left open here and closed by the last brace. A depth of 1 gives {"Name":
  // "F", "Components": [{"Class": "TPanel", "Name": "P0"}]}, and a depth of 0 gives the form
  // alone.
  QByteArray text = "{\"Name\": \"F\"";
  for (int i = 0; i < depth; ++i)
    text += ", \"Components\": [{\"Class\": \"TPanel\", \"Name\": \"P" + QByteArray::number(i) + "\"";
  // Each turn closes one panel and the list that holds it, so the count must match that of the
  // loop above.
  for (int i = 0; i < depth; ++i) text += "}]";
  return text + "}";
}

// Count panels side by side, one a line.
QByteArray SidePanels(int count) {
  QByteArray text = "{\"Components\": [";
  for (int i = 0; i < count; ++i)
    text += QByteArray(i ? ",\n" : "") + "{\"Class\": \"TPanel\", \"Name\": \"P" + QByteArray::number(i) + "\"}";
  return text + "]}";
}

// Two memos with First and Second lines, the second memo on line 2.
QByteArray TwoMemos(int first, int second) {
  // One "x" is always written and the rest are repeated after it: 3 lines give "x", "x", "x". The
  // count must therefore be at least 1.
  const auto memo = [](const char* name, int lines) {
    return "{\"Class\": \"TMemo\", \"Name\": \"" + QByteArray(name) + "\", \"Properties\": {\"Lines\": [\"x\"" +
           QByteArray(", \"x\"").repeated(lines - 1) + "]}}";
  };
  return "{\"Components\": [" + memo("M1", first) + ",\n" + memo("M2", second) + "]}";
}

// A caption of lists nested Depth deep.
QByteArray NestedCaption(int depth) {
  // A depth of 2 gives [[]] as the caption. The innermost list is empty, so the depth is the
  // number of lists and nothing else adds to it.
  return "{\"Properties\": {\"Caption\": " + QByteArray(depth, '[') + QByteArray(depth, ']') + "}}";
}

}  // namespace

// QtTest runs initTestCase first and then the other slots in the order declared. A slot whose name
// ends in _data is not a test; it fills the table for the slot named without that ending, which
// then runs once for each row.
class TestFormReader : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void errorsNameTheirLine_data();
  void errorsNameTheirLine();
  void limitsAreNamed_data();
  void limitsAreNamed();
  void namesAreIdentifiers_data();
  void namesAreIdentifiers();
  void errorsFromAnywhereArePlaced_data();
  void errorsFromAnywhereArePlaced();
  void failedReadLeavesTheFormAsItWas();
  void formAndNewComponentsLoadWhileReading();
};

// Registration serves the whole run, so it must come before any description that names a class.
// The two probes are registered under their own names for the rows that use them.
void TestFormReader::initTestCase() {
  RegisterStandardClasses();
  RegisterClass<TProbe>("TProbe");
  RegisterClass<TBrokenProbe>("TBrokenProbe");
}

// Each message is only the beginning of what is expected, so a row may leave out the end of a long
// one. The line breaks in the texts are what place the fault.
void TestFormReader::errorsNameTheirLine_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("message");
  // Keys the line recorder once escaped and the reader did not.
  QTest::newRow("key with a tilde")
      << QByteArray("{\"Name\": \"F\", \"Properties\": {\n\"Tag\": 1,\n\"a~b\": 2}}")
      << "test.json, line 3: F.a~b: unknown property";
  QTest::newRow("key with a slash")
      << QByteArray("{\"Name\": \"F\", \"Properties\": {\n\"Tag\": 1,\n\"a/b\": 2}}")
      << "test.json, line 3: F.a/b: unknown property";
  QTest::newRow("number that ends its line")
      << QByteArray("{\"Name\": \"F\", \"Components\": [\n  7\n]}")
      << "test.json, line 2: F: a component must be an object";
  QTest::newRow("key given twice")
      << QByteArray("{\"Name\": \"F\", \"Properties\": {\n\"Tag\": 1,\n\n\"Tag\": 2}}")
      << "test.json, line 4: \"Tag\" is given twice in one object; it was first given on line 2";
  QTest::newRow("missing colon")
      << QByteArray("{\"Name\": \"F\",\n\"Properties\": {\"Tag\" 1}}")
      << "test.json, line 2: expected a colon, found the number 1";
  QTest::newRow("missing comma in an object")
      << QByteArray("{\"Name\": \"F\"\n\"Tag\": 1}")
      << "test.json, line 2: expected a comma or }, found the string \"Tag\"";
  QTest::newRow("missing comma in a list")
      << QByteArray("{\"Components\": [{}\n{}]}")
      << "test.json, line 2: expected a comma or ], found \"{\"";
  QTest::newRow("comma before the end")
      << QByteArray("{\"Name\": \"F\",\n}") << "test.json, line 2: expected a name in double quotes, found \"}\"";
  QTest::newRow("text after the end")
      << QByteArray("{}\n\n{}") << "test.json, line 3: expected the end of the text, found \"{\"";
  // The text ends just after a line break, yet the expected line is 1, that of the last thing
  // written, and not the empty line behind it.
  QTest::newRow("text ends early")
      << QByteArray("{\"Name\": \"F\",\n") << "test.json, line 1: expected a name in double quotes, found the end of the text";
  QTest::newRow("empty text") << QByteArray() << "test.json, line 1: expected a value, found the end of the text";
  QTest::newRow("string not closed")
      << QByteArray("{\n\"Name\": \"F") << "test.json, line 2: a string is not closed";
  QTest::newRow("line break in a string")
      << QByteArray("{\n\"Name\": \"F\nG\"}") << "test.json, line 2: a string runs past the end of its line";
  QTest::newRow("tab in a string")
      << QByteArray("{\"Name\": \"F\tG\"}") << "test.json, line 1: a string holds the control character U+0009";
  QTest::newRow("capitalised literal")
      << QByteArray("{\"Properties\": {\n\"Visible\": True}}")
      << "test.json, line 2: unexpected \"True\"; a value is a number";
  QTest::newRow("number not complete")
      << QByteArray("{\"Properties\": {\"Tag\": -}}") << "test.json, line 1: the number \"-\" is not complete";
  QTest::newRow("number too large")
      << QByteArray("{\"Properties\": {\"Tag\": 1e999}}") << "test.json, line 1: the number 1e999 is too large";
  // The byte C3 opens a sequence of two bytes in UTF-8, and the parenthesis after it cannot be the
  // second one.
  QTest::newRow("bytes that are not UTF-8")
      << QByteArray("{\"Name\": \"F\xC3(\"}") << "test.json, line 1: the text is not valid UTF-8";
  // The doubled backslash leaves the escape for the reader to decode: D800 is a first half, and an
  // x follows where the second half belongs.
  QTest::newRow("half a surrogate pair")
      << QByteArray("{\"Name\": \"\\ud800x\"}") << "test.json, line 1: a string holds the first half of a surrogate pair";
  QTest::newRow("NUL byte")
      << QByteArray("{\"Name\":\n\n \"F\0\"}", 16) << "test.json, line 3: the text holds a NUL byte";
  QTest::newRow("UTF-16 with byte order mark")
      << QByteArray("\xFF\xFE{\0}\0", 6) << "test.json, line 1: the file is UTF-16 text; a form description must be UTF-8";
  // With no byte order mark, the encoding has to be told from the zero byte before each character.
  QTest::newRow("UTF-16 big-endian without one")
      << QByteArray("\0{\0}", 4) << "test.json, line 1: the file is UTF-16 text";
  // Three zero bytes after each brace make four bytes a character, which must not be taken for
  // UTF-16 with NUL characters in it.
  QTest::newRow("UTF-32")
      << QByteArray("{\0\0\0}\0\0\0", 8) << "test.json, line 1: the file is UTF-32 text";
}

void TestFormReader::errorsNameTheirLine() {
  QFETCH(QByteArray, text);
  QFETCH(QString, message);
  const QString error = ReadError(text);
  QVERIFY2(error.startsWith(message), qPrintable(error));
  // Plain words: none of the parser's own, and each line named once.
  QVERIFY2(!error.contains("exception") && !error.contains("parse error") && !error.contains("column"),
           qPrintable(error));
  QStringList lines;
  for (const auto& m : QRegularExpression("line (\\d+)").globalMatch(error)) {
    QVERIFY2(!lines.contains(m.captured(1)), qPrintable(error));
    lines << m.captured(1);
  }
}

// Most limits are tested as a pair: the largest input that is accepted, or refused for another
// reason, and the smallest that is over. An error in the count by one in either direction then
// fails a row.
void TestFormReader::limitsAreNamed_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("message");
  // The form itself is not counted: 32 panels, one in the other, are read.
  QTest::newRow("components at the limit") << NestedPanels(32) << "no error";
  QTest::newRow("components past it")
      << NestedPanels(33) << "components are nested more than 32 deep, the limit for components";
  // Far past the limit the answer must be the same as one step past it, so the depth has to be
  // checked on the way down and not after the whole text has been followed.
  QTest::newRow("20000 components deep")
      << NestedPanels(20000) << "components are nested more than 32 deep, the limit for components";
  // At the limit the value is read, and refused for what it is.
  QTest::newRow("value at the limit") << NestedCaption(16) << "Caption: expected a string";
  QTest::newRow("value past it")
      << NestedCaption(17) << "a value is nested more than 16 deep, the limit for values";
  QTest::newRow("20000 lists deep")
      << NestedCaption(20000) << "a value is nested more than 16 deep, the limit for values";
  // Values under a key the form does not know are bounded too. The depth is reported here, not the
  // unknown key.
  QTest::newRow("unknown entry past it")
      << QByteArray("{\"Other\": " + QByteArray(17, '[') + QByteArray(17, ']') + "}")
      << "a value is nested more than 16 deep, the limit for values";
  // The form, its properties and the list are three values.
  QByteArray many = "{\"Properties\": {\"Caption\": [0";
  // The list already holds one 0 and the loop adds the rest. If the limit were 10, i would run
  // from 1 to 6 and the list would hold 7 numbers, which with the three values around them makes
  // 10.
  for (int i = 1; i < FormLimits::kValues - 3; ++i) many += ",0";
  // The brackets are added to a copy, so the text stays open and the next row can append one more
  // number to it.
  QTest::newRow("values at the limit") << many + "]}}" << "Caption: expected a string";
  QTest::newRow("values past it")
      << many + ",0]}}"
      << QStringLiteral("the description holds more than %1 values, the limit for a form").arg(FormLimits::kValues);
  QTest::newRow("components at the limit") << SidePanels(FormLimits::kComponents) << "no error";
  // The panels stand one a line and the form does not count as one of its components, so the first
  // panel too many is on the line numbered one above the limit.
  QTest::newRow("components past it")
      << SidePanels(FormLimits::kComponents + 1)
      << QStringLiteral("line %1: the form holds more than %2 components, the limit for a form")
             .arg(FormLimits::kComponents + 1)
             .arg(FormLimits::kComponents);
  // The rest goes to the second memo so that the sum is exact for an odd limit as well: 7 would
  // split into 3 and 4. The limit is one for the whole form, so the lists have to be added up
  // across memos.
  const int half = FormLimits::kLines / 2;
  QTest::newRow("lines at the limit") << TwoMemos(half, FormLimits::kLines - half) << "no error";
  QTest::newRow("lines past it")
      << TwoMemos(half, FormLimits::kLines - half + 1)
      << QStringLiteral("line 2: M2.Lines: the form holds more than %1 lines and items in its lists, "
                        "the limit for a form")
             .arg(FormLimits::kLines);
  const auto memoLine = [](int length) {
    return "{\"Components\": [{\"Class\": \"TMemo\", \"Name\": \"M\", \"Properties\": "
           "{\"Lines\": [\"a\", \"" + QByteArray(length, 'x') + "\"]}}]}";
  };
  QTest::newRow("line at the length limit") << memoLine(FormLimits::kLineLength) << "no error";
  QTest::newRow("line past it")
      << memoLine(FormLimits::kLineLength + 1)
      << QStringLiteral("M.Lines: line 2 is %1 characters long, more than the %2 that are the "
                        "limit for one line")
             .arg(FormLimits::kLineLength + 1)
             .arg(FormLimits::kLineLength);
  QByteArray huge = "{\"Properties\": {\"Caption\": \"";
  // The caption alone uses up the limit in bytes, and the 31 bytes of JSON around it take the text
  // over. The message must give the whole size, hence huge.size().
  huge += QByteArray(FormLimits::kBytes, 'x') + "\"}}";
  QTest::newRow("text past the length limit")
      << huge
      << QStringLiteral("test.json, line 1: the description is %1 bytes long, more than the %2")
             .arg(huge.size())
             .arg(FormLimits::kBytes);
  // The value is inserted without quotes, so it reaches the reader as a number.
  const auto font = [](const char* attribute, const char* value) {
    return "{\"Properties\": {\"Font\": {\"" + QByteArray(attribute) + "\": " + value + "}}}";
  };
  // Heights are negative here and the limit applies to their size without the sign: -16384 is
  // accepted, and -16385 is reported as 16385 pixels.
  QTest::newRow("font height at the limit") << font("Height", "-16384") << "no error";
  QTest::newRow("font height past it")
      << font("Height", "-16385") << "Font: a font 16385 pixels high is over the limit of 16384 pixels";
  // The expected heights are four thirds of the points, rounded down: 100000 * 4 / 3 = 133333.
  QTest::newRow("font of 100000 points")
      << font("Size", "100000") << "Font: a font 133333 pixels high is over the limit of 16384 pixels";
  // 2147483647 * 4 / 3 = 2863311529, which is more than a signed 32-bit integer can hold. The true
  // figure in the message shows that the conversion neither wraps round nor cuts the value before
  // the limit is checked.
  QTest::newRow("font of the most points")
      << font("Size", "2147483647")
      << "Font: a font 2863311529 pixels high is over the limit of 16384 pixels";
}

void TestFormReader::namesAreIdentifiers_data() {
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QString>("message");
  QTest::newRow("letters, digits and _") << QByteArray("Panel_2") << "no error";
  QTest::newRow("starts with _") << QByteArray("_Panel") << "no error";
  QTest::newRow("a slash") << QByteArray("Pan/el") << "the name \"Pan/el\" is not an identifier";
  QTest::newRow("a space") << QByteArray("Pan el") << "the name \"Pan el\" is not an identifier";
  QTest::newRow("a leading digit") << QByteArray("2Panel") << "the name \"2Panel\" is not an identifier";
  // The name is given as the two UTF-8 bytes of U+00E9 and expected back as that one character, so
  // the message must be decoded text and not single bytes.
  QTest::newRow("a letter beyond ASCII")
      << QByteArray("Pan\xC3\xA9l") << QStringLiteral("the name \"Pan\u00E9l\" is not an identifier");
  // The NUL is shown, so that it cannot cut the message short.
  QTest::newRow("a NUL") << QByteArray("Pan\\u0000el")
                         << "test.json, line 1: the name \"Pan\\u0000el\" is not an identifier (a "
                            "letter or _, then letters, digits and _)";
}

void TestFormReader::namesAreIdentifiers() {
  QFETCH(QByteArray, name);
  QFETCH(QString, message);
  // The name is pasted in as JSON source, so an escape in it is decoded by the reader. That is how
  // the NUL row gets a NUL into the name without a NUL byte in the text.
  const QByteArray text =
      "{\"Components\": [{\"Class\": \"TPanel\", \"Name\": \"" + name + "\"}]}";
  const QString error = ReadError(text);
  QVERIFY2(error.contains(message), qPrintable(error));
  // qPrintable hands out a C string, which would end at a NUL and hide the rest of the message.
  QVERIFY(!error.contains(QChar(0)));
}

void TestFormReader::limitsAreNamed() {
  QFETCH(QByteArray, text);
  QFETCH(QString, message);
  // The table holds only the telling part of each message, so the check looks for it anywhere and
  // leaves the place to the other tests.
  const QString error = ReadError(text);
  QVERIFY2(error.contains(message), qPrintable(error));
}

void TestFormReader::errorsFromAnywhereArePlaced_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("setter raises an error of ours")
      << QByteArray("{\"Components\": [{\"Class\": \"TRadioGroup\", \"Name\": \"G\", \"Properties\": {\n"
                    "\"Items\": [\"a\", \"b\"],\n\"ItemIndex\": 5}}]}")
      << "test.json, line 3: G.ItemIndex: ItemIndex 5 is outside -1..1";
  QTest::newRow("setter raises a standard error")
      << QByteArray("{\"Components\": [{\"Class\": \"TProbe\", \"Name\": \"P\",\n"
                    "\"Properties\": {\"Value\": -1}}]}")
      << "test.json, line 2: P.Value: negative values are refused";
  QTest::newRow("component cannot be made")
      << QByteArray("{\"Components\": [\n{\"Name\": \"B\",\n\"Class\": \"TBrokenProbe\"}]}")
      << "test.json, line 3: B: no handles left";
}

void TestFormReader::errorsFromAnywhereArePlaced() {
  QFETCH(QByteArray, text);
  QFETCH(QString, message);
  // The form is made here and not in ReadError, because its components are looked at after the
  // failure.
  TForm form(nullptr);
  try {
    Read(form, text);
    QFAIL("the error was lost");
  } catch (const EReadError& e) {
    // The whole message is compared, so nothing may be added before or after the text of the
    // original error.
    QCOMPARE(e.Message(), message);
  }
  // In the first two rows the component existed before its property failed, so the reader must
  // have removed it from the form again.
  QVERIFY(form.Components().empty());
}

void TestFormReader::failedReadLeavesTheFormAsItWas() {
  // Declared before the form, so it is destroyed after it, and the handlers bound in the form
  // never point at a log that is gone.
  QStringList log;
  TForm form(nullptr);
  Read(form,
       "{\"Name\": \"Before\", \"Properties\": {\"Caption\": \"old\", \"Tag\": 3, "
       "\"Font\": {\"Name\": \"Arial\", \"Height\": -12}, \"OnClick\": \"First\"}}",
       &log);
  // A snapshot of the form's own properties as text, to be compared byte for byte after the
  // failure. The name, the components and the handlers are also checked directly below.
  const QByteArray before = WriteComponent(form, "TForm", TForm::PublishedProperties());

  // Everything the root has is changed before a child fails.
  try {
    // The description also sets Width, Color and OnCreate, which the first one left alone, so the
    // reader has to restore more than the earlier description mentions. The panel Made is complete
    // before Bad fails on its Align, so a finished component has to go too.
    Read(form,
         "{\"Name\": \"After\", \"Properties\": {\"Caption\": \"new\", \"Tag\": 9, \"Width\": 77, "
         "\"Font\": {\"Name\": \"Courier New\", \"Style\": [\"fsBold\"]}, \"Color\": \"clRed\", "
         "\"OnClick\": \"Second\", \"OnCreate\": \"Second\"},"
         " \"Components\": [{\"Class\": \"TPanel\", \"Name\": \"Made\"},"
         " {\"Class\": \"TPanel\", \"Name\": \"Bad\", \"Properties\": {\"Align\": \"alSideways\"}}]}",
         &log);
    QFAIL("the bad description was read");
  } catch (const EReadError& e) {
    QVERIFY2(e.Message().contains("Bad.Align"), qPrintable(e.Message()));
  }
  QCOMPARE(WriteComponent(form, "TForm", TForm::PublishedProperties()), before);
  QCOMPARE(form.Name(), QStringLiteral("Before"));
  QVERIFY(form.Components().empty());
  // The first description bound no OnCreate, so restoring means clearing the handler the second
  // one named.
  QVERIFY(!form.OnCreate());
  // Both reads used the same log, so one entry after this click also shows that neither read ran a
  // handler. Had the second OnClick stayed bound, the log would hold "Second".
  form.Click();
  QCOMPARE(log, QStringList{"First"});  // the handler itself, not only its name
}

void TestFormReader::formAndNewComponentsLoadWhileReading() {
  TForm form(nullptr);
  Read(form,
       "{\"Components\": [{\"Class\": \"TProbe\", \"Name\": \"A\", \"Properties\": {\"Value\": 1}},"
       " {\"Class\": \"TPanel\", \"Name\": \"Panel\", \"Components\": ["
       "   {\"Class\": \"TProbe\", \"Name\": \"B\", \"Properties\": {\"Value\": 2}}]}]}");
  // B stands inside Panel in the text, yet it counts among the form's components: the form owns
  // them all, however deep they are nested.
  QCOMPARE(form.Components().size(), size_t(3));
  for (TComponent* c : form.Components()) {
    QCOMPARE(c->ComponentState() & csLoading, 0u);
    // The owner of A and of B is the form, so this one flag proves the loading state of the probe
    // and of the form during the read.
    if (auto* probe = dynamic_cast<TProbe*>(c)) QVERIFY2(probe->SawLoading, qPrintable(c->Name()));
  }
  QCOMPARE(form.ComponentState() & csLoading, 0u);

  // A separate form checks that the state is also cleared when the read ends with an error, here
  // from text given for the number Tag.
  TForm failed(nullptr);
  QVERIFY_THROWS_EXCEPTION(EReadError, Read(failed, "{\"Properties\": {\"Tag\": \"x\"}}"));
  QCOMPARE(failed.ComponentState() & csLoading, 0u);
}

// The test class is declared in this source file and not in a header, so the code moc generates
// for its Q_OBJECT has to be included here, after the class.
QTEST_MAIN(TestFormReader)
#include "tst_formreader.moc"
