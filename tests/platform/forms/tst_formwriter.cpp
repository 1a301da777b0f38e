// Writing form descriptions: a whole form, read back, is the same form, and
// text that a description cannot hold is refused with its place, never
// changed.

#include <QtTest>

#include "exceptions.h"
#include "formreader.h"
#include "formwriter.h"
#include "standardclasses.h"
#include "tcheckbox.h"
#include "tfont.h"
#include "tfontdialog.h"
#include "tform.h"
#include "tlabel.h"
#include "tmemo.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "tstringlist.h"
#include "ttabsheet.h"

namespace {

// A component that no form reader knows.
class TUnregistered : public TComponent {
  using TComponent::TComponent;
};

// Makes a component owned by the form, names it and, if it is a control, puts it into the holder.
// Owner and holder are separate: a label inside a panel is still one of the form's components. The
// result keeps its own type, so a test can set a property in the same expression.
template <class C>
C* Add(TForm& form, TControl* holder, const QString& name) {
  auto* c = new C(&form);
  c->SetName(name);
  // Decided at compile time, so InsertControl is not even compiled for a class that is no control.
  // For such a class the holder is unused and may be null; for a control it must be given.
  if constexpr (std::is_base_of_v<TControl, C>) holder->InsertControl(c);
  return c;
}

// The function does nothing, because the tests ask only whether the name Clicked finds a function
// when the form is read.
THandlerTable Handlers() {
  THandlerTable table;
  table["Clicked"] = TNotifyEvent([](TObject*) {});
  return table;
}

QByteArray Written(TForm& form) { return WriteForm(form, "TForm", TForm::PublishedProperties()); }

// Gives the names in the order the form holds its components, so that comparing two lists also
// compares that order.
QStringList Names(const TComponent& owner) {
  QStringList names;
  for (const TComponent* c : owner.Components()) names << c->Name();
  return names;
}

// The first error that writing Form raises.
QString WriteError(TForm& form) {
  // Only EWriteError is caught. An error of another type leaves this function and fails the test
  // that called it.
  try {
    Written(form);
  } catch (const EWriteError& e) {
    return e.Message();
  }
  return QStringLiteral("no error");
}

}  // namespace

class TestFormWriter : public QObject {
  Q_OBJECT

 private slots:
  // Both directions need the classes registered: the reader to make them, and the writer because
  // it refuses a named component whose class is unknown.
  void initTestCase() { RegisterStandardClasses(); }
  void wholeFormReadsBackTheSame();
  void writesOnlyWhatAReaderCanMake();
  void loneSurrogateIsRefused_data();
  void loneSurrogateIsRefused();
  void surrogatePairIsKept();
};

void TestFormWriter::wholeFormReadsBackTheSame() {
  TForm form(nullptr);
  form.SetName("Main");
  form.SetCaption("Written");
  auto* panel = Add<TPanel>(form, &form, "Panel1");
  panel->SetBounds(4, 5, 120, 60);
  Add<TLabel>(form, panel, "Label1")->SetCaption("inside the panel");
  auto* pages = Add<TPageControl>(form, &form, "Pages");
  pages->SetBounds(0, 70, 200, 120);
  Add<TTabSheet>(form, pages, "Sheet1")->SetCaption("One");
  // The dialog is made between the two sheets, so the form's order of components is not the order
  // found by going through one holder after the other. The names compared below must still come
  // out in the order of creation.
  Add<TFontDialog>(form, nullptr, "FontDialog1")->Font()->SetName("Courier New");
  auto* sheet2 = Add<TTabSheet>(form, pages, "Sheet2");
  auto* check = Add<TCheckBox>(form, sheet2, "Check");
  check->SetCaption("on the second page");
  // A function has no name that could be written, so the name is recorded beside it in
  // BoundHandlers. Reading looks that name up in the table from Handlers.
  check->SetOnClick([](TObject*) {});
  check->BoundHandlers()["OnClick"] = "Clicked";
  Add<TMemo>(form, &form, "Memo1")->Lines()->Add("a line");
  // The second sheet is chosen, so a copy that simply showed its first page would fail.
  pages->SetActivePage(sheet2);

  const QByteArray text = Written(form);
  TForm copy(nullptr);
  ReadForm(copy, TForm::PublishedProperties(), text, "written.json", Handlers());
  // Writing the copy again must give the same bytes. A property left out in both directions would
  // not show in this comparison, so the lines below look into the copy itself.
  QCOMPARE(Written(copy), text);
  QCOMPARE(Names(copy), Names(form));
  QCOMPARE(copy.Name(), QStringLiteral("Main"));
  auto find = [&](const char* name) { return copy.FindComponent(name); };
  // Both sides are brought to QWidget pointers, so the comparison asks whether the label's parent
  // is that very panel.
  QCOMPARE(dynamic_cast<TLabel*>(find("Label1"))->Parent(), dynamic_cast<QWidget*>(find("Panel1")));
  auto* copiedPages = dynamic_cast<TPageControl*>(find("Pages"));
  QCOMPARE(dynamic_cast<TTabSheet*>(find("Sheet1"))->PageControl(), copiedPages);
  QCOMPARE(copiedPages->ActivePage(), find("Sheet2"));
  // Unlike the label, the check box may lie at any depth below its sheet.
  QVERIFY(dynamic_cast<QWidget*>(find("Sheet2"))->isAncestorOf(dynamic_cast<QWidget*>(find("Check"))));
  QVERIFY(dynamic_cast<TCheckBox*>(find("Check"))->OnClick());
  QCOMPARE(dynamic_cast<TFontDialog*>(find("FontDialog1"))->Font()->Name(), QStringLiteral("Courier New"));
}

