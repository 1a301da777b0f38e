// What a screen reader meets in the standard controls: the real role of
// each, names for the controls that show no text of their own, and actions
// that act as the user does.

#include <QAbstractButton>
#include <QAccessible>
#include <QtTest>
#include <memory>

#include "accessiblenames.h"
#include "accessiblereader.h"
#include "tbitbtn.h"
#include "tcheckbox.h"
#include "tform.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tlabel.h"
#include "tmemo.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "tradiobutton.h"
#include "tradiogroup.h"
#include "tshape.h"
#include "tspeedbutton.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

namespace {

// Wraps a constructor in a plain function, since C++ gives no pointer to a constructor. Each
// instance has the same signature, so Make can keep classes of different types in one table.
template <class C>
TControl* MakeOf(TComponent* Owner) {
  return new C(Owner);
}

/// A control of the class named ClassName, owned by Owner.
TControl* Make(const QString& ClassName, TComponent* Owner) {
  // Built once, on the first call. The keys are the className strings of the data rows below, so a
  // new class needs an entry here before a row can name it.
  static const QHash<QString, TControl* (*)(TComponent*)> makers = {
      {"TForm", &MakeOf<TForm>},
      {"TPageControl", &MakeOf<TPageControl>},
      {"TTabSheet", &MakeOf<TTabSheet>},
      {"TTrackBar", &MakeOf<TTrackBar>},
      {"TRadioGroup", &MakeOf<TRadioGroup>},
      {"TRadioButton", &MakeOf<TRadioButton>},
      {"TCheckBox", &MakeOf<TCheckBox>},
      {"TSpeedButton", &MakeOf<TSpeedButton>},
      {"TBitBtn", &MakeOf<TBitBtn>},
      {"TPanel", &MakeOf<TPanel>},
      {"TGroupBox", &MakeOf<TGroupBox>},
      {"TLabel", &MakeOf<TLabel>},
      {"TShape", &MakeOf<TShape>},
      {"TMemo", &MakeOf<TMemo>},
      {"TImage", &MakeOf<TImage>},
  };
  // ClassName must be a key of the table: for any other name value() yields a null function
  // pointer, and that is what would be called.
  return makers.value(ClassName)(Owner);
}

QString NameOf(QWidget* Widget) {
  return Reader(Widget)->text(QAccessible::Name);
}

/// A label of the names table.
struct Label {
  QString caption;
  QRect bounds;
  // When true, namesFromTheForm passes the placed control to SetFocusControl, which ties label and
  // control together whatever their distance.
  bool focusesControl = false;
  // Visible by default, so only the row about a hidden label has to spell it out.
  bool visible = true;
};
using Labels = QList<Label>;

/// Caption and bounds of the control that a names row places.
struct Placed {
  // A key of the table in Make.
  QString className;
  QRect bounds;
  // Reaches only controls that derive from TStdControl; for others the test skips it.
  QString caption;
  QString hint;
};

}  // namespace

// These macros specialise a Qt template, so they must stand outside the unnamed namespace. They
// let the QFETCH rows carry the two structures.
Q_DECLARE_METATYPE(Labels)
Q_DECLARE_METATYPE(Placed)

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a test with the slot of the same name plus _data and runs the test once for each
  // row. Rename the two together, or the test loses its rows.
  void labelGap_data();
  void labelGap();
  void captionsAsRead_data();
  void captionsAsRead();
  void realRoles_data();
  void realRoles();
  void radioGroupButtons();
  void namesFromTheForm_data();
  void namesFromTheForm();
  void panelCaptionOnlyWhileSeen_data();
  void panelCaptionOnlyWhileSeen();
  void actionsActAsTheUser_data();
  void actionsActAsTheUser();
  void sliderValueSetByReaderIsTheUsers();
  void statesFollowTheControls();
};

