#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QString>
#include <QtGlobal>

#include "exceptions.h"

/// The largest side a bitmap may have; larger sizes are refused so that a
/// stray value cannot ask for gigabytes.
constexpr int MaxBitmapSide = 16384;
/// The largest device pixel ratio a bitmap takes.
constexpr qreal MaxDevicePixelRatio = 8;
/// The largest font height, in pixels either way: no letter taller than the
/// largest bitmap.
constexpr int MaxFontPixels = MaxBitmapSide;

/// A value outside the range that a graphics object takes. The message says
/// what was asked for and what the limit is, in the same words whichever
/// way the value came (code, a form description, a Qt property).
class KINETEXT_PLATFORMGRAPHICS_EXPORT ERangeError : public Exception {
  using Exception::Exception;
};

/// Why a picture of this size is refused; empty when it is not.
KINETEXT_PLATFORMGRAPHICS_EXPORT QString BitmapSizeRefusal(qint64 Width, qint64 Height);
/// Why a font of this height in pixels (either sign) is refused; empty when
/// it is not.
KINETEXT_PLATFORMGRAPHICS_EXPORT QString FontHeightRefusal(qint64 Pixels);
