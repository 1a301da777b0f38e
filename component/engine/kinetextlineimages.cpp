#include "kinetextlineimages_p.h"

#include <QHash>
#include <algorithm>

#include "tbitmap.h"

size_t qHash(const LineLook& Look, size_t Seed) {
  return qHashMulti(Seed, Look.Text, Look.Font, Look.Face, Look.Highlight, Look.Shadow,
                    Look.Background, int(Look.Style), Look.Depth, Look.Ratio);
}

void KinetextLineImages::BeginFrame(QSize Frame, qreal Ratio) {
  const auto side = [Ratio](int logical) { return std::size_t(std::ceil(logical * Ratio)); };
  FBudget = std::max(kLeastBytes, 2 * side(Frame.width()) * side(Frame.height()) * 4);
  FPictures.SetBudget(FBudget);
  FFrameBytes = 0;
}

std::size_t KinetextLineImages::Cost(const LineLook& Look, const Picture& P) {
  return sizeof(Picture) + sizeof(LineLook) + 2 * std::size_t(Look.Text.size()) +
         std::size_t(P.Pixels.sizeInBytes());
}

const KinetextLineImages::Picture* KinetextLineImages::Kept(const LineLook& Look) {
  const Picture* found = FPictures.Find(Look);
  if (found) FFrameBytes += Cost(Look, *found);
  return found;
}

const KinetextLineImages::Picture* KinetextLineImages::Keep(const LineLook& Look,
                                                            const TFont* Font, int Width,
                                                            int Height, const DrawLine& Draw,
                                                            int Reach) {
  if (FFrameBytes >= FBudget / 2) return nullptr;
  // The drawing a picture is made from, in device pixels; larger ones are
  // cheaper to draw where they show than to make and keep whole.
  const std::int64_t margin = Margin(Look, Height, Reach);
  const double ratio = Look.Ratio;
  const double made = (std::max(Width, 0) + 2 * double(margin)) * ratio *
                      (std::max(Height, 0) + 2 * double(margin)) * ratio * 4;
  if (Height <= 0 || made > double(FBudget / 2)) return nullptr;
  if (!FSeen.Find(Look)) {
    FSeen.Insert(Look, true, 1);
    return nullptr;
  }
  Picture picture = Make(Look, Font, Width, Height, int(margin), Draw);
  if (picture.Pixels.isNull()) return nullptr;
  const std::size_t bytes = Cost(Look, picture);
  FFrameBytes += bytes;
  return &FPictures.Insert(Look, std::move(picture), bytes);
}

KinetextLineImages::Picture KinetextLineImages::Make(const LineLook& Look, const TFont* Font,
                                                     int Width, int Height, int Margin,
                                                     const DrawLine& Draw) {
  const int margin = Margin;
  const int side = std::max(Width, 0) + 2 * margin;
  if (side > MaxBitmapSide || Height + 2 * margin > MaxBitmapSide) return {};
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
  if (drawn.depth() != 32 || drawn.devicePixelRatio() != Look.Ratio) return {};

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
  // A copy of its own: the drawing it comes from is dropped now.
  picture.Pixels = drawn.copy(ink.Left * r, ink.Top * r, ink.Width() * r, ink.Height() * r);
  picture.Pixels.setDevicePixelRatio(r);
  picture.Ink = Rect(ink.Left - margin, ink.Top - margin, ink.Right - margin, ink.Bottom - margin);
  return picture;
}
