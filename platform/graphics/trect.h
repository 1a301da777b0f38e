#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QRect>
#include <cstdint>

/// A rectangle by its edges; Right and Bottom lie just outside it.
struct KINETEXT_PLATFORMGRAPHICS_EXPORT TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  // Formed wide: the edges of a rectangle far off a surface may lie more
  // than the int range apart.
  constexpr int Width() const { return static_cast<int>(static_cast<std::int64_t>(Right) - Left); }
  constexpr int Height() const { return static_cast<int>(static_cast<std::int64_t>(Bottom) - Top); }
  constexpr bool operator==(const TRect&) const = default;
  QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
  static TRect FromQRect(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  }
};

inline constexpr TRect Rect(int Left, int Top, int Right, int Bottom) {
  return {Left, Top, Right, Bottom};
}
