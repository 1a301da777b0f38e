// Glyph helpers that more than one page of the demonstration uses.

#include "pageglyphs.h"

#include "loadbitmap.h"
#include "tbitmap.h"
#include "tkinetext.h"

void LoadGlyph(TKinetext* Display, const QString& Name) {
  Display->Glyph()->SetHandle(LoadBitmap(Name));
}

std::optional<TGlyphLayout> GlyphLayoutAt(int Index) {
  // The order of the radio groups' items in the form description.
  static const TGlyphLayout byIndex[] = {glGlyphLeft, glGlyphRight, glGlyphTop, glGlyphBottom};
  if (Index < 0 || Index >= static_cast<int>(std::size(byIndex))) return std::nullopt;
  return byIndex[Index];
}
