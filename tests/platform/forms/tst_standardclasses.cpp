// The registry entries and property lists of the form and the standard
// controls, as a form reader and writer use them: every class can be made
// by name, every stored default is what a new object has, every property
// reads back what was written, and the stream order puts each property
// after those it depends on.

#include <QtTest>
#include <any>
#include <set>

#include "standardclasses.h"
#include "tbitmap.h"
#include "tclassregistry.h"
#include "tfont.h"
#include "tform.h"
#include "tradiogroup.h"
#include "tstringlist.h"

namespace {

// The tests walk this list, not the registry, so a newly registered class is covered only once its
// name is added here.
const QStringList& ClassNames() {
  static const QStringList names = {"TForm",       "TPageControl", "TTabSheet", "TTrackBar",
                                    "TRadioGroup", "TRadioButton", "TCheckBox", "TSpeedButton",
                                    "TBitBtn",     "TPanel",       "TGroupBox", "TLabel",
                                    "TShape",      "TMemo",        "TImage",    "TFontDialog"};
  return names;
}

// Gives -1 for a missing name. That would compare as earlier than any real position, so
// streamOrder checks for it before it compares.
int IndexOf(const TPropList& list, const QString& name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Name == name) return static_cast<int>(i);
  return -1;
}

// A value other than Current that the property must take as it is.
std::int64_t OtherValue(const TPropInfo& p, std::int64_t current) {
  switch (p.Kind) {
    case TPropKind::Boolean:
      return current ? 0 : 1;
    case TPropKind::Enumeration:
      // Wraps round to stay a valid index: with three identifiers, 1 becomes 2 and 2 becomes 0.
      return (current + 1) % static_cast<std::int64_t>(p.Identifiers.size());
    case TPropKind::Color:
      return current == clRed ? clBlue : clRed;
    case TPropKind::Set:
      // Flips the member at bit 0 and keeps the others: 5 becomes 4, and 4 becomes 5.
      return current ^ 1;
    default:
      // Integer and Double both end here; a Double is stepped through its 64-bit ordinal, not by
      // adding 1.0.
      return current + 1;
  }
}

// The kinds read through GetOrdinal. It has to agree with the first group of cases in
// everyPropertyReadsBackWhatWasWritten; the remaining kinds have accessors of their own.
bool IsOrdinal(TPropKind kind) {
  return kind == TPropKind::Integer || kind == TPropKind::Boolean ||
         kind == TPropKind::Enumeration || kind == TPropKind::Color || kind == TPropKind::Set ||
         kind == TPropKind::Double;
}

}  // namespace

class TestStandardClasses : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before the data functions too, and streamOrder_data uses the result of
  // FindClass without a null check.
  void initTestCase() { RegisterStandardClasses(); }
  void classes_data();
  void madeByNameAndOwned();
  // Borrowing the rows gives a run and a fresh object for each class, so a failure names its class
  // and the others are still tested.
  void storedDefaultsAreWhatANewObjectHas_data() { classes_data(); }
  void storedDefaultsAreWhatANewObjectHas();
  void everyPropertyReadsBackWhatWasWritten_data() { classes_data(); }
  void everyPropertyReadsBackWhatWasWritten();
  void streamOrder_data();
  void streamOrder();
};

void TestStandardClasses::classes_data() {
  QTest::addColumn<QString>("name");
  for (const QString& name : ClassNames()) QTest::newRow(qPrintable(name)) << name;
}

void TestStandardClasses::madeByNameAndOwned() {
  TComponent owner(nullptr);
  // Holds the addresses of the lists, not their contents, so two classes that return the same list
  // object are caught by the failed insert.
  std::set<const TPropList*> lists;
  for (const QString& name : ClassNames()) {
    const TClassInfo* info = FindClass(name);
    QVERIFY2(info, qPrintable(name));
    TComponent* made = info->Create(&owner);
    QVERIFY(made);
    QCOMPARE(made->Owner(), &owner);
    // The class made is the class named.
    QVERIFY2(QString(typeid(*made).name()).endsWith(name), typeid(*made).name());
    // Its own property list: a class that publishes none of its own would
    // share its base class's list and lose what it adds.
    QVERIFY2(lists.insert(&info->Properties()).second, qPrintable(name + " shares a property list"));
  }
  // One direct component for each name: parts that a class makes for itself must not be added to
  // the owner it was given.
  QCOMPARE(owner.Components().size(), size_t(ClassNames().size()));
}

// A value equal to its stored default can be left out of a description, and the reader then relies
// on the new object having it. A default that differs from the constructor's value would change
// the property on a round trip.
void TestStandardClasses::storedDefaultsAreWhatANewObjectHas() {
  QFETCH(QString, name);
  const TClassInfo* info = FindClass(name);
  TComponent owner(nullptr);
  TComponent* c = info->Create(&owner);
  std::set<QString> seen;
  for (const TPropInfo& p : info->Properties()) {
    QVERIFY2(seen.insert(p.Name).second, qPrintable("twice: " + p.Name));
    if (p.Kind == TPropKind::Enumeration) {
      QVERIFY(!p.Identifiers.empty());
      // The ordinal is an index into Identifiers, so it has to lie between 0 and the size minus 1
      // for the value to have a name.
      const std::int64_t value = p.GetOrdinal(*c);
      QVERIFY2(value >= 0 && value < std::int64_t(p.Identifiers.size()), qPrintable(p.Name));
    }
    // StoredDefault is optional; a property without one has nothing to compare and is passed over.
    if (p.StoredDefault && IsOrdinal(p.Kind))
      QVERIFY2(p.GetOrdinal(*c) == *p.StoredDefault,
               qPrintable(QStringLiteral("%1 is %2, stored default %3")
                              .arg(p.Name)
                              .arg(p.GetOrdinal(*c))
                              .arg(*p.StoredDefault)));
  }
}

