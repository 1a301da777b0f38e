#include "pixelmap.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "palette.h"

namespace kinetext::picturetool {

namespace {

// Splits the text into lines, dropping a trailing '\r' so that maps checked
// out with Windows line ends read the same.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<int> parseSide(std::string_view digits) {
  if (digits.empty() || digits.size() > 5) return std::nullopt;
  int value = 0;
  const auto [rest, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc{} || rest != digits.data() + digits.size()) return std::nullopt;
  if (value < 1 || value > kMaxSide) return std::nullopt;
  return value;
}

std::string describeChar(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte < 0x7F) return std::string("'") + c + "'";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return hex;
}

[[noreturn]] void fail(const std::string& fileName, std::size_t lineNumber,
                       const std::string& problem) {
  throw PixelMapError(fileName + ":" + std::to_string(lineNumber) + ": " + problem);
}

}  // namespace

PixelMap parsePixelMap(std::string_view text, const std::string& fileName) {
  const std::vector<std::string_view> lines = splitLines(text);

  // Comment lines may only precede the size line: '#' is no legend character,
  // but keeping comments out of the rows keeps row numbers and lines aligned.
  std::size_t index = 0;
  while (index < lines.size() && !lines[index].empty() && lines[index].front() == '#') ++index;
  if (index == lines.size()) fail(fileName, index + 1, "missing size line (WIDTHxHEIGHT)");

  const std::string_view sizeLine = lines[index];
  const std::size_t cross = sizeLine.find('x');
  const std::optional<int> width =
      cross == std::string_view::npos ? std::nullopt : parseSide(sizeLine.substr(0, cross));
  const std::optional<int> height =
      cross == std::string_view::npos ? std::nullopt : parseSide(sizeLine.substr(cross + 1));
  if (!width || !height) {
    fail(fileName, index + 1,
         "bad size line \"" + std::string(sizeLine) + "\": expected WIDTHxHEIGHT, each 1 to " +
             std::to_string(kMaxSide));
  }
  ++index;

  PixelMap map;
  map.width = *width;
  map.height = *height;
  map.pixels.reserve(static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height));

  for (int row = 0; row < map.height; ++row, ++index) {
    if (index == lines.size()) {
      fail(fileName, index + 1,
           "map ends early: the size line gives " + std::to_string(map.height) + " rows, found " +
               std::to_string(row));
    }
    const std::string_view line = lines[index];
    if (line.size() != static_cast<std::size_t>(map.width)) {
      fail(fileName, index + 1,
           "row has " + std::to_string(line.size()) + " pixels, the size line gives " +
               std::to_string(map.width));
    }
    for (std::size_t column = 0; column < line.size(); ++column) {
      const std::optional<std::uint8_t> colour = colourIndexOf(line[column]);
      if (!colour) {
        fail(fileName, index + 1,
             "unknown colour character " + describeChar(line[column]) + " at column " +
                 std::to_string(column + 1));
      }
      map.pixels.push_back(*colour);
    }
  }

  for (; index < lines.size(); ++index) {
    if (!lines[index].empty()) {
      fail(fileName, index + 1,
           "more rows than the size line gives (" + std::to_string(map.height) + ")");
    }
  }
  return map;
}

}  // namespace kinetext::picturetool
