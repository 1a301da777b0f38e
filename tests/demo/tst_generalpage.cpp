// The "General  Demo" page driven as a user drives it: buttons, radio
// buttons, samples, track bars and the font dialog, and what the display's
// own events make of the running display.

#include <QAbstractButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include "demoform.h"
#include "demoinput.h"
#include "tcheckbox.h"
#include "tcolor.h"
#include "tfontdialog.h"
#include "tkinetext.h"
#include "tlabel.h"
#include "tpagecontrol.h"
#include "tradiobutton.h"
#include "tradiogroup.h"
#include "tspeedbutton.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

namespace {

// Long enough that the real timer never fires: the tests take the steps.
constexpr int kTestInterval = 5000;

// Names the colour so that a failure reads "clRed" and not a number; a colour without a name
// becomes eight hex digits, as in 0x00123456.
QString Ident(TColor Color) {
  const QString name = ColorToIdent(Color);
  return name.isEmpty() ? QStringLiteral("0x%1").arg(Color, 8, 16, QLatin1Char('0')) : name;
}

/// Clicks the Qt button inside a standard control (radio button, check box,
/// speed button).
void ClickControl(QWidget* Control) {
  // The standard control is only a host, so the click must go to the Qt button within it. A failed
  // check returns from this helper alone: it marks the test as failed, but the caller runs on.
  auto* button = Control->findChild<QAbstractButton*>();
  QVERIFY2(button, "the control hosts no Qt button");
  QTest::mouseClick(button, Qt::LeftButton);
}

// Takes the radio buttons in the order Qt finds them as the order of the items. The counts are
// compared first, because Index is good for the button list only if each item has its button.
void ClickItem(TRadioGroup* Group, int Index) {
  const QList<QRadioButton*> buttons = Group->findChildren<QRadioButton*>();
  QCOMPARE(buttons.size(), Group->Items()->Count());
  QTest::mouseClick(buttons[Index], Qt::LeftButton);
}

// The key goes to the inner slider, whose own key handling moves the thumb, so the test covers the
// path from slider to the form's handler.
void PressKey(TTrackBar* Bar, Qt::Key Key) {
  auto* slider = Bar->findChild<QSlider*>();
  QVERIFY(slider);
  QTest::keyClick(slider, Key);
}

// Calls the timer's handler directly, so a test counts steps and does not wait for the clock.
void Tick(TKinetext* Display, int Count = 1) {
  for (int i = 0; i < Count; ++i) Display->TimerTick(nullptr);
}

/// Ticks until the pass under way has ended.
void FinishPass(TKinetext* Display) {
  // Relies on one step per tick and on the last tick setting CurrentStep back to 0. Called at step
  // 0 it therefore runs a whole pass of Steps() ticks. The display must be enabled, since a
  // stopped one ignores ticks.
  Tick(Display, Display->Steps() - Display->CurrentStep());
}

/// The display's draw-text-line handler, still in place, with every call
/// logged after it ran: line index, face, size and colour of the line's font.
struct LineLog {
  // Values copied at the time of the call, so an entry keeps what its line was drawn with,
  // whatever happens to the font afterwards.
  struct Entry {
    int index;
    QString name;
    int size;
    TColor color;
  };
  // The handler holds this object's address, so the log must not be copied or moved and has to
  // stay in scope for as long as the display draws.
  explicit LineLog(TKinetext* Display) {
    TDrawTextLineEvent original = Display->OnDrawTextLine();
    Display->SetOnDrawTextLine([this, original](TObject* Sender, QString& Text, TFont* Font,
                                                TTextStyle Style, int Index, double Percent) {
      // The form's handler goes first because it is the one that alters the font for some lines;
      // logging before it would record the font it was given.
      original(Sender, Text, Font, Style, Index, Percent);
      entries.push_back({Index, Font->Name(), Font->Size(), Font->Color()});
    });
  }
  std::vector<Entry> entries;
};

/// The general display, left to the test's ticks.
TKinetext* Stepped(DemoForm& F) {
  // A test that counts steps has to take its display from here. One that checks Interval itself
  // must not, as this overwrites it.
  F->General.KinetextGeneral->SetInterval(kTestInterval);
  return F->General.KinetextGeneral;
}

}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot of the same name
// ending in _data. Each test builds its own DemoForm, so no display state passes from one test or
// row to the next.
class TestGeneralPage : public QObject {
  Q_OBJECT

 private slots:
  void cleanup();
  void startUpState();
  void stopThenStartGoesOnFromTheNextStep();
  void endOfPass_data();
  void endOfPass();
  void speedThumb_data();
  void speedThumb();
  void scrollDirectionItems_data();
  void scrollDirectionItems();
  void directionTour_data();
  void directionTour();
  void textStyle_data();
  void textStyle();
  void sampleOfTheSelectedStyleDoesNothing();
  void textAlignment_data();
  void textAlignment();
  void glyphLayout_data();
  void glyphLayout();
  void depth_data();
  void depth();
  void colorButtons_data();
  void colorButtons();
  void fontDialogCancelled();
  void fontDialogColor_data();
  void fontDialogColor();
  void multiColorCycle();
  void varyingSpacingWalk();
  void showText();
  void showImage();
  void glyphTransparent_data();
  void glyphTransparent();
  void perLineFonts_data();
  void perLineFonts();
};

