// The "Flags" page: a slide show of state flags on their time-zone colours,
// and the country banner that glides in, pauses and glides out.

#include "flagspage.h"

#include "flagtables.h"
#include "pageglyphs.h"
#include "tbitbtn.h"
#include "tgroupbox.h"
#include "tkinetext.h"
#include "tlabel.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "tradiogroup.h"
#include "tshape.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

namespace {

// The entry of the shown table for a step, or nullptr outside it (step 0
// comes up when a stopped show at its last state is started).
const TFlagInfo* FlagAt(bool aussie, int step) {
  const int count = aussie ? AussieFlagCount : USFlagCount;
  if (step < 1 || step > count) return nullptr;
  return aussie ? &AussieFlags[step] : &USFlags[step];
}

}  // namespace

KT_DEFINE_BINDING(TFlagsPage, KT_FLAGS_PAGE_COMPONENTS, KT_FLAGS_PAGE_HANDLERS)

void TFlagsPage::FormCreate() {
  FlagsPageControl->SetActivePage(AussieStates);
  FlagsKinetext->SetCurrentStep(0);
  LoadGlyph(FlagsKinetext, QStringLiteral("ASACT"));
  CountryKinetext->SetCurrentStep(0);
  CountryKinetext->SetEnabled(false);
}

void TFlagsPage::FlagsBitBtnClick(TObject*) {
  if (FlagsKinetext->Enabled()) {
    FlagsBitBtn->SetCaption(QStringLiteral("Start"));
    FlagsBitBtn->Font()->SetColor(clLime);
  } else {
    FlagsBitBtn->SetCaption(QStringLiteral("Stop"));
    FlagsBitBtn->Font()->SetColor(clRed);
  }
  FlagsKinetext->SetEnabled(!FlagsKinetext->Enabled());
}

void TFlagsPage::FlagsPageControlChange(TObject*) {
  if (FlagsPageControl->ActivePage() == AussieStates) {
    FlagsKinetext->SetSteps(AussieFlagCount);
    CountryKinetext->Items()->SetStrings(0, QStringLiteral("Australia"));
    LoadGlyph(CountryKinetext, QStringLiteral("ASACT"));
  } else {
    FlagsKinetext->SetSteps(USFlagCount);
    CountryKinetext->Items()->SetStrings(0, QStringLiteral("United States of America"));
    LoadGlyph(CountryKinetext, QStringLiteral("USA"));
  }
  FlagsKinetext->SetCurrentStep(0);
  // Toggled twice: one of the two starts the display, whose first step
  // shows state 1; the running state ends as it was, its period afresh.
  FlagsKinetext->SetEnabled(!FlagsKinetext->Enabled());
  FlagsKinetext->SetEnabled(!FlagsKinetext->Enabled());
  NumberOfFlags->SetCaption(QString::number(FlagsKinetext->Steps()));
  FlagsTrackBar->SetMax(FlagsKinetext->Steps());
  FlagsTrackBar->SetPosition(FlagsKinetext->CurrentStep());
  CountryKinetext->SetCurrentStep(0);
  CountryKinetext->SetEnabled(true);
}

void TFlagsPage::FlagsKinetextStep(TObject*) {
  const TFlagInfo* flag =
      FlagAt(FlagsPageControl->ActivePage() == AussieStates, FlagsKinetext->CurrentStep());
  if (!flag) return;
  LoadGlyph(FlagsKinetext, QString::fromLatin1(flag->BitmapName));
  FlagsKinetext->Items()->SetStrings(0, QString::fromLatin1(flag->StateName));
  FlagsKinetext->SetColor(flag->ZoneColor);
  FlagsTrackBar->SetPosition(FlagsKinetext->CurrentStep());
}

void TFlagsPage::FlagLayoutClick(TObject*) {
  if (const auto layout = GlyphLayoutAt(FlagLayout->ItemIndex()))
    FlagsKinetext->SetGlyphLayout(*layout);
}

void TFlagsPage::FlagsTrackBarChange(TObject* Sender) {
  FlagsKinetext->SetCurrentStep(FlagsTrackBar->Position());
  FlagsKinetextStep(Sender);
}

void TFlagsPage::CountryKinetextStep(TObject*) {
  if (CountryKinetext->CurrentStep() == 1)
    CountryKinetext->SetScrollDirection(sdRightToLeft);
  else if (CountryKinetext->CurrentStep() == CountryKinetext->Steps() / 2)
    CountryKinetext->Reverse();  // back out the way it came, after the pause
}