void TestAccessibility::labelGap_data() {
  QTest::addColumn<QRect>("label");
  // Empty pixels between the two rectangles, 0 when they touch or overlap, and -1 when the label
  // lies beside no edge of the control. For the first row the control ends at x = 150 and the
  // label starts at 168, hence 18.
  QTest::addColumn<int>("gap");
  // The control is at (100, 100), 50 x 20.
  QTest::newRow("right, 18 px") << QRect(168, 102, 30, 13) << 18;
  // The label covers x 70 to 99 and the control starts at 100, so no pixel lies between them.
  QTest::newRow("left, touching") << QRect(70, 105, 30, 13) << 0;
  QTest::newRow("below, 2 px") << QRect(110, 122, 30, 13) << 2;
  // The label ends at y = 95, five pixels above the control, and its x range of 90 to 170 spans
  // the control's.
  QTest::newRow("above, 5 px") << QRect(90, 82, 80, 13) << 5;
  QTest::newRow("overlapping") << QRect(140, 110, 30, 13) << 0;
  // Past the right edge at 150 and also past the bottom edge at 120, so the two share neither a
  // row nor a column. Being one pixel away does not help.
  QTest::newRow("off the corner") << QRect(151, 121, 30, 13) << -1;
  QTest::newRow("above but not lined up") << QRect(20, 60, 30, 13) << -1;
}

void TestAccessibility::labelGap() {
  QFETCH(QRect, label);
  QTEST(LabelGap(QRect(100, 100, 50, 20), label), "gap");
}

void TestAccessibility::captionsAsRead_data() {
  QTest::addColumn<QString>("caption");
  // Serves twice: as the expected result of StripMnemonic and as the input of IsNamingText.
  QTest::addColumn<QString>("read");
  QTest::addColumn<bool>("names");
  QTest::newRow("shortcut mark") << "&Depth"
                                 << "Depth" << true;
  // A doubled ampersand stands for one real ampersand, so one of the two stays in the text.
  QTest::newRow("doubled ampersand") << "Oz States && Territories"
                                     << "Oz States & Territories" << true;
  // With no letter after it the mark has nothing to underline, and it is still dropped.
  QTest::newRow("mark at the end") << "Speed&"
                                   << "Speed" << true;
  QTest::newRow("a value") << "5"
                           << "5" << false;
  // A sign before the digits does not turn a number into a name.
  QTest::newRow("a scale mark") << "-150"
                                << "-150" << false;
  QTest::newRow("nothing") << ""
                           << "" << false;
}

void TestAccessibility::captionsAsRead() {
  QFETCH(QString, caption);
  QFETCH(QString, read);
  // QCOMPARE leaves the test on a mismatch, so the next check runs only when read is also what
  // StripMnemonic returned.
  QCOMPARE(StripMnemonic(caption), read);
  QTEST(IsNamingText(read), "names");
}

void TestAccessibility::realRoles_data() {
  QTest::addColumn<QString>("className");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::newRow("radio button") << "TRadioButton" << QAccessible::RadioButton;
  QTest::newRow("check box") << "TCheckBox" << QAccessible::CheckBox;
  QTest::newRow("speed button") << "TSpeedButton" << QAccessible::Button;
  QTest::newRow("bit button") << "TBitBtn" << QAccessible::Button;
  QTest::newRow("track bar") << "TTrackBar" << QAccessible::Slider;
  QTest::newRow("page control") << "TPageControl" << QAccessible::PageTabList;
  QTest::newRow("memo") << "TMemo" << QAccessible::EditableText;
  QTest::newRow("label") << "TLabel" << QAccessible::StaticText;
  QTest::newRow("group box") << "TGroupBox" << QAccessible::Grouping;
  QTest::newRow("radio group") << "TRadioGroup" << QAccessible::Grouping;
  QTest::newRow("panel") << "TPanel" << QAccessible::Pane;
  QTest::newRow("tab sheet") << "TTabSheet" << QAccessible::Pane;
  QTest::newRow("shape") << "TShape" << QAccessible::Graphic;
  QTest::newRow("image") << "TImage" << QAccessible::Graphic;
  QTest::newRow("form") << "TForm" << QAccessible::Window;
}

void TestAccessibility::realRoles() {
  QFETCH(QString, className);
  TForm form(nullptr);
  TControl* control = Make(className, &form);
  // Only a control that is not a window of its own goes onto the form. One that counts as a window
  // is read as it stands.
  if (control != &form && !control->isWindow()) form.InsertControl(control);
  QAccessibleInterface* reader = Reader(control);
  // Leaves the test on null, before role() is called through the pointer.
  QVERIFY(reader);
  QTEST(reader->role(), "role");
}

