#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <Qt>
#include <vector>

#include <Kinetext/Platform/trect.h>
#include "kinetextgeometry.h"

namespace KinetextGeometry {

/// A strip inside one edge of the display over which content fades: the
/// background covers it wholly at Edge and not at all at the opposite side.
struct KINETEXT_ENGINE_EXPORT FadeBand {
  TRect Area;
  Qt::Edge Edge = Qt::LeftEdge;
  bool operator==(const FadeBand&) const = default;
};

/// The strips, FadeWidth wide (at most the display's length), inside both
/// edges of a Width x Height display along the axis Direction moves on,
/// whatever the block: none for sdStatic or a FadeWidth of 0 or less.
KINETEXT_ENGINE_EXPORT std::vector<FadeBand> EdgeStrips(TScrollDirection Direction, int FadeWidth,
                                                        int Width, int Height);

/// The strips, FadeWidth wide, inside each edge of a Width x Height
/// display that cuts the block at Origin (ContentWidth x ContentHeight)
/// along the axis Direction moves on: none for sdStatic, a FadeWidth of 0
/// or less, or a block that no edge cuts. Origin may lie between logical
/// pixels: a block a device pixel past an edge is cut by it. For a looped
/// display the block is the span from its first copy to its last.
KINETEXT_ENGINE_EXPORT std::vector<FadeBand> FadeBands(TScrollDirection Direction, int FadeWidth,
                                                       PointF Origin, int ContentWidth,
                                                       int ContentHeight, int Width, int Height);

}  // namespace KinetextGeometry
