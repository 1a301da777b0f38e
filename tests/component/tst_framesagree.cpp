// A display that steps frame after frame keeps line pictures, clears only what
// its last frame drew on and puts only what changed on the screen. None of
// that may show: each frame it composes is, pixel for pixel, the frame of a
// fresh display with the same settings put straight on that step, and the
// screen shows that frame as a repaint of the whole display would.
//
// The test platform gets four screens side by side, one for each device
// pixel ratio below, so that every row runs on a real screen of its ratio.

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QTemporaryFile>
#include <QtMath>
#include <QtTest>
#include <functional>
#include <stdexcept>
#include <utility>

#include "errorhandler.h"
#include "errorlog.h"
#include "framepixels.h"
#include "markedglyph.h"
#include "tkinetext.h"

namespace {

constexpr qreal kRatios[] = {1, 1.25, 1.5, 2};  // of the screens, left to right
constexpr int kScreenWidth = 1400;
constexpr int kScreenHeight = 900;

// What a hook of the row does on each frame.
enum class Hook {
  None,
  LineLook,        // each line's colour, one line's text and another's size follow the step
  ColourMidFrame,  // the second line's hook sets the display's own colour
  GlyphPixels,     // the glyph hook draws on the frame's copy where the step says
  LineThrows,      // the second line's hook throws once, at one step
  GlyphThrows,     // the glyph hook throws once, at one step
};

// How the row moves the display from frame to frame.
enum class Drive {
  Ticks,           // the stepping timer's tick handler, over a pass and into the next
  Jumps,           // SetCurrentStep back and forth across the pass
  StoppedSetters,  // a stopped display: Steps, ScrollDirection, Color, Reverse, each repainted
  ByTime,          // moving by Speed, the test's clock moved on by uneven frames
};

// Where the display stands.
enum class Place {
  InWindow,       // wholly inside its window
  OutPastWindow,  // cut by its window's four edges
  OffDesktop,     // its window reaches past the desktop's bottom (and left) edge
};

struct Scene {
  qreal ratio = 1;
  TTextStyle style = tsRaised;
  int depth = 2;
  TScrollDirection direction = sdRightToLeft;
  QStringList lines{QStringLiteral("Kinetext frames"), QStringLiteral("\xC5ngstr\xF6m gyp"),
                    QStringLiteral("pixel for pixel")};
  QString face = QStringLiteral("Arial");
  int fontHeight = 17;  // pixels
  bool smoothed = true;
  QSize size{250, 150};
  bool glyph = true;
  TGlyphLayout layout = glGlyphLeft;
  Hook hook = Hook::None;
  Drive drive = Drive::Ticks;
  Place place = Place::InWindow;
  int steps = 24;
  double speed = 97.3;  // logical pixels a second, for Drive::ByTime
  TTextAlignment alignment = taCenter;
  bool rightToLeft = false;  // the display's layout direction
  int fadeWidth = 0;
  int gap = -1;  // looping from 0 up
};

constexpr int kThrowStep = 7;  // where a throwing hook throws, once

// The settings a frame was composed with that stepping changes.
struct Moment {
  int step = -1;
  int steps = 0;
  TScrollDirection direction = sdStatic;
  TColor colour = 0;
  std::int64_t elapsed = -1;  // nanoseconds moving by time; -1 when stepping
  bool rightToLeft = false;
};

// A display that notes, as it starts each frame, what the frame is composed
// for.
class NotingKinetext : public TKinetext {
 public:
  using TKinetext::TKinetext;

  void Paint() override {
    last = Now();
    ++frames;
    TKinetext::Paint();
  }

  Moment Now() const {
    return {CurrentStep(),
            Steps(),
            ScrollDirection(),
            Color(),
            elapsed ? elapsed() : -1,
            layoutDirection() == Qt::RightToLeft};
  }

