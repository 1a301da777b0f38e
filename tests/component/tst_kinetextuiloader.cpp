// .ui files loaded at run time by the program's own loader: displays are the
// program's TKinetext, and an identifier a display cannot take is named in
// its warning and left out, while everything else in the file arrives.

#include <QBuffer>
#include <QMetaProperty>
#include <QtTest>
#include <memory>

#include "kinetextdefaults.h"
#include "kinetextuiloader.h"
#include "tkinetext.h"

namespace {

// A form with two displays: the first gets Given and then Steps, the second
// a TopObject of its own, so that a property left out takes nothing else
// with it.
QByteArray FormWith(const QString& Given) {
  // Given replaces %1, ahead of Steps, so Steps reading 30 after a load shows that the loader went
  // on past the given property. An empty Given leaves a blank line there and the form still loads.
  // The result is encoded as UTF-8 to agree with the XML declaration.
  return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="form">
  <widget class="TKinetext" name="display">
   %1
   <property name="Steps" stdset="0"><number>30</number></property>
  </widget>
  <widget class="TKinetext" name="second">
   <property name="TopObject" stdset="0"><enum>taGlyph</enum></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget>
   <class>TKinetext</class>
   <extends>QWidget</extends>
   <header>tkinetext.h</header>
  </customwidget>
 </customwidgets>
</ui>
)")
      .arg(Given)
      .toUtf8();
}

// Returns null when the loader builds nothing. Otherwise the caller owns the top widget, and
// through it both displays, so pointers found in the form die with it. Error, when asked for, is
// filled whether or not the load succeeded.
std::unique_ptr<QWidget> Load(const QByteArray& Form, QString* Error = nullptr) {
  QBuffer file;
  // The data goes in before the buffer is opened, because QBuffer::setData does nothing on an open
  // buffer.
  file.setData(Form);
  file.open(QIODevice::ReadOnly);
  KinetextUiLoader loader;
  std::unique_ptr<QWidget> form(loader.load(&file));
  // Read here because the loader, and the message it holds, end with this function.
  if (Error) *Error = loader.errorString();
  return form;
}

// Reads the property through the meta-object and turns its number back into the enumerator's name.
// A number with no name, a property that is no enum, or a name the display lacks gives an empty
// string, which matches no row's expected identifier.
QString Identifier(const QObject& Display, const QString& Property) {
  const QMetaObject* meta = Display.metaObject();
  const QMetaProperty p = meta->property(meta->indexOfProperty(Property.toLatin1().constData()));
  return QString::fromLatin1(p.enumerator().valueToKey(p.read(&Display).toInt()));
}

}  // namespace

// Qt Test runs these private slots in the order declared and calls each one once per row of the
// slot with the same name plus _data. Nothing is kept between rows: each loads a form of its own.
class TestKinetextUiLoader : public QObject {
  Q_OBJECT

 private slots:
  void motionValuesGoThroughTheSetters_data();
  void motionValuesGoThroughTheSetters();
  void identifiersAreCheckedByName_data();
  void identifiersAreCheckedByName();
  void displaysAreTheProgramsOwn();
  void malformedFileIsReportedAsQtReportsIt();
  void nestingIsBounded_data();
  void nestingIsBounded();
};

