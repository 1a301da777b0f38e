#include "picturememory_p.h"

#include <bit>
#include <cstring>
#include <mutex>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// A block starts with its own size; the pixels follow, aligned for wide
// loads.
constexpr std::size_t kHeader = 64;

std::size_t PageSize() {
  static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
  return page;
}

// Whole pages, and past four pages one of four sizes per doubling, so that
// a dropped block is likely to fit a later picture.
std::size_t SizeClass(std::size_t Bytes) {
  const std::size_t page = PageSize();
  if (Bytes <= 4 * page) return (Bytes + page - 1) / page * page;
  const int top = std::bit_width(Bytes - 1) - 1;  // 2^top < Bytes <= 2^(top + 1)
  const std::size_t step = std::size_t(1) << (top - 2);
  return (Bytes + step - 1) / step * step;
}

struct Block {
  void* Base;
  std::size_t Bytes;
};

class Pool {
 public:
  // Room for every block that can be kept, made once: giving a block back
  // runs where Qt frees an image, which must not throw.
  Pool() { FFree.reserve(PictureMemory::KeptBytes / PageSize() + 1); }

  void* Take(std::size_t Bytes) {
    {
      const std::lock_guard lock(FMutex);
      // The block dropped last is the likeliest still to be in the cache.
      for (auto it = FFree.rbegin(); it != FFree.rend(); ++it)
        if (it->Bytes == Bytes) {
          void* base = it->Base;
          FFree.erase(std::next(it).base());
          FFreeBytes -= Bytes;
          return base;
        }
    }
    void* base = mmap(nullptr, Bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return base == MAP_FAILED ? nullptr : base;
  }

  void Give(void* Base, std::size_t Bytes) {
    // One block past the bound would only push out all the others.
    if (Bytes > PictureMemory::KeptBytes) {
      munmap(Base, Bytes);
      return;
    }
    const std::lock_guard lock(FMutex);
    FFree.push_back({Base, Bytes});
    FFreeBytes += Bytes;
    std::size_t oldest = 0;
    for (; FFreeBytes > PictureMemory::KeptBytes; ++oldest) {
      munmap(FFree[oldest].Base, FFree[oldest].Bytes);
      FFreeBytes -= FFree[oldest].Bytes;
    }
    FFree.erase(FFree.begin(), FFree.begin() + std::ptrdiff_t(oldest));
  }

  std::size_t FreeBytes() {
    const std::lock_guard lock(FMutex);
    return FFreeBytes;
  }

 private:
  std::mutex FMutex;
  std::vector<Block> FFree;  // oldest first
  std::size_t FFreeBytes = 0;
};

// Never destroyed: pictures held by objects that outlive static destruction
// still give their blocks back.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

void GiveBack(void* Base) {
  std::size_t bytes;
  std::memcpy(&bytes, Base, sizeof bytes);
  ThePool().Give(Base, bytes);
}

}  // namespace

namespace PictureMemory {

std::size_t BlockBytes(std::size_t Bytes) { return SizeClass(kHeader + Bytes); }

QImage Copy(const QImage& Source, const QRect& Area) {
  if (Area.isEmpty() || Source.depth() != 32 || !Source.rect().contains(Area)) return {};
  const qsizetype rowBytes = qsizetype(Area.width()) * 4;
  const std::size_t bytes = BlockBytes(std::size_t(rowBytes) * std::size_t(Area.height()));
  auto* base = static_cast<uchar*>(ThePool().Take(bytes));
  if (!base) return {};
  std::memcpy(base, &bytes, sizeof bytes);
  uchar* pixels = base + kHeader;
  for (int y = 0; y < Area.height(); ++y)
    std::memcpy(pixels + y * rowBytes, Source.constScanLine(Area.top() + y) + Area.left() * 4,
                std::size_t(rowBytes));
  QImage copy(pixels, Area.width(), Area.height(), rowBytes, Source.format(), GiveBack, base);
  copy.setDevicePixelRatio(Source.devicePixelRatio());
  return copy;
}

std::size_t FreeBytes() { return ThePool().FreeBytes(); }

}  // namespace PictureMemory
