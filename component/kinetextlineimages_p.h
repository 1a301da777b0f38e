#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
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
class KinetextLineImages {
 public:
  /// Draws a line's passes on Canvas, whose font is set, with its cell's
  /// top-left corner at X, Y.
  using DrawLine = std::function<void(TCanvas* Canvas, int X, int Y)>;

  struct Picture {
    QImage Pixels;  // at the look's ratio
    TRect Ink;      // where the pixels go, from the cell's top-left corner
  };

  /// The picture of Look, made with Draw in Font when the look has been
  /// asked for before; nullptr when the line is to be drawn directly.
  /// Height is the font's cell height. The pointer holds until the next call.
  const Picture* Find(const LineLook& Look, const TFont* Font, int Width, int Height,
                      const DrawLine& Draw);

  /// Keeps pictures within the bytes of two frames of Frame's logical size
  /// at Ratio, or half a megabyte for a small frame; a lower budget lets
  /// those used longest ago go at once.
  void FitFrame(QSize Frame, qreal Ratio) {
    const auto side = [Ratio](int logical) { return std::size_t(std::ceil(logical * Ratio)); };
    FPictures.SetBudget(std::max(kLeastBytes, 2 * side(Frame.width()) * side(Frame.height()) * 4));
  }

 private:
  static Picture Make(const LineLook& Look, const TFont* Font, int Width, int Height,
                      const DrawLine& Draw);

  // Pictures by bytes, two frames' worth: the lines of a frame and of the
  // next. A small display gets more, since its lines may reach well past
  // it. A larger budget mostly keeps the pictures of lines whose font
  // changes as they move, made and dropped at ever other sizes, which
  // leaves the heap in pieces. Counted by their pixels: the blocks that
  // hold them are up to a quarter larger.
  static constexpr std::size_t kLeastBytes = 512 * 1024;
  TLruCache<LineLook, Picture> FPictures{kLeastBytes};
  // Looks seen once, by count.
  TLruCache<LineLook, bool> FSeen{1024};
};

/// The smallest rectangle holding both; an empty one holds nothing.
inline TRect Hull(const TRect& A, const TRect& B) {
  if (A.Left >= A.Right || A.Top >= A.Bottom) return B;
  if (B.Left >= B.Right || B.Top >= B.Bottom) return A;
  return Rect(std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
              std::max(A.Bottom, B.Bottom));
}

/// The parts of a frame drawn on so far, for telling whether an area still
/// shows the plain background.
class FrameCover {
 public:
  void Reset() {
    FDrawn.clear();
    FBounds = TRect{};
  }
  void Add(const TRect& R) {
    FDrawn.push_back(R);
    FBounds = Hull(FBounds, R);
  }
  /// Holds every area drawn on since the last Reset; empty if none.
  const TRect& Bounds() const { return FBounds; }
  /// True when R meets nothing drawn since the last Reset.
  bool Clear(const TRect& R) const {
    for (const TRect& d : FDrawn)
      if (R.Left < d.Right && d.Left < R.Right && R.Top < d.Bottom && d.Top < R.Bottom) return false;
    return true;
  }

 private:
  std::vector<TRect> FDrawn;
  TRect FBounds{};
};
