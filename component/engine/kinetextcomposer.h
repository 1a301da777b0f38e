#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QColor>
#include <QRect>
#include <QSize>
#include <memory>
#include <vector>

#include <Kinetext/Platform/trect.h>
#include "kinetextfade.h"
#include "kinetextgeometry.h"
#include "kinetextmeasure.h"
#include "kinetexttypes.h"

class FrameCover;
class KinetextSeam;
struct KinetextCopyContent;
class KinetextEngine;
class KinetextHost;
class KinetextLineImages;
class TBitmap;
class TCanvas;

/// Composes a display's frames: the block of lines and glyph at the
/// engine's current step, on the display's colour, for a given area, device
/// pixel ratio and part of the display. Raises the two drawing hooks through
/// the host, owns the frame's buffer and the kept pictures of lines, and
/// measures the content on the buffer's canvas, so that a display shapes
/// and measures its text in one place.
///
/// A frame's cost follows what it shows: only the part asked for is filled,
/// and only where the last frame drew; a line is copied from a kept picture
/// of it where that is cheaper than drawing it, and drawn directly
/// otherwise.
class KINETEXT_ENGINE_EXPORT KinetextComposer {
 public:
  /// Both outlive the composer.
  KinetextComposer(KinetextEngine& Engine, KinetextHost& Host);
  ~KinetextComposer();
  KinetextComposer(const KinetextComposer&) = delete;
  KinetextComposer& operator=(const KinetextComposer&) = delete;

  /// Measures the engine's content again.
  void Measure();
  /// The content as last measured.
  const KinetextMeasure& Measured() const { return FMeasure; }

  /// Composes the current step into the buffer for a display of Size
  /// logical pixels: Part of it, at Ratio device pixels per logical pixel.
  /// Returns false when a hook destroyed the host (and so this composer):
  /// the caller then touches nothing of it.
  [[nodiscard]] bool Compose(QSize Size, const QRect& Part, qreal Ratio);

  /// The last composed frame: Part of the display, which its canvas's
  /// Origin places in the display.
  TBitmap* Buffer() const { return FBuffer.get(); }
  /// What the last frame drew on besides the background, in the display's
  /// coordinates; empty if nothing.
  TRect Ink() const;
  /// What a frame's pixels lie on: outside what the frame drew on, a
  /// surface of this kind shows nothing but the background.
  struct Surface {
    QRect Part;           ///< of the display
    qreal Ratio = 0;      ///< device pixels per logical pixel
    QRgb Background = 0;  ///< the display's colour
    /// The same kind of surface.
    bool operator==(const Surface&) const = default;
  };
  /// The surface of the last composed frame: its part, its ratio, and the
  /// display's colour as the frame began.
  const Surface& FrameSurface() const { return FBufferSurface; }
  /// What the composer keeps for later frames (line pictures, measured and
  /// shaped text), by the caches' own count of bytes; bounded whatever is
  /// shown.
  std::size_t CachedBytes() const;
  /// The host lays the display out right to left: horizontal directions,
  /// the glyph's side and the lines' alignment are shown mirrored.
  bool Mirrored() const;
  /// Contents of a looped display that copies still show after the
  /// display's lines or font changed under them.
  std::size_t OutgoingContents() const;
  /// What places a line inside the block, as measured and as shown.
  KinetextGeometry::TextPlacement Placement() const;
  /// @{
  /// Whether a frame fades its content into the display's colour at each
  /// edge that cuts the block (the default), or leaves its pixels unfaded
  /// for a host that fades the strips of FadeStrips() to transparent.
  bool FadesIntoColor() const { return FFadesIntoColor; }
  void SetFadesIntoColor(bool Value) { FFadesIntoColor = Value; }
  /// @}
  /// The strips FadeWidth wide inside both edges along the direction the
  /// block is shown moving in, for the last frame's size; none while the
  /// block stands where sdStatic puts it.
  std::vector<KinetextGeometry::FadeBand> FadeStrips() const;
  /// Where the block of a display moving by time stands now in a display
  /// of Width x Height at Ratio, by the content as last measured: a frame
  /// composed now draws it there (on device pixels, by OnDevicePixels).
  KinetextGeometry::PointF OriginByTime(int Width, int Height, qreal Ratio) const;
  /// @{
  /// Where the block stands centred, for the last frame's size.
  int HomeLeft() const { return FHomeLeft; }
  int HomeTop() const { return FHomeTop; }
  /// @}

