// A display with a Gap loops: copies of its block follow one another across
// it, so that it never empties, and a pass is one period. Frames are composed
// straight through the composer at each device pixel ratio; time is the
// test's own clock.

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <climits>
#include <cmath>

#include "kinetextdefaults.h"
#include "kinetextgeometry.h"
#include "probekinetext.h"

namespace {

constexpr TColor kBackground = clWhite;

// A one-line display of 240 x 40 whose loop has a period of about 70 pixels.
struct Looping {
  explicit Looping(TScrollDirection Direction, int Gap = 24) {
    k.Engine()->SetClock([this] { return now; });
    k.resize(Direction == sdTopToBottom || Direction == sdBottomToTop ? QSize(80, 150)
                                                                      : QSize(240, 40));
    k.SetColor(kBackground);
    k.Font()->SetColor(clBlack);
    k.Font()->SetHeight(-16);
    TStringList lines;
    lines.Add(QStringLiteral("Loop"));
    k.SetItems(&lines);
    k.SetScrollDirection(Direction);
    k.SetGap(Gap);
    k.MeasureContent();
  }
  // Logical pixels of one period.
  double Period() const {
    return KinetextGeometry::LoopPeriod(k.ScrollDirection(), k.ContentWidth(), k.ContentHeight(),
                                        k.Gap());
  }
  // The current frame, composed whole at Ratio.
  QImage Frame(qreal Ratio) {
    if (!k.Composer()->Compose(k.size(), k.rect(), Ratio)) return {};
    return k.Buffer()->Image().convertToFormat(QImage::Format_RGB32);
  }
  void Tick(std::int64_t Nanoseconds) {
    now += Nanoseconds;
    k.TimerTick(nullptr);
  }
  // The next frame: 60 ms later moving by time, otherwise the next tick.
  void Next(bool ByTime) {
    if (ByTime)
      Tick(60'000'000);
    else
      k.TimerTick(nullptr);
  }
  std::int64_t now = 1'000'000'000;
  ProbeKinetext k{nullptr};
};

bool HasInk(const QImage& Frame, const QRect& Area) {
  const QRgb background = QColor(Qt::white).rgb();
  for (int y = Area.top(); y <= Area.bottom(); ++y)
    for (int x = Area.left(); x <= Area.right(); ++x)
      if (Frame.pixel(x, y) != background) return true;
  return false;
}

bool HasInk(const QImage& Frame) {
  return HasInk(Frame, Frame.rect());
}

// The darkest channel of any pixel in Area: 0 where black text stands,
// near 255 where only the background shows or a fade all but covers it.
int Darkest(const QImage& Frame, const QRect& Area) {
  int darkest = 255;
  for (int y = Area.top(); y <= Area.bottom(); ++y)
    for (int x = Area.left(); x <= Area.right(); ++x) {
      const QRgb p = Frame.pixel(x, y);
      darkest = std::min({darkest, qRed(p), qGreen(p), qBlue(p)});
    }
  return darkest;
}

}  // namespace

class TestSeamlessLoop : public QObject {
  Q_OBJECT

 private slots:
  void neverEmptiesAndComesBackWhole_data();
  void neverEmptiesAndComesBackWhole();
  void eventsComeOncePerPeriod_data();
  void eventsComeOncePerPeriod();
  void badGaps_data();
  void badGaps();
  void emptyBlockLoopsOnNothing();
  void staticIgnoresGap();
  void fadeFollowsTheCopies();
  void newContentEntersAtTheSeam_data();
  void newContentEntersAtTheSeam();
  void hookDeletesTheDisplayOnAnOutgoingCopy();
  void changesFollowOneAnother_data();
  void changesFollowOneAnother();
  void resizingKeepsTheCopiesInPlace_data();
  void resizingKeepsTheCopiesInPlace();
  void aNewGapEntersAtTheSeam_data();
  void aNewGapEntersAtTheSeam();
  void aLongDisplayDrawsOnlyWhatItShows();
  void theSeamTakesTheTimeLeftOver_data();
  void theSeamTakesTheTimeLeftOver();
};

