#pragma once

#include <QRect>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "trect.h"

/// The smallest rectangle holding both; an empty one holds nothing.
inline TRect Hull(const TRect& A, const TRect& B) {
  if (A.Left >= A.Right || A.Top >= A.Bottom) return B;
  if (B.Left >= B.Right || B.Top >= B.Bottom) return A;
  return Rect(std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
              std::max(A.Bottom, B.Bottom));
}

/// The parts of a frame drawn on so far, for telling whether an area still
/// shows the plain background.
class FrameCover {
 public:
  void Reset() {
    FDrawn.clear();
    FBounds = TRect{};
  }
  /// Areas added from now on are drawn up to this many pixels off their
  /// place, each way: drawing at a device offset. Their bounds hold that.
  void SetSpread(int Pixels) { FSpread = Pixels; }
  void Add(const TRect& R) {
    FDrawn.push_back(R);
    FBounds = Hull(FBounds, FSpread ? Spread(R, FSpread) : R);
  }
  /// Every area drawn on since the last Reset.
  const std::vector<TRect>& Drawn() const { return FDrawn; }
  /// Holds every area drawn on since the last Reset; empty if none.
  const TRect& Bounds() const { return FBounds; }
  /// True when R meets nothing drawn since the last Reset.
  bool Clear(const TRect& R) const {
    for (const TRect& d : FDrawn)
      if (R.Left < d.Right && d.Left < R.Right && R.Top < d.Bottom && d.Top < R.Bottom) return false;
    return true;
  }

 private:
  /// R grown by Pixels each way, within the int range.
  static TRect Spread(const TRect& R, int Pixels) {
    if (R.Left >= R.Right || R.Top >= R.Bottom) return R;
    const auto by = [](int v, std::int64_t d) {
      return int(std::clamp<std::int64_t>(v + d, INT_MIN, INT_MAX));
    };
    return Rect(by(R.Left, -Pixels), by(R.Top, -Pixels), by(R.Right, Pixels), by(R.Bottom, Pixels));
  }

  std::vector<TRect> FDrawn;
  TRect FBounds{};
  int FSpread = 0;
};

/// R grown by a pixel each way, within Clip: at a fractional density a
/// drawing's edges may round outward by a device pixel.
inline QRect GrownWithin(const TRect& R, const QRect& Clip) {
  if (R.Left >= R.Right || R.Top >= R.Bottom) return QRect();
  const std::int64_t left = std::max<std::int64_t>(std::int64_t(R.Left) - 1, Clip.left());
  const std::int64_t top = std::max<std::int64_t>(std::int64_t(R.Top) - 1, Clip.top());
  const std::int64_t right = std::min<std::int64_t>(std::int64_t(R.Right) + 1, Clip.right() + 1);
  const std::int64_t bottom =
      std::min<std::int64_t>(std::int64_t(R.Bottom) + 1, Clip.bottom() + 1);
  if (left >= right || top >= bottom) return QRect();
  return QRect(int(left), int(top), int(right - left), int(bottom - top));
}
