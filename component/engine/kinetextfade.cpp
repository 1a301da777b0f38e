#include "kinetextfade.h"

#include <algorithm>

namespace KinetextGeometry {

std::vector<FadeBand> FadeBands(TScrollDirection Direction, int FadeWidth, PointF Origin,
                                int ContentWidth, int ContentHeight, int Width, int Height) {
  std::vector<FadeBand> bands;
  if (FadeWidth <= 0 || Width <= 0 || Height <= 0 || Direction == sdStatic) return bands;
  const bool across = Direction == sdRightToLeft || Direction == sdLeftToRight;
  // Along the axis of motion: where the block starts and ends, and the
  // display's length.
  const double start = across ? Origin.X : Origin.Y;
  const double end = start + std::max(across ? ContentWidth : ContentHeight, 0);
  const int length = across ? Width : Height;
  const int fade = std::min(FadeWidth, length);
  // A block wholly outside shows nothing to fade.
  if (end <= 0 || start >= length) return bands;
  auto band = [&](int from, int to, Qt::Edge edge) {
    bands.push_back({across ? Rect(from, 0, to, Height) : Rect(0, from, Width, to), edge});
  };
  if (start < 0) band(0, fade, across ? Qt::LeftEdge : Qt::TopEdge);
  if (end > length) band(length - fade, length, across ? Qt::RightEdge : Qt::BottomEdge);
  return bands;
}

}  // namespace KinetextGeometry
