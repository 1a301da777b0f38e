#include "kinetextgeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KinetextGeometry {

namespace {
using i64 = std::int64_t;
}  // namespace

int Wrap(i64 Value) { return static_cast<int>(static_cast<std::uint32_t>(Value)); }

int Div(i64 Dividend, i64 Divisor) {
  if (Divisor == 0) return 0;
  return Wrap(Dividend / Divisor);
}

int Nearest(double Value) {
  if (std::isnan(Value)) return 0;
  constexpr double lo = std::numeric_limits<int>::min();
  constexpr double hi = std::numeric_limits<int>::max();
  if (Value <= lo) return std::numeric_limits<int>::min();
  if (Value >= hi) return std::numeric_limits<int>::max();
  const double floor = std::floor(Value);
  const double diff = Value - floor;
  double result = floor;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
  return static_cast<int>(result);
}

int StyleExtra(TTextStyle Style, int Depth) {
  switch (Style) {
    case tsRaised:
    case tsLowered: return Wrap(2 * static_cast<i64>(Depth));
    case tsShaddow: return Depth;
    case tsNormal: break;
  }
  return 0;
}

int LayoutExtent(int First, int Spacing, int Second) {
  const i64 joined = static_cast<i64>(First) + Spacing + Second;
  return Wrap(std::max({joined, static_cast<i64>(First), static_cast<i64>(Second),
                        -static_cast<i64>(Spacing)}));
}

Size ContentSize(int TextWidth, int TextHeight, bool GlyphPresent, int GlyphWidth,
                 int GlyphHeight, TGlyphLayout Layout, int Spacing) {
  if (!GlyphPresent) return {TextWidth, TextHeight};
  if (Layout == glGlyphLeft || Layout == glGlyphRight)
    return {LayoutExtent(GlyphWidth, Spacing, TextWidth), std::max(TextHeight, GlyphHeight)};
  return {std::max(TextWidth, GlyphWidth), LayoutExtent(GlyphHeight, Spacing, TextHeight)};
}

Point BlockOrigin(TScrollDirection Direction, int CurrentStep, int Steps, int Width, int Height,
                  int ContentWidth, int ContentHeight) {
  const Point home{Div(static_cast<i64>(Width) - ContentWidth, 2),
                   Div(static_cast<i64>(Height) - ContentHeight, 2)};
  if (Steps <= 0) return home;
  const double f = static_cast<double>(CurrentStep) / static_cast<double>(Steps);
  const double travelX = static_cast<double>(static_cast<i64>(ContentWidth) + Width);
  const double travelY = static_cast<double>(static_cast<i64>(ContentHeight) + Height);
  switch (Direction) {
    case sdRightToLeft: return {Wrap(static_cast<i64>(Nearest((1 - f) * travelX)) - ContentWidth), home.Y};
    case sdLeftToRight: return {Wrap(static_cast<i64>(Nearest(f * travelX)) - ContentWidth), home.Y};
    case sdTopToBottom: return {home.X, Wrap(static_cast<i64>(Nearest(f * travelY)) - ContentHeight)};
    case sdBottomToTop: return {home.X, Wrap(static_cast<i64>(Nearest((1 - f) * travelY)) - ContentHeight)};
    case sdStatic: break;
  }
  return home;
}

namespace {

bool Horizontal(TScrollDirection Direction) {
  return Direction == sdRightToLeft || Direction == sdLeftToRight;
}

// Toward the display's origin: the block comes in at the far edge.
bool Backward(TScrollDirection Direction) {
  return Direction == sdRightToLeft || Direction == sdBottomToTop;
}

double Unit(double Progress) {
  if (std::isnan(Progress)) return 0;
  return std::clamp(Progress, 0.0, 1.0);
}

}  // namespace

bool Overflows(TScrollDirection Direction, int Width, int Height, int ContentWidth,
               int ContentHeight) {
  if (Direction == sdStatic) return false;
  return Horizontal(Direction) ? ContentWidth > Width : ContentHeight > Height;
}

double PassLength(TScrollDirection Direction, int Width, int Height, int ContentWidth,
                  int ContentHeight) {
  if (Direction == sdStatic) return 0;
  if (Horizontal(Direction)) return static_cast<double>(ContentWidth) + Width;
  return static_cast<double>(ContentHeight) + Height;
}

