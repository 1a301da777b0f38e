// What the standard controls share: the form's font and colour reaching the
// controls that follow their parent, ownership of nested controls, and
// aligned controls following their parent's size.

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QtTest>

#include "tcheckbox.h"
#include "tform.h"
#include "tgroupbox.h"
#include "tlabel.h"
#include "tmemo.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "tradiogroup.h"
#include "ttabsheet.h"

namespace {

// A label that counts how often it is freed.
class CountedLabel : public TLabel {
 public:
  CountedLabel(TComponent* owner, int* freed) : TLabel(owner), FFreed(freed) {}
  ~CountedLabel() override { ++*FFreed; }

 private:
  int* FFreed;
};

template <class C>
C* Add(TForm* form, TControl* parent, QRect bounds = {8, 8, 100, 40}) {
  auto* c = new C(form);
  parent->InsertControl(c);
  c->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  return c;
}

// A component that notes, as it is freed, whether its owner was still a
// whole control then.
class OwnerWitness : public TComponent {
 public:
  OwnerWitness(TComponent* owner, bool* ownerWhole)
      : TComponent(owner), FOwner(owner), FWhole(ownerWhole) {}
  ~OwnerWitness() override { *FWhole = dynamic_cast<TControl*>(FOwner) != nullptr; }

 private:
  TComponent* FOwner;
  bool* FWhole;
};

QColor TextColorOf(QWidget* w) {
  return w->palette().color(QPalette::WindowText);
}

}  // namespace

class TestStdControl : public QObject {
  Q_OBJECT

 private slots:
  void widgetsFreedByTheirParentLeaveTheirOwner();
  void formFontReachesControlsThatFollowIt();
  void ownFontStaysUntilParentFontIsBack();
  void movedControlTakesItsNewParentsFont();
  void parentColorFollowsTheParent();
  void coloursComeBackAfterAPaletteFromOutside_data();
  void coloursComeBackAfterAPaletteFromOutside();
  void ownerFreesNestedControlsOnce_data();
  void ownerFreesNestedControlsOnce();
  void alignedControlsFollowTheirParent();
  void ownedComponentsGoWhileTheOwnerIsWhole_data();
  void ownedComponentsGoWhileTheOwnerIsWhole();
};

void TestStdControl::ownedComponentsGoWhileTheOwnerIsWhole_data() {
  QTest::addColumn<int>("kind");
  QTest::newRow("panel") << 0;
  QTest::newRow("page control") << 1;
  QTest::newRow("radio group") << 2;
  QTest::newRow("form") << 3;
}

// A control frees what it owns before it stops being a control: owned child
// widgets send Qt's ChildRemoved to its event handling as they go.
void TestStdControl::ownedComponentsGoWhileTheOwnerIsWhole() {
  QFETCH(int, kind);
  TControl* owner = kind == 0   ? static_cast<TControl*>(new TPanel(nullptr))
                    : kind == 1 ? static_cast<TControl*>(new TPageControl(nullptr))
                    : kind == 2 ? static_cast<TControl*>(new TRadioGroup(nullptr))
                                : static_cast<TControl*>(new TForm(nullptr));
  bool ownerWhole = false;
  new OwnerWitness(owner, &ownerWhole);
  (new TCheckBox(owner))->SetParent(owner);  // an owned child widget as well
  delete owner;
  QVERIFY(ownerWhole);
}

void TestStdControl::widgetsFreedByTheirParentLeaveTheirOwner() {
  // The form owns both controls; the inner one is a child widget of the
  // outer one. Freeing the outer one frees the inner one with it, and the
  // owner must not free it a second time.
  TComponent form(nullptr);
  auto* outer = new TControl(&form);
  auto* inner = new TControl(&form);
  outer->InsertControl(inner);
  QCOMPARE(form.Components().size(), size_t(2));
  delete outer;
  QCOMPARE(form.Components().size(), size_t(0));

  // And the other way round: the owner going first frees both once.
  auto* form2 = new TComponent(nullptr);
  auto* outer2 = new TControl(form2);
  outer2->InsertControl(new TControl(form2));
  delete form2;
}

