/*
 * Turns pixels into one-byte palette indexes, trying exact colours before approximate ones.
 * IndexColours builds a palette for one set of pixels and quantizes them when ExactColours gives
 * up at the 257th colour. GrowingPalette keeps its colours between calls, so that frames can share
 * them, and undoes a call that would overflow it.
 */
#include "gifpalette.h"

#include <algorithm>

#include "rendererror.h"

namespace {

constexpr size_t kMostColours = 256;

GifColorType ColourOf(QRgb Rgb) {
  return GifColorType{static_cast<GifByteType>(qRed(Rgb)), static_cast<GifByteType>(qGreen(Rgb)),
                      static_cast<GifByteType>(qBlue(Rgb))};
}

IndexedPixels MedianCut(const std::vector<QRgb>& Pixels) {
  std::vector<GifByteType> red, green, blue;
  red.reserve(Pixels.size());
  green.reserve(Pixels.size());
  blue.reserve(Pixels.size());
  for (const QRgb pixel : Pixels) {
    red.push_back(static_cast<GifByteType>(qRed(pixel)));
    green.push_back(static_cast<GifByteType>(qGreen(pixel)));
    blue.push_back(static_cast<GifByteType>(qBlue(pixel)));
  }
  IndexedPixels indexed;
  indexed.Indexes.resize(Pixels.size());
  indexed.Palette.resize(kMostColours);
  // giflib reads the wanted palette size from here and writes back the size it used, hence the
  // resize afterwards.
  int size = static_cast<int>(kMostColours);
  // The pixels as one row, as many as there are.
  if (GifQuantizeBuffer(static_cast<unsigned>(Pixels.size()), 1, &size, red.data(), green.data(),
                        blue.data(), indexed.Indexes.data(), indexed.Palette.data()) != GIF_OK)
    throw ERenderError(QStringLiteral("could not choose the colours of a frame"));
  indexed.Palette.resize(static_cast<size_t>(std::clamp(size, 1, static_cast<int>(kMostColours))));
  return indexed;
}

}  // namespace

std::optional<IndexedPixels> ExactColours(const std::vector<QRgb>& Pixels) {
  IndexedPixels indexed;
  indexed.Indexes.reserve(Pixels.size());
  QHash<QRgb, GifPixelType> index;
  for (const QRgb pixel : Pixels) {
    // Alpha is forced to opaque, so 0x00102030 and 0xFF102030 share one entry.
    const QRgb rgb = pixel | 0xFF000000u;
    auto it = index.constFind(rgb);
    if (it == index.constEnd()) {
      if (static_cast<size_t>(index.size()) == kMostColours) return std::nullopt;
      // The size is read before the insertion: the first colour gets 0 and the 256th gets 255, the
      // last value a one-byte index can hold.
      it = index.insert(rgb, static_cast<GifPixelType>(index.size()));
      indexed.Palette.push_back(ColourOf(rgb));
    }
    indexed.Indexes.push_back(*it);
  }
  return indexed;
}

IndexedPixels IndexColours(const std::vector<QRgb>& Pixels) {
  if (std::optional<IndexedPixels> exact = ExactColours(Pixels)) return std::move(*exact);
  return MedianCut(Pixels);
}

std::optional<std::vector<GifPixelType>> GrowingPalette::Index(const std::vector<QRgb>& Pixels) {
  std::vector<GifPixelType> indexes;
  indexes.reserve(Pixels.size());
  const size_t known = FColours.size();
  for (const QRgb pixel : Pixels) {
    const QRgb rgb = pixel | 0xFF000000u;
    auto it = FIndex.constFind(rgb);
    if (it == FIndex.constEnd()) {
      if (FColours.size() == kMostColours) {
        // Too many: forget the colours this call added.
        for (size_t i = known; i < FColours.size(); ++i) {
          const GifColorType& c = FColours[i];
          // qRgb rebuilds the opaque key used for the insertion. With 250 colours known and 7 new
          // ones in the frame, six are added and the seventh sends those six out again.
          FIndex.remove(qRgb(c.Red, c.Green, c.Blue));
        }
        FColours.resize(known);
        return std::nullopt;
      }
      it = FIndex.insert(rgb, static_cast<GifPixelType>(FColours.size()));
      FColours.push_back(ColourOf(rgb));
    }
    indexes.push_back(*it);
  }
  return indexes;
}
