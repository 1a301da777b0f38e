// The "Imagination" page: its five scenes driven tick by tick from the moment
// the page is selected, the bulb pictures and the clip.

#include <QtTest>

#include "demoform.h"
#include "demoinput.h"
#include "loadbitmap.h"
#include "tkinetext.h"
#include "tpagecontrol.h"
#include "ttabsheet.h"
#include "ttimer.h"

namespace {

constexpr int kTabGeneral = 0;
constexpr int kTabStarWars = 1;
constexpr int kTabFlags = 2;
constexpr int kTabInformation = 4;

/// The real form with the imagination page just selected, as a user does:
/// the display waits at step 0 for its first tick. The test takes the steps
/// itself, so the real timer is slowed down far enough never to fire.
struct ImaginationRun {
  ImaginationRun() : k(form->Imagination.ImaginationKinetext) {
    k->SetInterval(5000);
    // The last step of a pass shows only inside its tick, which then starts
    // the next pass at 0: note the step that each step handler saw.
    TNotifyEvent bound = k->OnStep();
    k->SetOnStep([this, bound](TObject* Sender) {
      bound(Sender);
      stepShown = k->CurrentStep();
    });
    ClickTab(form->PageControl2, form->ImaginationTS);
  }

  /// Ticks until the display has shown Step of Scene; false when that never
  /// comes within a few whole cycles.
  bool TickTo(int Scene, int Step) {
    for (int i = 0; i < 3000; ++i) {
      k->TimerTick(nullptr);
      if (ImaginationScene == Scene && stepShown == Step) return true;
    }
    return false;
  }

  DemoForm form;
  TKinetext* k;
  int stepShown = -1;
};

/// Which bulb the display's glyph holds: "BulbOff", "BulbOn", "none", or
/// "other" for any other picture.
QString BulbShown(TKinetext* Display) {
  TBitmap* glyph = Display->Glyph();
  if (glyph->Empty()) return QStringLiteral("none");
  for (const char* name : {"BulbOff", "BulbOn"}) {
    const HBITMAP bulb = LoadBitmap(QString::fromLatin1(name));
    if (bulb && glyph->Image().convertToFormat(QImage::Format_RGB32) ==
                    bulb->convertToFormat(QImage::Format_RGB32))
      return QString::fromLatin1(name);
  }
  return QStringLiteral("other");
}

/// Notes what the display's line handler made of the line in each frame it
/// composes, by wrapping the handler that the form bound.
struct LineRecorder {
  explicit LineRecorder(TKinetext* Display) {
    TDrawTextLineEvent bound = Display->OnDrawTextLine();
    Display->SetOnDrawTextLine([this, bound](TObject* Sender, QString& Text, TFont* Font,
                                             TTextStyle Style, int Index, double Percent) {
      bound(Sender, Text, Font, Style, Index, Percent);
      size = Font->Size();
      color = Font->Color();
      ++frames;
    });
  }
  int size = 0;
  TColor color = 0;
  int frames = 0;
};

/// Counts the frame's pixels that satisfy Test inside Area.
template <typename Test>
int CountPixels(TKinetext* Display, const QRect& Area, Test test) {
  const QImage& frame = Display->Buffer()->Image();
  const QRect area = Area.intersected(frame.rect());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += test(frame.pixel(x, y)) ? 1 : 0;
  return count;
}

bool IsBlack(QRgb p) {
  return qRed(p) < 0x30 && qGreen(p) < 0x30 && qBlue(p) < 0x30;
}
bool IsRed(QRgb p) {
  return qRed(p) > 0xC8 && qGreen(p) < 0x40 && qBlue(p) < 0x40;
}
bool IsOlive(QRgb p) {
  return p == ToQRgb(clOlive);
}

/// Where a static display puts its text line.
QRect TextBox(TKinetext* Display) {
  return QRect(Display->HomeLeft(), Display->HomeTop(), Display->TextWidth(),
               Display->LineHeight());
}

/// Horizontal extent of the red pixels of the last frame; null when none.
QPair<int, int> RedColumns(TKinetext* Display) {
  const QImage& frame = Display->Buffer()->Image();
  int left = -1;
  int right = -1;
  for (int x = 0; x < frame.width(); ++x)
    for (int y = 0; y < frame.height(); ++y)
      if (IsRed(frame.pixel(x, y))) {
        if (left < 0) left = x;
        right = x;
        break;
      }
  return {left, right};
}

/// Checks the settings that every start of scene 0 makes.
void VerifySceneZeroStart(TKinetext* Display) {
  QCOMPARE(ImaginationScene, 0);
  QCOMPARE(Display->CurrentStep(), 1);
  QVERIFY(Display->Visible());
  QVERIFY(Display->isVisible());
  QCOMPARE(Display->TextStyle(), tsRaised);
  QCOMPARE(Display->Steps(), 50);
  QCOMPARE(Display->PausePosition(), 25);
  QCOMPARE(Display->PauseTime(), 20);
  QCOMPARE(BulbShown(Display), QStringLiteral("none"));
  QCOMPARE(Display->Items()->Count(), 1);
  QCOMPARE(Display->Items()->Strings(0), QStringLiteral("With a bit of..."));
  QCOMPARE(Display->ScrollDirection(), sdRightToLeft);
  QCOMPARE(Display->Font()->Color(), clBlue);
  QCOMPARE(Display->Font()->Size(), 18);
}

/// Ticks until the next scene begins; the number of ticks that took.
int TicksUntilNextScene(TKinetext* Display) {
  const int scene = ImaginationScene;
  int ticks = 0;
  while (ImaginationScene == scene && ticks < 1000) {
    Display->TimerTick(nullptr);
    ++ticks;
  }
  return ticks;
}

}  // namespace

