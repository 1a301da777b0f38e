#pragma once

#include "tbitmap.h"

/// Makes Glyph a Width x Height picture that shows where each of its parts
/// lands: red, its top-right quarter blue, with a see-through aqua corner
/// (the bottom-left pixel, which names the transparent colour).
inline void MakeMarkedGlyph(TBitmap& Glyph, int Width, int Height) {
  Glyph.SetWidth(Width);
  Glyph.SetHeight(Height);
  TCanvas* c = Glyph.Canvas();
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(0, 0, Width, Height));
  c->Brush()->SetColor(clBlue);
  c->FillRect(Rect(Width / 2, 0, Width, Height / 2));
  Glyph.SetPixel(0, Height - 1, clAqua);
}