void TestSeamlessLoop::neverEmptiesAndComesBackWhole_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<qreal>("ratio");
  QTest::addColumn<bool>("byTime");
  const std::pair<TScrollDirection, const char*> directions[] = {{sdRightToLeft, "moving left"},
                                                                 {sdLeftToRight, "moving right"},
                                                                 {sdTopToBottom, "moving down"},
                                                                 {sdBottomToTop, "moving up"}};
  bool byTime = false;
  for (const auto& [direction, name] : directions)
    for (qreal ratio : {1.0, 1.5, 2.0}) {
      byTime = !byTime;
      QTest::addRow("%s at ratio %g, %s", name, ratio, byTime ? "by time" : "stepping")
          << int(direction) << ratio << byTime;
    }
}

void TestSeamlessLoop::neverEmptiesAndComesBackWhole() {
  QFETCH(int, direction);
  QFETCH(qreal, ratio);
  QFETCH(bool, byTime);
  Looping loop{TScrollDirection(direction)};
  ProbeKinetext& k = loop.k;
  constexpr int kPerPeriod = 8;
  k.SetSteps(kPerPeriod);
  if (byTime) k.SetSpeed(loop.Period());  // a period a second
  k.SetEnabled(true);
  // Two periods, frame by frame: each frame shows a copy, and the second
  // period's frames are the first's, pixel for pixel.
  QList<QImage> frames{loop.Frame(ratio)};
  for (int i = 1; i <= 2 * kPerPeriod; ++i) {
    if (byTime)
      loop.Tick(1'000'000'000 / kPerPeriod);
    else
      k.TimerTick(nullptr);
    frames << loop.Frame(ratio);
    QVERIFY2(HasInk(frames.last()), qPrintable(QStringLiteral("frame %1 is empty").arg(i)));
  }
  for (int i = 0; i <= kPerPeriod; ++i)
    QVERIFY2(frames[i] == frames[i + kPerPeriod],
             qPrintable(QStringLiteral("frame %1 differs a period later").arg(i)));
  // Frames within the period differ: the copies move.
  QVERIFY(frames[1] != frames[2]);
}

void TestSeamlessLoop::eventsComeOncePerPeriod_data() {
  QTest::addColumn<int>("direction");
  QTest::newRow("moving left") << int(sdRightToLeft);
  QTest::newRow("moving right") << int(sdLeftToRight);
  QTest::newRow("moving down") << int(sdTopToBottom);
  QTest::newRow("moving up") << int(sdBottomToTop);
}

void TestSeamlessLoop::eventsComeOncePerPeriod() {
  // By time a pass is one period, not the way across the display: at a
  // period a second, each second brings one pass's events.
  QFETCH(int, direction);
  Looping loop{TScrollDirection(direction)};
  ProbeKinetext& k = loop.k;
  k.SetSteps(4);
  k.SetSpeed(loop.Period());
  k.LogSteppingEvents();
  k.SetEnabled(true);
  QStringList periods;
  for (int period = 0; period < 3; ++period) {
    QStringList events;
    for (int frame = 0; frame < 10; ++frame) {
      loop.Tick(100'000'000);
      for (const QString& entry : k.TakeLog().split(QLatin1Char(' ')))
        if (!entry.startsWith(QLatin1Char('P')) && !entry.isEmpty()) events << entry;
    }
    periods << events.join(QLatin1Char(' '));
  }
  QCOMPARE(periods.join(QStringLiteral(" | ")),
           QStringLiteral("B S S S S A | B S S S S A | B S S S S A"));
}

void TestSeamlessLoop::badGaps_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("kept");
  QTest::newRow("no loop") << -1 << -1;
  QTest::newRow("below -1 taken as no loop") << -2 << -1;
  QTest::newRow("the least int taken as no loop") << INT_MIN << -1;
  QTest::newRow("copies touching") << 0 << 0;
  QTest::newRow("a gap of 40") << 40 << 40;
  QTest::newRow("the most") << KinetextDefaults::MaxGap << KinetextDefaults::MaxGap;
  QTest::newRow("past the most taken as the most") << INT_MAX << KinetextDefaults::MaxGap;
}

void TestSeamlessLoop::badGaps() {
  QFETCH(int, value);
  QFETCH(int, kept);
  TKinetext k(nullptr);
  QSignalSpy changed(&k, &TKinetext::gapChanged);
  k.SetGap(value);
  QCOMPARE(k.Gap(), kept);
  QCOMPARE(changed.size(), kept == KinetextDefaults::Gap ? 0 : 1);
  TKinetext q(nullptr);
  QVERIFY(q.setProperty("Gap", value));
  QCOMPARE(q.property("Gap").toInt(), kept);
  // Whatever the gap, a moving display's pass has a length and its frames
  // compose.
  k.resize(50, 20);
  k.SetSpeed(KinetextDefaults::MaxSpeed);
  k.SetEnabled(true);
  k.TimerTick(nullptr);
  QVERIFY(k.Composer()->Compose(k.size(), k.rect(), 2));
}

