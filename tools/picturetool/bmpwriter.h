// Encoding a pixel map as a Windows bitmap file: 4 bits per pixel,
// uncompressed, with the standard 16-colour palette.
#pragma once

#include <cstdint>
#include <vector>

#include "pixelmap.h"

namespace kinetext::picturetool {

// The complete file: BITMAPFILEHEADER, BITMAPINFOHEADER, 16 palette entries,
// then the rows from the bottom up, each padded to a multiple of 4 bytes.
std::vector<std::uint8_t> encodeBmp(const PixelMap& map);

}  // namespace kinetext::picturetool