void TestGeneralPage::cleanup() {
  // The hook is static and outlives the form, and the hooks set here refer to locals of the test.
  // Qt Test calls cleanup after each test and each data row, even when a failed check has returned
  // early, so no hook is left pointing at variables that are gone.
  TFontDialog::SetExecuteHook({});
}

// Fixes the starting values that later tests count from: a glyph of 100 by 60, four lines, Spacing
// 5, Interval 90 and the direction right to left. When the form description changes, the numbers
// in those tests have to follow.
void TestGeneralPage::startUpState() {
  DemoForm f;
  TKinetext* k = f->General.KinetextGeneral;
  QCOMPARE(f->General.PageControl1->ActivePage(), f->General.TabSheet2);
  // Item 0, "All", names no single direction, which is why the display's own direction is checked
  // separately.
  QCOMPARE(f->General.ScrollDirection->ItemIndex(), 0);
  QVERIFY(
      f->General.ScrollDirection->findChildren<QRadioButton*>().value(0)->isChecked());  // "All"
  QCOMPARE(k->ScrollDirection(), sdRightToLeft);
  QCOMPARE(k->Interval(), 90);
  QVERIFY(k->Enabled());
  QVERIFY(k->Continuous());
  QCOMPARE(f->General.StopStartBtn->Caption(), QStringLiteral("Stop"));
  QCOMPARE(Ident(f->General.StopStartBtn->Font()->Color()), QStringLiteral("clRed"));
  QCOMPARE(Ident(k->Font()->Color()), QStringLiteral("clNavy"));
  QVERIFY(f->General.ColorNavy->Checked());
  QVERIFY(f->General.Raised->Checked());
  QCOMPARE(k->TextStyle(), tsRaised);
  QCOMPARE(k->Items()->Count(), 4);
  QCOMPARE(k->Glyph()->Width(), 100);
  QCOMPARE(k->Glyph()->Height(), 60);
  QCOMPARE(f->General.DepthLbl->Caption(), QStringLiteral("1"));
  QCOMPARE(f->General.SpacingLbl->Caption(), QStringLiteral("5"));
  QVERIFY(!f->General.VaryingSpacing->Down());
  QCOMPARE(f->General.DrawingEvent->ItemIndex(), 0);
}

void TestGeneralPage::stopThenStartGoesOnFromTheNextStep() {
  DemoForm f;
  TKinetext* k = Stepped(f);
  // The display starts at step 51, so seven ticks leave it at 58, in the middle of a pass, where a
  // restart from 0 could not go unnoticed.
  Tick(k, 7);
  const int step = k->CurrentStep();
  ClickControl(f->General.StopStartBtn);
  QVERIFY(!k->Enabled());
  QCOMPARE(f->General.StopStartBtn->Caption(), QStringLiteral("Start"));
  QCOMPARE(Ident(f->General.StopStartBtn->Font()->Color()), QStringLiteral("clLime"));
  Tick(k, 3);  // a stopped display ignores ticks
  QCOMPARE(k->CurrentStep(), step);
  ClickControl(f->General.StopStartBtn);
  QVERIFY(k->Enabled());
  // No Tick comes between the click and this check: "Start" takes a step itself, here from 58 to
  // 59, and does not wait for the timer.
  QCOMPARE(k->CurrentStep(), step + 1);
  QCOMPARE(f->General.StopStartBtn->Caption(), QStringLiteral("Stop"));
  QCOMPARE(Ident(f->General.StopStartBtn->Font()->Color()), QStringLiteral("clRed"));
}

void TestGeneralPage::endOfPass_data() {
  QTest::addColumn<bool>("continuous");
  QTest::newRow("continuous: pass after pass") << true;
  QTest::newRow("not continuous: one pass") << false;
}

