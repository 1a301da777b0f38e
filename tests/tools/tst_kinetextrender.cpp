// kinetext-render run as a user runs it: the GIFs it writes decode to the
// frames, sizes and delays the display's steps give; its frames are the
// display's own composed frames; --scale 2 gives frames of twice the
// density; bad requests fail clearly and write nothing; outputs that are
// not regular files are left alone, write errors are named, and a failed
// or interrupted render leaves nothing behind.

#include <gif_lib.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "demoform.h"
#include "demoinput.h"
#include "formreader.h"
#include "framepixels.h"
#include "kinetextgeometry.h"
#include "programstartup.h"
#include "sessionbus.h"
#include "tform.h"
#include "tkinetext.h"
#include "ttabsheet.h"
#include "ttimer.h"

namespace {

struct ToolRun {
  int exitCode = -1;
  QString errors;
};

// FileSizeLimit, when above 0, is the most bytes the tool may write to one
// file: a write past it fails as on a full disk, with its own cause.
// Bus, when not empty, is the session bus the tool finds. The test's own
// event loop runs meanwhile, for what the test serves on that bus.
ToolRun RunTool(const QStringList& arguments, rlim_t FileSizeLimit = 0, const QString& Bus = {}) {
  QProcess tool;
  if (!Bus.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), Bus);
    tool.setProcessEnvironment(environment);
  }
  if (FileSizeLimit > 0)
    tool.setChildProcessModifier([FileSizeLimit] {
      signal(SIGXFSZ, SIG_IGN);  // the write fails instead of killing
      const rlimit limit{FileSizeLimit, FileSizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
    });
  tool.start(QStringLiteral(KINETEXT_RENDER_PATH), arguments);
  const QDeadlineTimer deadline(300000);
  while (tool.state() != QProcess::NotRunning && !tool.waitForFinished(10)) {
    if (deadline.hasExpired()) return {};
    QCoreApplication::processEvents();
  }
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
          QString::fromLocal8Bit(tool.readAllStandardError())};
}

struct DecodedGif {
  QSize screen;
  QList<QImage> frames;  // as a viewer shows them, one after another
  QList<int> delays;     // centiseconds
};

// Decodes with giflib, laying each frame's area over the picture so far.
DecodedGif DecodeGif(const QString& path) {
  DecodedGif decoded;
  int error = 0;
  GifFileType* gif = DGifOpenFileName(qPrintable(path), &error);
  if (!gif) return decoded;
  std::unique_ptr<GifFileType, void (*)(GifFileType*)> closer(
      gif, [](GifFileType* g) { DGifCloseFile(g, nullptr); });
  if (DGifSlurp(gif) != GIF_OK) return decoded;
  decoded.screen = QSize(gif->SWidth, gif->SHeight);
  QImage canvas(decoded.screen, QImage::Format_RGB32);
  canvas.fill(Qt::black);
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    const GifImageDesc& d = image.ImageDesc;
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    if (!map) return {};
    for (int y = 0; y < d.Height; ++y)
      for (int x = 0; x < d.Width; ++x) {
        const GifColorType& c = map->Colors[image.RasterBits[y * d.Width + x]];
        canvas.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
      }
    GraphicsControlBlock control{};
    DGifSavedExtensionToGCB(gif, i, &control);
    decoded.frames << canvas.copy();
    decoded.delays << control.DelayTime;
  }
  return decoded;
}

QList<int> Repeated(int value, int count) {
  return QList<int>(count, value);
}

// The repaints the event loop does between two ticks, without the ticks.
void Repaint() {
  QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers |
                                  QEventLoop::ExcludeUserInputEvents);
}

// The display's composed buffer at a step, whole, as it stands until the
// next tick, reached as the tool reaches it: its pages chosen by clicking
// their tabs, the display started and put at step 0, then its timer's ticks
// until that step of that pass.
QImage BufferAt(TKinetext* k, int pass, int step) {
  QList<TTabSheet*> pages;
  for (QWidget* w = k->parentWidget(); w; w = w->parentWidget())
    if (auto* page = dynamic_cast<TTabSheet*>(w)) pages.prepend(page);
  for (TTabSheet* page : pages) ClickTab(page->PageControl(), page);
  k->SetFramesWhole(true);  // the whole display, whatever the screen shows
  if (!k->Enabled()) k->SetEnabled(true);
  if (k->CurrentStep() != 0)
    k->SetCurrentStep(0);
  else
    k->Paint();
  int passes = 1;
  for (int ticks = 0; !(passes == pass && k->CurrentStep() == step); ++ticks) {
    if (ticks > 20000) return {};
    const int before = k->CurrentStep();
    k->TimerTick(k->Timer());
    Repaint();
    if (before != 0 && k->CurrentStep() == 0) ++passes;
  }
  return k->Buffer()->Image();
}

QStringList FilesIn(const QString& directory) {
  return QDir(directory).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
}

// The numbered frame in a directory of frames: its name has as many digits
// as the last frame's number.
QImage PngFrame(const QString& directory, int number) {
  const QStringList frames = FilesIn(directory);
  const int digits = static_cast<int>(QString::number(frames.size()).size());
  return QImage(QDir(directory).filePath(
                    QStringLiteral("frame-%1.png").arg(number, digits, 10, QLatin1Char('0'))))
      .convertToFormat(QImage::Format_RGB32);
}

int ColourCount(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  return colours.size();
}

// The largest difference of one colour channel between two pictures of
// one size.
int WorstChannelError(const QImage& a, const QImage& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                        std::abs(qBlue(p) - qBlue(q))});
    }
  return worst;
}