class TestImaginationPage : public QObject {
  Q_OBJECT

 private slots:
  void scenesPlayInOrder();
  void sceneZeroGlidesInAndPauses_data();
  void sceneZeroGlidesInAndPauses();
  void sceneOneStepByStep_data();
  void sceneOneStepByStep();
  void sceneOneSilverLineRaisesTheStyle();
  void sceneTwoGrowsAndCorrectsItself_data();
  void sceneTwoGrowsAndCorrectsItself();
  void sceneTwoPlaysTheClipOncePerPassHoldingStill();
  void sceneThreeLeavesToTheRight();
  void sceneFourHidesTheDisplay();
  void selectingThePageStartsAtSceneZero_data();
  void selectingThePageStartsAtSceneZero();
  void bulbPictures_data();
  void bulbPictures();
  void storedGlyphIsTheLitBulb();
};

void TestImaginationPage::scenesPlayInOrder() {
  ImaginationRun run;
  TKinetext* k = run.k;
  QVERIFY(k->Enabled());
  QCOMPARE(k->CurrentStep(), 0);
  QCOMPARE(ImaginationScene, 4);

  // Scene and length in ticks of each scene, as they come.
  QList<QPair<int, int>> scenes;
  QList<int> steps;
  for (int tick = 0; tick < 1000 && scenes.size() < 7; ++tick) {
    k->TimerTick(nullptr);
    if (scenes.isEmpty() || scenes.last().first != ImaginationScene) {
      scenes.append({ImaginationScene, 0});
      steps.append(k->Steps());
    }
    ++scenes.last().second;
  }
  scenes.removeLast();  // the second scene 1, only begun
  steps.removeLast();
  const QList<QPair<int, int>> expected = {{0, 70}, {1, 150}, {2, 130}, {3, 100}, {4, 50}, {0, 70}};
  QCOMPARE(scenes, expected);
  QCOMPARE(steps, QList<int>({50, 100, 130, 100, 50, 50}));
}

void TestImaginationPage::sceneZeroGlidesInAndPauses_data() {
  QTest::addColumn<bool>("afterWholeCycle");
  QTest::newRow("first pass, from the stored settings") << false;
  QTest::newRow("after the other four scenes") << true;
}

void TestImaginationPage::sceneZeroGlidesInAndPauses() {
  QFETCH(bool, afterWholeCycle);
  ImaginationRun run;
  TKinetext* k = run.k;
  if (afterWholeCycle) {
    QVERIFY(run.TickTo(4, 50));
    QVERIFY(!k->Visible());
  }
  k->TimerTick(nullptr);
  VerifySceneZeroStart(k);

  for (int step = 2; step <= 25; ++step) k->TimerTick(nullptr);
  QCOMPARE(k->CurrentStep(), 25);
  for (int hold = 1; hold <= 20; ++hold) {
    k->TimerTick(nullptr);
    QCOMPARE(k->CurrentStep(), 25);
  }
  k->TimerTick(nullptr);
  QCOMPARE(k->CurrentStep(), 26);
  QCOMPARE(ImaginationScene, 0);
}