void TestGeneralPage::endOfPass() {
  QFETCH(bool, continuous);
  DemoForm f;
  TKinetext* k = Stepped(f);
  // The form starts out continuous, so only the other row needs the click.
  if (!continuous) ClickControl(f->General.Continuous);
  QCOMPARE(f->General.Continuous->Checked(), continuous);
  QCOMPARE(k->Continuous(), continuous);
  // Three rounds show that a continuous display keeps going. The first finishes the pass under way
  // at start-up; the later ones set out from step 1, which the closing Tick has taken.
  for (int pass = 0; pass < 3; ++pass) {
    FinishPass(k);
    QCOMPARE(k->CurrentStep(), 0);
    QCOMPARE(k->Enabled(), continuous);
    QCOMPARE(f->General.StopStartBtn->Caption(),
             continuous ? QStringLiteral("Stop") : QStringLiteral("Start"));
    QCOMPARE(Ident(f->General.StopStartBtn->Font()->Color()),
             continuous ? QStringLiteral("clRed") : QStringLiteral("clLime"));
    // One more tick tells the two cases apart: a new pass moves on to step 1, while a display that
    // stopped itself stays at 0.
    Tick(k);
    QCOMPARE(k->CurrentStep(), continuous ? 1 : 0);
    if (!continuous) break;
  }
  if (!continuous) {  // "Start" takes it up again
    ClickControl(f->General.StopStartBtn);
    QVERIFY(k->Enabled());
    // As after a manual stop, the click on "Start" takes the first step by itself.
    QCOMPARE(k->CurrentStep(), 1);
  }
}

// The rows agree with an interval of 140 less the thumb's distance from the left end, never below
// 1. The start at 90 is distance 50: one to the right gives 89 and a page of ten to the left gives
// 100. At the far right 140 - 140 would be 0 and is held at 1, the same value as one place short
// of it.
void TestGeneralPage::speedThumb_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("interval");
  QTest::newRow("far right") << QList<int>{Qt::Key_End} << 1;
  QTest::newRow("far left") << QList<int>{Qt::Key_Home} << 140;
  QTest::newRow("one to the right") << QList<int>{Qt::Key_Right} << 89;
  QTest::newRow("one page to the left") << QList<int>{Qt::Key_PageUp} << 100;
  QTest::newRow("one short of far right") << QList<int>{Qt::Key_End, Qt::Key_Left} << 1;
}

void TestGeneralPage::speedThumb() {
  QFETCH(QList<int>, keys);
  QFETCH(int, interval);
  // Uses the form as it starts, because the interval of 90 is what the keys count from.
  DemoForm f;
  for (int key : keys) PressKey(f->General.Speed, static_cast<Qt::Key>(key));
  QCOMPARE(f->General.KinetextGeneral->Interval(), interval);
}

// The clicks are item indices. Right to left is the start-up direction, so that row passes through
// sdStatic first; clicking item 3 alone could not show that the click did anything. Going back to
// "All" does not bring back the start-up direction but enters the tour at bottom to top.
void TestGeneralPage::scrollDirectionItems_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<int>("direction");
  QTest::newRow("sdBottomToTop") << QList<int>{1} << int(sdBottomToTop);
  QTest::newRow("sdLeftToRight") << QList<int>{2} << int(sdLeftToRight);
  QTest::newRow("sdRightToLeft after sdStatic") << QList<int>{4, 3} << int(sdRightToLeft);
  QTest::newRow("sdStatic") << QList<int>{4} << int(sdStatic);
  QTest::newRow("sdTopToBottom") << QList<int>{5} << int(sdTopToBottom);
  QTest::newRow("All again joins at bottom to top") << QList<int>{5, 0} << int(sdBottomToTop);
  QTest::newRow("All while selected changes nothing") << QList<int>{0} << int(sdRightToLeft);
}

void TestGeneralPage::scrollDirectionItems() {
  QFETCH(QList<int>, clicks);
  QFETCH(int, direction);
  DemoForm f;
  TKinetext* k = Stepped(f);
  const int step = k->CurrentStep();
  // Clicks follow one another without a tick, so a change of step could only come from the
  // selection itself.
  for (int index : clicks) ClickItem(f->General.ScrollDirection, index);
  QCOMPARE(int(k->ScrollDirection()), direction);
  QCOMPARE(k->CurrentStep(), step);  // goes on from where it is
}

// The tour runs right to left, left to right, bottom to top, top to bottom and round again. Five
// passes from start-up go past the point where it repeats. The second row enters at bottom to top,
// so its first pass ends in top to bottom, and the order from there is the same.
void TestGeneralPage::directionTour_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<QList<int>>("afterEachPass");
  QTest::newRow("All from start-up")
      << QList<int>{}
      << QList<int>{sdLeftToRight, sdBottomToTop, sdTopToBottom, sdRightToLeft, sdLeftToRight};
  QTest::newRow("All selected later")
      << QList<int>{2, 0} << QList<int>{sdTopToBottom, sdRightToLeft, sdLeftToRight, sdBottomToTop};
  QTest::newRow("fixed direction stays")
      << QList<int>{5} << QList<int>{sdTopToBottom, sdTopToBottom};
}

void TestGeneralPage::directionTour() {
  QFETCH(QList<int>, clicks);
  QFETCH(QList<int>, afterEachPass);
  DemoForm f;
  TKinetext* k = Stepped(f);
  for (int index : clicks) ClickItem(f->General.ScrollDirection, index);
  QList<int> seen;
  for (int pass = 0; pass < afterEachPass.size(); ++pass) {
    // The direction changes as a pass ends, so it is read at step 0. The extra Tick afterwards
    // begins the next pass in the new direction.
    FinishPass(k);
    QCOMPARE(k->CurrentStep(), 0);  // Reverse at the last step left it at 0 as well
    seen << int(k->ScrollDirection());
    Tick(k);
  }
  QCOMPARE(seen, afterEachPass);
}