  // The steps of a frame, for a display class that composes frames in its
  // own way; they draw on the buffer's canvas or on Canvas.

  /// Every line of the block whose top-left corner is (Left, Top).
  /// Returns false when a hook destroyed the host.
  bool PaintLines(int Left, int Top, TCanvas* Canvas);
  /// Line LineIndex of that block; false when a hook destroyed the host.
  bool PaintLine(int Left, int Top, int LineIndex, TCanvas* Canvas);
  /// The glyph of the block whose top-left corner is (Left, Top).
  bool PaintGlyph(int Left, int Top);
  /// Draws a measured line on Canvas, from a kept picture where one pays.
  void DrawLine(TCanvas* Canvas, int Left, int Top, int Width, const QString& Text,
                TTextStyle Style);
  /// The style's copies of Text, then the text in the canvas font's colour.
  static void DrawTextCopies(TCanvas* Canvas, int Left, int Top, const QString& Text,
                             TTextStyle Style, int Depth);

 private:
  /// A copy of the block to draw, and the content it shows when that is
  /// not the display's own.
  struct PlacedCopy {
    KinetextGeometry::PointF
        Origin;  ///< on a device pixel, between logical pixels at a ratio above 1
    const KinetextCopyContent* Outgoing = nullptr;
  };
  /// The copies of the block in a display of Width x Height at Ratio, in
  /// the order they are drawn: one copy unless the display loops, and then
  /// those that meet Part.
  std::vector<PlacedCopy> Copies(int Width, int Height, const QRect& Part, qreal Ratio);
  /// Glyph and lines of one copy of the block, the one that TopObject names
  /// last, with its top-left corner at At: a whole logical pixel, or the
  /// device pixel nearest At. Returns false when a hook destroyed the host.
  bool PaintBlock(KinetextGeometry::PointF At, const KinetextCopyContent* Outgoing);
  /// Fades the frame's content at the edges that cut the span of copies at
  /// Origin, Width x Height.
  void FadeEdges(KinetextGeometry::PointF Origin, int Width, int Height);
  /// The display's lines, font and measure as of this frame, kept as they
  /// were until they change.
  std::shared_ptr<const KinetextCopyContent> ShownContent();
  /// @{
  /// The lines, font and measure of the copy being drawn.
  int LineCount() const;
  QString LineText(int Index) const;
  const TFont* LinesFont() const;
  const KinetextMeasure& LinesMeasure() const;
  /// @}
  /// The direction the block is shown moving in.
  TScrollDirection ShownDirection() const;
  /// Draws the frame's copy of the glyph at Dest on Canvas.
  void DrawGlyphOn(TCanvas* Canvas, const TRect& Dest, TBitmap* Glyph);
  /// The same on the buffer, for a glyph that the buffer's left or top edge
  /// cuts at a fractional ratio.
  void DrawGlyphCut(const TRect& Dest, TBitmap* Glyph);

  KinetextEngine& FEngine;
  KinetextHost& FHost;
  KinetextMeasure FMeasure;
  std::unique_ptr<TBitmap> FBuffer;
  std::unique_ptr<KinetextLineImages> FLineImages;
  std::unique_ptr<FrameCover> FFrameCover;  // what the frame in the buffer drew on
  Surface FBufferSurface;                   // of the frame in the buffer
  QSize FSize;                              // of the display, for the frame under way
  bool FFadesIntoColor = true;
  int FHomeLeft = 0;
  int FHomeTop = 0;
  std::unique_ptr<KinetextSeam> FSeam;                  // of a looped display
  std::shared_ptr<const KinetextCopyContent> FContent;  // as the last looped frame showed it
  const KinetextCopyContent* FOutgoing = nullptr;       // while a copy of it is drawn
};
