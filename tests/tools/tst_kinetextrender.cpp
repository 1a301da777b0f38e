// kinetext-render run as a user runs it: the GIFs it writes decode to the
// frames, sizes and delays the display's steps give; its frames are the
// display's own composed frames; --scale 2 gives frames of twice the
// density; bad requests fail clearly and write nothing.

#include <gif_lib.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "demoform.h"
#include "demoinput.h"
#include "framepixels.h"
#include "kinetextgeometry.h"
#include "tkinetext.h"
#include "ttabsheet.h"
#include "ttimer.h"

namespace {

struct ToolRun {
  int exitCode = -1;
  QString errors;
};

ToolRun RunTool(const QStringList& arguments) {
  QProcess tool;
  tool.start(QStringLiteral(KINETEXT_RENDER_PATH), arguments);
  if (!tool.waitForFinished(300000)) return {};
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

// The display's composed buffer at a step, as the screen shows it until the
// next tick, reached as the tool reaches it: its pages chosen by clicking
// their tabs, the display started and put at step 0, then its timer's ticks
// until that step of that pass.
QImage BufferAt(TKinetext* k, int pass, int step) {
  QList<TTabSheet*> pages;
  for (QWidget* w = k->parentWidget(); w; w = w->parentWidget())
    if (auto* page = dynamic_cast<TTabSheet*>(w)) pages.prepend(page);
  for (TTabSheet* page : pages) ClickTab(page->PageControl(), page);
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

QImage PngFrame(const QString& directory, int number) {
  return QImage(QDir(directory).filePath(
                    QStringLiteral("frame-%1.png").arg(number, 4, 10, QLatin1Char('0'))))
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
  void badRequestsFailAndWriteNothing_data();
  void badRequestsFailAndWriteNothing();

 private:
  QTemporaryDir FTemp;
};

void TestKinetextRender::initTestCase() {
  QVERIFY(FTemp.isValid());
  QFile form(FTemp.filePath(QStringLiteral("banner.json")));
  QVERIFY(form.open(QIODevice::WriteOnly));
  form.write(kBannerForm);
  QFile notAForm(FTemp.filePath(QStringLiteral("broken.json")));
  QVERIFY(notAForm.open(QIODevice::WriteOnly));
  notAForm.write("{\n  \"Class\": \"TForm\",\n  \"Name\": oops\n}\n");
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
  QCOMPARE(PngFrame(pngs, 1), buffer);
  QVERIFY(!QFile::exists(QDir(pngs).filePath(QStringLiteral("frame-0002.png"))));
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

QTEST_MAIN(TestKinetextRender)
#include "tst_kinetextrender.moc"