PointF BlockOriginAt(TScrollDirection Direction, double Progress, int Width, int Height,
                     int ContentWidth, int ContentHeight, double Ratio) {
  const double ratio = Ratio > 0 ? Ratio : 1;
  const double f = Unit(Progress);
  // The path and the block's size each to the device pixel, so that at
  // ratio 1 halves round as stepping rounds them.
  const auto onDevice = [ratio](double Along, int Size) {
    return (static_cast<double>(Nearest(Along * ratio)) - Nearest(Size * ratio)) / ratio;
  };
  const PointF home{static_cast<double>(Div(static_cast<i64>(Width) - ContentWidth, 2)),
                    static_cast<double>(Div(static_cast<i64>(Height) - ContentHeight, 2))};
  const double travel = PassLength(Direction, Width, Height, ContentWidth, ContentHeight);
  const double along = (Backward(Direction) ? 1 - f : f) * travel;
  switch (Direction) {
    case sdRightToLeft:
    case sdLeftToRight:
      return {onDevice(along, ContentWidth), home.Y};
    case sdTopToBottom:
    case sdBottomToTop:
      return {home.X, onDevice(along, ContentHeight)};
    case sdStatic:
      break;
  }
  return home;
}

DevicePlace OnDevicePixels(PointF At, double Ratio) {
  const double ratio = Ratio > 0 ? Ratio : 1;
  const auto split = [ratio](double Along, int& Whole, double& Offset) {
    Offset = 0;
    Whole = Nearest(Along);
    if (Whole == Along) return;
    const double device = Nearest(Along * ratio);
    Whole = Nearest(device / ratio);
    Offset = device - Whole * ratio;
    // A whole logical pixel but for a rounding error (at a ratio such as
    // 1.1), or a place beyond the int range.
    if (!(std::abs(Offset) > 1e-9 && std::abs(Offset) <= ratio / 2)) Offset = 0;
  };
  DevicePlace place;
  split(At.X, place.Whole.X, place.Offset.X);
  split(At.Y, place.Whole.Y, place.Offset.Y);
  return place;
}

namespace {

// Device pixels of a place, kept where a double holds every integer.
i64 DevicePixelsOf(double Logical, double Ratio) {
  constexpr double most = 4503599627370496.0;  // 2^52
  return static_cast<i64>(std::floor(std::clamp(Logical * Ratio, -most, most) + 0.5));
}

// The quotient rounded toward minus infinity, for a positive divisor.
i64 FloorDiv(i64 Dividend, i64 Divisor) {
  const i64 q = Dividend / Divisor;
  return q * Divisor > Dividend ? q - 1 : q;
}

}  // namespace

double LoopRatio(double Ratio) {
  return Ratio > 0 ? std::clamp(Ratio, 1.0 / 1024, 1024.0) : 1;
}

std::int64_t DeviceLength(double Logical, double Ratio) {
  return std::max<i64>(DevicePixelsOf(Logical, Ratio), 0);
}

double LoopPeriod(TScrollDirection Direction, int ContentWidth, int ContentHeight, int Gap) {
  if (Direction == sdStatic) return 0;
  const i64 length = std::max(Horizontal(Direction) ? ContentWidth : ContentHeight, 0);
  return static_cast<double>(std::max<i64>(length + Gap, 1));
}

LoopCopies LoopedPlacement(TScrollDirection Direction, double Progress, int Width, int Height,
                           int ContentWidth, int ContentHeight, int Gap, double Ratio) {
  if (Direction == sdStatic) return {0, 1, 0};
  const double ratio = LoopRatio(Ratio);
  const bool across = Horizontal(Direction);
  const int length = std::max(across ? ContentWidth : ContentHeight, 0);
  const int display = std::max(across ? Width : Height, 0);
  const i64 period = std::max<i64>(
      DeviceLength(LoopPeriod(Direction, ContentWidth, ContentHeight, Gap), ratio), 1);
  const i64 block = DeviceLength(length, ratio);
  const i64 shown = DeviceLength(display, ratio);
  const i64 home = DevicePixelsOf(Div(static_cast<i64>(display) - length, 2), ratio);
  // Whole device pixels moved through this period: 0 at its start, the
  // period at its end, which places the copies as the start does.
  const i64 moved =
      static_cast<i64>(std::floor(Unit(Progress) * static_cast<double>(period) + 0.5));
  const i64 half = (period + 1) / 2;
  const i64 place = Backward(Direction) ? home + half - moved : home + half + moved;
  const i64 margin = static_cast<i64>(std::ceil(ratio));
  // The first copy whose far edge, a margin on, lies inside the display.
  const i64 first = place + period * (FloorDiv(-block - margin - place, period) + 1);
  // A block of no length has nothing to show, however many would fit.
  const i64 count =
      block > 0 && first < shown + margin ? (shown + margin - first + period - 1) / period : 0;
  return {first, period, count};
}

double LeadingEdge(TScrollDirection Direction, double Progress, int Width, int Height,
                   int ContentWidth, int ContentHeight) {
  const double travel = PassLength(Direction, Width, Height, ContentWidth, ContentHeight);
  const double f = Unit(Progress);
  // Coming in at the far edge, the block's near side leads.
  if (Backward(Direction))
    return (1 - f) * travel - (Horizontal(Direction) ? ContentWidth : ContentHeight);
  return f * travel;
}

