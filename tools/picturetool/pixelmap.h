// Reading the text pixel-map format: a size line "WIDTHxHEIGHT", then one row
// of legend characters per pixel row, top row first.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kinetext::picturetool {

// Largest width or height a map may declare; keeps the bitmap size well inside
// the 32-bit fields of the file header.
inline constexpr int kMaxSide = 4096;

struct PixelMap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // colour indices, row by row from the top

  std::uint8_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// A map that cannot be read; what() reads "FILE:LINE: problem".
class PixelMapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the text of a map; fileName is used only in error messages.
// Throws PixelMapError for anything the format does not allow.
PixelMap parsePixelMap(std::string_view text, const std::string& fileName);

}  // namespace kinetext::picturetool
