// The page control: pages in insertion order, OnChange for the user's
// choice of page only, and tab captions with "&&".

#include <QAccessible>
#include <QTabBar>
#include <QtTest>

#include "exceptions.h"
#include "tpagecontrol.h"
#include "ttabsheet.h"

namespace {

// A page control with three named pages, owned by a common owner, whose
// OnChange records the active page's name at the time it is raised.
struct Pages {
  TComponent owner{nullptr};
  TPageControl* control = new TPageControl(&owner);
  QStringList changes;

  Pages() {
    control->SetBounds(0, 0, 400, 200);
    for (const char* name : {"First", "Second", "Third"}) AddPage(name);
    control->SetOnChange([this](TObject*) { changes << control->ActivePage()->Name(); });
  }

  TTabSheet* AddPage(const QString& name) {
    auto* page = new TTabSheet(&owner);
    page->SetName(name);
    control->InsertControl(page);
    page->SetCaption(name);
    return page;
  }

  QTabBar* Bar() const { return control->findChild<QTabBar*>(); }

  bool Show() {
    control->show();
    return QTest::qWaitForWindowExposed(control);
  }
};

}  // namespace

class TestTPageControl : public QObject {
  Q_OBJECT

 private slots:
  void pagesKeepInsertionOrder();
  void codeChangesRaiseNothing();
  void userTabClickRaisesChange();
  void userKeysRaiseChange();
  void doubledAmpersandShowsOnce();
  void storedActivePageWaitsForItsPage();
  void pagesOutOfRangeAreAnError();
};

void TestTPageControl::pagesKeepInsertionOrder() {
  Pages p;
  QCOMPARE(p.control->PageCount(), 3);
  QCOMPARE(p.control->Pages(2)->Name(), QStringLiteral("Third"));
  QCOMPARE(p.control->Pages(1)->PageIndex(), 1);
  QCOMPARE(p.control->Pages(1)->PageControl(), p.control);
  QCOMPARE(p.Bar()->tabText(1), QStringLiteral("Second"));
  // A caption changed later reaches its own tab.
  p.control->Pages(1)->SetCaption("Renamed");
  QCOMPARE(p.Bar()->tabText(1), QStringLiteral("Renamed"));
}

void TestTPageControl::codeChangesRaiseNothing() {
  Pages p;
  QVERIFY(p.Show());
  p.control->SetActivePage(p.control->Pages(2));
  QCOMPARE(p.control->ActivePageIndex(), 2);
  p.control->SetActivePageIndex(1);
  QCOMPARE(p.control->ActivePage()->Name(), QStringLiteral("Second"));
  // Adding and freeing pages moves the current page too.
  p.AddPage("Fourth");
  delete p.control->Pages(1);
  QCOMPARE(p.control->PageCount(), 3);
  // A page of another control is not this control's to show.
  Pages other;
  p.control->SetActivePage(other.control->Pages(2));
  QVERIFY(p.control->ActivePage()->PageControl() == p.control);
  QVERIFY(p.changes.isEmpty());
  QVERIFY(other.changes.isEmpty());
}

void TestTPageControl::userTabClickRaisesChange() {
  Pages p;
  QVERIFY(p.Show());
  QTabBar* bar = p.Bar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  // Raised once, with the new page already active.
  QCOMPARE(p.changes, QStringList{"Third"});
  // The tab of the page already shown changes nothing.
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  QCOMPARE(p.changes, QStringList{"Third"});
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
  QCOMPARE(p.changes, (QStringList{"Third", "First"}));
}

void TestTPageControl::userKeysRaiseChange() {
  Pages p;
  QVERIFY(p.Show());
  QTest::keyClick(p.control, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(p.changes, QStringList{"Second"});
  // The focused tab bar's own arrow keys count as the user's too.
  QTest::keyClick(p.Bar(), Qt::Key_Right);
  QCOMPARE(p.changes, (QStringList{"Second", "Third"}));
}

void TestTPageControl::doubledAmpersandShowsOnce() {
  Pages p;
  TTabSheet* page = p.AddPage("Oz");
  page->SetCaption("Oz States && Territories");
  QVERIFY(p.Show());
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(p.Bar());
  QVERIFY(bar);
  QAccessibleInterface* tab = bar->child(page->PageIndex());
  QVERIFY(tab);
  QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("Oz States & Territories"));
  // The tab is as wide as the text with one ampersand shown.
  const QFontMetrics metrics(p.Bar()->font());
  const int shown = metrics.horizontalAdvance("Oz States & Territories");
  const int padding = p.Bar()->tabRect(0).width() - metrics.horizontalAdvance("First");
  QCOMPARE(p.Bar()->tabRect(page->PageIndex()).width(), shown + padding);
}

void TestTPageControl::storedActivePageWaitsForItsPage() {
  // A stored form names the active page before the pages are read.
  TComponent owner(nullptr);
  auto* control = new TPageControl(&owner);
  int changes = 0;
  control->SetOnChange([&](TObject*) { ++changes; });
  const TPropList& props = TPageControl::PublishedProperties();
  const auto active = std::find_if(props.begin(), props.end(),
                                   [](const TPropInfo& p) { return p.Name == "ActivePage"; });
  QVERIFY(active != props.end());
  QCOMPARE(active->Kind, TPropKind::Component);
  active->SetString(*control, "second");
  QCOMPARE(active->GetString(*control), QStringLiteral("second"));
  for (const char* name : {"First", "Second", "Third"}) {
    auto* page = new TTabSheet(&owner);
    page->SetName(name);
    control->InsertControl(page);
  }
  QCOMPARE(control->ActivePage()->Name(), QStringLiteral("Second"));
  QCOMPARE(active->GetString(*control), QStringLiteral("Second"));
  QCOMPARE(changes, 0);
}

void TestTPageControl::pagesOutOfRangeAreAnError() {
  Pages p;
  QVERIFY_THROWS_EXCEPTION(EInvalidOperation, p.control->Pages(3));
  QVERIFY_THROWS_EXCEPTION(EInvalidOperation, p.control->Pages(-1));
  p.control->SetActivePageIndex(7);
  QCOMPARE(p.control->ActivePageIndex(), 0);
}

QTEST_MAIN(TestTPageControl)
#include "tst_tpagecontrol.moc"