  Moment last;
  std::function<std::int64_t()> elapsed;  // moving by time: since it started
  int frames = 0;
};

int StepOf(TObject* Sender) {
  return static_cast<TKinetext*>(Sender)->CurrentStep();
}

// Armed says whether a throwing hook throws: only the stepped display's does.
void Stage(TKinetext& k, const Scene& s, const bool* Armed) {
  k.resize(s.size);
  k.SetColor(clYellow);
  k.SetSteps(s.steps);
  k.SetScrollDirection(s.direction);
  k.SetTextStyle(s.style);
  k.SetDepth(s.depth);
  k.SetGlyphLayout(s.layout);
  k.SetTextAlignment(s.alignment);
  k.SetFadeWidth(s.fadeWidth);
  k.SetGap(s.gap);
  if (s.rightToLeft) k.setLayoutDirection(Qt::RightToLeft);
  k.Font()->SetName(s.face);
  k.Font()->SetHeight(-s.fontHeight);
  k.Font()->SetStyle(fsBold);
  k.Font()->SetColor(clNavy);
  TStringList lines;
  for (const QString& line : s.lines) lines.Add(line);
  k.SetItems(&lines);
  if (s.glyph) {
    TBitmap glyph;
    MakeMarkedGlyph(glyph, 28, 20);
    k.SetGlyph(&glyph);
  }
  switch (s.hook) {
    case Hook::None:
      break;
    case Hook::LineLook:
      // Looks come back every few steps, so their kept pictures are used
      // at other places.
      k.SetOnDrawTextLine(
          [](TObject* Sender, QString& text, TFont* font, TTextStyle, int line, double) {
            const int step = StepOf(Sender);
            static constexpr TColor kColours[] = {clNavy, clMaroon, clGreen, clPurple};
            font->SetColor(kColours[(step + line) % 4]);
            if (line == 1) text = QStringLiteral("step %1 of five").arg(step % 5);
            if (line == 2) font->SetHeight(-(12 + step % 3 * 7));
          });
      break;
    case Hook::ColourMidFrame:
      k.SetOnDrawTextLine([](TObject* Sender, QString&, TFont*, TTextStyle, int line, double) {
        if (line == 1)
          static_cast<TKinetext*>(Sender)->SetColor(StepOf(Sender) % 3 ? clAqua : clYellow);
      });
      break;
    case Hook::GlyphPixels:
      k.SetOnDrawGlyph([](TObject* Sender, TBitmap* copy, double) {
        const int step = StepOf(Sender);
        copy->Canvas()->Brush()->SetColor(step % 2 ? clLime : clFuchsia);
        copy->Canvas()->FillRect(Rect(step % 20, 4, step % 20 + 8, 16));
        copy->SetPixel(27, step % 20, clBlack);
      });
      break;
    case Hook::LineThrows:
      k.SetOnDrawTextLine([Armed](TObject* Sender, QString&, TFont*, TTextStyle, int line, double) {
        if (Armed && *Armed && line == 1 && StepOf(Sender) == kThrowStep)
          throw std::runtime_error("line hook failed");
      });
      break;
    case Hook::GlyphThrows:
      k.SetOnDrawGlyph([Armed](TObject* Sender, TBitmap*, double) {
        if (Armed && *Armed && StepOf(Sender) == kThrowStep)
          throw std::runtime_error("glyph hook failed");
      });
      break;
  }
}

QScreen* ScreenOf(qreal Ratio) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->devicePixelRatio() == Ratio) return s;
  return nullptr;
}

QString Where(int Step) {
  return QStringLiteral("step %1").arg(Step);
}

// Where two images of one size differ, or empty when they do not.
QString Difference(const QImage& Actual, const QImage& Expected) {
  if (Actual.size() != Expected.size())
    return QStringLiteral("%1x%2 device pixels, expected %3x%4")
        .arg(Actual.width())
        .arg(Actual.height())
        .arg(Expected.width())
        .arg(Expected.height());
  int differing = 0;
  QPoint first;
  QRect within;
  for (int y = 0; y < Expected.height(); ++y)
    for (int x = 0; x < Expected.width(); ++x)
      if (Actual.pixel(x, y) != Expected.pixel(x, y)) {
        if (differing++ == 0) first = QPoint(x, y);
        within |= QRect(x, y, 1, 1);
      }
  if (differing == 0) return {};
  return QStringLiteral("%1 device pixels differ within %2,%3 %4x%5; at %6,%7 %8, expected %9")
      .arg(differing)
      .arg(within.x())
      .arg(within.y())
      .arg(within.width())
      .arg(within.height())
      .arg(first.x())
      .arg(first.y())
      .arg(Actual.pixel(first), 8, 16)
      .arg(Expected.pixel(first), 8, 16);
}