// Where a row expects a warning, the identifier expected is the one the display holds without
// being given any: sdRightToLeft for ScrollDirection, tsNormal for TextStyle.
void TestKinetextUiLoader::identifiersAreCheckedByName_data() {
  QTest::addColumn<QString>("given");
  QTest::addColumn<QString>("warning");  // empty: none
  QTest::addColumn<QString>("property");
  QTest::addColumn<QString>("identifier");  // what the display holds after loading

  // A QString and not a plain literal, so that + can join it to the literals around it; + also
  // binds before <<, so each joined warning reaches its column as one value.
  const QString scrollDirections =
      "(sdStatic, sdRightToLeft, sdLeftToRight, sdTopToBottom or sdBottomToTop)";
  QTest::newRow("scoped identifier")
      << R"(<property name="ScrollDirection" stdset="0"><enum>Kinetext::sdTopToBottom</enum></property>)"
      << ""
      << "ScrollDirection"
      << "sdTopToBottom";
  // A set holding a single name is taken just as an enum would be.
  QTest::newRow("set of one identifier")
      << R"(<property name="TextStyle" stdset="0"><set>tsRaised</set></property>)"
      << ""
      << "TextStyle"
      << "tsRaised";
  // The warning quotes the value as the file gives it, scope included, while the list of choices
  // has bare names.
  QTest::newRow("unknown scoped identifier")
      << R"(<property name="ScrollDirection" stdset="0"><enum>Kinetext::sdDiagonal</enum></property>)"
      << "display: ScrollDirection Kinetext::sdDiagonal is none of TScrollDirection's "
         "identifiers " +
             scrollDirections + "; ScrollDirection is not set"
      << "ScrollDirection"
      << "sdRightToLeft";
  QTest::newRow("unknown identifier")
      << R"(<property name="TextStyle" stdset="0"><enum>tsBlurred</enum></property>)"
      << "display: TextStyle tsBlurred is none of TTextStyle's identifiers (tsNormal, tsRaised, "
         "tsLowered or tsShaddow); TextStyle is not set"
      << "TextStyle"
      << "tsNormal";
  // Or-ed together the two would be a third style, tsShaddow.
  QTest::newRow("set of two identifiers")
      << R"(<property name="TextStyle" stdset="0"><set>tsRaised|tsLowered</set></property>)"
      << "display: TextStyle takes one of TTextStyle's identifiers, and was given the set "
         "tsRaised|tsLowered; TextStyle is not set"
      << "TextStyle"
      << "tsNormal";
  // A number goes to the property as Qt's loader reads it; past a byte it
  // must not wrap round onto a value.
  QTest::newRow("number past a byte for a direction")
      << R"(<property name="ScrollDirection" stdset="0"><number>260</number></property>)"
      << "TKinetext: 260 is no value of TScrollDirection; ScrollDirection stays sdRightToLeft"
      << "ScrollDirection"
      << "sdRightToLeft";
  // Cut to its low byte, 259 would become 3 (259 - 256), as 260 above would become 4. These two
  // warnings open with the class name, TKinetext, where those about identifiers open with the
  // object name, display.
  QTest::newRow("number past a byte for a style")
      << R"(<property name="TextStyle" stdset="0"><number>259</number></property>)"
      << "TKinetext: 259 is no value of TTextStyle; TextStyle stays tsNormal"
      << "TextStyle"
      << "tsNormal";
  // Read as Qt's loader reads them, these would arrive as a number with no
  // name; each is named here instead.
  const QString styles = "(tsNormal, tsRaised, tsLowered or tsShaddow); TextStyle is not set";
  // One name and a bar do not count as a set of two: the text gets the "none of" warning, not the
  // "was given the set" one.
  QTest::newRow("set of one identifier and a stray bar")
      << R"(<property name="TextStyle" stdset="0"><set>tsRaised|</set></property>)"
      << "display: TextStyle tsRaised| is none of TTextStyle's identifiers " + styles << "TextStyle"
      << "tsNormal";
  // The text is quoted untrimmed, hence the two spaces after TextStyle in the warning.
  QTest::newRow("set of a stray bar and one identifier")
      << R"(<property name="TextStyle" stdset="0"><set> | tsLowered</set></property>)"
      << "display: TextStyle  | tsLowered is none of TTextStyle's identifiers " + styles
      << "TextStyle"
      << "tsNormal";
  // Ending in a valid name is not enough; the text before the dot spoils it.
  QTest::newRow("identifier after other text")
      << R"(<property name="TextStyle" stdset="0"><enum>raised.tsRaised</enum></property>)"
      << "display: TextStyle raised.tsRaised is none of TTextStyle's identifiers " + styles
      << "TextStyle"
      << "tsNormal";
  // A scope is not simply stripped: Kinetext:: passes in the first row, TForm:: does not.
  QTest::newRow("identifier in another scope")
      << R"(<property name="TextStyle" stdset="0"><enum>TForm::tsRaised</enum></property>)"
      << "display: TextStyle TForm::tsRaised is none of TTextStyle's identifiers " + styles
      << "TextStyle"
      << "tsNormal";
  QTest::newRow("identifier with spaces around")
      << R"(<property name="TextStyle" stdset="0"><enum> tsRaised </enum></property>)"
      << "display: TextStyle  tsRaised  is none of TTextStyle's identifiers " + styles
      << "TextStyle"
      << "tsNormal";
  // The text on both sides of the child element is joined, tsRaised and ly giving tsRaisedly, so
  // the valid first piece is not taken alone.
  QTest::newRow("identifier mixed with an element")
      << R"(<property name="TextStyle" stdset="0"><enum>tsRaised<b/>ly</enum></property>)"
      << "display: TextStyle tsRaisedly is none of TTextStyle's identifiers " + styles
      << "TextStyle"
      << "tsNormal";
  // The first value is valid, yet TextStyle stays tsNormal and only the second value is named.
  QTest::newRow("a second value that is no identifier")
      << R"(<property name="TextStyle" stdset="0"><enum>tsRaised</enum><enum>tsBlurred</enum></property>)"
      << "display: TextStyle tsBlurred is none of TTextStyle's identifiers " + styles << "TextStyle"
      << "tsNormal";
  // Identifier() can read enum properties only, so this row looks at TextStyle; Depth itself is
  // compared with 1 in the test for every row.
  QTest::newRow("identifier for a number")
      << R"(<property name="Depth" stdset="0"><enum>tsRaised</enum></property>)"
      << "display: Depth takes no identifier, and was given tsRaised; Depth is not set"
      << "TextStyle"
      << "tsNormal";
}