// A form of its own: one display and nothing of the demonstration.
const char kBannerForm[] = R"({
  "Class": "TForm",
  "Name": "BannerForm",
  "Properties": {"ClientWidth": 200, "ClientHeight": 60},
  "Components": [
    {
      "Class": "TKinetext",
      "Name": "Banner",
      "Properties": {"Left": 0, "Top": 0, "Width": 200, "Height": 60, "Steps": 10,
                     "Interval": 50, "Items": ["Hello"]}
    }
  ]
})";

// The banner form with another width and height for its display.
QByteArray BannerSized(const QString& size) {
  return QByteArray(kBannerForm).replace(R"("Width": 200, "Height": 60)", size.toUtf8());
}

// The banner moving by time, 60 pixels a second, pass after pass.
QByteArray MovingBanner(const QByteArray& more = {}) {
  return QByteArray(kBannerForm).replace(R"("Steps": 10)", R"("Steps": 10, "Speed": 60)" + more);
}

// The time of frame K at Fps frames a second, as the tool puts it: k / Fps
// seconds to the nanosecond.
std::int64_t FrameTime(int k, int fps) {
  return std::llround(k * 1e9 / fps);
}

// A fresh display of the moving banner's form, started at time 0 by its own
// clock and put at Nanoseconds in one tick: its whole frame, and whether
// its first pass ended on the way.
std::pair<QImage, bool> MovingBannerAt(std::int64_t nanoseconds) {
  TForm form(nullptr);
  ReadForm(form, TForm::PublishedProperties(), MovingBanner(), "moving.json", {});
  auto* k = dynamic_cast<TKinetext*>(form.FindComponent("Banner"));
  if (!k) return {};
  std::int64_t now = 0;
  bool ended = false;
  k->Engine()->SetClock([&now] { return now; });
  k->SetOnAfterLastStep([&ended](TObject*) { ended = true; });
  k->SetEnabled(true);
  now = nanoseconds;
  k->TimerTick(nullptr);
  const QImage frame = k->Buffer()->Image().convertToFormat(QImage::Format_RGB32);
  k->Engine()->SetClock(nullptr);  // before the clock's time goes
  return {frame, ended};
}

// What a render wrote: its PNG frames by name, or its GIF under "".
QMap<QString, QByteArray> Contents(const QString& output) {
  QMap<QString, QByteArray> contents;
  const bool frames = QFileInfo(output).isDir();
  for (const QString& name : frames ? FilesIn(output) : QStringList{QString()}) {
    QFile file(frames ? QDir(output).filePath(name) : output);
    if (file.open(QIODevice::ReadOnly)) contents[name] = file.readAll();
  }
  return contents;
}

bool IsFifo(const QString& path) {
  struct stat info {};
  return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
}

}  // namespace

class TestKinetextRender : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void gifFramesSizesAndDelays_data();
  void gifFramesSizesAndDelays();
  void framesAreTheComposedBuffer_data();
  void framesAreTheComposedBuffer();
  void scaleTwoGivesDenseFrames();
  void framesHoldTheWholeDisplayAtAnyScale_data();
  void framesHoldTheWholeDisplayAtAnyScale();
  void badRequestsFailAndWriteNothing_data();
  void badRequestsFailAndWriteNothing();
  void emptyFramesFailAndWriteNothing_data();
  void emptyFramesFailAndWriteNothing();
  void outputsThatAreNoRegularFileAreLeftAlone_data();
  void outputsThatAreNoRegularFileAreLeftAlone();
  void writeErrorsNameTheirCause_data();
  void writeErrorsNameTheirCause();
  void frameNamesSortAndRunsDoNotMix();
  void aModalDialogStopsTheRender();
  void aDisplayRestartedByItsStepHandlerEndsInTime_data();
  void aDisplayRestartedByItsStepHandlerEndsInTime();
  void aSignalTakesAwayWhatTheRenderWrote_data();
  void aSignalTakesAwayWhatTheRenderWrote();
  void framesByTimeAreTheSameOnEveryRun_data();
  void framesByTimeAreTheSameOnEveryRun();
  void frameByTimeIsTheDisplayAtItsTime_data();
  void frameByTimeIsTheDisplayAtItsTime();
  void gifDelaysByTimeKeepTheirTimes_data();
  void gifDelaysByTimeKeepTheirTimes();
  void framesAreTheSameWhateverTheDesktopAsks_data();
  void framesAreTheSameWhateverTheDesktopAsks();

 private:
  void WriteFile(const QString& name, const QByteArray& contents);
  QTemporaryDir FTemp;
};