void TestSeamlessLoop::emptyBlockLoopsOnNothing() {
  // No lines and no gap: the period is still a pixel, so passes end, and
  // nothing shows.
  Looping loop(sdRightToLeft, 0);
  ProbeKinetext& k = loop.k;
  TStringList none;
  k.SetItems(&none);
  k.MeasureContent();
  QCOMPARE(k.ContentWidth(), 0);
  QCOMPARE(loop.Period(), 1.0);
  k.SetSpeed(10);  // 100 ms a pass
  k.LogSteppingEvents();
  k.SetEnabled(true);
  for (int frame = 0; frame < 5; ++frame) loop.Tick(100'000'000);
  QCOMPARE(k.TakeLog().count(QLatin1Char('A')), 5);
  QVERIFY(!HasInk(loop.Frame(1.5)));
}

void TestSeamlessLoop::staticIgnoresGap() {
  Looping loop(sdStatic, 10);
  QVERIFY(!loop.k.Engine()->Looped());
  Looping plain(sdStatic, -1);
  QCOMPARE(loop.Frame(1), plain.Frame(1));
}

void TestSeamlessLoop::fadeFollowsTheCopies() {
  // A step at which copies reach both edges; faded, both edge columns show
  // the background however the first copy stands.
  Looping loop(sdRightToLeft, 6);
  ProbeKinetext& k = loop.k;
  k.SetSteps(40);
  const QRect left(0, 0, 1, k.height()), right(k.width() - 1, 0, 1, k.height());
  int step = -1;
  for (int s = 0; s <= k.Steps() && step < 0; ++s) {
    k.SetCurrentStep(s);
    const QImage frame = loop.Frame(1);
    if (Darkest(frame, left) < 128 && Darkest(frame, right) < 128) step = s;
  }
  QVERIFY2(step >= 0, "no step puts copies on both edges");
  k.SetFadeWidth(20);
  const QImage faded = loop.Frame(1);
  QCOMPARE_GE(Darkest(faded, left), 230);
  QCOMPARE_GE(Darkest(faded, right), 230);
  QVERIFY(HasInk(faded));
}

void TestSeamlessLoop::newContentEntersAtTheSeam_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<bool>("byTime");
  QTest::addColumn<bool>("font");  // the font changes, not the lines
  QTest::newRow("new lines, moving left by time") << int(sdRightToLeft) << true << false;
  QTest::newRow("new lines, moving right, stepping") << int(sdLeftToRight) << false << false;
  QTest::newRow("new lines, moving down by time") << int(sdTopToBottom) << true << false;
  QTest::newRow("a larger font, moving up, stepping") << int(sdBottomToTop) << false << true;
  QTest::newRow("a larger font, moving left by time") << int(sdRightToLeft) << true << true;
}

