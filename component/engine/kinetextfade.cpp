#include "kinetextfade.h"

#include <algorithm>

namespace KinetextGeometry {

namespace {

bool Across(TScrollDirection Direction) {
  return Direction == sdRightToLeft || Direction == sdLeftToRight;
}

}  // namespace

std::vector<FadeBand> EdgeStrips(TScrollDirection Direction, int FadeWidth, int Width, int Height) {
  if (FadeWidth <= 0 || Width <= 0 || Height <= 0 || Direction == sdStatic) return {};
  const bool across = Across(Direction);
  const int length = across ? Width : Height;
  const int fade = std::min(FadeWidth, length);
  auto band = [&](int from, int to, Qt::Edge edge) {
    return FadeBand{across ? Rect(from, 0, to, Height) : Rect(0, from, Width, to), edge};
  };
  return {band(0, fade, across ? Qt::LeftEdge : Qt::TopEdge),
          band(length - fade, length, across ? Qt::RightEdge : Qt::BottomEdge)};
}

std::vector<FadeBand> FadeBands(TScrollDirection Direction, int FadeWidth, PointF Origin,
                                int ContentWidth, int ContentHeight, int Width, int Height) {
  std::vector<FadeBand> strips = EdgeStrips(Direction, FadeWidth, Width, Height);
  if (strips.empty()) return strips;
  const bool across = Across(Direction);
  // Along the axis of motion: where the block starts and ends, and the
  // display's length.
  const double start = across ? Origin.X : Origin.Y;
  const double end = start + std::max(across ? ContentWidth : ContentHeight, 0);
  const int length = across ? Width : Height;
  // A block wholly outside shows nothing to fade; only an edge that cuts
  // the block fades it.
  const bool outside = end <= 0 || start >= length;
  std::vector<FadeBand> bands;
  if (!outside && start < 0) bands.push_back(strips.front());
  if (!outside && end > length) bands.push_back(strips.back());
  return bands;
}

}  // namespace KinetextGeometry