void TestKinetextRender::WriteFile(const QString& name, const QByteArray& contents) {
  QFile file(FTemp.filePath(name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(contents), contents.size());
}

void TestKinetextRender::initTestCase() {
  QVERIFY(FTemp.isValid());
  WriteFile("banner.json", kBannerForm);
  WriteFile("broken.json", "{\n  \"Class\": \"TForm\",\n  \"Name\": oops\n}\n");
  WriteFile("endless.json",
            QByteArray(kBannerForm).replace(R"("Steps": 10)", R"("Steps": 2147483647)"));
  WriteFile("longline.json", QByteArray(kBannerForm).replace("Hello", QByteArray(20000, 'x')));
  WriteFile("moving.json", MovingBanner());
  WriteFile("movingonce.json", MovingBanner(R"(, "Continuous": false)"));
  WriteFile("movingpaused.json", MovingBanner(R"(, "Paused": true)"));
  // As long as the limit and one byte more, without taking the disk space.
  QFile huge(FTemp.filePath(QStringLiteral("huge.json")));
  QVERIFY(huge.open(QIODevice::WriteOnly));
  QVERIFY(huge.resize(16 * 1024 * 1024 + 1));
  huge.close();
  // The demonstration's window with the handler that opens the font dialog
  // bound to the start of the general display's passes as well.
  InitializeProgram();
  QFile demo(QStringLiteral(":/forms/KinetextForm.json"));
  QVERIFY(demo.open(QIODevice::ReadOnly));
  const QByteArray form = demo.readAll();
  QByteArray dialog = form;
  QVERIFY(dialog.contains(R"("OnStep": "KinetextGeneralStep")"));
  dialog.replace(R"("OnStep": "KinetextGeneralStep")",
                 R"("OnBeforeFirstStep": "FontBtnClick", "OnStep": "KinetextGeneralStep")");
  WriteFile("dialog.json", dialog);
  // The crawl's every step changes the page as a click on a tab does, which
  // starts the crawl again.
  QByteArray restarting = form;
  const QByteArray crawlHook = R"("OnDrawTextLine": "StarWarsKinetextDrawTextLine")";
  QVERIFY(restarting.contains(crawlHook));
  restarting.replace(crawlHook, crawlHook + R"(, "OnStep": "PageControl2Change")");
  WriteFile("restarting.json", restarting);
}

void TestKinetextRender::gifFramesSizesAndDelays_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<QList<int>>("delays");
  QTest::newRow("general display, steps 10 to 29: the 90 ms its speed bar sets, each")
      << QStringList{"--display", "KinetextGeneral", "--from", "10", "--to", "29"}
      << QSize(393, 193) << Repeated(9, 20);
  QTest::newRow("country banner: the pause's ticks lengthen the step it holds at")
      << QStringList{"--display", "CountryKinetext", "--from", "48", "--to", "52"} << QSize(393, 33)
      << QList<int>{5, 5, 255, 5, 5};
  QTest::newRow("flags at scale 2: twice the size, the same delays")
      << QStringList{"--display", "FlagsKinetext", "--scale", "2", "--from", "1", "--to", "3"}
      << QSize(418, 114) << Repeated(100, 3);
  QTest::newRow("a form of its own, its whole first pass")
      << QStringList{"--form", "banner.json", "--display", "Banner"} << QSize(200, 60)
      << Repeated(5, 11);
  QTest::newRow("--from 0 --to 0: step 0 alone")
      << QStringList{"--form", "banner.json", "--display", "Banner", "--from", "0", "--to", "0"}
      << QSize(200, 60) << Repeated(5, 1);
  QTest::newRow("--from 4 --to 4: step 4 alone")
      << QStringList{"--form", "banner.json", "--display", "Banner", "--from", "4", "--to", "4"}
      << QSize(200, 60) << Repeated(5, 1);
}

void TestKinetextRender::gifFramesSizesAndDelays() {
  QFETCH(QStringList, arguments);
  QFETCH(QSize, size);
  QFETCH(QList<int>, delays);
  const int form = arguments.indexOf(QStringLiteral("--form"));
  if (form >= 0) arguments[form + 1] = FTemp.filePath(arguments[form + 1]);
  const QString gif = FTemp.filePath(QStringLiteral("%1.gif").arg(QTest::currentDataTag()));
  const ToolRun run = RunTool(arguments + QStringList{"--output", gif});
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  const DecodedGif decoded = DecodeGif(gif);
  QCOMPARE(decoded.screen, size);
  QCOMPARE(decoded.frames.size(), delays.size());
  QCOMPARE(decoded.delays, delays);
}

void TestKinetextRender::framesAreTheComposedBuffer_data() {
  QTest::addColumn<QString>("display");
  QTest::addColumn<int>("pass");
  QTest::addColumn<int>("step");
  QTest::newRow("general display at step 37") << "KinetextGeneral" << 1 << 37;
  QTest::newRow("star wars crawl at step 120") << "StarWarsKinetext" << 1 << 120;
  QTest::newRow("flags slide show at step 3") << "FlagsKinetext" << 1 << 3;
  QTest::newRow("imagination's second scene at step 70") << "ImaginationKinetext" << 2 << 70;
  QTest::newRow("general display's second pass at step 12") << "KinetextGeneral" << 2 << 12;
}

// The tool's frame of a step, as PNG and as GIF, is the display's composed
// buffer at that step.
void TestKinetextRender::framesAreTheComposedBuffer() {
  QFETCH(QString, display);
  QFETCH(int, pass);
  QFETCH(int, step);
  const QString tag = QString::fromLatin1(QTest::currentDataTag());
  const QString pngs = FTemp.filePath(tag);
  const QString gif = FTemp.filePath(tag + QStringLiteral(".gif"));
  const QStringList request{"--display", display,
                            "--pass",    QString::number(pass),
                            "--from",    QString::number(step),
                            "--to",      QString::number(step)};
  for (const QString& output : {pngs, gif}) {
    const ToolRun run = RunTool(request + QStringList{"--output", output});
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  }

  DemoForm form;
  auto* k = dynamic_cast<TKinetext*>(form->FindComponent(display));
  QVERIFY(k);
  const QImage buffer = BufferAt(k, pass, step);
  QVERIFY(!buffer.isNull());
  QCOMPARE(FilesIn(pngs), QStringList{"frame-1.png"});
  QCOMPARE(PngFrame(pngs, 1), buffer);
  const DecodedGif decoded = DecodeGif(gif);
  QCOMPARE(decoded.frames.size(), 1);
  // Up to 256 colours a GIF keeps them all; beyond, median cut comes close.
  if (ColourCount(buffer) <= 256)
    QCOMPARE(decoded.frames.first(), buffer);
  else
    QVERIFY(WorstChannelError(decoded.frames.first(), buffer) <= 16);
}

// The general display's block and glyph at twice their place in frames of
// twice the size, the glyph blown up pixel for pixel, the text with detail.
void TestKinetextRender::framesHoldTheWholeDisplayAtAnyScale_data() {
  QTest::addColumn<QString>("display");
  QTest::addColumn<int>("scale");
  // Larger than the off-screen desktop the tool runs on.
  QTest::newRow("the general display at scale 3") << "KinetextGeneral" << 3;
  QTest::newRow("the country banner at scale 3") << "CountryKinetext" << 3;
  QTest::newRow("the flags at scale 6") << "FlagsKinetext" << 6;
}

