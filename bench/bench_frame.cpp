// One frame of the demonstration's general display, composed through the
// control itself, against the floor every frame must pay: filling an image
// of the display's size and copying it whole into another. Prints the
// ratio frame / floor, and what a thousand frames do to the heap. Also a
// frame of the Star Wars crawl, whose hook gives its lines ever other
// sizes as they rise: the case the text caches serve worst. And the general
// display's frame with fading edges, against the same without. And a
// ticker's frame: a line of headlines moving by time, in passes and looped
// with its copies 48 pixels apart; and one frame of the marquee comparison's
// ticker strip as the frame clock runs it: the tick, the frame composed, and
// the window's paint that takes it.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QPainter>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>

#include "kinetextengine.h"
#include "kinetextform.h"
#include "marquee/tickerlook.h"
#include "programstartup.h"
#include "ratioreporter.h"
#include "tkinetext.h"
#include "tpagecontrol.h"
#include "tstringlist.h"

namespace {

// The demonstration's main form. Its general display is the one measured
// against the floor: the eye, four lines raised at depth 1 and the page's
// own hooks.
std::unique_ptr<TKinetextForm> gForm;

TKinetextForm& Form() {
  if (!gForm) {
    InitializeProgram();
    gForm = std::make_unique<TKinetextForm>(nullptr);
    gForm->Show();
  }
  return *gForm;
}

// A display with its page shown: a display on a hidden page composes no
// pixels. Frames come from the benchmark, not the timer.
TKinetext* Shown(TTabSheet* Page, TKinetext* Display) {
  Form().PageControl2->SetActivePage(Page);
  Display->SetEnabled(false);
  return Display;
}
TKinetext* GeneralDisplay() {
  return Shown(Form().TabSheet1, Form().General.KinetextGeneral);
}
TKinetext* StarWarsDisplay() {
  return Shown(Form().StarWarsTS, Form().StarWars.StarWarsKinetext);
}

void Frames(benchmark::State& state, TKinetext* k) {
  const int steps = k->Steps();
  int step = 0;
  for (auto _ : state) {
    k->SetCurrentStep(step = (step % (steps - 1)) + 1);  // composes and puts it on screen
  }
}

void BM_Frame(benchmark::State& state) {
  Frames(state, GeneralDisplay());
}
BENCHMARK(BM_Frame);

// The same frames with their content fading out over 24 pixels where the
// display's edges cut it; printed against the frames without.
void BM_FadedFrame(benchmark::State& state) {
  TKinetext* k = GeneralDisplay();
  k->SetFadeWidth(24);
  Frames(state, k);
  k->SetFadeWidth(0);
}
BENCHMARK(BM_FadedFrame);

// A ticker line of headlines moving right to left by time, 60 frames a
// second on a clock of its own, each frame composed and put on screen.
// Gap -1 moves it in passes; from 0 up it loops.
void TickerFrames(benchmark::State& state, int Gap) {
  std::int64_t now = 1'000'000'000;
  TKinetext k(nullptr);
  k.Engine()->SetClock([&now] { return now; });
  k.resize(480, 32);
  k.SetColor(clNavy);
  k.Font()->SetColor(clYellow);
  k.Font()->SetHeight(-18);
  TStringList lines;
  lines.Add(
      QStringLiteral("Markets close higher \u2022 Rain clears by noon \u2022 Trains run on time"));
  k.SetItems(&lines);
  k.SetScrollDirection(sdRightToLeft);
  k.SetSpeed(120);
  k.SetGap(Gap);
  k.show();
  k.SetEnabled(true);
  for (auto _ : state) {
    now += 16'666'667;
    k.TimerTick(nullptr);
    k.Paint();  // composes and puts it on screen
  }
}

void BM_TickerFrame(benchmark::State& state) {
  TickerFrames(state, -1);
}
BENCHMARK(BM_TickerFrame);

void BM_LoopedTickerFrame(benchmark::State& state) {
  TickerFrames(state, 48);
}
BENCHMARK(BM_LoopedTickerFrame);

void BM_StarWarsFrame(benchmark::State& state) {
  Frames(state, StarWarsDisplay());
}
BENCHMARK(BM_StarWarsFrame);

void BM_Floor(benchmark::State& state) {
  const QSize size(GeneralDisplay()->Width(), GeneralDisplay()->Height());
  QImage frame(size, QImage::Format_RGB32);
  QImage screen(size, QImage::Format_RGB32);
  for (auto _ : state) {
    frame.fill(QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&screen);
    p.drawImage(0, 0, frame);
    benchmark::DoNotOptimize(screen.constBits());
  }
}
BENCHMARK(BM_Floor);

// The ticker strip of the marquee comparison in a window of its own, moving
// by Speed on a clock that the benchmark advances a 60th of a second a
// frame.
void BM_SpeedWidgetFrame(benchmark::State& state) {
  using namespace TickerLook;
  QWidget window;
  window.setFixedSize(kStripWidth, kStripHeight);
  auto* k = new TKinetext(&window);
  k->setGeometry(0, 0, kStripWidth, kStripHeight);
  TStringList lines;
  lines.Add(kText);
  k->SetItems(&lines);
  k->Font()->SetName(kFontFamily);
  k->Font()->SetHeight(-kPixelSize);
  k->Font()->SetColor(FromQRgb(kForeground.rgb()));
  k->SetColor(FromQRgb(kBackground.rgb()));
  k->SetScrollDirection(sdRightToLeft);
  k->SetContinuous(true);
  std::int64_t now = 1'000'000'000;
  k->Engine()->SetClock([&now] { return now; });
  k->SetSpeed(kSpeed);
  k->SetEnabled(true);
  window.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    now += 1'000'000'000 / 60;
    k->TimerTick(nullptr);
    // The window's paint, which copies the frame into the backing store.
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
  }
}
BENCHMARK(BM_SpeedWidgetFrame);

long HeapInUse() {
  return static_cast<long>(mallinfo2().uordblks);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.times.count("BM_Frame") && reporter.times.count("BM_Floor"))
    std::printf("frame/floor ratio: %.2f\n",
                reporter.times["BM_Frame"] / reporter.times["BM_Floor"]);

  if (reporter.times.count("BM_Frame") && reporter.times.count("BM_FadedFrame"))
    std::printf("faded/plain frame ratio: %.2f\n",
                reporter.times["BM_FadedFrame"] / reporter.times["BM_Frame"]);

  if (reporter.times.count("BM_TickerFrame") && reporter.times.count("BM_LoopedTickerFrame"))
    std::printf("looped/plain ticker frame ratio: %.2f\n",
                reporter.times["BM_LoopedTickerFrame"] / reporter.times["BM_TickerFrame"]);

  TKinetext* k = GeneralDisplay();
  const int steps = k->Steps();
  for (int i = 0; i <= steps; ++i) k->SetCurrentStep(i);  // warm-up
  const long before = HeapInUse();
  for (int i = 0; i < 1000; ++i) k->SetCurrentStep(i % steps);
  std::printf("heap after 1000 frames: %+ld bytes\n", HeapInUse() - before);
  gForm->DoDestroy();
  gForm.reset();
  return 0;
}
