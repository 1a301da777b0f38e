#include "kinetextseam_p.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kinetextgeometry.h"

using KinetextGeometry::DeviceLength;
using KinetextGeometry::LoopCopies;
using KinetextGeometry::LoopedPlacement;

namespace {

using i64 = std::int64_t;
constexpr i64 kMost = std::numeric_limits<i64>::max();
constexpr i64 kLeast = -kMost;

// Rounded toward minus infinity, for a positive divisor.
i64 FloorDiv(i64 Dividend, i64 Divisor) {
  const i64 q = Dividend / Divisor;
  return q * Divisor > Dividend ? q - 1 : q;
}

i64 CeilDiv(i64 Dividend, i64 Divisor) {
  return -FloorDiv(-Dividend, Divisor);
}

// In 0 to Divisor - 1.
i64 Mod(i64 Dividend, i64 Divisor) {
  return Dividend - FloorDiv(Dividend, Divisor) * Divisor;
}

bool Across(TScrollDirection Direction) {
  return Direction == sdRightToLeft || Direction == sdLeftToRight;
}

int AlongLength(const KinetextCopyContent& Content, TScrollDirection Direction) {
  return Across(Direction) ? Content.Measure.ContentWidth() : Content.Measure.ContentHeight();
}

LoopCopies Loop(const KinetextSeam::Frame& F, double Progress, const KinetextCopyContent& C) {
  return LoopedPlacement(F.Direction, Progress, F.Width, F.Height, C.Measure.ContentWidth(),
                         C.Measure.ContentHeight(), F.Gap, F.Ratio);
}

// The stretch a frame draws copies in, From to To.
struct Window {
  i64 From = 0;
  i64 To = 0;
};

// Appends the copies at Origin + k * Step, k from Low to High, that reach
// within Margin of the window; none of a block of no length.
void Emit(std::vector<KinetextCopy>& Copies, const KinetextCopyContent* Outgoing, i64 Origin,
          i64 Step, i64 Length, const Window& W, i64 Margin, i64 Low, i64 High) {
  if (Length <= 0 || Step == 0 || W.From >= W.To) return;
  // Found for copies counted toward larger places, then turned round for
  // a step the other way.
  const i64 size = Step > 0 ? Step : -Step;
  i64 first = FloorDiv(W.From - Margin - Length - Origin, size) + 1;
  i64 last = CeilDiv(W.To + Margin - Origin, size) - 1;
  if (Step < 0) {
    const i64 towardLarger = first;
    first = -last;
    last = -towardLarger;
  }
  first = std::max(first, Low);
  last = std::min(last, High);
  for (i64 k = first; k <= last; ++k) Copies.push_back({Outgoing, Origin + k * Step});
}

}  // namespace

bool KinetextSeam::Frame::SameLoop(const Frame& Other) const {
  return Direction == Other.Direction && Ratio == Other.Ratio;
}

void KinetextSeam::Reset() {
  FRegions.clear();
  FContent.reset();
  FHaveLast = false;
  FShift = 0;
}

std::vector<KinetextCopy> KinetextSeam::Place(
    const Frame& Now, const std::shared_ptr<const KinetextCopyContent>& Content) {
  const double ratio = KinetextGeometry::LoopRatio(Now.Ratio);
  const i64 margin = static_cast<i64>(std::ceil(ratio));
  const i64 shown = DeviceLength(Across(Now.Direction) ? Now.Width : Now.Height, ratio);
  // Copies still to enter lie this way along the axis: the far side for
  // motion toward the origin.
  const i64 behind = Now.Direction == sdRightToLeft || Now.Direction == sdBottomToTop ? 1 : -1;
  const LoopCopies loop = Loop(Now, Now.Progress, *Content);
  const i64 period = loop.Period;
  const i64 length = DeviceLength(AlongLength(*Content, Now.Direction), ratio);
  const bool same = FHaveLast && Now.SameLoop(FLast);
  i64 moved = 0;  // since the last frame, along the motion, less than a period
  const i64 shiftBefore = FShift;
  if (same) {
    const i64 was = Loop(Now, FLast.Progress, *Content).First;
    // A display of another size places the loop elsewhere at the same
    // progress: the copies stay where they stood.
    if (FContent && (Now.Width != FLast.Width || Now.Height != FLast.Height))
      FShift = Mod(FShift + Loop(FLast, FLast.Progress, *FContent).First - was, period);
    moved = -behind * Mod((loop.First - was) * -behind, period);
    for (Region& r : FRegions) r.X += moved;
    if (!FRegions.empty()) FFront += moved;
  } else {
    FRegions.clear();
    if (!FHaveLast || Now.Ratio != FLast.Ratio) FShift = 0;
  }

  // A new gap, like new content, comes in at the seam: the copies on
  // screen keep their places.
  if (FContent && (Content != FContent || Now.Gap != FLast.Gap)) {
    if (same && Now.Moving) {
      // The slot behind the copies of the outgoing content that has not
      // entered yet: the changed content's first copy leads from there.
      const KinetextCopyContent& out = *FContent;
      const i64 outLength = DeviceLength(AlongLength(out, Now.Direction), ratio);
      const LoopCopies outLoop = Loop(FLast, FLast.Progress, out);
      const bool fronted = !FRegions.empty();
      const i64 at = fronted ? FFront : outLoop.First + shiftBefore + moved;
      i64 k = behind > 0 ? CeilDiv(shown + margin - at, outLoop.Period)
                         : CeilDiv(at + outLength + margin, outLoop.Period);
      if (fronted) k = std::max<i64>(k, 0);
      const i64 seam = at + behind * k * outLoop.Period;
      if (!fronted || k > 0)
        FRegions.push_back({FContent, seam, outLoop.Period, outLength, fronted ? k : kMost});
      FFront = behind > 0 ? seam : seam + outLength - length;
      FShift = Mod(FFront - loop.First, period);
    } else {
      FRegions.clear();
    }
  }
  FContent = Content;
  FLast = Now;
  FHaveLast = true;

  // Once the copy of a region nearest the seam has left, those in front of
  // it have too, and so have older regions.
  for (std::size_t i = FRegions.size(); i-- > 0;) {
    const Region& r = FRegions[i];
    const i64 last = r.X - behind * r.Period;
    if (behind > 0 ? last + r.Length <= -margin : last >= shown + margin) {
      FRegions.erase(FRegions.begin(), FRegions.begin() + std::ptrdiff_t(i) + 1);
      break;
    }
  }

  // Only the part of the display that the frame holds: a frame costs what
  // it shows, however long the display.
  const Window part{DeviceLength(Now.PartFrom, ratio), DeviceLength(Now.PartTo, ratio)};
  std::vector<KinetextCopy> copies;
  for (const Region& r : FRegions)
    Emit(copies, r.Content.get(), r.X, -behind * r.Period, r.Length, part, margin, 1, r.Count);
  if (FRegions.empty())
    Emit(copies, nullptr, loop.First + FShift, period, length, part, margin, kLeast, kMost);
  else
    Emit(copies, nullptr, FFront, behind * period, length, part, margin, 0, kMost);
  return copies;
}
