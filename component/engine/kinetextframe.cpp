#include "kinetextframe.h"

#include <QPointer>

#include "kinetextcomposer.h"
#include "kinetextengine.h"

KinetextFrameKey KinetextFrame::KeyFor(QSize Size, const QRect& Part, qreal Ratio) const {
  return {FEngine.CurrentStep(),
          FEngine.Steps(),
          FEngine.PlacedDirection(),
          Size,
          Ratio,
          Part,
          FEngine.MovesByTime() ? FEngine.Progress() : -1,
          FComposer.Mirrored()};
}

bool KinetextFrame::Compose(const KinetextFrameKey& Now) {
  FKey = Now;
  FStale = false;
  // The host owns the engine and this frame: while the engine lives, so
  // does this.
  const QPointer<const KinetextEngine> alive(&FEngine);
  FComposing = true;
  try {
    const bool composed = FComposer.Compose(Now.Size, Now.Part, Now.Ratio);
    if (!composed || !alive) return false;
  } catch (...) {
    // A hook broke the frame off: it is not the step's frame.
    if (alive) {
      FComposing = false;
      FStale = true;
    }
    throw;
  }
  FComposing = false;
  return true;
}