void TestSeamlessLoop::newContentEntersAtTheSeam() {
  QFETCH(int, direction);
  QFETCH(bool, byTime);
  QFETCH(bool, font);
  Looping loop{TScrollDirection(direction)};
  ProbeKinetext& k = loop.k;
  k.SetSteps(12);
  if (byTime) k.SetSpeed(150);
  // Per frame, what each copy's line showed and how far across it stood.
  QStringList drawn;
  QList<double> across;
  k.SetOnDrawTextLine([&](TObject*, QString& text, TFont* lineFont, TTextStyle, int, double done) {
    drawn << QStringLiteral("%1@%2").arg(text).arg(-lineFont->Height());
    across << done;
  });
  const auto frame = [&] {
    loop.Next(byTime);
    drawn.clear();
    across.clear();
    (void)loop.Frame(1);
    return drawn;
  };
  const QString before = QStringLiteral("Loop@16");
  const QString after = font ? QStringLiteral("Loop@24") : QStringLiteral("Fresh headline@16");
  k.SetEnabled(true);
  QStringList shown;
  for (int i = 0; i < 5; ++i) shown = frame();
  QVERIFY(shown.size() >= 2);
  QVERIFY(!shown.contains(after));
  if (font) {
    k.Font()->SetHeight(-24);
  } else {
    TStringList lines;
    lines.Add(QStringLiteral("Fresh headline"));
    k.SetItems(&lines);
  }
  // The copies on screen keep what they show; the changed content comes in
  // behind them, one copy at a time at the entry edge, until the old copies
  // have left. A frame shows the old copies, then the new.
  qsizetype old = shown.size();
  bool entered = false;
  const bool horizontal = direction == sdRightToLeft || direction == sdLeftToRight;
  const double length = horizontal ? k.width() : k.height();
  const double frameMotion = 100 * 15 / length + 1;  // percent, a frame's motion and rounding
  double start = 0;                                  // percent at which a line enters
  if (direction == sdRightToLeft) {
    // Moving left, a line at the right edge is already its width's share
    // of the way.
    TBitmap measure;
    measure.Canvas()->SetFont(k.Font());
    const double w = measure.Canvas()->TextWidth(after.section('@', 0, 0));
    start = 100 * w / (w + length);
  }
  double lastBack = -1;  // the percent of the new copy furthest back
  for (int i = 0, quiet = 0; i < 300 && quiet < 20; ++i) {
    shown = frame();
    const QString when =
        QStringLiteral("frame %1 after the change: %2").arg(i).arg(shown.join(", "));
    const qsizetype stillOld = shown.count(before);
    QVERIFY2(stillOld <= old, qPrintable(when));
    QVERIFY2(stillOld + shown.count(after) == shown.size(), qPrintable(when));
    QVERIFY2(shown.lastIndexOf(before) < std::max<qsizetype>(shown.indexOf(after), 0) ||
                 !shown.contains(after),
             qPrintable(when));
    if (i == 0) QVERIFY2(!shown.contains(after), qPrintable(when));
    // New copies come in at the entry edge and move on evenly, also when
    // the last old copy leaves: the one furthest back moves a frame's way
    // on, or a new one has just come in behind it.
    double back = 101;
    for (qsizetype c = 0; c < shown.size(); ++c)
      if (shown[c] == after) back = std::min(back, across[c]);
    if (back <= 100) {
      const QString at = when + QStringLiteral(" at %1 %, before at %2 %").arg(back).arg(lastBack);
      if (!entered) QVERIFY2(back <= start + frameMotion, qPrintable(at));
      if (entered)
        QVERIFY2(
            (back >= lastBack && back <= lastBack + frameMotion) || back <= start + frameMotion,
            qPrintable(at));
      entered = true;
      lastBack = back;
    }
    old = stillOld;
    if (old == 0) ++quiet;
  }
  QVERIFY(entered);
  QCOMPARE(old, 0);
  QCOMPARE(k.Composer()->OutgoingContents(), std::size_t(0));
}

void TestSeamlessLoop::hookDeletesTheDisplayOnAnOutgoingCopy() {
  auto* k = new TKinetext(nullptr);
  const QPointer<TKinetext> alive(k);
  k->resize(240, 40);
  k->SetGap(10);
  k->SetSteps(12);
  k->SetEnabled(true);
  for (int i = 0; i < 3; ++i) k->TimerTick(nullptr);
  KinetextComposer* composer = k->Composer();
  QVERIFY(composer->Compose(k->size(), k->rect(), 1));
  TStringList lines;
  lines.Add(QStringLiteral("Fresh headline"));
  k->SetItems(&lines);
  k->SetOnDrawTextLine([k](TObject*, QString& text, TFont*, TTextStyle, int, double) {
    if (text == KinetextDefaults::Line()) delete k;
  });
  QVERIFY(!composer->Compose(k->size(), k->rect(), 1));
  QVERIFY(alive.isNull());
}

void TestSeamlessLoop::changesFollowOneAnother_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<bool>("secondAfterEntry");  // the second change waits for the first to show
  QTest::newRow("moving left, the second before the first has come in")
      << int(sdRightToLeft) << false;
  QTest::newRow("moving left, the second once the first has come in") << int(sdRightToLeft) << true;
  QTest::newRow("moving down, the second once the first has come in") << int(sdTopToBottom) << true;
}