void TestStdControl::formFontReachesControlsThatFollowIt() {
  TForm form(nullptr);
  auto* panel = Add<TPanel>(&form, &form);
  auto* box = Add<TCheckBox>(&form, panel);
  // The form's default is the dialog font.
  QCOMPARE(box->Font()->Name(), QStringLiteral("MS Sans Serif"));
  QCOMPARE(box->Font()->Height(), -11);
  QCOMPARE(box->Font()->Color(), clWindowText);

  form.Font()->SetName("Arial");
  form.Font()->SetHeight(-16);
  form.Font()->SetColor(clNavy);
  QCOMPARE(box->Font()->Name(), QStringLiteral("Arial"));
  QCOMPARE(box->Font()->Height(), -16);
  QVERIFY(box->ParentFont());
  // And the Qt widget shows it.
  auto* shown = box->findChild<QCheckBox*>();
  QCOMPARE(shown->font().pixelSize(), 16);
  QCOMPARE(TextColorOf(shown), ToQColor(clNavy));
}

void TestStdControl::ownFontStaysUntilParentFontIsBack() {
  TForm form(nullptr);
  auto* box = Add<TGroupBox>(&form, &form);
  auto* label = Add<TLabel>(&form, box);
  label->Font()->SetColor(clRed);
  QVERIFY(!label->ParentFont());
  form.Font()->SetHeight(-20);
  QCOMPARE(label->Font()->Height(), -11);
  QCOMPARE(label->Font()->Color(), clRed);
  QCOMPARE(box->Font()->Height(), -20);

  label->SetParentFont(true);
  QCOMPARE(label->Font()->Height(), -20);
  QCOMPARE(label->Font()->Color(), clWindowText);
  QCOMPARE(TextColorOf(label), ToQColor(clWindowText));

  // A copied font turns ParentFont off as well.
  TFont bold;
  bold.SetStyle(fsBold);
  label->SetFont(&bold);
  QVERIFY(!label->ParentFont());
  QVERIFY(label->font().bold());
}

void TestStdControl::movedControlTakesItsNewParentsFont() {
  TForm form(nullptr);
  auto* plain = Add<TPanel>(&form, &form);
  auto* styled = Add<TPanel>(&form, &form);
  styled->Font()->SetName("Garamond");
  // A page control's pages sit inside Qt's tab widget; they still follow it.
  auto* pages = Add<TPageControl>(&form, styled);
  auto* sheet = new TTabSheet(&form);
  pages->InsertControl(sheet);
  auto* label = Add<TLabel>(&form, plain);
  QCOMPARE(sheet->Font()->Name(), QStringLiteral("Garamond"));
  QCOMPARE(label->Font()->Name(), QStringLiteral("MS Sans Serif"));
  sheet->InsertControl(label);
  QCOMPARE(label->Font()->Name(), QStringLiteral("Garamond"));
}

void TestStdControl::parentColorFollowsTheParent() {
  TForm form(nullptr);
  auto* panel = Add<TPanel>(&form, &form);
  auto* label = Add<TLabel>(&form, panel);
  auto* memo = Add<TMemo>(&form, panel);
  auto* ownMemo = Add<TMemo>(&form, panel);
  memo->SetParentColor(true);
  panel->SetColor(clBtnShadow);
  QCOMPARE(label->Color(), clBtnShadow);
  QCOMPARE(memo->Color(), clBtnShadow);
  QCOMPARE(memo->findChild<QPlainTextEdit*>()->palette().color(QPalette::Base),
           ToQColor(clBtnShadow));
  // A memo has its own window colour unless told otherwise.
  QCOMPARE(ownMemo->Color(), clWindow);
  QVERIFY(!ownMemo->ParentColor());
  // A panel has its own colour too, and keeps it when the form's changes.
  form.SetColor(clAqua);
  QCOMPARE(panel->Color(), clBtnShadow);
}

void TestStdControl::coloursComeBackAfterAPaletteFromOutside_data() {
  QTest::addColumn<QString>("trigger");
  QTest::newRow("own font grows") << "font";
  QTest::newRow("same colour set again") << "colour";
  QTest::newRow("parent font changes") << "parent font";
}