void TestKinetextUiLoader::identifiersAreCheckedByName() {
  QFETCH(QString, given);
  QFETCH(QString, warning);
  QFETCH(QString, property);
  QFETCH(QString, identifier);
  // Must come before the load. An expected message that never arrives fails the row as well, so
  // the warning has to appear with exactly this text.
  if (!warning.isEmpty()) QTest::ignoreMessage(QtWarningMsg, warning.toUtf8().constData());
  // Any warning other than the one expected above fails the row; in rows with an empty warning,
  // that means any at all.
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));

  const auto form = Load(FormWith(given));
  QVERIFY(form);
  const auto* display = form->findChild<TKinetext*>(QStringLiteral("display"));
  const auto* second = form->findChild<TKinetext*>(QStringLiteral("second"));
  QVERIFY(display && second);
  QCOMPARE(Identifier(*display, property), identifier);
  QCOMPARE(display->Depth(), 1);
  QCOMPARE(display->Steps(), 30);
  QCOMPARE(Identifier(*second, QStringLiteral("TopObject")), QStringLiteral("taGlyph"));
}

void TestKinetextUiLoader::displaysAreTheProgramsOwn() {
  const auto form = Load(FormWith(QString()));
  QVERIFY(form);
  // The search goes by type, so a plain QWidget, the class named in extends, would not be counted.
  const QList<TKinetext*> displays = form->findChildren<TKinetext*>();
  QCOMPARE(displays.size(), 2);
  QCOMPARE(displays.first()->objectName(), QStringLiteral("display"));
  QCOMPARE(displays.first()->parentWidget(), form.get());
}

void TestKinetextUiLoader::malformedFileIsReportedAsQtReportsIt() {
  QByteArray form =
      FormWith(R"(<property name="TextStyle" stdset="0"><set>tsRaised|tsLowered</set></property>)");
  // Keeps exactly the bytes before the first closing widget tag. The set of two identifiers is
  // still complete in what remains, but the only warning allowed is the parser's.
  form.chop(form.size() - form.indexOf("</widget>"));
  QString error;
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression(QStringLiteral("Premature end of document")));
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
  const auto loaded = Load(form, &error);
  QVERIFY(!loaded);
  QVERIFY2(!error.isEmpty(), "no error for a file cut short");
}

// Qt's loader reads nested elements recursively, so a deep file would run
// it out of stack; past the bound nothing of the file is built.
void TestKinetextUiLoader::nestingIsBounded_data() {
  QTest::addColumn<int>("depth");  // of elements, the outermost counted
  // The bound is inclusive: this depth loads, and one more is refused.
  QTest::newRow("as deep as the bound") << KinetextUiLoader::kUiDepth;
  QTest::newRow("one deeper") << KinetextUiLoader::kUiDepth + 1;
  QTest::newRow("fifty thousand deep") << 50000;
}

