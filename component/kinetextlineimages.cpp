#include "kinetextlineimages_p.h"

#include <QHash>
#include <algorithm>

#include "picturememory_p.h"
#include "tbitmap.h"

size_t qHash(const LineLook& Look, size_t Seed) {
  return qHashMulti(Seed, Look.Text, Look.Font, Look.Face, Look.Highlight, Look.Shadow,
                    Look.Background, int(Look.Style), Look.Depth, Look.Ratio);
}

const KinetextLineImages::Picture* KinetextLineImages::Find(const LineLook& Look,
                                                            const TFont* Font, int Width,
                                                            int Height, const DrawLine& Draw) {
  if (const Picture* found = FPictures.Find(Look)) return found;
  if (!FSeen.Find(Look)) {
    FSeen.Insert(Look, true, 1);
    return nullptr;
  }
  Picture made = Make(Look, Font, Width, Height, Draw);
  if (made.Pixels.isNull()) return nullptr;
  const std::size_t bytes = sizeof(Picture) + sizeof(LineLook) + 2 * std::size_t(Look.Text.size()) +
                            std::size_t(made.Pixels.sizeInBytes());
  return &FPictures.Insert(Look, std::move(made), bytes);
}

KinetextLineImages::Picture KinetextLineImages::Make(const LineLook& Look, const TFont* Font,
                                                     int Width, int Height,
                                                     const DrawLine& Draw) {
  // Glyphs may stand out of their cell by less than the cell's height, and
  // the style's copies by the depth more: that margin holds every pixel.
  const int margin = Height + Look.Depth;
  const int side = std::max(Width, 0) + 2 * margin;
  if (Height <= 0 || side > MaxBitmapSide || Height + 2 * margin > MaxBitmapSide) return {};
  TBitmap canvasImage;
  canvasImage.SetDevicePixelRatio(Look.Ratio);
  canvasImage.SetWidth(side);
  canvasImage.SetHeight(Height + 2 * margin);
  TCanvas* canvas = canvasImage.Canvas();
  canvas->Brush()->SetColor(FromQRgb(Look.Background));
  canvas->FillRect(canvas->ClipRect());
  canvas->SetFont(Font);
  Draw(canvas, margin, margin);
  const QImage& drawn = canvasImage.Image();

  // The ink: the device pixels the drawing changed, widened to whole
  // logical pixels.
  const QRgb background = Look.Background | 0xFF000000u;
  int left = drawn.width(), right = -1, top = drawn.height(), bottom = -1;
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < drawn.width(); ++x)
      if ((line[x] | 0xFF000000u) != background) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  }
  Picture picture;
  if (right < 0) {
    picture.Pixels = QImage(1, 1, QImage::Format_RGB32);  // nothing shows: an empty ink
    picture.Ink = Rect(0, 0, 0, 0);
    return picture;
  }
  const int r = Look.Ratio;
  const TRect ink = Rect(left / r, top / r, right / r + 1, bottom / r + 1);
  picture.Pixels = PictureMemory::Copy(
      drawn, QRect(ink.Left * r, ink.Top * r, ink.Width() * r, ink.Height() * r));
  picture.Pixels.setDevicePixelRatio(r);
  picture.Ink = Rect(ink.Left - margin, ink.Top - margin, ink.Right - margin, ink.Bottom - margin);
  return picture;
}