QImage Rgb32(const QImage& Image) {
  return DevicePixels(Image.convertToFormat(QImage::Format_RGB32));
}

// One row's stepped display in its window, with what went wrong so far.
class Run {
 public:
  explicit Run(const Scene& s) : scene(s) {
    QScreen* screen = ScreenOf(s.ratio);
    window.setScreen(screen);
    const QRect desktop = screen->geometry();
    QRect area(desktop.topLeft() + QPoint(40, 40), s.size + QSize(14, 10));
    QPoint at(7, 5);
    switch (s.place) {
      case Place::InWindow:
        break;
      case Place::OutPastWindow:
        area.setSize(s.size - QSize(70, 45));
        at = QPoint(-37, -19);
        break;
      case Place::OffDesktop:
        area.moveTopLeft(QPoint(desktop.left() - 45, desktop.bottom() + 1 - s.size.height() / 2));
        break;
    }
    window.setGeometry(area);
    k = new NotingKinetext(nullptr, &window);
    Stage(*k, s, &armed);
    k->move(at);
    k->SetInterval(5000);  // the test ticks; the timer itself never comes
  }

  bool Show() {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    Settle();
    return true;
  }

  // Handles what the event loop holds for the display, as it would between
  // two ticks: a frame that went out of date is composed again.
  void Settle() {
    for (int round = 0, quiet = 0; quiet < 2; ++round) {
      if (round == 50) {
        faults << QStringLiteral("the display keeps composing frames with nothing changed");
        return;
      }
      const int before = k->frames;
      QCoreApplication::processEvents();
      quiet = k->frames == before ? quiet + 1 : 0;
    }
  }

  // A tick as the timer delivers it: an error goes to the error handler.
  void Tick() {
    CallGuarded([this] { k->TimerTick(nullptr); });
  }

  // The last frame against a fresh display's with the settings of M;
  // empty when they agree.
  QString FrameFault(const QString& When, const Moment& m) {
    TKinetext fresh(nullptr);
    fresh.setScreen(window.screen());
    Stage(fresh, scene, nullptr);
    fresh.SetSteps(m.steps);
    fresh.SetScrollDirection(m.direction);
    fresh.SetColor(m.colour);
    fresh.setLayoutDirection(m.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    if (m.elapsed >= 0) {
      // Put at that time in one frame.
      std::int64_t now = 0;
      fresh.Engine()->SetClock([&now] { return now; });
      fresh.SetSpeed(scene.speed);
      fresh.SetEnabled(true);
      now = m.elapsed;
      fresh.TimerTick(nullptr);
    } else if (m.step == fresh.CurrentStep()) {
      fresh.Paint();
    } else {
      fresh.SetCurrentStep(m.step);
    }
    if (fresh.devicePixelRatioF() != k->devicePixelRatioF())
      return When + QStringLiteral(": the fresh display is at another ratio");
    // The fresh display is shown nowhere: its frame is the whole display.
    // The stepped one holds the part of it that can appear: compared are
    // the device pixels wholly inside that part (its left and top edges lie
    // on whole device pixels; at a fractional ratio, its right and bottom
    // ones may cut a device pixel that only the whole frame fills).
    const qreal r = k->devicePixelRatioF();
    const QRect part(k->Buffer()->Canvas()->Origin(),
                     QSize(k->Buffer()->Width(), k->Buffer()->Height()));
    auto edge = [r](int logical, int displayEdge) {
      return logical == displayEdge ? qCeil(logical * r - 1e-6) : qFloor(logical * r + 1e-6);
    };
    const QPoint deviceOrigin(qRound(part.left() * r), qRound(part.top() * r));
    const QRect device(deviceOrigin, QPoint(edge(part.right() + 1, k->Width()) - 1,
                                            edge(part.bottom() + 1, k->Height()) - 1));
    const QString difference =
        Difference(Rgb32(k->Buffer()->Image()).copy(device.translated(-deviceOrigin)),
                   Rgb32(fresh.Buffer()->Image()).copy(device));
    if (difference.isEmpty()) return {};
    return QStringLiteral("%1 (%2, frame part at %3,%4): %5")
        .arg(When, Where(m.step))
        .arg(part.x())
        .arg(part.y())
        .arg(difference);
  }

  // The frame just composed, with the settings it was composed with.
  void CheckFrame(const QString& When) { CheckFrame(When, k->last); }
  void CheckFrame(const QString& When, const Moment& m) {
    const QString fault = FrameFault(When, m);
    if (!fault.isEmpty()) faults << fault;
  }

  // What the screen shows against a repaint of the whole display, which
  // copies the last frame as a whole. Only once the event loop is settled,
  // when the last frame is the one due.
  void CheckScreen(const QString& When) {
    QScreen* screen = window.screen();
    const QImage shown = Rgb32(screen->grabWindow(window.winId()).toImage());
    k->repaint();
    const QImage whole = Rgb32(screen->grabWindow(window.winId()).toImage());
    const QString difference = Difference(shown, whole);
    if (!difference.isEmpty())
      faults << QStringLiteral("%1 (%2), on the screen: %3")
                    .arg(When, Where(k->last.step), difference);
  }

  // A display at rest shows a frame of what it is set to now.
  void CheckAtRest(const QString& When) {
    CheckFrame(When, k->Now());
    CheckScreen(When);
  }

  const Scene scene;
  std::int64_t clock = 0;  // nanoseconds, for a display moving by time
  QWidget window;
  NotingKinetext* k = nullptr;  // owned by the window
  bool armed = false;
  QStringList faults;
};

}  // namespace

