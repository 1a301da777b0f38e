#pragma once

#include <gif_lib.h>
#include <QHash>
#include <QRgb>
#include <optional>
#include <vector>

/// Pixels as indexes into a palette.
struct IndexedPixels {
  std::vector<GifColorType> Palette;
  std::vector<GifPixelType> Indexes;  ///< one per pixel, in order
};

/// The pixels by their exact colours, or nothing when they have more than
/// 256.
std::optional<IndexedPixels> ExactColours(const std::vector<QRgb>& Pixels);

/// The pixels by their exact colours when they have 256 or fewer; otherwise
/// by 256 colours chosen by median cut, each pixel taking the nearest.
/// Throws ERenderError when that fails.
IndexedPixels IndexColours(const std::vector<QRgb>& Pixels);

/// A palette that takes colours as they come, up to 256: the global palette
/// of an animation, filled in as its frames are written.
class GrowingPalette {
 public:
  /// The index of each pixel's colour, adding the colours not yet in the
  /// palette; nothing, and the palette unchanged, when they do not fit.
  std::optional<std::vector<GifPixelType>> Index(const std::vector<QRgb>& Pixels);
  const std::vector<GifColorType>& Colours() const { return FColours; }

 private:
  std::vector<GifColorType> FColours;
  QHash<QRgb, GifPixelType> FIndex;
};