void TestImaginationPage::sceneOneStepByStep_data() {
  QTest::addColumn<int>("step");
  QTest::addColumn<QString>("bulb");
  QTest::addColumn<bool>("gliding");  // else static with 150 steps
  QTest::addColumn<TColor>("lineColor");
  QTest::addColumn<int>("lineSize");

  const QString off = QStringLiteral("BulbOff");
  const QString on = QStringLiteral("BulbOn");
  const QString none = QStringLiteral("none");
  QTest::newRow("1: bulb off, gliding in") << 1 << off << true << clBlack << 18;
  QTest::newRow("49: still gliding") << 49 << off << true << clBlack << 18;
  QTest::newRow("50: stops in the middle") << 50 << off << false << clBlack << 18;
  QTest::newRow("59: off") << 59 << off << false << clBlack << 18;
  QTest::newRow("60: off again") << 60 << off << false << clBlack << 18;
  QTest::newRow("69: still off") << 69 << off << false << clBlack << 18;
  QTest::newRow("70: on") << 70 << on << false << clBlack << 18;
  QTest::newRow("75: stays on") << 75 << on << false << clBlack << 18;
  QTest::newRow("80: off") << 80 << off << false << clBlack << 18;
  QTest::newRow("90: on") << 90 << on << false << clBlack << 18;
  QTest::newRow("95: last black line") << 95 << on << false << clBlack << 18;
  QTest::newRow("96: silver line") << 96 << on << false << clSilver << 18;
  QTest::newRow("99: on to the end") << 99 << on << false << clSilver << 18;
  QTest::newRow("100: bulb gone, full size") << 100 << none << false << clSilver << 18;
  QTest::newRow("101: shrinking from 18") << 101 << none << false << clSilver << 18;
  QTest::newRow("102: 18") << 102 << none << false << clSilver << 18;
  QTest::newRow("103: 17") << 103 << none << false << clSilver << 17;
  QTest::newRow("105: 17") << 105 << none << false << clSilver << 17;
  QTest::newRow("106: 16") << 106 << none << false << clSilver << 16;
  QTest::newRow("147: 3") << 147 << none << false << clSilver << 3;
  QTest::newRow("148: 2") << 148 << none << false << clSilver << 2;
  QTest::newRow("150: 2 at the end") << 150 << none << false << clSilver << 2;
}

void TestImaginationPage::sceneOneStepByStep() {
  QFETCH(int, step);
  QFETCH(QString, bulb);
  QFETCH(bool, gliding);
  QFETCH(TColor, lineColor);
  QFETCH(int, lineSize);
  ImaginationRun run;
  TKinetext* k = run.k;
  LineRecorder line(k);
  QVERIFY(run.TickTo(1, step));

  QCOMPARE(k->Items()->Strings(0), QStringLiteral("...imagination..."));
  QCOMPARE(BulbShown(k), bulb);
  QCOMPARE(k->ScrollDirection(), gliding ? sdLeftToRight : sdStatic);
  QCOMPARE(k->Steps(), gliding ? 100 : 150);
  QCOMPARE(k->PauseTime(), 0);
  // The frame of this step, composed before its step handler ran.
  QVERIFY(line.frames > 0);
  QCOMPARE(line.color, lineColor);
  QCOMPARE(line.size, lineSize);
  QCOMPARE(k->Font()->Size(), 18);  // the display's own font stays
  QCOMPARE(k->Font()->Color(), clBlue);
  QCOMPARE(CountPixels(k, k->Buffer()->Image().rect(), IsOlive), 0);  // the bulb's see-through
  if (!gliding) {
    // Black text until it turns silver on silver, with only its edges showing.
    const int black = CountPixels(k, TextBox(k), IsBlack);
    QVERIFY2(lineColor == clBlack ? black > 0 : black == 0, qPrintable(QString::number(black)));
  }
}

void TestImaginationPage::sceneOneSilverLineRaisesTheStyle() {
  ImaginationRun run;
  TKinetext* k = run.k;
  QVERIFY(run.TickTo(1, 93));
  k->SetTextStyle(tsLowered);
  k->TimerTick(nullptr);
  k->TimerTick(nullptr);
  QCOMPARE(k->CurrentStep(), 95);
  QCOMPARE(k->TextStyle(), tsLowered);  // black lines leave the style alone
  k->TimerTick(nullptr);
  QCOMPARE(k->TextStyle(), tsRaised);  // the first silver frame raises it
}