Q_DECLARE_METATYPE(Scene)

class TestFramesAgree : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup() { TFont::SetAntialiasing(false); }
  void steppedFramesAreFreshFrames_data();
  void steppedFramesAreFreshFrames();
};

void TestFramesAgree::initTestCase() {
  for (qreal ratio : kRatios) QVERIFY2(ScreenOf(ratio), qPrintable(QString::number(ratio)));
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::Light, Qt::white);
  palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
  QApplication::setPalette(palette);
}

void TestFramesAgree::steppedFramesAreFreshFrames_data() {
  QTest::addColumn<Scene>("scene");
  auto row = [](const char* name, auto edit) {
    Scene s;
    edit(s);
    QTest::newRow(name) << s;
  };
  // Every style, deep.
  row("normal, moving left", [](Scene& s) {
    s.style = tsNormal;
    s.depth = 3;
  });
  row("raised depth 3, sharp, moving up", [](Scene& s) {
    s.depth = 3;
    s.smoothed = false;
    s.direction = sdBottomToTop;
  });
  row("lowered depth 2, moving right", [](Scene& s) {
    s.style = tsLowered;
    s.direction = sdLeftToRight;
  });
  row("shadow depth 4, moving down", [](Scene& s) {
    s.style = tsShaddow;
    s.depth = 4;
    s.direction = sdTopToBottom;
  });
  row("raised depth 2, standing still", [](Scene& s) { s.direction = sdStatic; });
  row("shadow depth 3, jumping to and fro", [](Scene& s) {
    s.style = tsShaddow;
    s.depth = 3;
    s.drive = Drive::Jumps;
  });
  // Ratios; 1 is every row's above.
  row("raised depth 2 at ratio 1.25, moving left", [](Scene& s) { s.ratio = 1.25; });
  row("lowered depth 3 at ratio 1.5, moving up", [](Scene& s) {
    s.ratio = 1.5;
    s.style = tsLowered;
    s.depth = 3;
    s.direction = sdBottomToTop;
  });
  row("glyph over the text at ratio 1.5, moving down", [](Scene& s) {
    s.ratio = 1.5;
    s.layout = glGlyphTop;
    s.direction = sdTopToBottom;
  });
  row("glyph under the text at ratio 1.25, moving up", [](Scene& s) {
    s.ratio = 1.25;
    s.layout = glGlyphBottom;
    s.direction = sdBottomToTop;
    s.style = tsShaddow;
  });
  row("raised depth 2 at ratio 2, moving right", [](Scene& s) {
    s.ratio = 2;
    s.direction = sdLeftToRight;
  });
  row("shadow depth 2 at ratio 2, sharp, jumping", [](Scene& s) {
    s.ratio = 2;
    s.style = tsShaddow;
    s.smoothed = false;
    s.drive = Drive::Jumps;
  });
  // Hooks.
  row("line hook recolours, rewrites and resizes lines", [](Scene& s) { s.hook = Hook::LineLook; });
  row("line hook recolours, rewrites and resizes lines at ratio 2", [](Scene& s) {
    s.hook = Hook::LineLook;
    s.ratio = 2;
    s.direction = sdBottomToTop;
  });
  row("line hook sets the display's colour in mid-frame",
      [](Scene& s) { s.hook = Hook::ColourMidFrame; });
  row("line hook sets the display's colour in mid-frame at ratio 1.5", [](Scene& s) {
    s.hook = Hook::ColourMidFrame;
    s.ratio = 1.5;
    s.direction = sdTopToBottom;
  });
  row("glyph hook draws on the glyph", [](Scene& s) { s.hook = Hook::GlyphPixels; });
  row("glyph hook draws on the glyph at ratio 1.25", [](Scene& s) {
    s.hook = Hook::GlyphPixels;
    s.ratio = 1.25;
    s.direction = sdBottomToTop;
  });
  row("line hook throws once, then a repaint", [](Scene& s) { s.hook = Hook::LineThrows; });
  row("glyph hook throws once, then a repaint, at ratio 2", [](Scene& s) {
    s.hook = Hook::GlyphThrows;
    s.ratio = 2;
    s.style = tsLowered;
  });
  // Lines that reach far: wider than a picture can be at ratio 2, marks
  // stacked high above their line.
  const QString wide = QStringLiteral("a line wider than any picture ").repeated(40);
  row("line over 8192 pixels at ratio 2, under another line", [&](Scene& s) {
    s.ratio = 2;
    s.lines = {QStringLiteral("short"), wide};
    s.size = QSize(300, 110);
    s.steps = 16;
  });
  row("line over 8192 pixels at ratio 2, alone at the top", [&](Scene& s) {
    s.ratio = 2;
    s.lines = {wide, QStringLiteral("short")};
    s.size = QSize(300, 110);
    s.steps = 16;
  });
  const QString marks = QStringLiteral("a") + QString(14, QChar(0x0301)) + QStringLiteral("e") +
                        QString(10, QChar(0x0302)) + QStringLiteral(" marks");
  for (qreal ratio : {1.0, 1.5})
    row(ratio == 1 ? "stacked combining marks" : "stacked combining marks at ratio 1.5",
        [&](Scene& s) {
          s.ratio = ratio;
          s.face = QStringLiteral("DejaVu Sans");
          s.lines = {QStringLiteral("under"), marks, QStringLiteral("the last line")};
          s.size = QSize(250, 170);
          s.direction = sdBottomToTop;
        });
  // Partly out of view.
  row("cut by its window's edges at ratio 1.5", [](Scene& s) {
    s.ratio = 1.5;
    s.place = Place::OutPastWindow;
    s.direction = sdLeftToRight;
  });
  row("cut by its window's edges at ratio 1.25, text alone, moving up", [](Scene& s) {
    s.ratio = 1.25;
    s.place = Place::OutPastWindow;
    s.direction = sdBottomToTop;
    s.style = tsLowered;
    s.glyph = false;
  });
  row("cut by its window's edges at ratio 2, jumping", [](Scene& s) {
    s.ratio = 2;
    s.place = Place::OutPastWindow;
    s.drive = Drive::Jumps;
    s.style = tsShaddow;
  });
  row("partly off the desktop", [](Scene& s) {
    s.place = Place::OffDesktop;
    s.direction = sdBottomToTop;
  });
  // Setters on a stopped display, each followed by a repaint.
  row("setters on a stopped display", [](Scene& s) { s.drive = Drive::StoppedSetters; });
  row("setters on a stopped display at ratio 1.25", [](Scene& s) {
    s.drive = Drive::StoppedSetters;
    s.ratio = 1.25;
  });
  // Laid out right to left: the block, the glyph's side and the lines'
  // alignment shown mirrored.
  row("right to left, left-justified, moving left", [](Scene& s) {
    s.rightToLeft = true;
    s.alignment = taLeftJustify;
  });
  row("right to left at ratio 1.5, right-justified, glyph right, moving right", [](Scene& s) {
    s.rightToLeft = true;
    s.ratio = 1.5;
    s.alignment = taRightJustify;
    s.layout = glGlyphRight;
    s.direction = sdLeftToRight;
  });
  row("right to left at ratio 2, glyph hook, jumping", [](Scene& s) {
    s.rightToLeft = true;
    s.ratio = 2;
    s.hook = Hook::GlyphPixels;
    s.drive = Drive::Jumps;
  });
  row("right to left, setters on a stopped display at ratio 1.25", [](Scene& s) {
    s.rightToLeft = true;
    s.drive = Drive::StoppedSetters;
    s.ratio = 1.25;
  });
  // Content fading out where the display's edges cut it.
  row("fading over 30 pixels, moving left", [](Scene& s) { s.fadeWidth = 30; });
  row("fading over 20 pixels at ratio 1.5, moving up", [](Scene& s) {
    s.fadeWidth = 20;
    s.ratio = 1.5;
    s.direction = sdBottomToTop;
  });
  row("fading over 40 pixels at ratio 1.25, line hook", [](Scene& s) {
    s.fadeWidth = 40;
    s.ratio = 1.25;
    s.hook = Hook::LineLook;
    s.direction = sdLeftToRight;
  });
  row("fading over 25 pixels at ratio 2, right to left, cut by its window", [](Scene& s) {
    s.fadeWidth = 25;
    s.ratio = 2;
    s.rightToLeft = true;
    s.place = Place::OutPastWindow;
  });
  row("fading over 30 pixels, jumping down", [](Scene& s) {
    s.fadeWidth = 30;
    s.direction = sdTopToBottom;
    s.drive = Drive::Jumps;
  });
  // Large text, as signs and kiosks show it; few steps keep the rows cheap.
  row("200 pixel font in 393 x 193, sharp", [](Scene& s) {
    s.lines = {QStringLiteral("Big"), QStringLiteral("text")};
    s.fontHeight = 200;
    s.smoothed = false;
    s.size = QSize(393, 193);
    s.glyph = false;
    s.steps = 8;
  });
  // Moving by time: placed to the device pixel.
  row("by time, raised depth 2, moving left", [](Scene& s) { s.drive = Drive::ByTime; });
  row("by time at ratio 1.5, glyph over the text, moving down", [](Scene& s) {
    s.drive = Drive::ByTime;
    s.ratio = 1.5;
    s.layout = glGlyphTop;
    s.direction = sdTopToBottom;
    s.speed = 61.7;
  });
  row("by time at ratio 2, lowered, moving right", [](Scene& s) {
    s.drive = Drive::ByTime;
    s.ratio = 2;
    s.style = tsLowered;
    s.direction = sdLeftToRight;
    s.speed = 143.9;
  });
  // Looping: copies of the block across the display, in every direction.
  row("looping with a gap of 30, moving left", [](Scene& s) { s.gap = 30; });
  row("looping with no gap at ratio 1.5, moving up", [](Scene& s) {
    s.gap = 0;
    s.ratio = 1.5;
    s.direction = sdBottomToTop;
  });
  row("looping with a gap of 13 at ratio 2, moving right", [](Scene& s) {
    s.gap = 13;
    s.ratio = 2;
    s.direction = sdLeftToRight;
  });
  row("looping with a gap of 21 at ratio 1.5, moving down, jumping", [](Scene& s) {
    s.gap = 21;
    s.ratio = 1.5;
    s.direction = sdTopToBottom;
    s.drive = Drive::Jumps;
  });
  row("looping with a gap of 9, fading over 30 pixels, line hook", [](Scene& s) {
    s.gap = 9;
    s.fadeWidth = 30;
    s.hook = Hook::LineLook;
  });
  row("looping by time with a gap of 17, moving left", [](Scene& s) {
    s.gap = 17;
    s.drive = Drive::ByTime;
  });
  row("looping by time with a gap of 40 at ratio 1.5, moving right", [](Scene& s) {
    s.gap = 40;
    s.ratio = 1.5;
    s.direction = sdLeftToRight;
    s.drive = Drive::ByTime;
    s.speed = 61.7;
  });
  row("looping by time with no gap at ratio 2, moving up", [](Scene& s) {
    s.gap = 0;
    s.ratio = 2;
    s.direction = sdBottomToTop;
    s.drive = Drive::ByTime;
    s.speed = 143.9;
  });
  row("looping by time with a gap of 5 at ratio 1.25, moving down", [](Scene& s) {
    s.gap = 5;
    s.ratio = 1.25;
    s.direction = sdTopToBottom;
    s.drive = Drive::ByTime;
  });
  row("looping with a gap of 25 at ratio 2, right to left, cut by its window", [](Scene& s) {
    s.gap = 25;
    s.ratio = 2;
    s.rightToLeft = true;
    s.place = Place::OutPastWindow;
  });
  row("200 pixel font in 393 x 193 at ratio 2", [](Scene& s) {
    s.ratio = 2;
    s.lines = {QStringLiteral("Big"), QStringLiteral("text")};
    s.fontHeight = 200;
    s.size = QSize(393, 193);
    s.glyph = false;
    s.steps = 8;
  });
  // Moving by time between logical pixels: the glyph cut by the frame's
  // edge, the fade and the frame's part at device offsets.
  row("by time at ratio 1.5, glyph left, moving left, cut by its window", [](Scene& s) {
    s.drive = Drive::ByTime;
    s.ratio = 1.5;
    s.place = Place::OutPastWindow;
    s.speed = 37.1;
  });
  row("by time at ratio 2, fading over 25 pixels, shadow, moving up", [](Scene& s) {
    s.drive = Drive::ByTime;
    s.ratio = 2;
    s.fadeWidth = 25;
    s.style = tsShaddow;
    s.direction = sdBottomToTop;
    s.speed = 29.3;
  });
  row("by time at ratio 1.25, glyph right, moving right", [](Scene& s) {
    s.drive = Drive::ByTime;
    s.ratio = 1.25;
    s.layout = glGlyphRight;
    s.direction = sdLeftToRight;
    s.speed = 71.9;
  });
}