void TestKinetextRender::framesHoldTheWholeDisplayAtAnyScale() {
  QFETCH(QString, display);
  QFETCH(int, scale);
  const QString dir = FTemp.filePath(display + QString::number(scale));
  const ToolRun run = RunTool({"--display", display, "--from", "5", "--to", "5", "--scale",
                               QString::number(scale), "--output", dir});
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  DemoForm form;
  const auto* k = form->FindComponent(display);
  const auto* shown = dynamic_cast<const TKinetext*>(k);
  QVERIFY(shown);
  QCOMPARE(PngFrame(dir, 1).size(), shown->size() * scale);
}

void TestKinetextRender::scaleTwoGivesDenseFrames() {
  constexpr int kStep = 50;
  QStringList request{"--display", "KinetextGeneral",      "--from",  QString::number(kStep),
                      "--to",      QString::number(kStep), "--output"};
  const QString plainDir = FTemp.filePath(QStringLiteral("plain"));
  const QString denseDir = FTemp.filePath(QStringLiteral("dense"));
  ToolRun run = RunTool(request + QStringList{plainDir});
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  run = RunTool(request + QStringList{denseDir, "--scale", "2"});
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  const QImage plain = PngFrame(plainDir, 1);
  const QImage dense = PngFrame(denseDir, 1);
  QCOMPARE(dense.size(), plain.size() * 2);

  // Where the glyph stands at that step, from the display's own geometry.
  DemoForm form;
  TKinetext* k = form->General.KinetextGeneral;
  QCOMPARE(BufferAt(k, 1, kStep), plain);
  const KinetextGeometry::Point origin =
      KinetextGeometry::BlockOrigin(k->ScrollDirection(), kStep, k->Steps(), k->Width(),
                                    k->Height(), k->ContentWidth(), k->ContentHeight());
  const KinetextGeometry::Point at = KinetextGeometry::GlyphPosition(
      k->GlyphLayout(), origin.X, origin.Y, k->Glyph()->Width(), k->Glyph()->Height(),
      k->ContentWidth(), k->ContentHeight(), k->Spacing());
  const QRect glyph(at.X, at.Y, k->Glyph()->Width(), k->Glyph()->Height());
  QVERIFY(plain.rect().contains(glyph));
  QCOMPARE(DenseArea(dense, glyph, 2), BlownUp(plain, glyph, 2));

  const int mixed = MixedBlocks(dense, 2);
  QVERIFY2(mixed > 100, qPrintable(QStringLiteral("%1 mixed blocks").arg(mixed)));
}