void TestStandardClasses::everyPropertyReadsBackWhatWasWritten() {
  QFETCH(QString, name);
  const TClassInfo* info = FindClass(name);
  TComponent owner(nullptr);
  TComponent* c = info->Create(&owner);
  // An item for ItemIndex to select.
  if (auto* group = dynamic_cast<TRadioGroup*>(c)) group->Items()->Add("only");
  // One object takes all the writes in list order, so each property is tested with the earlier
  // ones already changed. Each value is read back straight after its own write.
  for (const TPropInfo& p : info->Properties()) {
    const QByteArray what = (name + "." + p.Name).toUtf8();
    switch (p.Kind) {
      case TPropKind::Integer:
      case TPropKind::Boolean:
      case TPropKind::Enumeration:
      case TPropKind::Color:
      case TPropKind::Set:
      case TPropKind::Double: {
        // An ItemIndex of -1, for instance, becomes 0, which is valid only because of the item
        // added above.
        const std::int64_t value = OtherValue(p, p.GetOrdinal(*c));
        p.SetOrdinal(*c, value);
        QVERIFY2(p.GetOrdinal(*c) == value, what.constData());
        break;
      }
      case TPropKind::String:
      case TPropKind::Component:
        // A component reference goes through the same text accessors as a string. It must give the
        // name back although no component called Written is made here.
        p.SetString(*c, "Written");
        QVERIFY2(p.GetString(*c) == "Written", what.constData());
        break;
      case TPropKind::Object: {
        TPersistent* object = p.GetObject(*c);
        // Objects are not replaced, only checked for their type. Any name other than Font and
        // Picture must be a string list, so a property of another object type needs a branch here.
        const bool right = p.Name == "Font"      ? dynamic_cast<TFont*>(object) != nullptr
                           : p.Name == "Picture" ? dynamic_cast<TBitmap*>(object) != nullptr
                                                 : dynamic_cast<TStringList*>(object) != nullptr;
        QVERIFY2(right, what.constData());
        break;
      }
      case TPropKind::Event:
        QCOMPARE(p.EventType, QStringLiteral("TNotifyEvent"));
        QVERIFY2(!p.EventAssigned(*c), what.constData());
        // std::any keeps the exact type it is given. Without the TNotifyEvent around it, the
        // lambda would be stored as its own closure type and could not be taken out as a
        // TNotifyEvent.
        p.SetEvent(*c, std::any(TNotifyEvent([](TObject*) {})));
        QVERIFY2(p.EventAssigned(*c), what.constData());
        break;
    }
  }
}

void TestStandardClasses::streamOrder_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");

  // A stored position must not be clamped into the default range.
  QTest::newRow("track bar Max before Position") << "TTrackBar"
                                                 << "Max"
                                                 << "Position";
  QTest::newRow("track bar Min before Position") << "TTrackBar"
                                                 << "Min"
                                                 << "Position";
  QTest::newRow("radio group Items before ItemIndex") << "TRadioGroup"
                                                      << "Items"
                                                      << "ItemIndex";
  // A stored width must survive a label that does not size itself.
  QTest::newRow("label AutoSize before Caption") << "TLabel"
                                                 << "AutoSize"
                                                 << "Caption";
  QTest::newRow("form Width before ClientWidth") << "TForm"
                                                 << "Width"
                                                 << "ClientWidth";
  QTest::newRow("form Height before ClientHeight") << "TForm"
                                                   << "Height"
                                                   << "ClientHeight";
  // Font and Color turn the Parent flags off; the flags must come later.
  for (const QString& c : ClassNames()) {
    const TPropList& list = FindClass(c)->Properties();
    // Rows are added only for classes that publish the property, since streamOrder fails on a name
    // it cannot find.
    if (IndexOf(list, "ParentFont") >= 0)
      QTest::newRow(qPrintable(c + " Font before ParentFont")) << c << "Font"
                                                               << "ParentFont";
    if (IndexOf(list, "ParentColor") >= 0)
      QTest::newRow(qPrintable(c + " Color before ParentColor")) << c << "Color"
                                                                 << "ParentColor";
    // Height is the bound whose place is compared with that of Align.
    if (IndexOf(list, "Align") >= 0)
      QTest::newRow(qPrintable(c + " bounds before Align")) << c << "Height"
                                                            << "Align";
  }
}

void TestStandardClasses::streamOrder() {
  QFETCH(QString, name);
  QFETCH(QString, before);
  QFETCH(QString, after);
  const TPropList& list = FindClass(name)->Properties();
  QVERIFY(IndexOf(list, before) >= 0);
  QVERIFY(IndexOf(list, after) >= 0);
  QVERIFY(IndexOf(list, before) < IndexOf(list, after));
  // Events come last.
  bool event = false;
  // The flag stays on from the first event, so a list of Integer, Event, String fails at the
  // String. The whole list is walked, whichever pair the row names.
  for (const TPropInfo& p : list) {
    if (p.Kind == TPropKind::Event) event = true;
    QVERIFY2(!event || p.Kind == TPropKind::Event, qPrintable(p.Name + " after an event"));
  }
}

QTEST_MAIN(TestStandardClasses)
#include "tst_standardclasses.moc"
