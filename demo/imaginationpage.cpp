// The "Imagination" page: a five-scene script played by one display, driven
// by its events.

#include "imaginationpage.h"

#include "pageglyphs.h"
#include "sound.h"
#include "tbitmap.h"
#include "tkinetext.h"
#include "ttimer.h"

namespace {

void ShowNoGlyph(TKinetext* Display) {
  Display->Glyph()->SetHandle(nullptr);
}

/// Plays the "DOH" clip and returns when it is over. The display's timer is
/// off meanwhile, so that no tick can take a step while the clip plays, even
/// with a player that lets messages through.
void PlayClipHoldingStill(TKinetext* Display) {
  TTimer* timer = Display->Timer();
  const bool running = timer->Enabled();
  timer->SetEnabled(false);
  sndPlaySound(QStringLiteral("DOH"), SND_SYNC | SND_RESOURCE);
  // Starting again restarts the period: the next step comes one interval after
  // the clip. A display stopped during the clip stays stopped.
  timer->SetEnabled(running && Display->Enabled());
}

}  // namespace

KT_DEFINE_BINDING(TImaginationPage, KT_IMAGINATION_PAGE_COMPONENTS, KT_IMAGINATION_PAGE_HANDLERS)

void TImaginationPage::FormCreate() {
  ImaginationKinetext->SetEnabled(false);
}

void TImaginationPage::Restart() {
  // The script advances the scene before each pass: the next pass plays
  // scene 0.
  ImaginationScene = 4;
  ImaginationKinetext->SetEnabled(true);
  ImaginationKinetext->SetCurrentStep(0);
}

void TImaginationPage::ImaginationKinetextBeforeFirstStep(TObject*) {
  ImaginationScene = (ImaginationScene + 1) % 5;
  TKinetext* k = ImaginationKinetext;
  switch (ImaginationScene) {
    case 0:  // "With a bit of..." glides in and pauses
      k->SetTextStyle(tsRaised);
      k->SetVisible(true);
      k->SetSteps(50);
      ShowNoGlyph(k);
      k->Items()->SetStrings(0, QStringLiteral("With a bit of..."));
      k->SetScrollDirection(sdRightToLeft);
      k->SetPauseTime(20);
      k->Font()->SetColor(clBlue);
      k->Font()->SetSize(18);
      break;
    case 1:  // "...imagination..." with the bulb, then a fade
      k->SetSteps(100);
      k->Items()->SetStrings(0, QStringLiteral("...imagination..."));
      k->SetScrollDirection(sdLeftToRight);
      k->SetPauseTime(0);
      break;
    case 2:  // the misspelt phrase grows and corrects itself
      k->SetSteps(130);
      ShowNoGlyph(k);
      k->Items()->SetStrings(0, QStringLiteral("...who nos what..."));
      k->Font()->SetSize(1);
      break;
    case 3:  // the last phrase leaves the stage
      k->SetSteps(100);
      k->Items()->SetStrings(0, QStringLiteral("...can be achieved?"));
      k->SetTextStyle(tsNormal);
      k->Font()->SetColor(clRed);
      k->Font()->SetSize(21);
      break;
    case 4:  // a pause with nothing shown
      k->SetSteps(50);
      k->SetVisible(false);
      break;
    default:
      break;
  }
}

void TImaginationPage::ImaginationKinetextStep(TObject*) {
  TKinetext* k = ImaginationKinetext;
  switch (ImaginationScene) {
    case 1: {
      if (k->CurrentStep() == 50) {
        k->SetScrollDirection(sdStatic);  // stop in the middle
        k->SetSteps(150);
      }
      const int s = k->CurrentStep();
      if (s == 1)
        LoadGlyph(k, QStringLiteral("BulbOff"));
      else if (s == 100)
        ShowNoGlyph(k);
      else if (s >= 60 && s <= 99) {
        if (s % 20 == 0)
          LoadGlyph(k, QStringLiteral("BulbOff"));
        else if (s % 10 == 0)
          LoadGlyph(k, QStringLiteral("BulbOn"));
      }
      break;
    }
    case 2: {
      k->Font()->SetColor(clSilver);
      k->SetTextStyle(tsRaised);
      const int s = k->CurrentStep();
      if (s == 65) PlayClipHoldingStill(k);
      if (s < 50) {
        k->Font()->SetSize(s / 3 + 2);
      } else {
        QString line = QStringLiteral("...who knows what...");
        if (s < 70)
          line = QStringLiteral("...who nos what...");
        else if (s < 80)
          line = QStringLiteral("...who noes what...");
        else if (s < 90)
          line = QStringLiteral("...who nos what...");
        else if (s < 100)
          line = QStringLiteral("...who nows what...");
        k->Items()->SetStrings(0, line);
      }
      break;
    }
    case 3:
      if (k->Steps() / 2 == k->CurrentStep()) k->SetScrollDirection(sdLeftToRight);
      break;
    default:
      break;
  }
}

void TImaginationPage::ImaginationKinetextDrawTextLine(TObject*, QString&, TFont* LineFont,
                                                       TTextStyle, int, double) {
  if (ImaginationScene != 1) return;
  const int s = ImaginationKinetext->CurrentStep();
  if (s > 100) LineFont->SetSize((150 - s) / 3 + 2);  // fade by shrinking
  if (s > 95) {
    // Silver on silver: only the raised edges still show.
    LineFont->SetColor(clSilver);
    ImaginationKinetext->SetTextStyle(tsRaised);
  } else {
    LineFont->SetColor(clBlack);
  }
}
