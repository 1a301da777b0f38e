#pragma once

// The drawing hooks that the Python tests and the benchmark also write in
// Python (conftest.py): the same work on each side, so that frames and costs
// compare.

#include <algorithm>

#include "tbitmap.h"
#include "tfont.h"
#include "trect.h"

namespace samplehooks {

/// Numbers each line, colours it from blue to red by its progress and
/// makes the second line bold.
inline void NumberAndColour(QString& Text, TFont* Font, int Index, double Percent) {
  Text = QStringLiteral("%1 %2").arg(Index).arg(Text);
  const int red = static_cast<int>(255 * std::clamp(Percent, 0.0, 100.0) / 100);
  Font->SetColor(static_cast<TColor>(red | (255 - red) << 16));
  if (Index == 1) Font->SetStyle(Font->Style() | fsBold);
}

/// Fills the glyph's copy with red from the top as the pass goes on.
inline void FillFromTop(TBitmap* Glyph, double Percent) {
  const int filled = static_cast<int>(Glyph->Height() * std::clamp(Percent, 0.0, 100.0) / 100);
  Glyph->Canvas()->Brush()->SetColor(0x0000FF);
  Glyph->Canvas()->FillRect(Rect(0, 0, Glyph->Width(), filled));
}

}  // namespace samplehooks