// A style can be chosen by radio button or by clicking a sample display, and both ways must end in
// the same state. Raised has no row because it is selected from the start.
void TestGeneralPage::textStyle_data() {
  QTest::addColumn<QString>("clicked");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("style");
  QTest::newRow("Lowered radio button") << "Lowered"
                                        << "Lowered" << int(tsLowered);
  QTest::newRow("Normal radio button") << "Normal"
                                       << "Normal" << int(tsNormal);
  QTest::newRow("Shaddow radio button") << "Shaddow"
                                        << "Shaddow" << int(tsShaddow);
  QTest::newRow("tsLowered sample") << "Kinetext1"
                                    << "Lowered" << int(tsLowered);
  QTest::newRow("tsNormal sample") << "Kinetext2"
                                   << "Normal" << int(tsNormal);
  QTest::newRow("tsShaddow sample") << "Kinetext4"
                                    << "Shaddow" << int(tsShaddow);
}

void TestGeneralPage::textStyle() {
  QFETCH(QString, clicked);
  QFETCH(QString, selected);
  QFETCH(int, style);
  DemoForm f;
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  // The rows carry component names, so the target is looked up by name and may be of either class.
  auto* target = dynamic_cast<QWidget*>(f->FindComponent(clicked));
  QVERIFY(target);
  // A sample is clicked directly, whereas a radio button needs the Qt button it hosts.
  if (auto* sample = dynamic_cast<TKinetext*>(target))
    QTest::mouseClick(sample, Qt::LeftButton);
  else
    ClickControl(target);
  QCOMPARE(int(f->General.KinetextGeneral->TextStyle()), style);
  // Just one button may be checked, so a click on a sample has to move the radio selection along
  // with the style.
  for (TRadioButton* button :
       {f->General.Lowered, f->General.Normal, f->General.Raised, f->General.Shaddow})
    QCOMPARE(button->Checked(), button->Name() == selected);
}

void TestGeneralPage::sampleOfTheSelectedStyleDoesNothing() {
  DemoForm f;
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  // The first click selects tsShaddow and its radio button; only then is the sample's style the
  // selected one.
  QTest::mouseClick(f->General.Kinetext4, Qt::LeftButton);
  QCOMPARE(f->General.KinetextGeneral->TextStyle(), tsShaddow);
  // A second click must run no handler: a style put in behind the form's
  // back stays.
  f->General.KinetextGeneral->SetTextStyle(tsNormal);
  // Had the handler run again, it would have put tsShaddow back over the tsNormal set just before.
  QTest::mouseClick(f->General.Kinetext4, Qt::LeftButton);
  QCOMPARE(f->General.KinetextGeneral->TextStyle(), tsNormal);
  QVERIFY(f->General.Shaddow->Checked());
}

void TestGeneralPage::textAlignment_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<int>("alignment");
  QTest::newRow("taLeftJustify") << QList<int>{1} << int(taLeftJustify);
  QTest::newRow("taRightJustify") << QList<int>{2} << int(taRightJustify);
  // Centre is left first and then chosen again, so that the click on item 0 is a real change.
  QTest::newRow("taCenter again") << QList<int>{2, 0} << int(taCenter);
}

void TestGeneralPage::textAlignment() {
  QFETCH(QList<int>, clicks);
  QFETCH(int, alignment);
  DemoForm f;
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  for (int index : clicks) ClickItem(f->General.TextAlignment, index);
  QCOMPARE(int(f->General.KinetextGeneral->TextAlignment()), alignment);
}

void TestGeneralPage::glyphLayout_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<int>("layout");
  QTest::newRow("glGlyphLeft") << QList<int>{0} << int(glGlyphLeft);
  QTest::newRow("glGlyphRight") << QList<int>{1} << int(glGlyphRight);
  QTest::newRow("glGlyphBottom") << QList<int>{3} << int(glGlyphBottom);
  // Item 2 is reached by way of item 3, so that it too is a change and not the layout already in
  // place.
  QTest::newRow("glGlyphTop again") << QList<int>{3, 2} << int(glGlyphTop);
}

void TestGeneralPage::glyphLayout() {
  QFETCH(QList<int>, clicks);
  QFETCH(int, layout);
  DemoForm f;
  TKinetext* k = f->General.KinetextGeneral;
  ClickTab(f->General.PageControl1, f->General.TabSheet4);
  for (int index : clicks) ClickItem(f->General.GlyphLayout, index);
  QCOMPARE(int(k->GlyphLayout()), layout);
  // The block is measured again: side by side or stacked, Spacing 5 apart.
  const bool sideBySide = layout == glGlyphLeft || layout == glGlyphRight;
  // 100 and 60 are the glyph's width and height. Side by side, the widths add up with the spacing:
  // 100 + 5 + the text's width. Stacked, the heights do: 60 + 5 + four lines.
  if (sideBySide)
    QCOMPARE(k->ContentWidth(), 100 + 5 + k->TextWidth());
  else
    QCOMPARE(k->ContentHeight(), 60 + 5 + 4 * k->LineHeight());
}