void TestFormWriter::writesOnlyWhatAReaderCanMake() {
  TForm form(nullptr);
  // A component without a name is left out silently, whereas a named one that cannot be made again
  // is an error, as the end of this test shows.
  Add<TPanel>(form, &form, "");  // a part, as a display's timer is
  Add<TLabel>(form, &form, "Label1");
  QVERIFY(!Written(form).contains("TPanel"));
  QVERIFY(Written(form).contains("\"Label1\""));
  // Added last, because from here on every attempt to write the form raises an error and the
  // checks above would not get a text.
  Add<TUnregistered>(form, nullptr, "Odd");
  QCOMPARE(WriteError(form),
           QStringLiteral("Odd: its class is not registered, so a form reader could not make it again"));
}

void TestFormWriter::loneSurrogateIsRefused_data() {
  QTest::addColumn<QString>("place");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  // In this order the two halves form the single character U+1F600, the one surrogatePairIsKept
  // uses. The rows separate or reverse them.
  const QChar high(0xD83D), low(0xDE00);
  // Positions count UTF-16 units from 1: after "ab" the half is character 3. A first half is only
  // in order with a second half right behind it, and here a c follows.
  QTest::newRow("first half alone")
      << "Label1.Caption" << QString("ab") + high + "c" << "U+D83D, character 3";
  QTest::newRow("second half alone") << "Label1.Caption" << QString(low) + "bc" << "U+DE00, character 1";
  // Reversed, neither half has its partner. The one that comes first, the second half at character
  // 2, is the one reported.
  QTest::newRow("halves reversed") << "Label1.Caption" << QString("a") + low + high << "U+DE00, character 2";
  QTest::newRow("first half at the end")
      << "Label1.Caption" << QString("abc") + high << "U+D83D, character 4";
  QTest::newRow("in a font's name") << "Label1.Font" << QString(low) << "U+DE00, character 1";
  // The position counts within the line of the memo.
  QTest::newRow("in a line of a memo") << "Memo1.Lines" << QString("ok") + high << "U+D83D, character 3";
}

void TestFormWriter::loneSurrogateIsRefused() {
  QFETCH(QString, place);
  QFETCH(QString, text);
  QFETCH(QString, message);
  TForm form(nullptr);
  auto* label = Add<TLabel>(form, &form, "Label1");
  auto* memo = Add<TMemo>(form, &form, "Memo1");
  // The ending of the place decides which property gets the bad text. The other two keep ordinary
  // values, so the error can only come from the one the row names.
  if (place.endsWith("Caption")) label->SetCaption(text);
  if (place.endsWith("Font")) label->Font()->SetName(text);
  if (place.endsWith("Lines")) memo->Lines()->Add(text);
  const QString error = WriteError(form);
  QVERIFY2(error.startsWith(place + ": the text holds half of a UTF-16 surrogate pair"),
           qPrintable(error));
  QVERIFY2(error.contains(message), qPrintable(error));
}

void TestFormWriter::surrogatePairIsKept() {
  // The literal holds three characters, which become four units in the QString because the middle
  // one needs a pair. The \U escape takes exactly eight digits, so the b after it is a letter of
  // its own.
  const QString smile = QString::fromUcs4(U"a\U0001F600b");
  TForm form(nullptr);
  Add<TLabel>(form, &form, "Label1")->SetCaption(smile);
  TForm copy(nullptr);
  // The form binds no events, so an empty table of handlers is enough.
  ReadForm(copy, TForm::PublishedProperties(), Written(form), "written.json", {});
  QCOMPARE(dynamic_cast<TLabel*>(copy.FindComponent("Label1"))->Caption(), smile);
}

// As the class with Q_OBJECT stands in a source file, its moc output is included after it.
QTEST_MAIN(TestFormWriter)
#include "tst_formwriter.moc"