void TestImaginationPage::sceneTwoGrowsAndCorrectsItself_data() {
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("size");
  QTest::addColumn<QString>("line");

  const QString nos = QStringLiteral("...who nos what...");
  const QString noes = QStringLiteral("...who noes what...");
  const QString nows = QStringLiteral("...who nows what...");
  const QString knows = QStringLiteral("...who knows what...");
  QTest::newRow("1: size 2") << 1 << 2 << nos;
  QTest::newRow("2: size 2") << 2 << 2 << nos;
  QTest::newRow("3: size 3") << 3 << 3 << nos;
  QTest::newRow("47: size 17") << 47 << 17 << nos;
  QTest::newRow("49: size 18") << 49 << 18 << nos;
  QTest::newRow("50: grown") << 50 << 18 << nos;
  QTest::newRow("69: nos") << 69 << 18 << nos;
  QTest::newRow("70: noes") << 70 << 18 << noes;
  QTest::newRow("79: noes") << 79 << 18 << noes;
  QTest::newRow("80: nos again") << 80 << 18 << nos;
  QTest::newRow("89: nos") << 89 << 18 << nos;
  QTest::newRow("90: nows") << 90 << 18 << nows;
  QTest::newRow("99: nows") << 99 << 18 << nows;
  QTest::newRow("100: knows") << 100 << 18 << knows;
  QTest::newRow("130: knows at the end") << 130 << 18 << knows;
}

void TestImaginationPage::sceneTwoGrowsAndCorrectsItself() {
  QFETCH(int, step);
  QFETCH(int, size);
  QFETCH(QString, line);
  ImaginationRun run;
  TKinetext* k = run.k;
  QVERIFY(run.TickTo(2, step));
  QCOMPARE(k->Font()->Size(), size);
  QCOMPARE(k->Items()->Strings(0), line);
  QCOMPARE(k->Font()->Color(), clSilver);
  QCOMPARE(k->TextStyle(), tsRaised);
  QCOMPARE(k->ScrollDirection(), sdStatic);  // as scene 1 left it
  QCOMPARE(k->Steps(), 130);
  QCOMPARE(BulbShown(k), QStringLiteral("none"));
}

void TestImaginationPage::sceneTwoPlaysTheClipOncePerPassHoldingStill() {
  ImaginationRun run;
  TKinetext* k = run.k;
  // A player that, like a real one, takes its time: a tick that arrives while
  // it plays must find the display holding still.
  QList<int> stepsDuringClip;
  QList<int> scenes;
  QList<TWaveFormat> formats;
  QList<qsizetype> sizes;
  SetSoundPlayer([&](const TWaveFile& clip) {
    ++run.form.clipsPlayed;
    scenes << ImaginationScene;
    formats << clip.Format;
    sizes << clip.Samples.size();
    stepsDuringClip << k->CurrentStep();
    k->TimerTick(nullptr);
    k->TimerTick(nullptr);
    stepsDuringClip << k->CurrentStep();
    return true;
  });

  QVERIFY(run.TickTo(2, 64));
  QCOMPARE(run.form.clipsPlayed, 0);
  k->TimerTick(nullptr);
  QCOMPARE(run.form.clipsPlayed, 1);
  QCOMPARE(stepsDuringClip, QList<int>({65, 65}));
  QCOMPARE(k->CurrentStep(), 65);
  QVERIFY(k->Timer()->Active());  // running again once the clip is over
  k->TimerTick(nullptr);
  QCOMPARE(k->CurrentStep(), 66);

  // Once per pass: not again in this pass, once in the next.
  QVERIFY(run.TickTo(0, 1));
  QCOMPARE(run.form.clipsPlayed, 1);
  QVERIFY(run.TickTo(2, 130));
  QCOMPARE(run.form.clipsPlayed, 2);
  QCOMPARE(stepsDuringClip, QList<int>({65, 65, 65, 65}));
  QCOMPARE(scenes, QList<int>({2, 2}));
  // The program's own clip: mono, 11025 samples a second, 8 bits, 5120 bytes.
  const TWaveFormat doh{1, 11025, 8, 1};
  QCOMPARE(formats, QList<TWaveFormat>({doh, doh}));
  QCOMPARE(sizes, QList<qsizetype>({5120, 5120}));
}

void TestImaginationPage::sceneThreeLeavesToTheRight() {
  ImaginationRun run;
  TKinetext* k = run.k;
  QVERIFY(run.TickTo(3, 1));
  QCOMPARE(k->Items()->Strings(0), QStringLiteral("...can be achieved?"));
  QCOMPARE(k->TextStyle(), tsNormal);
  QCOMPARE(k->Font()->Color(), clRed);
  QCOMPARE(k->Font()->Size(), 21);
  QCOMPARE(k->Steps(), 100);
  QCOMPARE(BulbShown(k), QStringLiteral("none"));

  // Static in the middle up to step 50.
  const QPair<int, int> middle = RedColumns(k);
  QVERIFY(middle.first > 0);
  QVERIFY(qAbs(middle.first + middle.second - k->Width()) <= 4);
  for (int step = 2; step <= 50; ++step) {
    k->TimerTick(nullptr);
    QCOMPARE(k->ScrollDirection(), step < 50 ? sdStatic : sdLeftToRight);
    QCOMPARE(RedColumns(k), middle);
  }
  // Then out to the right, a little further every step, gone at the last.
  int left = middle.first;
  for (int step = 51; step <= 100; ++step) {
    k->TimerTick(nullptr);
    const int now = RedColumns(k).first;
    if (step == 100) QCOMPARE(now, -1);
    if (now < 0) continue;
    QVERIFY2(now > left, qPrintable(QStringLiteral("step %1").arg(step)));
    left = now;
  }
  QVERIFY(left > k->Width() - 20);  // seen right up to the edge
}

