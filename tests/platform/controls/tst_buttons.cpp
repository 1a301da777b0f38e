// What the user's clicks, keys and tab choices raise, for every kind of
// control; and that an error in a handler reaches the application's error
// handler while the program goes on.

#include <QAbstractButton>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "errorlog.h"
#include "exceptions.h"
#include "formreader.h"
#include "tapplication.h"
#include "tbitbtn.h"
#include "tcheckbox.h"
#include "tform.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tlabel.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "tradiobutton.h"
#include "tradiogroup.h"
#include "tshape.h"
#include "tspeedbutton.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

namespace {

// Clicks Control at Pos the way the mouse does: on whatever child widget
// lies there.
void ClickAt(QWidget* control, QPoint pos) {
  QWidget* target = control->childAt(pos);
  // childAt() gives null where no child lies, and the control itself then takes the click.
  if (!target) target = control;
  // The position is given in the control's coordinates, while mouseClick() wants those of the
  // widget it clicks.
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(control, pos));
}

void ClickRight(QWidget* control) {
  // Three pixels in from the right edge at mid height: (87, 12) for the default 90 x 25. The size
  // is read at the moment of the click, so a control that resized itself is still hit.
  ClickAt(control, {control->width() - 3, control->height() / 2});
}

// One kind of user entry: how to make the control, bind its event, and do
// the user's N-th action (each a real change).
struct EntryCase {
  const char* name;
  std::function<TControl*(TComponent* owner)> make;
  // Binds whichever event the entry is about: OnClick for most, OnChange for the track bar and the
  // page control.
  std::function<void(TControl*, TNotifyEvent)> bind;
  // The tests call this with 0 and then 1. Where a repeated click would change nothing, n must
  // select another target.
  std::function<void(TControl*, int n)> act;
};

// Returns the exact class, so that a caller can go on to set properties TControl lacks. The size
// is set here because the click positions are worked out from it.
template <class C>
C* Made(TComponent* owner, int width = 90, int height = 25) {
  auto* c = new C(owner);
  c->SetBounds(0, 0, width, height);
  return c;
}

void BindClick(TControl* c, TNotifyEvent e) {
  c->SetOnClick(std::move(e));
}

