// The "General  Demo" page: a control for nearly every property of the
// general display, and the display's own events put to use.

#include "generalpage.h"

#include "pageglyphs.h"
#include "tbitmap.h"
#include "tcheckbox.h"
#include "tcolor.h"
#include "tfontdialog.h"
#include "tgroupbox.h"
#include "tkinetext.h"
#include "tlabel.h"
#include "tpagecontrol.h"
#include "tradiobutton.h"
#include "tradiogroup.h"
#include "tspeedbutton.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

// Connects one page's controls to the display KinetextGeneral: control handlers push settings into
// it, and its step, last-step and line-drawing events animate it in turn. FormCreate has to run
// first, since it sets the starting state and fills FGeneralGlyph, which ShowImageClick hands back
// to the display. Handlers that serve a group of controls tell them apart by Tag through TagOf.
// ColorIndex and SpacingDelta carry the colour cycle and the spacing walk from one step to the
// next.
const TColor CycleColors[10] = {clBlack, clRed,  clYellow, clLime,   clGreen,
                                clAqua,  clNavy, clBlue,   clSilver, clFuchsia};

namespace {

// Compared exactly with the button's caption, so with any other text on the button a press stops
// the display.
const QString kStart = QStringLiteral("Start");
const QString kStop = QStringLiteral("Stop");

// Yields -1 for a null sender or one that is no component; the callers' range checks then ignore
// the event.
int TagOf(TObject* Sender) {
  auto* component = dynamic_cast<TComponent*>(Sender);
  return component ? component->Tag() : -1;
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because FGeneralGlyph's
// unique_ptr needs the complete TBitmap to delete it.
TGeneralPage::TGeneralPage() = default;
TGeneralPage::~TGeneralPage() = default;

KT_DEFINE_BINDING(TGeneralPage, KT_GENERAL_PAGE_COMPONENTS, KT_GENERAL_PAGE_HANDLERS)

void TGeneralPage::FormCreate() {
  ColorIndex = 0;
  // Mirrors the thumb within the track: with a range of 10 to 200, position 150 gives an interval
  // of 60. SpeedChange uses the same formula.
  KinetextGeneral->SetInterval(Speed->Max() + Speed->Min() - Speed->Position());
  KinetextGeneral->SetEnabled(true);
  KinetextGeneral->SetScrollDirection(sdRightToLeft);
  SpacingLbl->SetCaption(QString::number(Spacing->Position()));
  SpacingVaries = false;
  FGeneralGlyph = std::make_unique<TBitmap>();
  // Taken while the display still holds its initial glyph: ShowImageClick sets a null glyph when
  // unticked and needs this copy to bring the image back.
  FGeneralGlyph->Assign(KinetextGeneral->Glyph());
  Spacing->SetPosition(KinetextGeneral->Spacing());
  PageControl1->SetActivePage(TabSheet2);
  SpacingDelta = -5;
}

void TGeneralPage::FormDestroy() {
  FGeneralGlyph.reset();
}

void TGeneralPage::StopStartBtnClick(TObject*) {
  // The caption names what a press does, so it is also the state.
  const bool starting = StopStartBtn->Caption() == kStart;
  KinetextGeneral->SetEnabled(starting);
  if (starting) {
    StopStartBtn->SetCaption(kStop);
    StopStartBtn->Font()->SetColor(clRed);
  } else {
    StopStartBtn->SetCaption(kStart);
    StopStartBtn->Font()->SetColor(clLime);
  }
}

void TGeneralPage::ContinuousClick(TObject*) {
  KinetextGeneral->SetContinuous(Continuous->Checked());
}

void TGeneralPage::SpeedChange(TObject*) {
  // Right is faster: the interval runs the other way from the thumb.
  KinetextGeneral->SetInterval(Speed->Max() + Speed->Min() - Speed->Position());
}

void TGeneralPage::ScrollDirectionClick(TObject*) {
  // Index 0 shares bottom-to-top with index 1, but only index 0 lets the after-last-step handler
  // change the direction. With nothing selected the index is negative and the direction stays.
  static const TScrollDirection byIndex[] = {sdBottomToTop, sdBottomToTop, sdLeftToRight,
                                             sdRightToLeft, sdStatic,      sdTopToBottom};
  const int index = ScrollDirection->ItemIndex();
  if (index >= 0 && index < 6) KinetextGeneral->SetScrollDirection(byIndex[index]);
}

void TGeneralPage::DepthChange(TObject*) {
  KinetextGeneral->SetDepth(Depth->Position());
  DepthLbl->SetCaption(QString::number(Depth->Position()));
}

void TGeneralPage::ShaddowClick(TObject* Sender) {
  // Tag order must match the button table in Kinetext3Click: tag 2, for instance, is Raised there
  // and tsRaised here.
  static const TTextStyle byTag[] = {tsLowered, tsNormal, tsRaised, tsShaddow};
  const int tag = TagOf(Sender);
  if (tag >= 0 && tag < 4) KinetextGeneral->SetTextStyle(byTag[tag]);
}

void TGeneralPage::Kinetext3Click(TObject* Sender) {
  // Checking the radio button raises its own click, which sets the style.
  TRadioButton* byTag[] = {Lowered, Normal, Raised, Shaddow};
  const int tag = TagOf(Sender);
  if (tag >= 0 && tag < 4) byTag[tag]->SetChecked(true);
}

void TGeneralPage::TextAlignmentClick(TObject*) {
  static const TTextAlignment byIndex[] = {taCenter, taLeftJustify, taRightJustify};
  const int index = TextAlignment->ItemIndex();
  if (index >= 0 && index < 3) KinetextGeneral->SetTextAlignment(byIndex[index]);
}

void TGeneralPage::ColorBlueClick(TObject* Sender) {
  static const TColor byTag[] = {clBlue, clNavy, clRed, clSilver};
  const int tag = TagOf(Sender);
  if (tag >= 0 && tag < 4) KinetextGeneral->Font()->SetColor(byTag[tag]);
}

void TGeneralPage::FontBtnClick(TObject*) {
  FontDialog1->SetFont(KinetextGeneral->Font());
  if (!FontDialog1->Execute()) return;
  KinetextGeneral->SetFont(FontDialog1->Font());
  // Compared as colours are, so a palette-relative red is still red.
  const TColor color = KinetextGeneral->Font()->Color();
  TRadioButton* match = nullptr;
  if (SameColor(color, clRed))
    match = ColorRed;
  else if (SameColor(color, clNavy))
    match = ColorNavy;
  else if (SameColor(color, clSilver))
    match = ColorSilver;
  else if (SameColor(color, clBlue))
    match = ColorBlue;
  // With no match MultiColor is cleared too: left checked, it would let the step handler overwrite
  // the chosen colour at the next step divisible by 15.
  if (match) {
    match->SetChecked(true);
    return;
  }
  // A colour without a button: none is selected, and no click handler runs.
  for (TRadioButton* button : {ColorBlue, ColorNavy, ColorRed, ColorSilver, MultiColor})
    button->SetChecked(false);
}

void TGeneralPage::ShowTextClick(TObject*) {
  KinetextGeneral->Items()->Clear();
  if (!ShowText->Checked()) return;
  TStringList* lines = KinetextGeneral->Items();
  lines->Add(QStringLiteral("TKinetext component"));
  lines->Add(QStringLiteral("by"));
  lines->Add(QStringLiteral("Tobin Marsh"));
  lines->Add(QStringLiteral("(tobin.marsh@example.com)"));
}

void TGeneralPage::ShowImageClick(TObject*) {
  KinetextGeneral->SetGlyph(ShowImage->Checked() ? FGeneralGlyph.get() : nullptr);
}

void TGeneralPage::GlyphTransparentClick(TObject*) {
  KinetextGeneral->SetGlyphTransparent(GlyphTransparent->Checked());
}

void TGeneralPage::GlyphLayoutClick(TObject*) {
  if (const auto layout = GlyphLayoutAt(GlyphLayout->ItemIndex()))
    KinetextGeneral->SetGlyphLayout(*layout);
}

void TGeneralPage::SpacingChange(TObject*) {
  KinetextGeneral->SetSpacing(Spacing->Position());
  SpacingLbl->SetCaption(QString::number(Spacing->Position()));
}

void TGeneralPage::VaryingSpacingClick(TObject*) {
  SpacingVaries = !SpacingVaries;
  VaryingSpacing->SetDown(SpacingVaries);
  VaryingSpacing->Font()->SetColor(SpacingVaries ? clLime : clRed);
}

void TGeneralPage::KinetextGeneralStep(TObject* Sender) {
  const int step = KinetextGeneral->CurrentStep();
  if (MultiColor->Checked() && step % 15 == 0) {
    // Advances before use, so after FormCreate's 0 the first colour taken is index 1, clRed; index
    // 9 wraps to 0.
    ColorIndex = (ColorIndex + 1) % 10;
    KinetextGeneral->Font()->SetColor(CycleColors[ColorIndex]);
  }
  if (SpacingVaries && step % 3 == 0) {
    int position = Spacing->Position() + SpacingDelta;
    // Turns at the limit and steps back from it: with a maximum of 20, 18 + 5 = 23 gives position
    // 15 and a step of -5, so the next position is 10.
    if (position > Spacing->Max()) {
      SpacingDelta = -5;
      position = Spacing->Max() - 5;
    } else if (position < Spacing->Min()) {
      SpacingDelta = 5;
      position = Spacing->Min() + 5;
    }
    // Set from code the track bar stays quiet, so pass the value on here.
    Spacing->SetPosition(position);
    SpacingChange(Sender);
  }
}

void TGeneralPage::KinetextGeneralAfterLastStep(TObject* Sender) {
  if (ScrollDirection->ItemIndex() == 0) {
    // The tour of directions while "All" is selected.
    switch (KinetextGeneral->ScrollDirection()) {
      case sdRightToLeft:
        KinetextGeneral->Reverse();
        break;
      case sdLeftToRight:
        KinetextGeneral->SetScrollDirection(sdBottomToTop);
        break;
      case sdBottomToTop:
        KinetextGeneral->Reverse();
        break;
      case sdTopToBottom:
        KinetextGeneral->SetScrollDirection(sdRightToLeft);
        break;
      case sdStatic:
        break;
    }
  }
  // The opposite caption, so that the click below leaves the display as
  // Continuous says.
  StopStartBtn->SetCaption(KinetextGeneral->Continuous() ? kStart : kStop);
  // The click acts on that caption: with Continuous ticked, kStart enables the display and leaves
  // kStop showing; unticked, kStop disables it and leaves kStart.
  StopStartBtnClick(Sender);
}

void TGeneralPage::KinetextGeneralDrawTextLine(TObject*, QString&, TFont* LineFont, TTextStyle,
                                               int LineIndex, double) {
  if (LineIndex == 1)
    LineFont->SetSize(LineFont->Size() - 1);
  else if (LineIndex == 3)
    LineFont->SetName(QStringLiteral("Courier New"));
}