void TestKinetextUiLoader::nestingIsBounded() {
  QFETCH(int, depth);
  QByteArray form = R"(<?xml version="1.0" encoding="UTF-8"?><ui version="4.0">)";
  // The ui element is level 1, so depth - 1 widgets are added: a depth of 3 gives ui, w1 and w2.
  for (int level = 1; level < depth; ++level)
    form += QStringLiteral(R"(<widget class="QWidget" name="w%1">)").arg(level).toUtf8();
  for (int level = 1; level < depth; ++level) form += "</widget>";
  form += "</ui>";
  const bool tooDeep = depth > KinetextUiLoader::kUiDepth;
  // The number in the message is written out here, so it does not follow kUiDepth if that changes.
  if (tooDeep)
    QTest::ignoreMessage(QtWarningMsg,
                         "KinetextUiLoader: the form is nested more than 256 elements deep; it "
                         "is not loaded");
  QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
  const auto loaded = Load(form);
  QCOMPARE(!loaded, tooDeep);
  // The top widget is w1 and the innermost w(depth - 1), so finding the latter shows that the
  // whole chain was built. findChild does not look at the widget it is called on, so a row that
  // loads needs a depth of at least 3.
  if (!tooDeep) QVERIFY(loaded->findChild<QWidget*>(QStringLiteral("w%1").arg(depth - 1)));
}

void TestKinetextUiLoader::motionValuesGoThroughTheSetters_data() {
  QTest::addColumn<QString>("given");
  QTest::addColumn<QString>("property");
  QTest::addColumn<QVariant>("expected");
  // Taking expected as a QVariant converts each double, bool or int on the way in; the column
  // accepts only the type it was declared with.
  const auto row = [](const char* name, const char* given, const char* property,
                      QVariant expected) {
    QTest::newRow(name) << QString::fromLatin1(given) << QString::fromLatin1(property) << expected;
  };
  row("speed taken", R"(<property name="Speed" stdset="0"><double>45.5</double></property>)",
      "Speed", 45.5);
  // A refused speed leaves the 0.0 that the display started with.
  row("speed negative ignored",
      R"(<property name="Speed" stdset="0"><double>-3</double></property>)", "Speed", 0.0);
  row("speed NaN ignored", R"(<property name="Speed" stdset="0"><double>nan</double></property>)",
      "Speed", 0.0);
  row("speed kept at 10,000",
      R"(<property name="Speed" stdset="0"><double>1e9</double></property>)", "Speed", 10000.0);
  row("paused", R"(<property name="Paused" stdset="0"><bool>true</bool></property>)", "Paused",
      true);
  row("pause on hover", R"(<property name="PauseOnHover" stdset="0"><bool>true</bool></property>)",
      "PauseOnHover", true);
  row("overflow only", R"(<property name="OverflowOnly" stdset="0"><bool>true</bool></property>)",
      "OverflowOnly", true);
  row("gap taken", R"(<property name="Gap" stdset="0"><number>24</number></property>)", "Gap", 24);
  row("gap below -1 taken as -1",
      R"(<property name="Gap" stdset="0"><number>-9</number></property>)", "Gap", -1);
  // 2000000000 still fits a 32-bit int, so it is read whole and the limit comes from the property.
  row("gap kept at the most",
      R"(<property name="Gap" stdset="0"><number>2000000000</number></property>)", "Gap",
      KinetextDefaults::MaxGap);
}

void TestKinetextUiLoader::motionValuesGoThroughTheSetters() {
  QFETCH(QString, given);
  QFETCH(QString, property);
  QFETCH(QVariant, expected);
  const auto form = Load(FormWith(given));
  QVERIFY(form);
  const auto* display = form->findChild<TKinetext*>(QStringLiteral("display"));
  QVERIFY(display);
  // Read back by name as a Qt property; a misspelt name would give an invalid QVariant and fail
  // the comparison.
  QCOMPARE(display->property(qPrintable(property)), expected);
  QCOMPARE(display->Steps(), 30);  // what follows is applied all the same
}

// Supplies main with the application object that widgets need. The .moc is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKinetextUiLoader)
#include "tst_kinetextuiloader.moc"