void TestAccessibility::radioGroupButtons() {
  TRadioGroup group(nullptr);
  group.SetCaption(QStringLiteral("&Layout"));
  group.Items()->Add(QStringLiteral("glGlyphLeft"));
  // The mark sits inside the caption, so the expected name below also shows that item texts lose
  // it.
  group.Items()->Add(QStringLiteral("Glyph &right"));
  group.SetItemIndex(1);
  QCOMPARE(NameOf(&group), QStringLiteral("Layout"));
  QStringList seen;
  for (QAbstractButton* button : group.findChildren<QAbstractButton*>()) {
    // isVisible() would not do here: the group is never shown, so it is false for every button in
    // it.
    if (button->isHidden()) continue;  // replaced, deleted later
    QAccessibleInterface* reader = Reader(button);
    QCOMPARE(reader->role(), QAccessible::RadioButton);
    // A star marks the checked button, so one string checks names, order and choice at once. Item
    // index 1 puts it after the second name.
    seen << reader->text(QAccessible::Name) + (reader->state().checked ? "*" : "");
  }
  QCOMPARE(seen.join(' '), QStringLiteral("glGlyphLeft Glyph right*"));
}

void TestAccessibility::namesFromTheForm_data() {
  // Caption of the group box around the control. Where it is empty, the box has no name to lend.
  QTest::addColumn<QString>("group");
  QTest::addColumn<Placed>("control");
  QTest::addColumn<Labels>("labels");
  QTest::addColumn<QString>("name");

  // Covers x 8 to 113 and y 75 to 100; the label distances in the slider rows are measured from
  // these edges.
  const Placed slider{"TTrackBar", QRect(8, 75, 105, 25), {}, {}};
  // The label is some 200 pixels away, so only the focus link can supply this name.
  QTest::newRow("the label whose shortcut focuses it")
      << "" << slider << Labels{{"&Depth", QRect(300, 300, 30, 13), true}} << "Depth";
  // The label starts at y = 102, two pixels under the slider, and lies within its width.
  QTest::newRow("the label just below")
      << "" << slider << Labels{{"Speed", QRect(40, 102, 31, 13)}} << "Speed";
  // Both labels are close, at 2 pixels to the right and 1 below, and the first even has the focus
  // link. Neither holds naming text, so the search goes on to the group box.
  QTest::newRow("a value beside it leaves the name to the group box")
      << "Spacing" << slider
      << Labels{{"5", QRect(115, 81, 8, 13), true}, {"-150", QRect(8, 101, 21, 13)}} << "Spacing";
  // Same column as the label just below, but 21 pixels under the slider instead of 2.
  QTest::newRow("a label too far away names nothing")
      << "" << slider << Labels{{"Speed", QRect(40, 121, 31, 13)}} << "";
  // Starts at x = 120, past the slider's right edge at 113, and below its bottom edge, so it is
  // lined up with neither.
  QTest::newRow("a label off the corner names nothing")
      << "" << slider << Labels{{"Speed", QRect(120, 102, 31, 13)}} << "";
  // Repeats the bounds of the label just below; only the visible flag differs.
  QTest::newRow("a hidden label names nothing")
      << "" << slider << Labels{{"Speed", QRect(40, 102, 31, 13), false, false}} << "";
  // The swatch ends at x = 58, so "Mid West" is 18 pixels to its right and shares rows with it.
  // "Eastern" ends at y = 26, above the swatch's top at 42, and is off the corner.
  QTest::newRow("a swatch, by the label to its right")
      << "" << Placed{"TShape", QRect(33, 42, 25, 17), {}, {}}
      << Labels{{"Eastern", QRect(76, 13, 36, 13)}, {"Mid West", QRect(76, 44, 45, 13)}}
      << "Mid West";
  // "Version" is only 7 pixels to the right and could name the image, yet the hint wins.
  QTest::newRow("an image, by its hint first")
      << "" << Placed{"TImage", QRect(4, 4, 69, 46), {}, "Company logo"}
      << Labels{{"Version", QRect(80, 10, 40, 13)}} << "Company logo";
  // "Shadow" is 2 pixels to the right, "Raised" 8 pixels above. The nearer one wins, and both come
  // before the group box's "Text style".
  QTest::newRow("a radio button without caption, by the nearer sample")
      << "Text style" << Placed{"TRadioButton", QRect(8, 83, 20, 12), {}, {}}
      << Labels{{"Raised", QRect(24, 58, 65, 17)}, {"Shadow", QRect(30, 80, 65, 17)}} << "Shadow";
  // "Shadow" overlaps the button, which is the smallest distance there is, and still gives way to
  // the caption.
  QTest::newRow("a radio button's own caption first")
      << "Text style" << Placed{"TRadioButton", QRect(8, 83, 60, 12), "&Own", {}}
      << Labels{{"Shadow", QRect(30, 80, 65, 17)}} << "Own";
}