void TestImaginationPage::sceneFourHidesTheDisplay() {
  ImaginationRun run;
  TKinetext* k = run.k;
  QVERIFY(run.TickTo(4, 1));
  QCOMPARE(k->Steps(), 50);
  for (int step = 1; step <= 50; ++step) {
    QVERIFY(!k->Visible());
    QVERIFY(!k->isVisible());
    QCOMPARE(run.stepShown, step);
    k->TimerTick(nullptr);
  }
  VerifySceneZeroStart(k);
}

void TestImaginationPage::selectingThePageStartsAtSceneZero_data() {
  QTest::addColumn<int>("scene");
  QTest::addColumn<int>("step");
  QTest::addColumn<int>("otherPage");
  QTest::newRow("scene 0 while pausing, to information") << 0 << 25 << kTabInformation;
  QTest::newRow("scene 1 with the bulb on, to general") << 1 << 73 << kTabGeneral;
  QTest::newRow("scene 1 shrinking, to star wars") << 1 << 120 << kTabStarWars;
  QTest::newRow("scene 2 small and silver, to flags") << 2 << 20 << kTabFlags;
  QTest::newRow("scene 3 moving right, to information") << 3 << 70 << kTabInformation;
  QTest::newRow("scene 4 hidden, to general") << 4 << 10 << kTabGeneral;
}

void TestImaginationPage::selectingThePageStartsAtSceneZero() {
  QFETCH(int, scene);
  QFETCH(int, step);
  QFETCH(int, otherPage);
  ImaginationRun run;
  TKinetext* k = run.k;
  QVERIFY(run.TickTo(scene, step));
  if (scene == 0)
    for (int i = 0; i < 10; ++i) k->TimerTick(nullptr);  // halfway through the pause

  ClickTab(run.form->PageControl2, run.form->PageControl2->Pages(otherPage));
  QVERIFY(!k->Enabled());
  QVERIFY(!k->Timer()->Active());
  k->TimerTick(nullptr);  // one already queued changes nothing
  QCOMPARE(ImaginationScene, scene);

  ClickTab(run.form->PageControl2, run.form->ImaginationTS);
  QVERIFY(k->Enabled());
  QCOMPARE(k->CurrentStep(), 0);
  k->TimerTick(nullptr);
  VerifySceneZeroStart(k);
  QCOMPARE(TicksUntilNextScene(k), 70);  // the whole pause again
  QCOMPARE(ImaginationScene, 1);
}

void TestImaginationPage::bulbPictures_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("BULBOFF") << QStringLiteral("BULBOFF");
  QTest::newRow("BULBON") << QStringLiteral("BULBON");
  QTest::newRow("BulbOff, as the page asks") << QStringLiteral("BulbOff");
  QTest::newRow("BulbOn, as the page asks") << QStringLiteral("BulbOn");
}

void TestImaginationPage::bulbPictures() {
  QFETCH(QString, name);
  HBITMAP image = LoadBitmap(name);
  QVERIFY(image);
  TBitmap bulb;
  bulb.SetHandle(std::move(image));
  QCOMPARE(bulb.Width(), 16);
  QCOMPARE(bulb.Height(), 16);
  QCOMPARE(bulb.TransparentColor(), clOlive | PaletteRelativeFlag);
  // Not all background: there is a bulb on it.
  const QImage& pixels = bulb.Image();
  int bulbPixels = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bulbPixels += pixels.pixel(x, y) != ToQRgb(clOlive) ? 1 : 0;
  QVERIFY(bulbPixels >= 40);
}

void TestImaginationPage::storedGlyphIsTheLitBulb() {
  DemoForm f;
  const HBITMAP on = LoadBitmap(QStringLiteral("BULBON"));
  const HBITMAP off = LoadBitmap(QStringLiteral("BULBOFF"));
  QVERIFY(on && off);
  QVERIFY(*on != *off);
  QCOMPARE(BulbShown(f->Imagination.ImaginationKinetext), QStringLiteral("BulbOn"));
}

QTEST_MAIN(TestImaginationPage)
#include "tst_imaginationpage.moc"