void TestKinetextRender::badRequestsFailAndWriteNothing_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("says");
  const QStringList general{"--display", "KinetextGeneral"};
  QTest::newRow("nothing asked") << QStringList{} << 2 << "--display NAME is missing";
  QTest::newRow("no output") << general << 2 << "--output PATH is missing";
  QTest::newRow("unknown option") << general + QStringList{"--frobnicate", "--output", "@gif"} << 2
                                  << "frobnicate";
  QTest::newRow("stray argument") << general + QStringList{"extra", "--output", "@gif"} << 2
                                  << "unexpected argument \"extra\"";
  QTest::newRow("scale not a number") << general + QStringList{"--scale", "two", "--output", "@gif"}
                                      << 2 << "--scale takes a number from 1 to 8, not \"two\"";
  QTest::newRow("scale below 1") << general + QStringList{"--scale", "0.5", "--output", "@gif"} << 2
                                 << "--scale takes a number";
  QTest::newRow("negative step") << general + QStringList{"--from", "-1", "--output", "@gif"} << 2
                                 << "--from takes a whole number of at least 0";
  QTest::newRow("pass 0") << general + QStringList{"--pass", "0", "--output", "@gif"} << 2
                          << "--pass takes a whole number of at least 1";
  QTest::newRow("to before from") << general + QStringList{"--from", "20",       "--to",
                                                           "10",     "--output", "@gif"}
                                  << 2 << "--to 10 comes before --from 20";
  QTest::newRow("unknown display")
      << QStringList{"--display", "Nope", "--output", "@gif"} << 1
      << "no display called \"Nope\"; its displays are: KinetextGeneral";
  QTest::newRow("a component that is no display")
      << QStringList{"--display", "Speed", "--output", "@gif"} << 1
      << "no display called \"Speed\"";
  QTest::newRow("GIF in a missing directory")
      << general + QStringList{"--output", "@missing/out.gif"} << 1 << "cannot write";
  QTest::newRow("frame directory that is a file")
      << general + QStringList{"--output", "@banner.json"} << 1 << "it is not a directory";
  QTest::newRow("missing form file")
      << QStringList{"--form", "@nowhere.json", "--display", "Banner", "--output", "@gif"} << 1
      << "cannot read the form";
  QTest::newRow("malformed form") << QStringList{"--form", "@broken.json", "--display",
                                                 "Banner", "--output",     "@gif"}
                                  << 1 << "broken.json";
  QTest::newRow("steps past the end of the pass")
      << QStringList{"--display", "CountryKinetext", "--to", "150", "--output", "@gif"} << 1
      << "pass 1 ended at step 100, before step 150";
  QTest::newRow("a pass the display never runs")
      << QStringList{"--display", "CountryKinetext", "--pass", "2", "--output", "@gif"} << 1
      << "the display stopped at step 0 of pass 2";
  QTest::newRow("max frames not a number")
      << general + QStringList{"--max-frames", "lots", "--output", "@gif"} << 2
      << "--max-frames takes a whole number of at least 1, not \"lots\"";
  QTest::newRow("a range of more frames than allowed")
      << general + QStringList{"--to", "20", "--max-frames", "5", "--output", "@gif"} << 1
      << "steps 0 to 20 make 21 frames, more than the 5 that --max-frames allows";
  QTest::newRow("a pass of two thousand million steps")
      << QStringList{"--form", "@endless.json", "--display", "Banner", "--output", "@gif"} << 1
      << "steps 0 to 2147483647 make 2147483648 frames, more than the 10000";
  QTest::newRow("a pass that cannot come in the ticks allowed")
      << general + QStringList{"--pass", "2147483647", "--output", "@gif"} << 1
      << "pass 2147483647 cannot come within the 1000000 ticks that --max-frames allows";
  QTest::newRow("a form that never ends")
      << QStringList{"--form", "/dev/zero", "--display", "Banner", "--output", "@gif"} << 1
      << "cannot read the form /dev/zero: it is longer than 16777216 bytes";
  QTest::newRow("a form over the limit")
      << QStringList{"--form", "@huge.json", "--display", "Banner", "--output", "@gif"} << 1
      << "huge.json: it is longer than 16777216 bytes";
  QTest::newRow("a line over the limit")
      << QStringList{"--form", "@longline.json", "--display", "Banner", "--output", "@gif"} << 1
      << "Banner.Items: line 1 is 20000 characters long, more than the 16384 that are the limit "
         "for one line";
  const QStringList moving{"--form", "@moving.json", "--display", "Banner"};
  QTest::newRow("fps 0") << moving + QStringList{"--fps", "0", "--output", "@gif"} << 2
                         << "--fps takes a whole number from 1 to 100 for a GIF";
  QTest::newRow("fps past what a GIF can show")
      << moving + QStringList{"--fps", "101", "--output", "@gif"} << 2
      << "--fps takes a whole number from 1 to 100 for a GIF, whose delays are whole hundredths "
         "of a second, not \"101\"";
  QTest::newRow("fps past a fast screen's for PNG frames")
      << moving + QStringList{"--fps", "241", "--output", "@missing"} << 2
      << "--fps takes a whole number from 1 to 240, not \"241\"";
  QTest::newRow("fps a fraction") << moving + QStringList{"--fps", "2.5", "--output", "@gif"} << 2
                                  << "--fps takes a whole number from 1 to 100";
  QTest::newRow("fps not a number")
      << moving + QStringList{"--fps", "many", "--output", "@gif"} << 2 << "not \"many\"";
  QTest::newRow("fps with a step option")
      << moving + QStringList{"--fps", "30", "--to", "5", "--output", "@gif"} << 2
      << "--to counts steps and does not go with --fps";
  QTest::newRow("seconds without fps")
      << moving + QStringList{"--seconds", "2", "--output", "@gif"} << 2 << "--seconds needs --fps";
  QTest::newRow("seconds 0") << moving +
                                    QStringList{"--fps", "30", "--seconds", "0", "--output", "@gif"}
                             << 2 << "--seconds takes a number above 0, not \"0\"";
  QTest::newRow("seconds NaN") << moving + QStringList{"--fps", "30",       "--seconds",
                                                       "nan",   "--output", "@gif"}
                               << 2 << "--seconds takes a number above 0, not \"nan\"";
  QTest::newRow("seconds infinite")
      << moving + QStringList{"--fps", "30", "--seconds", "inf", "--output", "@gif"} << 2
      << "--seconds takes a number above 0, not \"inf\"";
  QTest::newRow("more seconds than frames allowed")
      << moving +
             QStringList{"--fps", "30", "--seconds", "2", "--max-frames", "59", "--output", "@gif"}
      << 2 << "--seconds 2 at --fps 30 makes 60 frames, more than the 59 that --max-frames allows";
  QTest::newRow("a first pass longer than the frames allowed")
      << moving + QStringList{"--fps", "30", "--max-frames", "20", "--output", "@gif"} << 1
      << "the first pass of Banner lasts longer than the 20 frames that --max-frames allows at "
         "--fps 30";
  QTest::newRow("fps for a display that steps")
      << QStringList{"--form", "@banner.json", "--display", "Banner",
                     "--fps",  "30",           "--output",  "@gif"}
      << 2 << "--fps renders a display that moves by Speed; Banner steps by Steps and Interval";
  QTest::newRow("fps for the demonstration's stepping display")
      << general + QStringList{"--fps", "30", "--output", "@gif"} << 2
      << "KinetextGeneral steps by Steps and Interval";
  QTest::newRow("fps for a paused display")
      << QStringList{"--form", "@movingpaused.json", "--display", "Banner", "--fps",
                     "30",     "--output",           "@gif"}
      << 1 << "Banner stands still (paused, hidden, or its block fits)";
  QTest::newRow("seconds past the only pass")
      << QStringList{"--form", "@movingonce.json", "--display", "Banner",   "--fps",
                     "10",     "--seconds",        "60",        "--output", "@gif"}
      << 1 << "Banner stopped at ";
}

void TestKinetextRender::badRequestsFailAndWriteNothing() {
  QFETCH(QStringList, arguments);
  QFETCH(int, exitCode);
  QFETCH(QString, says);
  // "@name" is a file in the test's directory; "@gif" a fresh GIF's name.
  const QString gif = FTemp.filePath(QStringLiteral("failed.gif"));
  for (QString& a : arguments) {
    if (a == QLatin1String("@gif"))
      a = gif;
    else if (a.startsWith(QLatin1Char('@')))
      a = FTemp.filePath(a.mid(1));
  }
  const ToolRun run = RunTool(arguments);
  QCOMPARE(run.exitCode, exitCode);
  QVERIFY2(run.errors.contains(says), qPrintable(run.errors));
  QVERIFY(!QFile::exists(gif));
  QVERIFY(!QFile::exists(FTemp.filePath(QStringLiteral("missing"))));
}