double ProgressAtLeadingEdge(TScrollDirection Direction, double Edge, int Width, int Height,
                             int ContentWidth, int ContentHeight) {
  const double travel = PassLength(Direction, Width, Height, ContentWidth, ContentHeight);
  if (!(travel > 0)) return 0;
  if (Backward(Direction))
    return Unit(1 - (Edge + (Horizontal(Direction) ? ContentWidth : ContentHeight)) / travel);
  return Unit(Edge / travel);
}

int LineLeft(const TextPlacement& P, int LineWidth, int Left) {
  i64 x = Left;
  const i64 gw = P.GlyphWidth, s = P.Spacing, ftw = P.TextWidth;
  if (P.GlyphPresent) {
    switch (P.Layout) {
      case glGlyphLeft:
        if (gw + s > 0) x += gw + s;
        break;
      case glGlyphRight:
        if (ftw + s < 0) x += -s - ftw;
        break;
      case glGlyphTop:
      case glGlyphBottom:
        if (gw > ftw) x += Div(gw - ftw, 2);
        break;
    }
  }
  switch (P.Alignment) {
    case taCenter: x += Nearest(static_cast<double>(ftw) * 0.5 - static_cast<double>(LineWidth) * 0.5); break;
    case taRightJustify: x += ftw - LineWidth; break;
    case taLeftJustify: break;
  }
  return Wrap(x);
}

int LineTop(const TextPlacement& P, int Top) {
  i64 t = Top;
  if (!P.GlyphPresent) return Top;
  const i64 gh = P.GlyphHeight, s = P.Spacing, th = P.TextHeight;
  switch (P.Layout) {
    case glGlyphTop:
      if (gh + s > 0) t += gh + s;
      break;
    case glGlyphBottom:
      if (th + s < 0) t += -s - th;
      break;
    case glGlyphLeft:
    case glGlyphRight:
      // Beside a glyph taller than the text, the text is centred like the
      // glyph, so the two line up on their middles.
      if (gh > th) t += Div(gh - th, 2);
      break;
  }
  return Wrap(t);
}

Point GlyphPosition(TGlyphLayout Layout, int Left, int Top, int GlyphWidth, int GlyphHeight,
                    int ContentWidth, int ContentHeight, int Spacing) {
  const i64 l = Left, t = Top, gw = GlyphWidth, gh = GlyphHeight, cw = ContentWidth,
            ch = ContentHeight, s = Spacing;
  switch (Layout) {
    case glGlyphLeft:
      return {Wrap(gw + s < 0 ? l - s - gw : l), Wrap(t + Div(ch - gh, 2))};
    case glGlyphRight:
      return {Wrap(l + cw - gw + (s + gw < 0 ? s + gw : 0)), Wrap(t + Div(ch - gh, 2))};
    case glGlyphTop:
      return {Wrap(l + Div(cw - gw, 2)), Wrap(gh + s < 0 ? t - s - gh : t)};
    case glGlyphBottom:
      return {Wrap(l + Div(cw - gw, 2)), Wrap(t + ch - gh + (s + gh < 0 ? s + gh : 0))};
  }
  return {Left, Top};
}

int LinePercentDone(TScrollDirection Direction, int LineWidth, int LineLeft, int LineTop,
                    int LineHeight, int Width, int Height) {
  const i64 w = LineWidth, l = LineLeft, t = LineTop, lh = LineHeight, W = Width, H = Height;
  switch (Direction) {
    case sdRightToLeft: return Div((w + W - l) * 100, w + W);
    case sdLeftToRight: return Div((w + l) * 100, w + W);
    case sdTopToBottom:
    case sdStatic: return Div((lh + t) * 100, H + lh);
    case sdBottomToTop: return Wrap(100 - static_cast<i64>(Div(t * 100, H)));
  }
  return 0;
}

int GlyphPercentDone(TScrollDirection Direction, int GlyphX, int GlyphY, int GlyphWidth,
                     int GlyphHeight, int Width, int Height) {
  const i64 gx = GlyphX, gy = GlyphY, gw = GlyphWidth, gh = GlyphHeight, W = Width, H = Height;
  switch (Direction) {
    case sdRightToLeft: return Div((W - gx) * 100, gw + W);
    case sdLeftToRight: return Div((gx + gw) * 100, gw + W);
    case sdTopToBottom:
    case sdStatic: return Div((gy + gh) * 100, gh + H);
    case sdBottomToTop: return Div((H - gy) * 100, gh + H);
  }
  return 0;
}

}  // namespace KinetextGeometry
