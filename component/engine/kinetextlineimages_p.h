#pragma once

#include <Kinetext/kinetextengine_export.h>
#include <QFont>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "kinetexttypes.h"
#include "lrucache.h"
#include "tcanvas.h"

/// What decides a drawn line's pixels, apart from where it stands: its text,
/// font, colours, style, depth and the plain background under it.
struct LineLook {
  QString Text;
  quint64 Font = 0;  // the font's identity
  QRgb Face = 0, Highlight = 0, Shadow = 0, Background = 0;
  TTextStyle Style = tsNormal;
  int Depth = 0;
  int Ratio = 1;  // device pixels per logical pixel

  bool operator==(const LineLook&) const = default;
};
size_t qHash(const LineLook& Look, size_t Seed = 0);

/// Finished pictures of text lines. A line drawn in the same look onto the
/// same plain background comes out the same pixels wherever it stands, at
/// whole device pixels: it is drawn once, and copied in later frames. A look
/// is kept only once it has been asked for twice, so that lines whose font
/// changes every frame cost no more than drawing them.
///
/// A picture is made only where copying it pays: never larger than half of
/// what the pictures may hold, and never once the pictures a frame uses fill
/// half of it. Large text is drawn directly, clipped to the frame, at the
/// cost of what shows; and the pictures of one frame all fit, so none is
/// made in a frame only to be dropped in the same or the next one.
/// Exported for the tests alone: this header is not installed.
class KINETEXT_ENGINE_EXPORT KinetextLineImages {
 public:
  /// Draws a line's passes on Canvas, whose font is set, with its cell's
  /// top-left corner at X, Y.
  using DrawLine = std::function<void(TCanvas* Canvas, int X, int Y)>;

  struct Picture {
    QImage Pixels;  // at the look's ratio
    TRect Ink;      // where the pixels go, from the cell's top-left corner
  };

  /// The kept picture of Look, or nullptr. The pointer holds until the
  /// next call.
  const Picture* Kept(const LineLook& Look);
  /// The picture of Look, made with Draw in Font, when the look has been
  /// asked for before and a picture pays; nullptr when the line is to be
  /// drawn directly. Width and Height are the line's and its cell's; Reach
  /// is how far its ink stands out of its cell (style copies aside). The
  /// pointer holds until the next call.
  const Picture* Keep(const LineLook& Look, const TFont* Font, int Width, int Height,
                      const DrawLine& Draw, int Reach = 0);
  /// Kept, or else Keep.
  const Picture* Find(const LineLook& Look, const TFont* Font, int Width, int Height,
                      const DrawLine& Draw, int Reach = 0) {
    if (const Picture* kept = Kept(Look)) return kept;
    return Keep(Look, Font, Width, Height, Draw, Reach);
  }

  /// Starts a frame of Frame's logical size at Ratio: pictures are kept
  /// within the bytes of two such frames, or half a megabyte for a small
  /// frame; a lower budget lets those used longest ago go at once.
  void BeginFrame(QSize Frame, qreal Ratio);

  /// The bytes the kept pictures hold, pixels and keys.
  std::size_t Bytes() const { return FPictures.Cost(); }

 private:
  static Picture Make(const LineLook& Look, const TFont* Font, int Width, int Height, int Margin,
                      const DrawLine& Draw);
  /// Glyphs stand out of their cell by Reach at most, and the style's
  /// copies by the depth more: a picture is made with that margin all
  /// round, and at least the cell's height, so that it holds every pixel.
  static std::int64_t Margin(const LineLook& Look, int Height, int Reach) {
    return std::int64_t(std::max(Height, Reach)) + Look.Depth;
  }
  static std::size_t Cost(const LineLook& Look, const Picture& P);

  static constexpr std::size_t kLeastBytes = 512 * 1024;
  TLruCache<LineLook, Picture> FPictures{kLeastBytes};
  // Looks seen once, by count.
  TLruCache<LineLook, bool> FSeen{1024};
  std::size_t FBudget = kLeastBytes;
  std::size_t FFrameBytes = 0;  // of the pictures this frame used so far
};