// The bar starts at 1 and runs from 1 to 6. Three to the right and one back is 1 + 3 - 1 = 3; the
// last row comes back from 6 to show that the lower end is reached as well.
void TestGeneralPage::depth_data() {
  QTest::addColumn<QList<int>>("keys");
  QTest::addColumn<int>("depth");
  QTest::newRow("one to the right") << QList<int>{Qt::Key_Right} << 2;
  QTest::newRow("far right") << QList<int>{Qt::Key_End} << 6;
  QTest::newRow("three right, one left")
      << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << 3;
  QTest::newRow("far right, then far left") << QList<int>{Qt::Key_End, Qt::Key_Home} << 1;
}

void TestGeneralPage::depth() {
  QFETCH(QList<int>, keys);
  QFETCH(int, depth);
  DemoForm f;
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  for (int key : keys) PressKey(f->General.Depth, static_cast<Qt::Key>(key));
  QCOMPARE(f->General.KinetextGeneral->Depth(), depth);
  // The label is set by the same move of the thumb and must not lag behind the display.
  QCOMPARE(f->General.DepthLbl->Caption(), QString::number(depth));
}

// Navy has no row, being the start-up colour. "Multi" also begins in clSilver, so the colour alone
// does not tell which button is selected.
void TestGeneralPage::colorButtons_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("color");
  QTest::newRow("clBlue") << "ColorBlue"
                          << "clBlue";
  QTest::newRow("clRed") << "ColorRed"
                         << "clRed";
  QTest::newRow("clSilver") << "ColorSilver"
                            << "clSilver";
  QTest::newRow("Multi starts in silver") << "MultiColor"
                                          << "clSilver";
}

void TestGeneralPage::colorButtons() {
  QFETCH(QString, button);
  QFETCH(QString, color);
  DemoForm f;
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  auto* radio = dynamic_cast<TRadioButton*>(f->FindComponent(button));
  QVERIFY(radio);
  ClickControl(radio);
  QCOMPARE(Ident(f->General.KinetextGeneral->Font()->Color()), color);
  // Compares buttons and not colours: with "Multi" chosen the font is silver, yet ColorSilver must
  // stay unchecked.
  for (TRadioButton* b : {f->General.ColorBlue, f->General.ColorNavy, f->General.ColorRed,
                          f->General.ColorSilver, f->General.MultiColor})
    QCOMPARE(b->Checked(), b == radio);
}

void TestGeneralPage::fontDialogCancelled() {
  DemoForm f;
  TKinetext* k = Stepped(f);
  TFont* font = k->Font();
  // Name, height and style are copied as values, while font goes on pointing to the display's live
  // font for the checks after the dialog.
  const QString name = font->Name();
  const int height = font->Height();
  const TFontStyles style = font->Style();
  int runs = 0;
  // Stands in for the user at the dialog: it changes face, size and colour and then returns false
  // for Cancel, so any of these changes reaching the display would show.
  TFontDialog::SetExecuteHook([&](TFont& choice) {
    ++runs;
    choice.SetName(QStringLiteral("Times New Roman"));
    choice.SetSize(30);
    choice.SetColor(clGreen);
    return false;
  });
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  ClickControl(f->General.MultiColor);  // silver for now, and cycling
  ClickControl(f->General.FontBtn);
  // Proves that the dialog was opened; otherwise an unchanged font would show nothing.
  QCOMPARE(runs, 1);
  QCOMPARE(font->Name(), name);
  QCOMPARE(font->Height(), height);
  QCOMPARE(font->Style(), style);
  QCOMPARE(Ident(font->Color()), QStringLiteral("clSilver"));
  QVERIFY(f->General.MultiColor->Checked());
  QVERIFY(!f->General.ColorSilver->Checked());
  // Step 60 is where the colour cycle makes its first change. From step 51 this is nine ticks.
  Tick(k, 60 - k->CurrentStep());
  QCOMPARE(Ident(font->Color()), QStringLiteral("clRed"));  // the cycle goes on
}