void TestAccessibility::namesFromTheForm() {
  QFETCH(QString, group);
  QFETCH(Placed, control);
  QFETCH(Labels, labels);
  TForm form(nullptr);
  form.SetBounds(0, 0, 400, 400);
  auto* box = new TGroupBox(&form);
  form.InsertControl(box);
  // The control and its labels all become children of this box, so the bounds in a row share one
  // coordinate system.
  box->SetBounds(0, 0, 400, 400);
  box->SetCaption(group);
  auto* placed = Make(control.className, &form);
  box->InsertControl(placed);
  placed->SetBounds(control.bounds.x(), control.bounds.y(), control.bounds.width(),
                    control.bounds.height());
  placed->SetHint(control.hint);
  if (auto* captioned = dynamic_cast<TStdControl*>(placed)) captioned->SetCaption(control.caption);
  for (const Label& l : labels) {
    auto* label = new TLabel(&form);
    box->InsertControl(label);
    // Must come before the caption is set. An automatic size would fit the label to its text and
    // change the distances the rows rely on.
    label->SetAutoSize(false);
    label->SetBounds(l.bounds.x(), l.bounds.y(), l.bounds.width(), l.bounds.height());
    label->SetCaption(l.caption);
    label->SetVisible(l.visible);
    if (l.focusesControl) label->SetFocusControl(placed);
  }
  QTEST(NameOf(placed), "name");
}

void TestAccessibility::panelCaptionOnlyWhileSeen_data() {
  QTest::addColumn<QRect>("child");
  QTest::addColumn<bool>("childVisible");
  QTest::addColumn<QString>("name");
  // A default QRect is not valid, so the test adds no child and childVisible has no effect in this
  // row.
  QTest::newRow("no control over it") << QRect() << true << "Status &c";
  // Covers all but a rim of 4 pixels of the 200 x 60 panel, which is enough to count as covered.
  // The next row covers less than half and leaves the name in place.
  QTest::newRow("a control covers it") << QRect(4, 4, 192, 52) << true << "";
  QTest::newRow("a control covers half") << QRect(4, 4, 96, 52) << true << "Status &c";
  QTest::newRow("the covering control is hidden") << QRect(4, 4, 192, 52) << false << "Status &c";
}

void TestAccessibility::panelCaptionOnlyWhileSeen() {
  QFETCH(QRect, child);
  QFETCH(bool, childVisible);
  QFETCH(QString, name);
  TPanel panel(nullptr);
  panel.SetBounds(0, 0, 200, 60);
  panel.SetCaption(QStringLiteral("Status &&c"));
  if (child.isValid()) {
    auto* image = new TImage(&panel);
    panel.InsertControl(image);
    image->SetBounds(child.x(), child.y(), child.width(), child.height());
    image->SetVisible(childVisible);
  }
  QCOMPARE(NameOf(&panel), name);
}

