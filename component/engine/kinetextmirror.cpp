/*
 * Swaps left and right in three kinds of display choice when mirroring is on. Each swap undoes
 * itself, so mirroring a value twice gives back the stored one: apply it once between storing and
 * showing.
 */
#include "kinetextmirror.h"

namespace KinetextGeometry {

TScrollDirection Mirrored(TScrollDirection Direction, bool Mirror) {
  if (!Mirror) return Direction;
  switch (Direction) {
    case sdRightToLeft:
      return sdLeftToRight;
    case sdLeftToRight:
      return sdRightToLeft;
    default:
      return Direction;
  }
}

TGlyphLayout Mirrored(TGlyphLayout Layout, bool Mirror) {
  if (!Mirror) return Layout;
  switch (Layout) {
    case glGlyphLeft:
      return glGlyphRight;
    case glGlyphRight:
      return glGlyphLeft;
    default:
      return Layout;
  }
}

TTextAlignment Mirrored(TTextAlignment Alignment, bool Mirror) {
  if (!Mirror) return Alignment;
  switch (Alignment) {
    case taLeftJustify:
      return taRightJustify;
    case taRightJustify:
      return taLeftJustify;
    // Also passes through a value outside the enumeration, unchanged.
    default:
      return Alignment;
  }
}

}  // namespace KinetextGeometry