// A display with nothing to show fails with a clear error, as GIF and as
// PNG frames, and leaves nothing behind.
void TestKinetextRender::emptyFramesFailAndWriteNothing_data() {
  QTest::addColumn<QString>("size");
  QTest::newRow("width 0") << R"("Width": 0, "Height": 60)";
  QTest::newRow("height 0") << R"("Width": 200, "Height": 0)";
  QTest::newRow("negative height") << R"("Width": 200, "Height": -60)";
}

void TestKinetextRender::emptyFramesFailAndWriteNothing() {
  QFETCH(QString, size);
  const QString form = FTemp.filePath(QStringLiteral("empty.json"));
  WriteFile("empty.json", BannerSized(size));
  const QString gif = FTemp.filePath(QStringLiteral("empty.gif"));
  const QString pngs = FTemp.filePath(QStringLiteral("empty-frames"));
  for (const QString& output : {gif, pngs}) {
    const ToolRun run =
        RunTool({"--form", form, "--display", "Banner", "--to", "3", "--output", output});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains("Banner has no visible area at step 0 of pass 1"),
             qPrintable(run.errors));
    QVERIFY(!QFileInfo::exists(output));
  }
}

// A device, FIFO or socket at the output, or a link to one, is refused and
// stays what it was: the GIF is never put in its place.
void TestKinetextRender::outputsThatAreNoRegularFileAreLeftAlone_data() {
  QTest::addColumn<QString>("output");
  QTest::addColumn<QString>("says");
  QTest::newRow("a FIFO") << "fifo.gif"
                          << "it is not a regular file";
  QTest::newRow("a link to a FIFO") << "link-to-fifo.gif"
                                    << "which is not a regular file";
  QTest::newRow("a directory") << "folder.gif"
                               << "it is not a regular file";
}

void TestKinetextRender::outputsThatAreNoRegularFileAreLeftAlone() {
  QFETCH(QString, output);
  QFETCH(QString, says);
  const QString fifo = FTemp.filePath(QStringLiteral("fifo.gif"));
  if (!IsFifo(fifo)) QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QFile::link(fifo, FTemp.filePath(QStringLiteral("link-to-fifo.gif")));
  QDir(FTemp.path()).mkdir(QStringLiteral("folder.gif"));

  const ToolRun run = RunTool({"--form", FTemp.filePath(QStringLiteral("banner.json")), "--display",
                               "Banner", "--to", "2", "--output", FTemp.filePath(output)});
  QCOMPARE(run.exitCode, 1);
  QVERIFY2(run.errors.contains(says), qPrintable(run.errors));
  QVERIFY(IsFifo(fifo));
  QVERIFY(QFileInfo(FTemp.filePath(QStringLiteral("link-to-fifo.gif"))).isSymLink());
  QVERIFY(QFileInfo(FTemp.filePath(QStringLiteral("folder.gif"))).isDir());
}

// A write that fails (here past the largest file the tool may write, as a
// full disk fails) names its cause, ends the render with an error and
// leaves no GIF and no frames.
void TestKinetextRender::writeErrorsNameTheirCause_data() {
  QTest::addColumn<QString>("output");
  QTest::newRow("GIF") << "limited.gif";
  QTest::newRow("PNG frames") << "limited-frames";
}

void TestKinetextRender::writeErrorsNameTheirCause() {
  QFETCH(QString, output);
  const QString path = FTemp.filePath(output);
  const ToolRun run =
      RunTool({"--display", "KinetextGeneral", "--to", "20", "--output", path}, 4096);
  QCOMPARE(run.exitCode, 1);
  QVERIFY2(run.errors.contains("File too large"), qPrintable(run.errors));
  QVERIFY(!run.errors.contains("frames of"));
  QVERIFY(!QFileInfo::exists(path));
  QCOMPARE(FilesIn(FTemp.path()).filter(QStringLiteral("limited")), QStringList{});
}

// Frame names have as many digits as the last one, so they sort in order;
// a directory that holds frames already is refused and stays as it was.
void TestKinetextRender::frameNamesSortAndRunsDoNotMix() {
  const QString pngs = FTemp.filePath(QStringLiteral("banner-frames"));
  const QStringList request{"--form",    FTemp.filePath(QStringLiteral("banner.json")),
                            "--display", "Banner",
                            "--output",  pngs};
  ToolRun run = RunTool(request);
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  QStringList expected;
  for (int n = 1; n <= 11; ++n)
    expected << QStringLiteral("frame-%1.png").arg(n, 2, 10, QLatin1Char('0'));
  QCOMPARE(FilesIn(pngs), expected);

  run = RunTool(request + QStringList{"--to", "3"});
  QCOMPARE(run.exitCode, 1);
  QVERIFY2(run.errors.contains("already holds frames (frame-01.png, ...)"), qPrintable(run.errors));
  QCOMPARE(FilesIn(pngs), expected);
}

// Off screen nobody can answer a dialog: one that a handler opens is
// closed, and the render stops with an error instead of waiting for ever.
void TestKinetextRender::aModalDialogStopsTheRender() {
  const QString gif = FTemp.filePath(QStringLiteral("dialog.gif"));
  const ToolRun run = RunTool({"--form", FTemp.filePath(QStringLiteral("dialog.json")), "--display",
                               "KinetextGeneral", "--to", "5", "--output", gif});
  QCOMPARE(run.exitCode, 1);
  QVERIFY2(run.errors.contains("a handler opened the modal dialog"), qPrintable(run.errors));
  QVERIFY(!QFileInfo::exists(gif));
}

