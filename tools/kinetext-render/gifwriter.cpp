/*
 * Encodes frames as GIF data in memory and moves it to the file after each one. The first Add
 * starts the stream; later ones compare their frame with FShown, and Put encodes the differing
 * rectangle and brings FShown up to date. The shared palette sits near the start of the file but
 * is complete only at the end, so Finish goes back to write it over the blank one before
 * committing.
 */
#include "gifwriter.h"

#include <algorithm>
#include <memory>

#include "outputfiles.h"
#include "rendererror.h"

namespace {

using ColourMap = std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)>;

// Where the global palette starts: after the signature and the screen
// descriptor.
constexpr qsizetype kGlobalPaletteOffset = 6 + 7;
constexpr int kGlobalPaletteSize = 256;

// The output callback for giflib, which takes a count other than Length as a failed write. The
// disk is not touched until Flush.
int WriteToMemory(GifFileType* Gif, const GifByteType* Data, int Length) {
  static_cast<QByteArray*>(Gif->UserData)->append(reinterpret_cast<const char*>(Data), Length);
  return Length;
}

// A palette has a power of two entries, two at least; the spare ones stay
// black.
ColourMap MakeColourMap(const std::vector<GifColorType>& Colours) {
  // GifBitSize rounds up to whole bits: 5 colours need 3 bits and give 8 entries, a single colour
  // gives 2.
  const int size = 1 << GifBitSize(std::max(static_cast<int>(Colours.size()), 2));
  ColourMap map(GifMakeMapObject(size, nullptr), GifFreeMapObject);
  if (!map) throw ERenderError(QStringLiteral("out of memory for a GIF palette"));
  std::fill(map->Colors, map->Colors + size, GifColorType{0, 0, 0});
  std::copy(Colours.begin(), Colours.end(), map->Colors);
  return map;
}

std::vector<QRgb> PixelsOf(const QImage& Image, const QRect& Area) {
  std::vector<QRgb> pixels;
  pixels.reserve(static_cast<size_t>(Area.width()) * Area.height());
  for (int y = Area.top(); y <= Area.bottom(); ++y) {
    // The cast needs 32-bit pixels, which Add provides by converting to RGB32. QRect's right() is
    // the last column inside, hence the + 1 below.
    const auto* line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
    pixels.insert(pixels.end(), line + Area.left(), line + Area.right() + 1);
  }
  return pixels;
}

