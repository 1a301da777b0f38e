// The "Image draw events" of the general page: each frame's copy of the eye
// recoloured or blinking, just before the display draws it.

#include "generalpage.h"
#include "kinetextgeometry.h"
#include "tbitmap.h"
#include "tradiogroup.h"

namespace {

// Every pixel of the copy in colour Replaced becomes the brush colour.
void Replace(TBitmap* Glyph, TColor Replaced) {
  TCanvas* canvas = Glyph->Canvas();
  canvas->BrushCopy(canvas->ClipRect(), Glyph, canvas->ClipRect(), Replaced);
}

void Recolour(TBitmap* Glyph, TColor Brush, TColor Replaced) {
  Glyph->Canvas()->Brush()->SetColor(Brush);
  Replace(Glyph, Replaced);
}

// The see-through colour is read anew at each step: the previous step may
// have repainted the bottom-left pixel, and so the steps chain.
void ApplyRaisedOutline(TBitmap* Glyph) {
  Recolour(Glyph, clNavy, Glyph->TransparentColor());
  Recolour(Glyph, clRed, Glyph->TransparentColor());
  Recolour(Glyph, clBlue, Glyph->TransparentColor());
  Recolour(Glyph, clBtnHighlight, clAqua);
  Recolour(Glyph, clBtnShadow, clMaroon);
  Replace(Glyph, clBlack);
}

void ApplyFlat(TBitmap* Glyph) {
  Recolour(Glyph, clBlack, Glyph->TransparentColor());
  Recolour(Glyph, clMaroon, Glyph->TransparentColor());
  Recolour(Glyph, clAqua, Glyph->TransparentColor());
  Recolour(Glyph, clWhite, Glyph->TransparentColor());
}

void BlinkEye(TBitmap* Glyph, double PercentDone) {
  if (!(PercentDone > 35) || PercentDone >= 65) return;
  TCanvas* canvas = Glyph->Canvas();
  const TColor background = Glyph->TransparentColor();
  canvas->Brush()->SetColor(background);
  canvas->Pen()->SetColor(background);
  canvas->Ellipse(32, 22, 73, 55);  // the open iris, painted over
  const int r = KinetextGeometry::Nearest(PercentDone);
  const int lid = PercentDone < 50 ? r - 35 : 65 - r;
  canvas->Brush()->SetColor(clNavy);
  canvas->Ellipse(35, 23 + lid, 70, 55 - lid);
}

}  // namespace

void TGeneralPage::KinetextGeneralDrawGlyph(TObject*, TBitmap* Glyph, double PercentDone) {
  switch (DrawingEvent->ItemIndex()) {
    case 1:
      BlinkEye(Glyph, PercentDone);
      break;
    case 2:
      ApplyRaisedOutline(Glyph);
      break;
    case 3:
      ApplyRaisedOutline(Glyph);
      // Trade the two system colours by way of fuchsia.
      Recolour(Glyph, clFuchsia, clBtnHighlight);
      Recolour(Glyph, clBtnHighlight, clBtnShadow);
      Recolour(Glyph, clBtnShadow, clFuchsia);
      break;
    case 4:
      ApplyFlat(Glyph);
      break;
    case 5:
      ApplyFlat(Glyph);
      Recolour(Glyph, clBlack, clNavy);
      Replace(Glyph, clRed);
      Replace(Glyph, clBlue);
      break;
    default:
      break;  // "None", or nothing selected
  }
}
