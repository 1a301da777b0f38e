// When a string list tells its owner about changes, and what it refuses.

#include <QtTest>

#include "exceptions.h"
#include "tstringlist.h"

using Change = void (*)(TStringList&);
// Lets QtTest store the function pointer in a data column. Rows can therefore use only lambdas
// without captures, since others do not convert to Change.
Q_DECLARE_METATYPE(Change)

class TestTStringList : public QObject {
  Q_OBJECT

 private slots:
  void changeNotifications_data();
  void changeNotifications();
  void refusedOperationsChangeNothing_data();
  void refusedOperationsChangeNothing();
};

// Each row starts from the list "a b" and gives the operation, the number of notifications and the
// resulting lines joined by spaces.
void TestTStringList::changeNotifications_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<int>("notifications");
  QTest::addColumn<QString>("lines");
  QTest::newRow("add") << Change([](TStringList& l) { l.Add("c"); }) << 1 << "a b c";
  QTest::newRow("replace a line") << Change([](TStringList& l) { l.SetStrings(1, "x"); }) << 1
                                  << "a x";
  QTest::newRow("clear") << Change([](TStringList& l) { l.Clear(); }) << 1 << "";
  // The second Clear finds the list already empty and must not notify, so the count stays at 1.
  QTest::newRow("clear twice") << Change([](TStringList& l) {
    l.Clear();
    l.Clear();
  }) << 1 << "";
  QTest::newRow("batch of three changes") << Change([](TStringList& l) {
    l.BeginUpdate();
    l.Add("c");
    l.SetStrings(0, "z");
    l.Add("d");
    l.EndUpdate();
  }) << 1 << "z b c d";
  // The inner EndUpdate must stay silent because the outer batch is still open; notifying there as
  // well would give 2.
  QTest::newRow("nested batches notify once at the outer end") << Change([](TStringList& l) {
    l.BeginUpdate();
    l.BeginUpdate();
    l.Add("c");
    l.EndUpdate();
    l.Add("d");
    l.EndUpdate();
  }) << 1 << "a b c d";
  QTest::newRow("empty batch") << Change([](TStringList& l) {
    l.BeginUpdate();
    l.EndUpdate();
  }) << 0 << "a b";
  // Assign replaces the old lines and counts as one change, however many lines it brings. The
  // source list is gone when the lambda returns, so the strings must have been copied.
  QTest::newRow("assign another list") << Change([](TStringList& l) {
    TStringList other;
    other.Add("p");
    other.Add("q");
    other.Add("r");
    l.Assign(&other);
  }) << 1 << "p q r";
}

void TestTStringList::changeNotifications() {
  QFETCH(Change, change);
  QFETCH(int, notifications);
  QFETCH(QString, lines);
  TStringList list;
  list.Add("a");
  list.Add("b");
  int raised = 0;
  // Attached after the two Add calls above, so the setup is not counted.
  list.SetOnChange([&](TObject* sender) {
    QCOMPARE(sender, static_cast<TObject*>(&list));
    ++raised;
  });
  change(list);
  QCOMPARE(raised, notifications);
  QCOMPARE(list.ToStringList().join(' '), lines);
}

void TestTStringList::refusedOperationsChangeNothing_data() {
  QTest::addColumn<Change>("change");
  // With two lines the valid indexes are 0 and 1, which makes 2 the first one past the end.
  QTest::newRow("read past the end") << Change([](TStringList& l) { (void)l.Strings(2); });
  QTest::newRow("read below 0") << Change([](TStringList& l) { (void)l.Strings(-1); });
  QTest::newRow("write past the end") << Change([](TStringList& l) { l.SetStrings(5, "x"); });
  QTest::newRow("assign nil") << Change([](TStringList& l) { l.Assign(nullptr); });
  QTest::newRow("assign another class") << Change([](TStringList& l) {
    // Derives from TPersistent so that Assign accepts it at compile time; the refusal has to come
    // at run time.
    struct Other : TPersistent {};
    Other other;
    l.Assign(&other);
  });
}

void TestTStringList::refusedOperationsChangeNothing() {
  QFETCH(Change, change);
  TStringList list;
  list.Add("a");
  list.Add("b");
  int raised = 0;
  list.SetOnChange([&](TObject*) { ++raised; });
  // Any class derived from Exception passes. The checks below then require that the refusal came
  // before any line was altered or any notification sent.
  QVERIFY_THROWS_EXCEPTION(Exception, change(list));
  QCOMPARE(raised, 0);
  QCOMPARE(list.ToStringList().join(' '), QStringLiteral("a b"));
}

// No application object is created: the notifications tested here arrive during the call itself
// and need no event loop.
QTEST_APPLESS_MAIN(TestTStringList)
#include "tst_tstringlist.moc"