// Picking a colour ends "Multi" and selects the button of that colour, if there is one. Navy and
// silver come after "Multi" so that navy is a change and silver must move the selection from
// MultiColor to ColorSilver. The palette-relative row has an extra flag in its value but still
// counts as clRed.
void TestGeneralPage::fontDialogColor_data() {
  QTest::addColumn<bool>("multiFirst");
  QTest::addColumn<int>("chosen");
  QTest::addColumn<QString>("selected");  // empty: no colour button selected
  QTest::newRow("clGreen has no button") << false << int(clGreen) << "";
  QTest::newRow("clGreen while Multi cycles") << true << int(clGreen) << "";
  QTest::newRow("clSilver selects ColorSilver, not Multi")
      << true << int(clSilver) << "ColorSilver";
  QTest::newRow("clRed") << false << int(clRed) << "ColorRed";
  QTest::newRow("clBlue") << false << int(clBlue) << "ColorBlue";
  QTest::newRow("clNavy again") << true << int(clNavy) << "ColorNavy";
  QTest::newRow("palette-relative clRed")
      << false << int(clRed | PaletteRelativeFlag) << "ColorRed";
}

void TestGeneralPage::fontDialogColor() {
  QFETCH(bool, multiFirst);
  QFETCH(int, chosen);
  QFETCH(QString, selected);
  DemoForm f;
  TKinetext* k = Stepped(f);
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  if (multiFirst) ClickControl(f->General.MultiColor);
  // Read after the optional click on "Multi", so it is silver in those rows and navy in the
  // others. The hook returns false if it is handed anything else, and the check of the face then
  // fails.
  const TColor before = k->Font()->Color();
  TFontDialog::SetExecuteHook([&](TFont& choice) {
    // The dialog opens on the display's font.
    if (choice.Name() != QLatin1String("Arial") || !SameColor(choice.Color(), before)) return false;
    choice.SetName(QStringLiteral("Times New Roman"));
    choice.SetColor(chosen);
    return true;
  });
  ClickControl(f->General.FontBtn);
  QCOMPARE(k->Font()->Name(), QStringLiteral("Times New Roman"));
  QVERIFY2(SameColor(k->Font()->Color(), chosen), qPrintable(Ident(k->Font()->Color())));
  for (TRadioButton* b : {f->General.ColorBlue, f->General.ColorNavy, f->General.ColorRed,
                          f->General.ColorSilver, f->General.MultiColor})
    QCOMPARE(b->Checked(), b->Name() == selected);
  // The colour cycle is over, if it ran: a whole pass keeps the colour.
  Tick(k, k->Steps());
  // A full pass goes by steps 60, 75 and 90, where a running cycle would have changed the colour.
  QVERIFY2(SameColor(k->Font()->Color(), chosen), qPrintable(Ident(k->Font()->Color())));
}

void TestGeneralPage::multiColorCycle() {
  DemoForm f;
  TKinetext* k = Stepped(f);
  // The tick counts below rest on this start: 51 + 8 = 59, the last step before the first change
  // at 60.
  QCOMPARE(k->CurrentStep(), 51);
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  ClickControl(f->General.MultiColor);
  QCOMPARE(Ident(k->Font()->Color()), QStringLiteral("clSilver"));

  // Each change of colour, with the step it came at.
  QStringList changes;
  // Runs the ticks one at a time and notes a colour only when it differs from the one before. The
  // starting colour is read afresh on each call, so a colour set by a click between two calls is
  // not logged.
  auto runAndLog = [&](int ticks) {
    TColor last = k->Font()->Color();
    for (int i = 0; i < ticks; ++i) {
      Tick(k);
      if (k->Font()->Color() != last) {
        last = k->Font()->Color();
        changes << QStringLiteral("%1 %2").arg(k->CurrentStep()).arg(Ident(last));
      }
    }
  };
  runAndLog(8);  // to step 59: still silver
  QVERIFY(changes.isEmpty());
  runAndLog(49 + 30);  // to the end of the pass and 30 steps into the next
  // The steps start over with a new pass, but the colours do not: lime at step 90 is followed by
  // green at step 15 of the next pass.
  QCOMPARE(changes,
           QStringList({"60 clRed", "75 clYellow", "90 clLime", "15 clGreen", "30 clAqua"}));

  // Back to a colour button and to "Multi" again: the cycle goes on where it
  // left off, after a silver start.
  ClickControl(f->General.ColorBlue);
  QCOMPARE(Ident(k->Font()->Color()), QStringLiteral("clBlue"));
  // Takes the display from step 30 to 45 in blue. These ticks use up no colour of the cycle: aqua
  // was the last one, and navy comes next once "Multi" is back.
  runAndLog(15);
  ClickControl(f->General.MultiColor);
  QCOMPARE(Ident(k->Font()->Color()), QStringLiteral("clSilver"));
  // Drops the first run's entries, so the list compared below holds only what came after "Multi"
  // was chosen again.
  changes.clear();
  runAndLog(45);
  QCOMPARE(changes, QStringList({"60 clNavy", "75 clBlue", "90 clSilver"}));
}

