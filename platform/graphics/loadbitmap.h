#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QString>

#include "tbitmap.h"

/// The program's bitmap resource Name ("bitmaps/NAME.bmp" in the resource
/// folder, the name matched without regard to case) as an image handle for TBitmap::SetHandle;
/// an empty handle when there is no such resource or it cannot be read.
KINETEXT_PLATFORMGRAPHICS_EXPORT HBITMAP LoadBitmap(const QString& Name);
