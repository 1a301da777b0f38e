#pragma once

#include <Kinetext/kinetextengine_export.h>

#include "kinetexttypes.h"

// A display laid out right to left shows its horizontal choices mirrored,
// as Qt mirrors its own widgets: what is stored stays as it was set, and
// these give what is shown. Unmirrored, each returns its value unchanged.

namespace KinetextGeometry {

/// sdRightToLeft and sdLeftToRight swap; vertical and static paths stay.
KINETEXT_ENGINE_EXPORT TScrollDirection Mirrored(TScrollDirection Direction, bool Mirror);
/// glGlyphLeft and glGlyphRight swap; top and bottom stay.
KINETEXT_ENGINE_EXPORT TGlyphLayout Mirrored(TGlyphLayout Layout, bool Mirror);
/// taLeftJustify and taRightJustify swap; centred lines stay.
KINETEXT_ENGINE_EXPORT TTextAlignment Mirrored(TTextAlignment Alignment, bool Mirror);

}  // namespace KinetextGeometry