const std::vector<EntryCase>& EntryCases() {
  // Built once and kept for the whole run, so the tests may hold references into it and the rows
  // may refer to a case by its index.
  static const std::vector<EntryCase> cases = {
      {"check box click", [](TComponent* o) { return Made<TCheckBox>(o); }, BindClick,
       [](TControl* c, int) { ClickRight(c); }},
      {"radio button click",
       [](TComponent* o) {
         // Two siblings on a panel; the user's clicks alternate between them.
         auto* panel = Made<TPanel>(o, 100, 50);
         for (int i = 0; i < 2; ++i) {
           auto* b = Made<TRadioButton>(o, 90, 20);
           panel->InsertControl(b);
           // The buttons are 20 high, so they cover y 2 to 22 and 24 to 44 without overlapping.
           b->SetTop(2 + 22 * i);
         }
         return panel;
       },
       [](TControl* panel, TNotifyEvent e) {
         // The control under test is the panel, but the event belongs to the buttons, so each of
         // them gets its own copy of the handler.
         for (auto* b : panel->findChildren<QWidget*>())
           if (auto* r = dynamic_cast<TRadioButton*>(b)) r->SetOnClick(e);
       },
       [](TControl* panel, int n) {
         // Gives y = 12 for even n and y = 34 for odd n, the middle of the first and the second
         // button. Each click therefore lands on the button that the last one did not choose.
         ClickAt(panel, {80, 12 + 22 * (n % 2)});
       }},
      {"radio group click",
       [](TComponent* o) {
         auto* g = Made<TRadioGroup>(o, 120, 100);
         for (const char* item : {"a", "b", "c"}) g->Items()->Add(item);
         return g;
       },
       BindClick,
       [](TControl* g, int n) {
         QList<QAbstractButton*> buttons = g->findChildren<QAbstractButton*>();
         // With three items, n = 0 clicks the first button and n = 1 the second, so the choice
         // changes each time.
         ClickRight(buttons[n % buttons.size()]);
       }},
      {"speed button click", [](TComponent* o) { return Made<TSpeedButton>(o); }, BindClick,
       [](TControl* c, int) { ClickRight(c); }},
      {"bit button click", [](TComponent* o) { return Made<TBitBtn>(o); }, BindClick,
       [](TControl* c, int) { ClickRight(c); }},
      {"panel click", [](TComponent* o) { return Made<TPanel>(o); }, BindClick,
       [](TControl* c, int) { ClickRight(c); }},
      {"label click",
       [](TComponent* o) {
         auto* l = Made<TLabel>(o);
         l->SetCaption("Speed");
         return l;
       },
       BindClick, [](TControl* c, int) { ClickRight(c); }},
      {"group box click", [](TComponent* o) { return Made<TGroupBox>(o); }, BindClick,
       [](TControl* c, int) { ClickRight(c); }},
      {"shape click", [](TComponent* o) { return Made<TShape>(o); }, BindClick,
       [](TControl* c, int) { ClickRight(c); }},
      {"image click", [](TComponent* o) { return Made<TImage>(o); }, BindClick,
       [](TControl* c, int) { ClickRight(c); }},
      {"track bar key", [](TComponent* o) { return Made<TTrackBar>(o); },
       [](TControl* c, TNotifyEvent e) { dynamic_cast<TTrackBar*>(c)->SetOnChange(std::move(e)); },
       [](TControl* c, int) { QTest::keyClick(c, Qt::Key_Right); }},
      {"page control tab click",
       [](TComponent* o) {
         auto* pc = Made<TPageControl>(o, 300, 100);
         for (const char* caption : {"One", "Two", "Three"}) {
           auto* sheet = new TTabSheet(o);
           pc->InsertControl(sheet);
           sheet->SetCaption(caption);
         }
         return pc;
       },
       [](TControl* c, TNotifyEvent e) {
         dynamic_cast<TPageControl*>(c)->SetOnChange(std::move(e));
       },
       [](TControl* c, int n) {
         QTabBar* bar = c->findChild<QTabBar*>();
         // Skips tab 0 and alternates between the other two: n = 0 clicks "Two" and n = 1 clicks
         // "Three". The second action thus always leaves the tab that the first one chose.
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1 + n % 2).center());
       }},
  };
  return cases;
}

void AddEntryRows() {
  // The row carries only an index, since a structure of std::function members is not a type Qt
  // Test can store without being declared to it.
  QTest::addColumn<int>("entry");
  for (int i = 0; i < static_cast<int>(EntryCases().size()); ++i)
    QTest::newRow(EntryCases()[i].name) << i;
}

// Shows the control on its own and waits until it is on the screen.
bool Shown(TControl* c) {
  c->show();
  // Gives false if the window is not exposed in time. The tests check this before they send any
  // input.
  return QTest::qWaitForWindowExposed(c);
}

}  // namespace

class TestButtons : public QObject {
  Q_OBJECT

 private slots:
  // Both tests run over the same table, so a new entry there is covered by each of them.
  void userActionRaisesEventOnce_data() { AddEntryRows(); }
  void userActionRaisesEventOnce();
  void handlerErrorReachesErrorHandler_data() { AddEntryRows(); }
  void handlerErrorReachesErrorHandler();
  void checkBoxClickTogglesFirst();
  void checkBoxFromCode();
  void speedButtonStaysDownWhileHandlerSaysSo();
};

void TestButtons::userActionRaisesEventOnce() {
  QFETCH(int, entry);
  const EntryCase& c = EntryCases()[entry];
  TComponent owner(nullptr);
  TControl* control = c.make(&owner);
  // Keeps a list and not just a count, so the size shows that each action raised exactly one
  // event, and the sender can be checked too.
  QList<TObject*> senders;
  c.bind(control, [&](TObject* sender) { senders << sender; });
  QVERIFY(Shown(control));
  c.act(control, 0);
  QCOMPARE(senders.size(), 1);
  // Only checked for null: in the radio button entry the handlers sit on the buttons, so the
  // sender need not be the control that make returned.
  QVERIFY(senders[0] != nullptr);
  c.act(control, 1);
  QCOMPARE(senders.size(), 2);
}

