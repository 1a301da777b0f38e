// Radio buttons and radio groups: one selected or none, OnClick when a
// button becomes selected by code (radio button) or by the user.

#include <QRadioButton>
#include <QtTest>

#include "exceptions.h"
#include "formreader.h"
#include "tgroupbox.h"
#include "tradiobutton.h"
#include "tradiogroup.h"

namespace {

// Four radio buttons in a group box, Tags 0..3, and one more in another
// group box; every OnClick is logged by Tag. Button 2 starts selected.
struct Buttons {
  TComponent owner{nullptr};
  TGroupBox* box = new TGroupBox(&owner);
  TGroupBox* otherBox = new TGroupBox(&owner);
  QList<TRadioButton*> buttons;
  TRadioButton* other = nullptr;
  QList<int> clicks;

  Buttons() {
    box->SetBounds(0, 0, 120, 110);
    for (int i = 0; i < 4; ++i) buttons << Add(box, i, 8 + 22 * i);
    other = Add(otherBox, 9, 8);
    other->SetChecked(true);
    buttons[2]->SetChecked(true);
    clicks.clear();
  }

  TRadioButton* Add(TGroupBox* parent, int tag, int top) {
    auto* b = new TRadioButton(&owner);
    parent->InsertControl(b);
    b->SetBounds(8, top, 100, 17);
    b->SetTag(tag);
    b->SetCaption(QStringLiteral("Button %1").arg(tag));
    b->SetOnClick(
        [this](TObject* sender) { clicks << dynamic_cast<TRadioButton*>(sender)->Tag(); });
    return b;
  }

  // The selection of the four, as a string of 0 and 1 ("0010"), checked
  // against what the Qt buttons show.
  QString Selection() const {
    QString s;
    for (TRadioButton* b : buttons) {
      const bool shown = b->findChild<QRadioButton*>()->isChecked();
      if (shown != b->Checked()) return QStringLiteral("shown differs");
      s += b->Checked() ? '1' : '0';
    }
    return s;
  }
};

// The click log as text: Qt 6.4 compares two empty QLists through a null
// pointer, which the sanitizer build rejects.
QString Log(const QList<int>& clicks) {
  QStringList items;
  for (int tag : clicks) items << QString::number(tag);
  return items.join(' ');
}

void ClickButton(QWidget* button) {
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, button->height() / 2));
}

// A radio group with six items in two columns, ItemIndex 0, logging the
// ItemIndex that each OnClick sees.
struct Group {
  TRadioGroup group{nullptr};
  QList<int> clicks;

  explicit Group(int items = 6, int columns = 2) {
    group.SetBounds(0, 0, 234, 105);
    group.SetCaption("Scroll direction");
    group.SetColumns(columns);
    for (int i = 0; i < items; ++i) group.Items()->Add(QStringLiteral("Item %1").arg(i));
    group.SetItemIndex(0);
    group.SetOnClick([this](TObject*) { clicks << group.ItemIndex(); });
  }

  QList<QRadioButton*> RadioButtons() const {
    QList<QRadioButton*> visible;
    for (QRadioButton* b : group.findChildren<QRadioButton*>())
      if (!b->isHidden()) visible << b;
    return visible;
  }

  QString Shown() const {
    QString s;
    for (QRadioButton* b : RadioButtons()) s += b->isChecked() ? '1' : '0';
    return s;
  }
};

}  // namespace

class TestRadioControls : public QObject {
  Q_OBJECT

 private slots:
  void checkedFromCode_data();
  void checkedFromCode();
  void userClick_data();
  void userClick();
  void noButtonSelected();
  void readingAFormRaisesNoClick();
  void groupItemIndexFromCodeRaisesNothing();
  void groupUserClickRaisesOnClick();
  void groupItemsRebuildButtons();
  void groupFillsColumnByColumn_data();
  void groupFillsColumnByColumn();
};

void TestRadioControls::checkedFromCode_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<bool>("checked");
  QTest::addColumn<QString>("selection");
  QTest::addColumn<QString>("clicks");

  QTest::newRow("select another") << 0 << true << "1000"
                                  << "0";
  QTest::newRow("select the selected") << 2 << true << "0010"
                                       << "";
  QTest::newRow("deselect the selected") << 2 << false << "0000"
                                         << "";
  QTest::newRow("deselect another") << 1 << false << "0010"
                                    << "";
}

void TestRadioControls::checkedFromCode() {
  QFETCH(int, button);
  QFETCH(bool, checked);
  Buttons b;
  b.buttons[button]->SetChecked(checked);
  QTEST(b.Selection(), "selection");
  QTEST(Log(b.clicks), "clicks");
  // Buttons of another parent are not siblings.
  QVERIFY(b.other->Checked());
}

void TestRadioControls::userClick_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("selection");
  QTest::addColumn<QString>("clicks");

  QTest::newRow("unselected button") << 3 << "0001"
                                     << "3";
  QTest::newRow("selected button") << 2 << "0010"
                                   << "";
}

void TestRadioControls::userClick() {
  QFETCH(int, button);
  Buttons b;
  ClickButton(b.buttons[button]->findChild<QRadioButton*>());
  QTEST(b.Selection(), "selection");
  QTEST(Log(b.clicks), "clicks");
  QVERIFY(b.other->Checked());
}