void TestAccessibility::actionsActAsTheUser_data() {
  QTest::addColumn<QString>("className");
  QTest::addColumn<QString>("action");
  // The checked state after one action. The press rows expect false because the handler in the
  // test only counts.
  QTest::addColumn<bool>("checked");
  QTest::newRow("radio button") << "TRadioButton" << QAccessibleActionInterface::toggleAction()
                                << true;
  QTest::newRow("check box") << "TCheckBox" << QAccessibleActionInterface::toggleAction() << true;
  QTest::newRow("speed button") << "TSpeedButton" << QAccessibleActionInterface::pressAction()
                                << false;
  QTest::newRow("bit button") << "TBitBtn" << QAccessibleActionInterface::pressAction() << false;
}

void TestAccessibility::actionsActAsTheUser() {
  QFETCH(QString, className);
  QFETCH(QString, action);
  TForm form(nullptr);
  // Rows may name only classes derived from TStdControl, since the result of the cast is used
  // directly.
  auto* control = dynamic_cast<TStdControl*>(Make(className, &form));
  form.InsertControl(control);
  control->SetCaption(QStringLiteral("Go"));
  int clicks = 0;
  control->SetOnClick([&clicks](TObject*) { ++clicks; });
  QAccessibleActionInterface* actions = Reader(control)->actionInterface();
  QVERIFY(actions);
  // value(0) gives an empty string for an empty list, so a control without actions fails the
  // comparison instead of reading past the end.
  QCOMPARE(actions->actionNames().value(0), action);
  actions->doAction(action);
  QCOMPARE(clicks, 1);
  // The state flag is a bit field, and QTEST needs the same type as the column, hence the cast to
  // bool.
  QTEST(bool(Reader(control)->state().checked), "checked");
  // A speed button stays as Down says; the handler decides.
  if (auto* speed = dynamic_cast<TSpeedButton*>(control)) QVERIFY(!speed->Down());

  control->setEnabled(false);
  // The same interface object is asked again, so the list has to follow the enabled state and not
  // be fixed when the interface is made.
  QVERIFY(!actions->actionNames().contains(action));
  actions->doAction(action);
  QCOMPARE(clicks, 1);
}

void TestAccessibility::sliderValueSetByReaderIsTheUsers() {
  TTrackBar bar(nullptr);
  bar.SetMax(10);
  // Set before the handler is bound, so the list of changes starts empty.
  bar.SetPosition(2);
  QList<int> changes;
  // Records the position as the handler sees it, which shows that the new value is in place before
  // the event is raised.
  bar.SetOnChange([&](TObject*) { changes << bar.Position(); });
  QAccessibleValueInterface* value = Reader(&bar)->valueInterface();
  QVERIFY(value);
  QCOMPARE(value->currentValue().toInt(), 2);
  QCOMPARE(value->maximumValue().toInt(), 10);
  value->setCurrentValue(7);
  // Beyond the maximum: the value stops at 10 and still raises one change, giving 7 and 10 in the
  // list.
  value->setCurrentValue(99);
  QCOMPARE(changes, QList<int>({7, 10}));
  QCOMPARE(Reader(&bar)->text(QAccessible::Value), QStringLiteral("10"));
  // Code moves the thumb silently, as always.
  bar.SetPosition(3);
  QCOMPARE(changes.size(), 2);
  // The reader sees the silent move at once, even though no change was raised.
  QCOMPARE(value->currentValue().toInt(), 3);
}

void TestAccessibility::statesFollowTheControls() {
  TForm form(nullptr);
  auto* speed = new TSpeedButton(&form);
  auto* radio = new TRadioButton(&form);
  auto* box = new TCheckBox(&form);
  // The list type is written out because the three pointers have different types, and a bare
  // braced list could not be deduced.
  for (TControl* c : std::initializer_list<TControl*>{speed, radio, box}) form.InsertControl(c);
  QVERIFY(!Reader(speed)->state().pressed);
  // A speed button that is down is reported as pressed, not as checked, so it must not claim to be
  // checkable.
  QVERIFY(!Reader(speed)->state().checkable);
  QVERIFY(Reader(radio)->state().checkable);
  QVERIFY(!Reader(radio)->state().checked);
  speed->SetDown(true);
  radio->SetChecked(true);
  box->SetChecked(true);
  QVERIFY(Reader(speed)->state().pressed);
  QVERIFY(Reader(radio)->state().checked);
  QVERIFY(Reader(box)->state().checked);
}

// Makes the application object that widgets need and runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