void TestGeneralPage::varyingSpacingWalk() {
  DemoForm f;
  TKinetext* k = Stepped(f);
  ClickTab(f->General.PageControl1, f->General.TabSheet4);
  // Taken before the button is pressed, while Spacing is still 5, as the measure for the check at
  // spacing 0.
  const int heightAt5 = k->ContentHeight();
  ClickControl(f->General.VaryingSpacing);
  QVERIFY(f->General.VaryingSpacing->Down());
  QCOMPARE(Ident(f->General.VaryingSpacing->Font()->Color()), QStringLiteral("clLime"));

  // The walk goes from 5 down to -150 in steps of five, up to 30 and down again. That makes 31
  // values from 0 to -150, 36 from -145 to 30 and two more after the upper turn, 69 labels in all.
  QStringList expected;
  for (int v = 0; v >= -150; v -= 5) expected << QString::number(v);
  for (int v = -145; v <= 30; v += 5) expected << QString::number(v);
  expected << QStringLiteral("25") << QStringLiteral("20");

  // The label after every third step, and no change in between.
  QStringList labels;
  QString last = f->General.SpacingLbl->Caption();
  while (labels.size() < expected.size()) {
    Tick(k);
    // The tick that ends a pass took the last step and left 0 behind.
    const int step = k->CurrentStep() == 0 ? k->Steps() : k->CurrentStep();
    const QString now = f->General.SpacingLbl->Caption();
    // Only steps divisible by three may move the spacing; at the others the label must still read
    // as it did after the last change.
    if (step % 3 != 0) {
      QVERIFY2(now == last, qPrintable(QStringLiteral("changed at step %1").arg(step)));
      continue;
    }
    // Display, track bar and label must agree after a change, since the walk moves all three.
    QCOMPARE(k->Spacing(), now.toInt());
    QCOMPARE(f->General.Spacing->Position(), now.toInt());
    // With the glyph above the text, the spacing is part of the block's height, so 0 makes it five
    // less than at the start. The walk passes 0 on the way down and again on the way up.
    if (now == QLatin1String("0")) QCOMPARE(k->ContentHeight(), heightAt5 - 5);
    labels << now;
    last = now;
  }
  QCOMPARE(labels, expected);

  ClickControl(f->General.VaryingSpacing);  // off again
  QVERIFY(!f->General.VaryingSpacing->Down());
  QCOMPARE(Ident(f->General.VaryingSpacing->Font()->Color()), QStringLiteral("clRed"));
  // Nine ticks would give a walk still running room for three changes.
  Tick(k, 9);
  QCOMPARE(f->General.SpacingLbl->Caption(), last);
  QCOMPARE(k->Spacing(), last.toInt());
}

void TestGeneralPage::showText() {
  DemoForm f;
  TKinetext* k = Stepped(f);
  LineLog lines(k);
  int glyphs = 0;
  // The form's own glyph handler is kept and called from the counting one, so the display draws as
  // it does in the program.
  TDrawGlyphEvent drawGlyph = k->OnDrawGlyph();
  k->SetOnDrawGlyph([&](TObject* s, TBitmap* g, double p) {
    ++glyphs;
    drawGlyph(s, g, p);
  });
  ClickTab(f->General.PageControl1, f->General.TabSheet3);
  ClickControl(f->General.ShowText);
  QVERIFY(!f->General.ShowText->Checked());
  QCOMPARE(k->Items()->Count(), 0);
  // The clicks may have drawn frames of their own, so both counts start again right before the
  // ticks.
  lines.entries.clear();
  glyphs = 0;
  Tick(k, 3);
  QCOMPARE(lines.entries.size(), size_t(0));
  QCOMPARE(glyphs, 3);  // only the eye is shown

  // Put in while the text is hidden. Ticking the box must bring back the form's four lines and not
  // build on what Items holds at that moment.
  k->Items()->Add(QStringLiteral("an edit that ticking must not keep"));
  ClickControl(f->General.ShowText);
  QCOMPARE(k->Items()->ToStringList(),
           QStringList({"TKinetext component", "by", "Tobin Marsh", "(tobin.marsh@example.com)"}));
  lines.entries.clear();
  Tick(k);
  // One tick draws one frame, which is one call for each of the four lines.
  QCOMPARE(lines.entries.size(), size_t(4));
}

void TestGeneralPage::showImage() {
  DemoForm f;
  TKinetext* k = Stepped(f);
  // A deep copy, so the pixel set next and the later clearing of the glyph cannot reach the image
  // compared against.
  const QImage eye = k->Glyph()->Image().copy();
  k->Glyph()->SetPixel(50, 30, clFuchsia);  // an edit that ticking must not keep
  ClickTab(f->General.PageControl1, f->General.TabSheet4);
  ClickControl(f->General.ShowImage);
  QVERIFY(!f->General.ShowImage->Checked());
  QVERIFY(k->Glyph()->Empty());
  Tick(k);
  // Neither the glyph's 60 nor the spacing of 5 may remain in the height once the image is gone.
  QCOMPARE(k->ContentHeight(), 4 * k->LineHeight());  // the frame holds the text alone
  ClickControl(f->General.ShowImage);
  QCOMPARE(k->Glyph()->Image(), eye);
  // A second round off and on shows that restoring the image does not use up or alter the stored
  // one.
  ClickControl(f->General.ShowImage);
  ClickControl(f->General.ShowImage);  // any number of times
  QCOMPARE(k->Glyph()->Image(), eye);
}