// A control applies its colours again whenever its font or colour is set,
// even when they are what it applied last time: a palette that something
// else gave its widget meanwhile must not stay.
void TestStdControl::coloursComeBackAfterAPaletteFromOutside() {
  QFETCH(QString, trigger);
  TForm form(nullptr);
  auto* panel = Add<TPanel>(&form, &form);
  auto* label = Add<TLabel>(&form, panel);
  label->SetColor(clRed);
  if (trigger != "parent font") label->Font()->SetColor(clBlue);
  const QColor text = TextColorOf(label);
  QPalette outside = label->palette();
  outside.setColor(QPalette::Window, Qt::green);
  outside.setColor(QPalette::WindowText, Qt::yellow);
  label->setPalette(outside);
  if (trigger == "font") label->Font()->SetSize(label->Font()->Size() + 2);
  if (trigger == "colour") label->SetColor(clRed);
  if (trigger == "parent font") panel->Font()->SetSize(panel->Font()->Size() + 2);
  QCOMPARE(label->palette().color(QPalette::Window), ToQColor(clRed));
  QCOMPARE(TextColorOf(label), text);
}

void TestStdControl::ownerFreesNestedControlsOnce_data() {
  QTest::addColumn<QString>("freedFirst");
  QTest::newRow("form alone") << "";
  QTest::newRow("panel before form") << "panel";
  QTest::newRow("label before form") << "label";
  QTest::newRow("page control before form") << "pages";
  QTest::newRow("tab sheet before form") << "sheet";
  QTest::newRow("radio group before form") << "group";
}

void TestStdControl::ownerFreesNestedControlsOnce() {
  // The form owns every control; the labels are child widgets of a panel,
  // of a tab sheet inside a page control, and of a radio group.
  QFETCH(QString, freedFirst);
  int freed = 0;
  auto* form = new TForm(nullptr);
  auto* panel = Add<TPanel>(form, form);
  auto* pages = Add<TPageControl>(form, form);
  auto* sheet = new TTabSheet(form);
  pages->InsertControl(sheet);
  auto* group = Add<TRadioGroup>(form, form);
  group->Items()->Add("one");
  auto* label = new CountedLabel(form, &freed);
  panel->InsertControl(label);
  for (TControl* parent : std::initializer_list<TControl*>{panel, sheet, group})
    parent->InsertControl(new CountedLabel(form, &freed));
  const size_t owned = form->Components().size();
  QCOMPARE(owned, size_t(8));

  TControl* first = nullptr;
  int inside = 0;
  if (freedFirst == "panel") first = panel, inside = 2;
  if (freedFirst == "label") first = label, inside = 1;
  if (freedFirst == "pages") first = pages, inside = 1;
  if (freedFirst == "sheet") first = sheet, inside = 1;
  if (freedFirst == "group") first = group, inside = 1;
  if (first) {
    delete first;
    QCOMPARE(freed, inside);
  }
  delete form;
  QCOMPARE(freed, 4);
}

void TestStdControl::alignedControlsFollowTheirParent() {
  TForm form(nullptr);
  form.SetClientWidth(419);
  form.SetClientHeight(395);
  auto* pages = Add<TPageControl>(&form, &form);
  pages->SetAlign(alClient);
  QCOMPARE(pages->geometry(), QRect(0, 0, 419, 395));
  auto* sheet = new TTabSheet(&form);
  pages->InsertControl(sheet);
  auto* inner = Add<TPageControl>(&form, sheet, {0, 214, 411, 153});
  inner->SetAlign(alBottom);
  auto* panel = Add<TPanel>(&form, sheet, {0, 0, 200, 100});
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  auto* filler = Add<TPanel>(&form, panel);
  filler->SetAlign(alClient);

  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(inner->Left(), 0);
  QCOMPARE(inner->Width(), sheet->Width());
  QCOMPARE(inner->Top() + inner->Height(), sheet->Height());
  // Inside the raised outer and the lowered inner bevel, 2 pixels each.
  QCOMPARE(filler->geometry(), QRect(4, 4, 192, 92));

  form.SetClientWidth(500);
  form.SetClientHeight(450);
  QCOMPARE(pages->geometry(), QRect(0, 0, 500, 450));
  QTRY_COMPARE(inner->Width(), sheet->Width());
  QCOMPARE(inner->Top() + inner->Height(), sheet->Height());
  panel->SetBevelInner(bvNone);
  QCOMPARE(filler->geometry(), QRect(2, 2, 196, 96));
}

QTEST_MAIN(TestStdControl)
#include "tst_stdcontrol.moc"
