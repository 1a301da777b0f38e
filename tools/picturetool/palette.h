// The standard 16-colour palette in its fixed order, and the one character
// that stands for each colour in a pixel map.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace kinetext::picturetool {

struct PaletteEntry {
  char symbol;
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  const char* name;
};

// Index in this table = colour index written into the bitmap.
inline constexpr std::array<PaletteEntry, 16> kPalette{{
    {'k', 0x00, 0x00, 0x00, "black"},
    {'m', 0x80, 0x00, 0x00, "maroon"},
    {'g', 0x00, 0x80, 0x00, "green"},
    {'o', 0x80, 0x80, 0x00, "olive"},
    {'n', 0x00, 0x00, 0x80, "navy"},
    {'p', 0x80, 0x00, 0x80, "purple"},
    {'t', 0x00, 0x80, 0x80, "teal"},
    {'s', 0xC0, 0xC0, 0xC0, "silver"},
    {'.', 0x80, 0x80, 0x80, "gray"},
    {'R', 0xFF, 0x00, 0x00, "red"},
    {'L', 0x00, 0xFF, 0x00, "lime"},
    {'Y', 0xFF, 0xFF, 0x00, "yellow"},
    {'B', 0x00, 0x00, 0xFF, "blue"},
    {'F', 0xFF, 0x00, 0xFF, "fuchsia"},
    {'A', 0x00, 0xFF, 0xFF, "aqua"},
    {'W', 0xFF, 0xFF, 0xFF, "white"},
}};

// The colour index for a map character, or nothing when the legend lacks it.
inline std::optional<std::uint8_t> colourIndexOf(char symbol) {
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    if (kPalette[i].symbol == symbol) return static_cast<std::uint8_t>(i);
  }
  return std::nullopt;
}

}  // namespace kinetext::picturetool