void TestKinetextRender::aDisplayRestartedByItsStepHandlerEndsInTime_data() {
  QTest::addColumn<QStringList>("range");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("says");
  QTest::addColumn<int>("frames");
  // Each first step restarts the crawl, whose next tick takes the next one:
  // it moves on a step a tick, but its pass never ends.
  QTest::newRow("steps 0 to 5: their frames, an interval each")
      << QStringList{"--to", "5"} << 0 << "6 frames" << 6;
  QTest::newRow("the whole pass: more frames than allowed")
      << QStringList{"--max-frames", "300"} << 1
      << "the range makes more than the 300 frames that --max-frames allows" << 0;
  QTest::newRow("a pass that never comes: more ticks than allowed")
      << QStringList{"--pass", "2", "--to", "3", "--max-frames", "100"} << 1
      << "did not get to the end of pass 2 in 10000 ticks" << 0;
}

// A form whose step handler starts its display again, through a page
// change, ends with its frames or a clear error, not at the tool's time out.
void TestKinetextRender::aDisplayRestartedByItsStepHandlerEndsInTime() {
  QFETCH(QStringList, range);
  QFETCH(int, exitCode);
  QFETCH(QString, says);
  QFETCH(int, frames);
  const QString gif = FTemp.filePath(QStringLiteral("restarting.gif"));
  QFile::remove(gif);
  const ToolRun run =
      RunTool(QStringList{"--form", FTemp.filePath(QStringLiteral("restarting.json")), "--display",
                          "StarWarsKinetext", "--output", gif} +
              range);
  QCOMPARE(run.exitCode, exitCode);
  QVERIFY2(run.errors.contains(says), qPrintable(run.errors));
  QCOMPARE(QFileInfo::exists(gif), frames > 0);
  if (frames == 0) return;
  const DecodedGif decoded = DecodeGif(gif);
  QCOMPARE(decoded.frames.size(), frames);
  QCOMPARE(decoded.delays, Repeated(6, frames));  // the crawl's 60 ms
}

void TestKinetextRender::aSignalTakesAwayWhatTheRenderWrote_data() {
  QTest::addColumn<int>("signal");
  QTest::addColumn<QString>("output");
  QTest::addColumn<bool>("folderWasThere");
  QTest::newRow("Ctrl-C, frames into a new folder") << int(SIGINT) << "new-frames" << false;
  QTest::newRow("SIGTERM, frames into a new folder") << int(SIGTERM) << "new-frames" << false;
  QTest::newRow("SIGHUP, frames into a new folder") << int(SIGHUP) << "new-frames" << false;
  QTest::newRow("SIGTERM, frames into a folder that was there")
      << int(SIGTERM) << "old-folder" << true;
  QTest::newRow("Ctrl-C, a GIF") << int(SIGINT) << "interrupted.gif" << false;
}

// The signal comes in the middle of a long render (a staged frame there, or
// for a GIF the first line of progress); the tool ends as the signal ends a
// program, and what it made is gone.
void TestKinetextRender::aSignalTakesAwayWhatTheRenderWrote() {
  QFETCH(int, signal);
  QFETCH(QString, output);
  QFETCH(bool, folderWasThere);
  QTemporaryDir place;
  const QString path = place.filePath(output);
  if (folderWasThere) {
    QVERIFY(QDir().mkpath(path));
    QFile kept(QDir(path).filePath(QStringLiteral("notes.txt")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
  }
  const auto staged = [&] {
    const QDir folder(path);
    const QStringList staging = folder.entryList({QStringLiteral(".kinetext-render-*")},
                                                 QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    return !staging.isEmpty() && !QDir(folder.filePath(staging.first())).isEmpty();
  };
  QProcess tool;
  tool.start(QStringLiteral(KINETEXT_RENDER_PATH),
             {"--display", "KinetextGeneral", "--scale", "8", "--output", path});
  QByteArray errors;
  if (output.endsWith(QLatin1String(".gif")))
    QTRY_VERIFY_WITH_TIMEOUT((errors += tool.readAllStandardError()).contains("pass 1, step"),
                             60000);
  else
    QTRY_VERIFY_WITH_TIMEOUT(staged(), 60000);
  QCOMPARE(tool.state(), QProcess::Running);
  QCOMPARE(::kill(static_cast<pid_t>(tool.processId()), signal), 0);
  QVERIFY(tool.waitForFinished(60000));
  QCOMPARE(tool.exitStatus(), QProcess::CrashExit);
  QCOMPARE(tool.exitCode(), signal);
  const QStringList left =
      QDir(place.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  QCOMPARE(left, folderWasThere ? QStringList{output} : QStringList{});
  if (folderWasThere)
    QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("notes.txt")});
}

// Motion by time is rendered from the tool's own clock: two runs write the
// same bytes.
void TestKinetextRender::framesByTimeAreTheSameOnEveryRun_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("output");  // a file name, or a directory's
  const QStringList moving{"--form", FTemp.filePath("moving.json"), "--display", "Banner"};
  QTest::newRow("a GIF at 30 frames a second")
      << moving + QStringList{"--fps", "30", "--seconds", "1.5"} << "same.gif";
  QTest::newRow("PNG frames of the first pass at 24 frames a second")
      << moving + QStringList{"--fps", "24"} << "same-frames";
  QTest::newRow("PNG frames at scale 2 and 60 frames a second")
      << moving + QStringList{"--fps", "60", "--seconds", "0.5", "--scale", "2"} << "same-frames-2";
}

void TestKinetextRender::framesByTimeAreTheSameOnEveryRun() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, output);
  QList<QMap<QString, QByteArray>> runs;
  for (const QString& run : {QStringLiteral("first-"), QStringLiteral("second-")}) {
    const QString path = FTemp.filePath(run + output);
    const ToolRun tool = RunTool(arguments + QStringList{"--output", path});
    QVERIFY2(tool.exitCode == 0, qPrintable(tool.errors));
    runs << Contents(path);
  }
  QVERIFY(!runs[0].isEmpty());
  QCOMPARE(runs[0].keys().size(), runs[1].keys().size());
  for (const QString& name : runs[0].keys())
    QVERIFY2(runs[0][name] == runs[1].value(name), qPrintable(name + " differs"));
}

