#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <cstdint>

#include "kinetexttypes.h"

// The arithmetic of measuring and placing a display's content, apart from
// any painting. All of it is signed 32-bit pixel geometry: values are formed
// wide and wrapped to 32 bits, a division by zero gives 0, and a double that
// is rounded is first brought into the int range, so that no property value
// can cause undefined behaviour.

namespace KinetextGeometry {

struct KINETEXT_ENGINE_EXPORT Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
};

struct KINETEXT_ENGINE_EXPORT Size {
  int Width = 0;
  int Height = 0;
  bool operator==(const Size&) const = default;
};

/// A wide result wrapped to 32 bits, as 32-bit arithmetic would give it.
KINETEXT_ENGINE_EXPORT int Wrap(std::int64_t Value);
/// Integer division truncating toward zero; 0 when Divisor is 0.
KINETEXT_ENGINE_EXPORT int Div(std::int64_t Dividend, std::int64_t Divisor);
/// Nearest integer, exact halves to the even neighbour; NaN gives 0 and
/// values beyond the int range give its ends.
KINETEXT_ENGINE_EXPORT int Nearest(double Value);

/// Pixels that a text style adds to the line height and every line width.
KINETEXT_ENGINE_EXPORT int StyleExtra(TTextStyle Style, int Depth);

/// Extent of two boxes along the layout axis, the second starting Spacing
/// pixels after the far edge of the first.
KINETEXT_ENGINE_EXPORT int LayoutExtent(int First, int Spacing, int Second);

/// Size of the content block: the text block (TextWidth wide, TextHeight
/// high) and, when the glyph is present, the glyph placed by Layout.
KINETEXT_ENGINE_EXPORT Size ContentSize(int TextWidth, int TextHeight, bool GlyphPresent,
                                        int GlyphWidth, int GlyphHeight, TGlyphLayout Layout,
                                        int Spacing);

/// Top-left corner of the block for a step: centred for sdStatic, otherwise
/// CurrentStep / Steps of the way along its path. With Steps 0 or less the
/// fraction has no value and the block stands centred.
KINETEXT_ENGINE_EXPORT Point BlockOrigin(TScrollDirection Direction, int CurrentStep, int Steps,
                                         int Width, int Height, int ContentWidth,
                                         int ContentHeight);

/// A place in logical pixels that may lie between them.
struct KINETEXT_ENGINE_EXPORT PointF {
  double X = 0;  ///< from the left edge
  double Y = 0;  ///< from the top edge
  /// The same place.
  bool operator==(const PointF&) const = default;
};

/// Length of one pass along Direction: the block travels from just outside
/// the entry edge to just outside the far one. 0 for sdStatic.
KINETEXT_ENGINE_EXPORT double PassLength(TScrollDirection Direction, int Width, int Height,
                                         int ContentWidth, int ContentHeight);

/// Top-left corner of the block Progress of the way along its pass (0 at
/// its start, 1 at its end), rounded to the nearest device pixel at Ratio
/// device pixels per logical pixel. At ratio 1 and Progress = CurrentStep /
/// Steps it is BlockOrigin's corner. Progress outside 0 to 1 is taken as the
/// nearer end, NaN as 0; a Ratio of 0 or less as 1.
KINETEXT_ENGINE_EXPORT PointF BlockOriginAt(TScrollDirection Direction, double Progress, int Width,
                                            int Height, int ContentWidth, int ContentHeight,
                                            double Ratio);

/// A place between logical pixels, split for drawing it at device pixels:
/// a whole logical pixel, and the device pixels from there to the place.
struct KINETEXT_ENGINE_EXPORT DevicePlace {
  Point Whole;    ///< the nearest whole logical pixel, halves to even
  PointF Offset;  ///< device pixels right of and below Whole, at most half a logical pixel
  /// The same split.
  bool operator==(const DevicePlace&) const = default;
};

/// At, split into a whole logical pixel and a device offset from it at
/// Ratio device pixels per logical pixel. A place on a whole logical pixel
/// has no offset, also where that pixel starts between device pixels (an
/// odd one at 1.5), as the design's steps place the block; any other place
/// is taken to the nearest device pixel. NaN is taken as 0, a Ratio of 0 or
/// less as 1.
KINETEXT_ENGINE_EXPORT DevicePlace OnDevicePixels(PointF At, double Ratio);
/// The copies of a looped block along the axis of motion, in device
/// pixels: each follows the one before it by one period.
struct KINETEXT_ENGINE_EXPORT LoopCopies {
  std::int64_t First = 0;   ///< left or top edge of the first copy that can show
  std::int64_t Period = 1;  ///< from one copy to the next, at least 1
  std::int64_t Count = 0;   ///< copies from First on that can show
  /// The same copies.
  bool operator==(const LoopCopies&) const = default;
};

