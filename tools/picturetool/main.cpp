// kinetext_picturetool: turns a text pixel map into a 16-colour Windows bitmap.
//
//   kinetext_picturetool MAP.txt OUT.bmp
//
// A map that cannot be read is reported as "MAP.txt:LINE: problem" and leaves
// OUT.bmp untouched: the bitmap is written to a temporary file beside it and
// only renamed into place once complete.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "bmpwriter.h"
#include "pixelmap.h"

namespace {

namespace fs = std::filesystem;
using kinetext::picturetool::encodeBmp;
using kinetext::picturetool::parsePixelMap;
using kinetext::picturetool::PixelMapError;

constexpr int kFailure = 1;
constexpr int kUsage = 2;

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = std::move(buffer).str();
  return !in.bad();
}

bool writeAtomically(const fs::path& target, const std::vector<std::uint8_t>& bytes,
                     std::string& error) {
  fs::path temporary = target;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot create " + temporary.string();
      return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    error = "cannot replace " + target.string() + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kinetext_picturetool MAP.txt OUT.bmp\n";
    return kUsage;
  }
  const std::string mapPath = argv[1];
  const fs::path bmpPath = argv[2];

  std::string text;
  if (!readFile(mapPath, text)) {
    std::cerr << mapPath << ": cannot read the file\n";
    return kFailure;
  }

  try {
    const auto bytes = encodeBmp(parsePixelMap(text, mapPath));
    std::string error;
    if (!writeAtomically(bmpPath, bytes, error)) {
      std::cerr << error << '\n';
      return kFailure;
    }
  } catch (const PixelMapError& e) {
    std::cerr << e.what() << '\n';
    return kFailure;
  }
  return 0;
}