// The smallest rectangle holding every pixel where the two images differ;
// empty when they are the same.
QRect Changed(const QImage& Before, const QImage& After) {
  // Both images must have the same size. Differences at x 3 and 7 in row 2 and at x 5 in row 4
  // give columns 3 to 7 and rows 2 to 4.
  int left = After.width(), right = -1, top = -1, bottom = -1;
  for (int y = 0; y < After.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(Before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(After.constScanLine(y));
    int first = 0;
    while (first < After.width() && a[first] == b[first]) ++first;
    if (first == After.width()) continue;
    // The scan from the right needs no bound: it stops at first at the latest, where the pixels
    // are known to differ.
    int last = After.width() - 1;
    while (a[last] == b[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    if (top < 0) top = y;
    bottom = y;
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Centiseconds, the unit of a GIF's delays, rounded from the start of the
// animation so that rounding errors do not pile up.
qint64 Centiseconds(qint64 Milliseconds) {
  return (Milliseconds + 5) / 10;
}

}  // namespace

GifWriter::GifWriter(const QString& Path) : FFile(Path) {
  CheckFileOutput(Path);
  if (!FFile.open(QIODevice::WriteOnly))
    throw ERenderError(QStringLiteral("cannot write %1: %2").arg(Path, FFile.errorString()));
}

GifWriter::~GifWriter() {
  if (FGif) EGifCloseFile(FGif, nullptr);
  FFile.cancelWriting();  // unless Finish committed it already
}

void GifWriter::Check(int Result, const char* What) const {
  if (Result == GIF_OK) return;
  const char* reason = FGif ? GifErrorString(FGif->Error) : nullptr;
  throw ERenderError(
      QStringLiteral("could not write the GIF's %1: %2")
          .arg(QLatin1String(What), reason ? QString::fromLatin1(reason) : FFile.errorString()));
}

void GifWriter::Begin(const QSize& Size) {
  int error = 0;
  // giflib keeps the address of FBytes, so the buffer must stay in place until FGif is closed.
  FGif = EGifOpen(&FBytes, WriteToMemory, &error);
  if (!FGif)
    throw ERenderError(QStringLiteral("could not start the GIF: %1")
                           .arg(QString::fromLatin1(GifErrorString(error))));
  EGifSetGifVersion(FGif, true);  // delays need GIF89a
  // The global palette is written in full now and filled in by Finish, once
  // the frames have met their colours.
  const ColourMap global = MakeColourMap(std::vector<GifColorType>(kGlobalPaletteSize));
  Check(EGifPutScreenDesc(FGif, Size.width(), Size.height(), 8, 0, global.get()), "screen");
  // Loop for ever.
  static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType loop[] = {1, 0, 0};
  Check(EGifPutExtensionLeader(FGif, APPLICATION_EXT_FUNC_CODE), "loop");
  Check(EGifPutExtensionBlock(FGif, sizeof application, application), "loop");
  Check(EGifPutExtensionBlock(FGif, sizeof loop, loop), "loop");
  Check(EGifPutExtensionTrailer(FGif), "loop");
}

void GifWriter::Flush() {
  WriteAll(FFile, FBytes, FFile.fileName());
  FBytes.clear();
}

void GifWriter::Add(const QImage& Frame, qint64 DurationMs) {
  if (Frame.isNull())
    throw ERenderError(QStringLiteral("a frame is empty: there is nothing to write"));
  QImage frame = Frame.convertToFormat(QImage::Format_RGB32);
  frame.setDevicePixelRatio(1);
  QRect area;
  if (!FGif) {
    Begin(frame.size());
    // Its pixels start uninitialised: the first frame covers the whole image, so Put sets them all
    // before Changed reads any.
    FShown = QImage(frame.size(), QImage::Format_RGB32);
    area = frame.rect();
  } else {
    if (frame.size() != FShown.size()) frame = frame.copy(FShown.rect());
    area = Changed(FShown, frame);
    if (area.isEmpty()) area = QRect(0, 0, 1, 1);  // nothing new: the least a frame can hold
  }
  const qint64 start = FElapsedMs;
  FElapsedMs += std::max<qint64>(DurationMs, 0);
  // Three frames of 33 ms end at 33, 66 and 99 ms, which round to 3, 7 and 10, so the delays are
  // 3, 4 and 3. Rounding each alone would lose a centisecond.
  const qint64 delay = Centiseconds(FElapsedMs) - Centiseconds(start);
  // A GIF delay has 16 bits; a zero delay would mean "no wait at all".
  Put(frame, area, static_cast<int>(std::clamp<qint64>(delay, 1, 65535)));
  Flush();
}

void GifWriter::Put(const QImage& Frame, const QRect& Area, int DelayCs) {
  const std::vector<QRgb> pixels = PixelsOf(Frame, Area);
  IndexedPixels indexed;
  ColourMap local(nullptr, GifFreeMapObject);
  // Colours that stay in the global palette never move, so the indexes in frames already written
  // remain valid while it grows.
  if (auto inGlobal = FGlobal.Index(pixels)) {
    indexed.Indexes = std::move(*inGlobal);
    indexed.Palette = FGlobal.Colours();
  } else {
    indexed = IndexColours(pixels);
    local = MakeColourMap(indexed.Palette);
  }

  GraphicsControlBlock control{};
  // Each frame stays on screen under the next, which is why storing the changes is enough.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = DelayCs;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  Check(EGifPutExtension(FGif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension),
        "frame delay");
  Check(EGifPutImageDesc(FGif, Area.x(), Area.y(), Area.width(), Area.height(), false, local.get()),
        "frame");
  // Row by row, keeping what a viewer now shows.
  GifPixelType* index = indexed.Indexes.data();
  for (int y = Area.top(); y <= Area.bottom(); ++y, index += Area.width()) {
    auto* shown = reinterpret_cast<QRgb*>(FShown.scanLine(y)) + Area.left();
    for (int x = 0; x < Area.width(); ++x) {
      // The palette's colour is kept, not the frame's: an approximated pixel counts as changed if
      // the next frame asks for the exact colour again.
      const GifColorType& c = indexed.Palette[index[x]];
      shown[x] = qRgb(c.Red, c.Green, c.Blue);
    }
    Check(EGifPutLine(FGif, index, Area.width()), "pixels");
  }
}

void GifWriter::Finish() {
  if (!FGif) throw ERenderError(QStringLiteral("no frames to write"));
  int error = 0;
  const int result = EGifCloseFile(FGif, &error);
  // Cleared before the result is checked, so that the destructor does not close it a second time.
  FGif = nullptr;
  if (result != GIF_OK)
    throw ERenderError(QStringLiteral("could not finish the GIF: %1")
                           .arg(QString::fromLatin1(GifErrorString(error))));
  // Closing wrote the end of the GIF to FBytes. It must reach the file before the seek, or it
  // would land on the palette.
  Flush();
  // Three bytes per colour: 10 colours replace bytes 13 to 42 of the file, and the other 246
  // entries stay black.
  QByteArray palette;
  for (const GifColorType& c : FGlobal.Colours())
    palette.append(static_cast<char>(c.Red))
        .append(static_cast<char>(c.Green))
        .append(static_cast<char>(c.Blue));
  if (!FFile.seek(kGlobalPaletteOffset))
    throw ERenderError(
        QStringLiteral("cannot write %1: %2").arg(FFile.fileName(), FailureOf(FFile)));
  WriteAll(FFile, palette, FFile.fileName());
  if (!FFile.commit())
    throw ERenderError(
        QStringLiteral("cannot write %1: %2").arg(FFile.fileName(), FailureOf(FFile)));
}