// The corners of the eye are clGray in the image. Drawn transparent they let the display's
// clBtnFace through; drawn opaque they stay grey.
void TestGeneralPage::glyphTransparent_data() {
  QTest::addColumn<bool>("untick");
  QTest::addColumn<QString>("corner");  // the eye's grey corner as drawn
  QTest::newRow("transparent") << false << "clBtnFace";
  QTest::newRow("opaque") << true << "clGray";
}

void TestGeneralPage::glyphTransparent() {
  QFETCH(bool, untick);
  QFETCH(QString, corner);
  DemoForm f;
  TKinetext* k = Stepped(f);
  // A moving block would be somewhere else at each step; at rest its place follows from HomeLeft
  // and HomeTop.
  ClickItem(f->General.ScrollDirection, 4);  // sdStatic: the block rests centred
  ClickTab(f->General.PageControl1, f->General.TabSheet4);
  if (untick) ClickControl(f->General.GlyphTransparent);
  QCOMPARE(k->GlyphTransparent(), !untick);
  Tick(k);
  // The glyph is centred in the block's width: if the text makes the block 180 wide, it starts
  // (180 - 100) / 2 = 40 to the right of HomeLeft. It is on top of the text, so its upper edge is
  // HomeTop.
  const int gx = k->HomeLeft() + (k->ContentWidth() - 100) / 2;
  const int gy = k->HomeTop();
  TColor expected = 0;
  QVERIFY(IdentToColor(corner, &expected));
  const QImage& frame = k->Buffer()->Image();
  // Top left, bottom right and bottom left of the 100 by 60 glyph, hence the offsets 99 and 59.
  // Alpha is forced to full on the pixel read, so only red, green and blue decide.
  for (QPoint p : {QPoint(gx, gy), QPoint(gx + 99, gy + 59), QPoint(gx, gy + 59)})
    QCOMPARE(frame.pixel(p) | 0xFF000000u, ToQRgb(expected));
  // The iris is drawn either way.
  QCOMPARE(frame.pixel(gx + 52, gy + 38) | 0xFF000000u, ToQRgb(clNavy));
}

// The rows vary face and size because the lines' fonts are derived from the display's font, not
// fixed: the second line must come out at 19 for size 20 and at 5 for size 6.
void TestGeneralPage::perLineFonts_data() {
  QTest::addColumn<QString>("face");  // empty: keep the stored font
  QTest::addColumn<int>("size");
  QTest::newRow("stored font") << "" << 0;
  QTest::newRow("Times New Roman 20") << "Times New Roman" << 20;
  QTest::newRow("Courier New 9") << "Courier New" << 9;
  QTest::newRow("Arial 6") << "Arial" << 6;
}

void TestGeneralPage::perLineFonts() {
  QFETCH(QString, face);
  QFETCH(int, size);
  DemoForm f;
  TKinetext* k = Stepped(f);
  if (!face.isEmpty()) {
    TFontDialog::SetExecuteHook([&](TFont& choice) {
      choice.SetName(face);
      choice.SetSize(size);
      // A colour unlike the navy of the start, so the check below also shows that the lines follow
      // the chosen colour.
      choice.SetColor(clMaroon);
      return true;
    });
    ClickTab(f->General.PageControl1, f->General.TabSheet3);
    ClickControl(f->General.FontBtn);
  }
  // Read after the dialog, so what is expected of the lines comes from the font now in force.
  const QString name = k->Font()->Name();
  const int points = k->Font()->Size();
  LineLog lines(k);
  // Two frames, so that a change left behind by the first would show: if the smaller size stuck,
  // the second line would be two points down in the second frame.
  Tick(k, 2);
  // Two ticks of four lines each make eight entries.
  QCOMPARE(lines.entries.size(), size_t(8));
  for (const LineLog::Entry& e : lines.entries) {
    const QString row = QStringLiteral("line %1").arg(e.index);
    // Index 3, the last line, is drawn in Courier New whatever face is chosen.
    QVERIFY2(e.name == (e.index == 3 ? QStringLiteral("Courier New") : name), qPrintable(row));
    // Index 1, the second line, is one point smaller than the others.
    QVERIFY2(e.size == (e.index == 1 ? points - 1 : points), qPrintable(row));
    QVERIFY2(SameColor(e.color, k->Font()->Color()), qPrintable(row));
  }
  QCOMPARE(k->Font()->Name(), name);  // the display's own font is untouched
  QCOMPARE(k->Font()->Size(), points);
}

// Supplies the QApplication that must exist before a form can create its widgets, then runs the
// slots.
QTEST_MAIN(TestGeneralPage)
#include "tst_generalpage.moc"