void TestSeamlessLoop::changesFollowOneAnother() {
  // Lines changed twice while older copies still show: each frame shows
  // them in the order they came, and at the end only the last.
  QFETCH(int, direction);
  QFETCH(bool, secondAfterEntry);
  Looping loop{TScrollDirection(direction)};
  ProbeKinetext& k = loop.k;
  k.SetSpeed(150);
  QStringList drawn;
  k.SetOnDrawTextLine(
      [&](TObject*, QString& text, TFont*, TTextStyle, int, double) { drawn << text; });
  const auto frame = [&] {
    loop.Next(true);
    drawn.clear();
    (void)loop.Frame(1);
    return drawn;
  };
  const auto setLine = [&k](const QString& Line) {
    TStringList lines;
    lines.Add(Line);
    k.SetItems(&lines);
  };
  const QStringList order{QStringLiteral("Loop"), QStringLiteral("Middle"),
                          QStringLiteral("Last of all")};
  k.SetEnabled(true);
  for (int i = 0; i < 3; ++i) (void)frame();
  setLine(order[1]);
  // Frames until the middle lines show, or just one.
  for (int i = 0; i < 100; ++i)
    if (frame().contains(order[1]) || !secondAfterEntry) break;
  setLine(order[2]);
  bool middleShown = false;
  QStringList shown;
  for (int i = 0; i < 300 && (shown.isEmpty() || shown.count(order[2]) < shown.size()); ++i) {
    shown = frame();
    middleShown = middleShown || shown.contains(order[1]);
    int generation = 0;
    for (const QString& text : shown) {
      const int g = int(order.indexOf(text));
      QVERIFY2(g >= generation, qPrintable(shown.join(", ")));
      generation = g;
    }
  }
  QCOMPARE(middleShown, secondAfterEntry);
  QVERIFY(!shown.isEmpty());
  QCOMPARE(shown, QStringList(shown.size(), order[2]));
  QCOMPARE(k.Composer()->OutgoingContents(), std::size_t(0));
}

void TestSeamlessLoop::resizingKeepsTheCopiesInPlace_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("change");  // pixels along the motion
  QTest::addColumn<bool>("byTime");
  QTest::newRow("moving left, 60 wider, by time") << int(sdRightToLeft) << 60 << true;
  QTest::newRow("moving left, 45 narrower, stepping") << int(sdRightToLeft) << -45 << false;
  QTest::newRow("moving right, 31 wider, stepping") << int(sdLeftToRight) << 31 << false;
  QTest::newRow("moving up, 40 taller, by time") << int(sdBottomToTop) << 40 << true;
  QTest::newRow("moving down, 25 shorter, by time") << int(sdTopToBottom) << -25 << true;
}

void TestSeamlessLoop::resizingKeepsTheCopiesInPlace() {
  // The part of the display that stays shows what it showed, at ratio 1.5
  // too.
  QFETCH(int, direction);
  QFETCH(int, change);
  QFETCH(bool, byTime);
  Looping loop{TScrollDirection(direction)};
  ProbeKinetext& k = loop.k;
  k.SetSteps(12);
  if (byTime) k.SetSpeed(150);
  k.SetEnabled(true);
  for (int i = 0; i < 4; ++i) loop.Next(byTime);
  const QImage before = loop.Frame(1.5);
  const bool across = direction == sdRightToLeft || direction == sdLeftToRight;
  k.resize(k.size() + (across ? QSize(change, 0) : QSize(0, change)));
  const QImage after = loop.Frame(1.5);
  const QRect kept = QRect(QPoint(), before.size()) & QRect(QPoint(), after.size());
  QCOMPARE(after.copy(kept), before.copy(kept));
}

void TestSeamlessLoop::aNewGapEntersAtTheSeam_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<int>("gap");
  QTest::newRow("moving left, the gap 24 to 60") << int(sdRightToLeft) << 60;
  QTest::newRow("moving left, the gap 24 to 2") << int(sdRightToLeft) << 2;
  QTest::newRow("moving right, the gap 24 to 40") << int(sdLeftToRight) << 40;
  QTest::newRow("moving up, the gap 24 to 0") << int(sdBottomToTop) << 0;
}

