#pragma once

#include <QString>
#include <optional>

#include "kinetexttypes.h"

class TKinetext;

/// Loads a bitmap resource into a display's glyph; an unknown name empties
/// the glyph.
void LoadGlyph(TKinetext* Display, const QString& Name);

/// The glyph layout that entry Index of a layout radio group stands for
/// (left, right, top, bottom), or nothing when no entry is selected.
std::optional<TGlyphLayout> GlyphLayoutAt(int Index);