void TestRadioControls::noButtonSelected() {
  Buttons b;
  b.buttons[2]->SetChecked(false);
  QCOMPARE(b.Selection(), QStringLiteral("0000"));
  // From none selected, a click selects one again.
  ClickButton(b.buttons[1]->findChild<QRadioButton*>());
  QCOMPARE(b.Selection(), QStringLiteral("0100"));
  QCOMPARE(b.clicks, QList<int>{1});
  // The one then selected by code raises its click and deselects the user's.
  b.buttons[3]->SetChecked(true);
  QCOMPARE(b.Selection(), QStringLiteral("0001"));
  QCOMPARE(b.clicks, (QList<int>{1, 3}));
}

void TestRadioControls::readingAFormRaisesNoClick() {
  Buttons b;
  ReadForm(*b.buttons[0], TRadioButton::PublishedProperties(),
           R"({"Properties": {"Checked": true}})", "test.json", {});
  QCOMPARE(b.Selection(), QStringLiteral("1000"));
  QVERIFY(b.clicks.isEmpty());
  QCOMPARE(b.buttons[0]->ComponentState() & csLoading, 0u);
  // Once read, the same value from code is the program's own action.
  b.buttons[1]->SetChecked(true);
  QCOMPARE(Log(b.clicks), QStringLiteral("1"));
}

void TestRadioControls::groupItemIndexFromCodeRaisesNothing() {
  Group g;
  g.group.SetItemIndex(4);
  QCOMPARE(g.Shown(), QStringLiteral("000010"));
  g.group.SetItemIndex(-1);
  QCOMPARE(g.Shown(), QStringLiteral("000000"));
  QVERIFY_THROWS_EXCEPTION(EInvalidOperation, g.group.SetItemIndex(6));
  QVERIFY_THROWS_EXCEPTION(EInvalidOperation, g.group.SetItemIndex(-2));
  QCOMPARE(g.group.ItemIndex(), -1);
  QVERIFY(g.clicks.isEmpty());
}

void TestRadioControls::groupUserClickRaisesOnClick() {
  Group g;
  ClickButton(g.RadioButtons()[3]);
  QCOMPARE(g.clicks, QList<int>{3});
  QCOMPARE(g.Shown(), QStringLiteral("000100"));
  // The selected item again: nothing.
  ClickButton(g.RadioButtons()[3]);
  QCOMPARE(g.clicks, QList<int>{3});
  QCOMPARE(g.Shown(), QStringLiteral("000100"));
  // A click on the frame is no choice.
  QTest::mouseClick(&g.group, Qt::LeftButton, {}, QPoint(2, 2));
  QCOMPARE(g.clicks, QList<int>{3});
}

void TestRadioControls::groupItemsRebuildButtons() {
  Group g;
  g.group.SetItemIndex(5);
  g.group.Items()->Add("Item 6");
  QCOMPARE(g.RadioButtons().size(), 7);
  QCOMPARE(g.RadioButtons()[6]->text(), QStringLiteral("Item 6"));
  QCOMPARE(g.group.ItemIndex(), 5);
  QCOMPARE(g.Shown(), QStringLiteral("0000010"));
  // Fewer items than the index: nothing selected.
  g.group.Items()->Clear();
  g.group.Items()->Add("Only");
  QCOMPARE(g.RadioButtons().size(), 1);
  QCOMPARE(g.group.ItemIndex(), -1);
  QCOMPARE(g.Shown(), QStringLiteral("0"));
  // The new buttons answer the user.
  ClickButton(g.RadioButtons()[0]);
  QCOMPARE(g.clicks, QList<int>{0});
}

void TestRadioControls::groupFillsColumnByColumn_data() {
  QTest::addColumn<int>("items");
  QTest::addColumn<int>("columns");
  QTest::addColumn<QString>("layout");  // column of each item, then its row

  QTest::newRow("six in two columns") << 6 << 2 << "00 01 02 10 11 12";
  QTest::newRow("five in two columns") << 5 << 2 << "00 01 02 10 11";
  QTest::newRow("four in three columns") << 4 << 3 << "00 01 10 11";
  QTest::newRow("three in one column") << 3 << 1 << "00 01 02";
  QTest::newRow("columns below one count as one") << 2 << 0 << "00 01";
}

void TestRadioControls::groupFillsColumnByColumn() {
  QFETCH(int, items);
  QFETCH(int, columns);
  Group g(items, columns);
  const QList<QRadioButton*> buttons = g.RadioButtons();
  QList<int> xs, ys;
  for (QRadioButton* b : buttons) {
    if (!xs.contains(b->x())) xs << b->x();
    if (!ys.contains(b->y())) ys << b->y();
  }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  QStringList layout;
  for (QRadioButton* b : buttons) {
    QVERIFY(g.group.rect().contains(b->geometry()));
    layout << QStringLiteral("%1%2").arg(xs.indexOf(b->x())).arg(ys.indexOf(b->y()));
  }
  QTEST(layout.join(' '), "layout");
}

QTEST_MAIN(TestRadioControls)
#include "tst_radiocontrols.moc"