/// The device pixel ratio a loop is placed at: 1 for 0 or less and NaN,
/// and within 1/1024 to 1024, so that no place overflows.
KINETEXT_ENGINE_EXPORT double LoopRatio(double Ratio);
/// Whole device pixels of a logical length at Ratio (a LoopRatio), the
/// nearest, 0 for a negative one.
KINETEXT_ENGINE_EXPORT std::int64_t DeviceLength(double Logical, double Ratio);

/// Logical pixels of one period of a looped block: its length along
/// Direction's axis plus Gap, at least 1. 0 for sdStatic.
KINETEXT_ENGINE_EXPORT double LoopPeriod(TScrollDirection Direction, int ContentWidth,
                                         int ContentHeight, int Gap);

/// The copies of a block that loops with Gap logical pixels between one
/// copy and the next, Progress of the way through a period, at Ratio device
/// pixels per logical pixel. The period is LoopPeriod to the nearest device
/// pixel, and the place within it is taken modulo that: progress 0 and 1
/// give the same copies. Halfway through a period a copy stands centred, as
/// the block does halfway through a pass. Copies that reach within a
/// logical pixel of the display count as showing; a block of no length has
/// none. Progress outside 0 to 1 is taken as the nearer end, NaN as 0; a
/// Ratio of 0 or less as 1; sdStatic gives no copies.
KINETEXT_ENGINE_EXPORT LoopCopies LoopedPlacement(TScrollDirection Direction, double Progress,
                                                  int Width, int Height, int ContentWidth,
                                                  int ContentHeight, int Gap, double Ratio);

/// Where the block's leading edge (the edge it moves toward) stands along
/// its path, in logical pixels from the display's left or top edge,
/// Progress of the way along its pass.
KINETEXT_ENGINE_EXPORT double LeadingEdge(TScrollDirection Direction, double Progress, int Width,
                                          int Height, int ContentWidth, int ContentHeight);
/// The progress at which the leading edge stands at Edge: LeadingEdge's
/// inverse, brought into 0 to 1. 0 for sdStatic or a pass of no length.
KINETEXT_ENGINE_EXPORT double ProgressAtLeadingEdge(TScrollDirection Direction, double Edge,
                                                    int Width, int Height, int ContentWidth,
                                                    int ContentHeight);

/// The block does not fit inside the display along Direction's axis, and
/// so must move to be read; never for sdStatic.
KINETEXT_ENGINE_EXPORT bool Overflows(TScrollDirection Direction, int Width, int Height,
                                      int ContentWidth, int ContentHeight);

/// Inputs to placing the text box inside the block.
struct KINETEXT_ENGINE_EXPORT TextPlacement {
  bool GlyphPresent = false;
  int GlyphWidth = 0;
  int GlyphHeight = 0;
  TGlyphLayout Layout = glGlyphLeft;
  int Spacing = 0;
  int TextWidth = 0;   ///< widest line, style extra included
  int TextHeight = 0;  ///< number of lines times the line height
  TTextAlignment Alignment = taCenter;
};

/// Left edge of a line LineWidth pixels wide in a block whose left is Left.
KINETEXT_ENGINE_EXPORT int LineLeft(const TextPlacement& P, int LineWidth, int Left);
/// Top of a line whose nominal top is Top, shifted to the text box's place.
KINETEXT_ENGINE_EXPORT int LineTop(const TextPlacement& P, int Top);

/// Top-left corner of the glyph in a block at (Left, Top).
KINETEXT_ENGINE_EXPORT Point GlyphPosition(TGlyphLayout Layout, int Left, int Top, int GlyphWidth,
                                           int GlyphHeight, int ContentWidth, int ContentHeight,
                                           int Spacing);

/// Progress of a line across the control, in whole percent.
KINETEXT_ENGINE_EXPORT int LinePercentDone(TScrollDirection Direction, int LineWidth, int LineLeft,
                                           int LineTop, int LineHeight, int Width, int Height);
/// Progress of the glyph across the control, in whole percent.
KINETEXT_ENGINE_EXPORT int GlyphPercentDone(TScrollDirection Direction, int GlyphX, int GlyphY,
                                            int GlyphWidth, int GlyphHeight, int Width, int Height);

}  // namespace KinetextGeometry