void TestFramesAgree::steppedFramesAreFreshFrames() {
  QFETCH(Scene, scene);
  TFont::SetAntialiasing(scene.smoothed);
  TErrorLog errors;
  Run run(scene);
  QVERIFY(run.Show());
  NotingKinetext* k = run.k;
  QCOMPARE(k->devicePixelRatioF(), scene.ratio);
  if (scene.place != Place::InWindow) {
    // The row is about a display of which only a part can appear.
    k->Paint();
    QVERIFY(k->Buffer()->Width() < k->Width() || k->Buffer()->Height() < k->Height());
    QVERIFY(!k->Buffer()->Empty());
  }

  const bool throws = scene.hook == Hook::LineThrows || scene.hook == Hook::GlyphThrows;
  run.armed = throws;
  switch (scene.drive) {
    case Drive::Ticks: {
      k->SetEnabled(true);  // takes the first step at once
      run.Settle();
      run.CheckAtRest(QStringLiteral("started"));
      for (int tick = 1; tick <= scene.steps + 3; ++tick) {
        const QString when = QStringLiteral("tick %1").arg(tick);
        const int before = k->frames;
        const qsizetype errorsBefore = errors.Messages.size();
        run.Tick();
        if (errors.Messages.size() != errorsBefore) {
          // The hook broke the frame off, and the error went to the error
          // handler. Once the hook has stopped throwing, a repaint (as when
          // the error's message box closes) shows the whole frame.
          run.armed = false;
          k->repaint();
          run.Settle();
          const QString fault =
              run.FrameFault(when + QStringLiteral(", repainted after the error"), k->Now());
          QVERIFY2(fault.isEmpty(), qPrintable(fault));
        } else {
          if (k->frames != before) run.CheckFrame(when);
          const int settled = k->frames;
          run.Settle();
          if (k->frames != settled) run.CheckFrame(when + QStringLiteral(", composed again"));
        }
        run.CheckScreen(when);
      }
      break;
    }
    case Drive::ByTime: {
      k->Engine()->SetClock([&run] { return run.clock; });
      k->elapsed = [&run] { return run.clock; };
      k->SetSpeed(scene.speed);
      k->SetEnabled(true);
      run.Settle();
      // Uneven frames, as a busy machine delivers them, within one pass.
      const double frames[] = {16.7, 16.6, 33.4, 7.1, 16.7, 50.0, 16.6, 3.3};
      const double pass =
          scene.gap >= 0 ? KinetextGeometry::LoopPeriod(scene.direction, k->ContentWidth(),
                                                        k->ContentHeight(), scene.gap)
                         : KinetextGeometry::PassLength(scene.direction, k->Width(), k->Height(),
                                                        k->ContentWidth(), k->ContentHeight());
      const double passMs = pass / scene.speed * 1000;
      double ms = 0;
      for (int frame = 0; ms + 50 < passMs * 0.9; ++frame) {
        const double step = frames[frame % std::size(frames)];
        ms += step;
        run.clock += static_cast<std::int64_t>(step * 1e6);
        const QString when = QStringLiteral("%1 ms").arg(ms);
        run.Tick();
        run.CheckFrame(when);
        run.Settle();
        run.CheckScreen(when);
      }
      break;
    }
    case Drive::Jumps:
      for (int step : {5, 17, 9, 23, 0, 12, 24, 3, 12, 20, 6, 15}) {
        k->SetCurrentStep(step);
        run.Settle();
        run.CheckAtRest(QStringLiteral("jump to %1").arg(step));
      }
      break;
    case Drive::StoppedSetters: {
      const QList<std::pair<QString, std::function<void()>>> changes{
          {QStringLiteral("step 13"), [k] { k->SetCurrentStep(13); }},
          {QStringLiteral("Steps 40"), [k] { k->SetSteps(40); }},
          {QStringLiteral("step 31"), [k] { k->SetCurrentStep(31); }},
          {QStringLiteral("ScrollDirection top to bottom"),
           [k] { k->SetScrollDirection(sdTopToBottom); }},
          {QStringLiteral("Color teal"), [k] { k->SetColor(clTeal); }},
          {QStringLiteral("Reverse"), [k] { k->Reverse(); }},
          {QStringLiteral("step 22"), [k] { k->SetCurrentStep(22); }},
          {QStringLiteral("Steps 30"), [k] { k->SetSteps(30); }},
          {QStringLiteral("Reverse again"), [k] { k->Reverse(); }},
          {QStringLiteral("layout right to left"), [k] { k->setLayoutDirection(Qt::RightToLeft); }},
          {QStringLiteral("layout left to right"), [k] { k->setLayoutDirection(Qt::LeftToRight); }},
      };
      for (const auto& [name, change] : changes) {
        change();
        k->repaint();
        run.Settle();
        run.CheckAtRest(name);
      }
      break;
    }
  }
  QCOMPARE(errors.Messages.size(), throws ? 1 : 0);
  QVERIFY2(run.faults.isEmpty(), qPrintable(run.faults.join(QLatin1Char('\n'))));
}

int main(int argc, char* argv[]) {
  // Four screens side by side, one per ratio, on the test platform.
  QTemporaryFile screens;
  if (!screens.open()) return 2;
  QStringList list;
  for (int i = 0; i < int(std::size(kRatios)); ++i)
    list << QStringLiteral(R"({"name":"ratio %1","x":%2,"y":0,"width":%3,"height":%4,"dpr":%1})")
                .arg(kRatios[i])
                .arg(i * kScreenWidth)
                .arg(kScreenWidth)
                .arg(kScreenHeight);
  screens.write(QStringLiteral(R"({"screens":[%1]})").arg(list.join(QLatin1Char(','))).toUtf8());
  screens.flush();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
  qunsetenv("QT_SCALE_FACTOR");
  QApplication app(argc, argv);
  TestFramesAgree test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_framesagree.moc"