// Frame k of a render at N frames a second is the display put at k/N
// seconds; without --seconds the frames end where the first pass does.
void TestKinetextRender::frameByTimeIsTheDisplayAtItsTime_data() {
  QTest::addColumn<int>("fps");
  QTest::addColumn<QString>("seconds");  // empty: the first pass
  QTest::newRow("30 frames a second for a second") << 30 << "1";
  QTest::newRow("7 frames a second, the first pass") << 7 << "";
  QTest::newRow("240 frames a second, a tenth of a second") << 240 << "0.1";
}

void TestKinetextRender::frameByTimeIsTheDisplayAtItsTime() {
  QFETCH(int, fps);
  QFETCH(QString, seconds);
  const QString pngs = FTemp.filePath(QStringLiteral("at-time-%1").arg(fps));
  QStringList request{"--form", FTemp.filePath("moving.json"), "--display", "Banner",
                      "--fps",  QString::number(fps),          "--output",  pngs};
  if (!seconds.isEmpty()) request << "--seconds" << seconds;
  const ToolRun run = RunTool(request);
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

  const int frames = int(FilesIn(pngs).size());
  if (!seconds.isEmpty()) QCOMPARE(frames, qRound(seconds.toDouble() * fps));
  for (int k = 0; k < frames; ++k) {
    const auto [expected, ended] = MovingBannerAt(FrameTime(k, fps));
    QVERIFY(!expected.isNull());
    QVERIFY2(!ended || !seconds.isEmpty(),
             qPrintable(QStringLiteral("frame %1 past the pass").arg(k)));
    QVERIFY2(PngFrame(pngs, k + 1) == expected,
             qPrintable(QStringLiteral("frame %1 of %2").arg(k).arg(frames)));
  }
  // The frame after the last falls past the end of the first pass.
  if (seconds.isEmpty()) QVERIFY(MovingBannerAt(FrameTime(frames, fps)).second);
  // The frames move: the first and the middle one differ.
  QVERIFY(PngFrame(pngs, 1) != PngFrame(pngs, frames / 2 + 1));
}

// A GIF's delays are whole hundredths: each frame's is the time to the next
// frame's, both rounded to the hundredth, so that frame k shows at k/N.
void TestKinetextRender::gifDelaysByTimeKeepTheirTimes_data() {
  QTest::addColumn<int>("fps");
  QTest::addColumn<QString>("seconds");
  QTest::addColumn<QList<int>>("delays");
  QTest::newRow("25 divides 100: 4 each") << 25 << "0.2" << Repeated(4, 5);
  QTest::newRow("30: 3 and 4 in turn") << 30 << "0.2" << QList<int>{3, 4, 3, 3, 4, 3};
  QTest::newRow("40: 3 and 2 in turn") << 40 << "0.2" << QList<int>{3, 2, 3, 2, 3, 2, 3, 2};
  QTest::newRow("100: 1 each") << 100 << "0.05" << Repeated(1, 5);
  QTest::newRow("7: 14 and 15") << 7 << "1" << QList<int>{14, 15, 14, 14, 14, 15, 14};
}

void TestKinetextRender::gifDelaysByTimeKeepTheirTimes() {
  QFETCH(int, fps);
  QFETCH(QString, seconds);
  QFETCH(QList<int>, delays);
  const QString gif = FTemp.filePath(QStringLiteral("delays-%1.gif").arg(fps));
  const ToolRun run =
      RunTool({"--form", FTemp.filePath("moving.json"), "--display", "Banner", "--fps",
               QString::number(fps), "--seconds", seconds, "--output", gif});
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  const DecodedGif decoded = DecodeGif(gif);
  QCOMPARE(decoded.delays, delays);
  QCOMPARE(decoded.screen, QSize(200, 60));
}

void TestKinetextRender::framesAreTheSameWhateverTheDesktopAsks_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("output");
  // Long enough for the desktop's answer to come while the tool renders.
  WriteFile("longpass.json", QByteArray(kBannerForm).replace(R"("Steps": 10)", R"("Steps": 400)"));
  const QString stepping = FTemp.filePath("longpass.json"), moving = FTemp.filePath("moving.json");
  QTest::newRow("stepping") << QStringList{"--form", stepping, "--display", "Banner"} << "stepping";
  QTest::newRow("by time") << QStringList{"--form", moving, "--display", "Banner",
                                          "--fps",  "50",   "--seconds", "4"}
                           << "bytime";
}

void TestKinetextRender::framesAreTheSameWhateverTheDesktopAsks() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, output);
  // A desktop that asks for less motion, which would still the display.
  PrivateSessionBus bus;
  bus.Start();
  if (QTest::currentTestFailed()) return;
  const QString name = QStringLiteral("render-portal");
  QDBusConnection portal = bus.Connect(name);
  const auto disconnect = qScopeGuard([&] { QDBusConnection::disconnectFromBus(name); });
  SettingsPortal settings;
  settings.Values[QStringLiteral("org.gnome.desktop.interface enable-animations")] = false;
  QVERIFY(
      portal.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings));
  QVERIFY(portal.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

  const QString plain = FTemp.filePath("plain-" + output),
                asked = FTemp.filePath("asked-" + output);
  ToolRun run = RunTool(arguments + QStringList{"--output", plain});
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  run = RunTool(arguments + QStringList{"--output", asked}, 0, bus.Address());
  QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
  QCOMPARE(Contents(asked), Contents(plain));
}

QTEST_MAIN(TestKinetextRender)
#include "tst_kinetextrender.moc"