void TestSeamlessLoop::aNewGapEntersAtTheSeam() {
  // Moving by time, the copies on screen stay where they stand when the
  // gap changes, move on at the speed, and the new period follows them.
  QFETCH(int, direction);
  QFETCH(int, gap);
  Looping loop{TScrollDirection(direction)};
  ProbeKinetext& k = loop.k;
  k.SetSpeed(150);
  k.SetEnabled(true);
  // 18 pixels into the period: the next frame stays within it at any of
  // these gaps.
  for (int i = 0; i < 2; ++i) loop.Next(true);
  const QImage before = loop.Frame(1);
  loop.now += 30'000'000;  // half a frame
  k.SetGap(gap);
  QCOMPARE(loop.Frame(1), before);
  loop.Tick(30'000'000);  // 60 ms at 150 px/s since the last frame: 9 pixels
  const QImage after = loop.Frame(1);
  const bool across = direction == sdRightToLeft || direction == sdLeftToRight;
  const bool backward = direction == sdRightToLeft || direction == sdBottomToTop;
  const QSize size = after.size() - (across ? QSize(9, 0) : QSize(0, 9));
  const QPoint moved = across ? QPoint(9, 0) : QPoint(0, 9);
  // What stood in front of the entry edge has moved 9 pixels on.
  QCOMPARE(after.copy(QRect(backward ? QPoint() : moved, size)),
           before.copy(QRect(backward ? moved : QPoint(), size)));
  // Once the copies of the old gap have left, the loop repeats at the new
  // period: a period a second, 8 frames apart.
  k.SetSpeed(loop.Period());
  for (int i = 0; i < 80; ++i) loop.Tick(125'000'000);
  QCOMPARE(k.Composer()->OutgoingContents(), std::size_t(0));
  QList<QImage> frames;
  for (int i = 0; i <= 8; ++i) {
    frames << loop.Frame(1);
    loop.Tick(125'000'000);
  }
  QCOMPARE(frames.last(), frames.first());
  QVERIFY(frames[1] != frames[0]);
}

void TestSeamlessLoop::aLongDisplayDrawsOnlyWhatItShows() {
  // A display a million pixels long of which 300 are composed: the copies
  // drawn, each raising the line hook, are those that meet those 300.
  Looping loop{sdRightToLeft, 0};
  ProbeKinetext& k = loop.k;
  k.resize(1'000'000, 40);
  int lines = 0;
  k.SetOnDrawTextLine([&lines](TObject*, QString&, TFont*, TTextStyle, int, double) { ++lines; });
  const QRect part(500'000, 0, 300, 40);
  QVERIFY(k.Composer()->Compose(k.size(), part, 1));
  QVERIFY(lines >= 1);
  QCOMPARE_LE(lines, 300 / int(loop.Period()) + 2);
  QVERIFY(HasInk(k.Buffer()->Image().convertToFormat(QImage::Format_RGB32)));
}

void TestSeamlessLoop::theSeamTakesTheTimeLeftOver_data() {
  QTest::addColumn<int>("direction");
  QTest::addColumn<QPoint>("move");  // of the copies in one frame, in pixels
  QTest::newRow("right to left") << int(sdRightToLeft) << QPoint(-7, 0);
  QTest::newRow("left to right") << int(sdLeftToRight) << QPoint(7, 0);
  QTest::newRow("bottom to top") << int(sdBottomToTop) << QPoint(0, -7);
  QTest::newRow("top to bottom") << int(sdTopToBottom) << QPoint(0, 7);
}

void TestSeamlessLoop::theSeamTakesTheTimeLeftOver() {
  // 7 pixels a frame over a period that is no whole number of frames: the
  // frame in which a period ends shows the copies 7 pixels on like any
  // other, not stopped at the seam with the rest made up in the next.
  QFETCH(int, direction);
  QFETCH(QPoint, move);
  Looping loop{TScrollDirection(direction)};
  ProbeKinetext& k = loop.k;
  QVERIFY(std::fmod(loop.Period(), 7) != 0);
  k.SetSpeed(700);
  k.SetEnabled(true);
  QImage before = loop.Frame(1);
  const QRect area = k.rect();
  for (int frame = 1; frame <= 3 * int(loop.Period()) / 7; ++frame) {
    loop.Tick(10'000'000);
    const QImage now = loop.Frame(1);
    for (int y = 0; y < area.height(); ++y)
      for (int x = 0; x < area.width(); ++x) {
        const QPoint from = QPoint(x, y) - move;
        if (!area.contains(from)) continue;
        if (now.pixel(x, y) != before.pixel(from))
          QFAIL(qPrintable(QStringLiteral("frame %1: %2,%3 is not the pixel %4 pixels back")
                               .arg(frame)
                               .arg(x)
                               .arg(y)
                               .arg(std::abs(move.x() + move.y()))));
      }
    before = now;
  }
}

QTEST_MAIN(TestSeamlessLoop)
#include "tst_seamlessloop.moc"
