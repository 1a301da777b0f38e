#include "bmpwriter.h"

#include "palette.h"

namespace kinetext::picturetool {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 16 * 4;
constexpr std::uint32_t kPixelsPerMetre = 3780;  // 96 pixels per inch

// The format is little-endian whatever the host is.
void put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
  }
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const PixelMap& map) {
  const auto width = static_cast<std::uint32_t>(map.width);
  const auto height = static_cast<std::uint32_t>(map.height);
  const std::uint32_t rowBytes = (width * 4 + 31) / 32 * 4;
  const std::uint32_t imageSize = rowBytes * height;
  const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + kPaletteSize;

  std::vector<std::uint8_t> out;
  out.reserve(pixelOffset + imageSize);

  // BITMAPFILEHEADER
  out.push_back('B');
  out.push_back('M');
  put32(out, pixelOffset + imageSize);
  put16(out, 0);
  put16(out, 0);
  put32(out, pixelOffset);

  // BITMAPINFOHEADER; a positive height means the rows are stored bottom-up.
  put32(out, kInfoHeaderSize);
  put32(out, width);
  put32(out, height);
  put16(out, 1);  // planes
  put16(out, 4);  // bits per pixel
  put32(out, 0);  // BI_RGB
  put32(out, imageSize);
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  put32(out, 16);  // colours used
  put32(out, 0);   // all colours important

  for (const PaletteEntry& entry : kPalette) {  // RGBQUAD: blue, green, red, 0
    out.push_back(entry.blue);
    out.push_back(entry.green);
    out.push_back(entry.red);
    out.push_back(0);
  }

  for (int y = map.height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    for (int x = 0; x < map.width; x += 2) {
      const std::uint8_t left = map.at(x, y);
      const std::uint8_t right = x + 1 < map.width ? map.at(x + 1, y) : 0;
      out.push_back(static_cast<std::uint8_t>(left << 4 | right));
    }
    out.resize(rowStart + rowBytes, 0);
  }
  return out;
}

}  // namespace kinetext::picturetool