void TestButtons::handlerErrorReachesErrorHandler() {
  QFETCH(int, entry);
  const EntryCase& c = EntryCases()[entry];
  // Must exist before the first action, as the messages compared below are read from it.
  TErrorLog log;
  const QStringList& reported = log.Messages;
  TComponent owner(nullptr);
  TControl* control = c.make(&owner);
  int calls = 0;
  c.bind(control, [&](TObject*) {
    ++calls;
    // The number in the text tells the two errors apart, so a first message reported twice would
    // not pass for the second.
    throw EInvalidOperation(QStringLiteral("handler failed %1").arg(calls));
  });
  QVERIFY(Shown(control));
  // The call has to return normally although the handler throws; an exception that came through
  // here would end the test.
  c.act(control, 0);
  QCOMPARE(reported, QStringList{"handler failed 1"});
  // The program goes on: the control still answers the user.
  c.act(control, 1);
  QCOMPARE(reported, (QStringList{"handler failed 1", "handler failed 2"}));
}

void TestButtons::checkBoxClickTogglesFirst() {
  TCheckBox box(nullptr);
  box.SetBounds(0, 0, 90, 17);
  box.SetCaption("Continuous");
  // Set before the handler is bound, so only the two clicks below add to the list.
  box.SetChecked(true);
  QList<bool> seen;
  box.SetOnClick([&](TObject*) { seen << box.Checked(); });
  ClickRight(&box);
  ClickRight(&box);
  // Starting from checked, the first click must show the handler false and the second true. A
  // handler called before the toggle would have seen true and then false.
  QCOMPARE(seen, (QList<bool>{false, true}));
  // The inner button, which the user looks at, must agree with the property after both clicks.
  QVERIFY(box.findChild<QAbstractButton*>()->isChecked());
}

void TestButtons::checkBoxFromCode() {
  TComponent owner(nullptr);
  auto* box = new TCheckBox(&owner);
  int clicks = 0;
  box->SetOnClick([&](TObject*) { ++clicks; });
  box->SetChecked(true);
  // A real change made from code raises OnClick just as the user's click does.
  QCOMPARE(clicks, 1);
  box->SetChecked(true);
  // Setting the value it already has is no change, so the count stays at 1.
  QCOMPARE(clicks, 1);
  // Reading a stored form raises nothing.
  ReadForm(*box, TCheckBox::PublishedProperties(), R"({"Properties": {"Checked": false}})",
           "test.json", {});
  QCOMPARE(clicks, 1);
  // Proves that the stored value was taken over, so the unchanged count is not due to a read that
  // did nothing.
  QVERIFY(!box->Checked());
  // The loading flag must be gone after the read.
  QCOMPARE(box->ComponentState() & csLoading, 0u);
}

void TestButtons::speedButtonStaysDownWhileHandlerSaysSo() {
  TSpeedButton button(nullptr);
  button.SetBounds(0, 0, 53, 25);
  // The inner tool button carries the look, while Down() carries the state. The test compares both
  // after each click.
  auto* shown = button.findChild<QToolButton*>();
  bool toggles = true;
  button.SetOnClick([&](TObject*) {
    // Only the handler changes Down. The click by itself leaves it alone, as the last part of the
    // test shows.
    if (toggles) button.SetDown(!button.Down());
  });
  ClickRight(&button);
  QVERIFY(button.Down());
  QVERIFY(shown->isChecked());
  ClickRight(&button);
  QVERIFY(!button.Down());
  QVERIFY(!shown->isChecked());
  // A handler that leaves Down alone: the pressed look does not stick.
  toggles = false;
  ClickRight(&button);
  QVERIFY(!button.Down());
  QVERIFY(!shown->isChecked());
}

QTEST_MAIN(TestButtons)
#include "tst_buttons.moc"
