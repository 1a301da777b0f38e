// The Qt Quick item shows, at a step, the frame that the widget shows at the
// same step with the same settings, pixel for pixel, at the screen's device
// pixel ratio (the test runs at ratios 1 and 2, set by QT_SCALE_FACTOR).

#include <QApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

#include "framepixels.h"
#include "kinetextitem.h"
#include "kinetextline.h"
#include "tkinetext.h"

namespace {

constexpr QSize kSize(260, 140);

// The settings of one comparison, given to both displays through their
// Qt properties (the widget's) and QML properties (the item's).
struct Settings {
  TScrollDirection direction = sdRightToLeft;
  TTextStyle style = tsNormal;
  TGlyphLayout layout = glGlyphLeft;
  bool glyph = false;
  int depth = 1;
  QStringList items{QStringLiteral("Kinetext")};
};

}  // namespace

Q_DECLARE_METATYPE(Settings)

namespace {

QString EyeFile() {
  return QStringLiteral(BITMAP_FOLDER "EYE.bmp");
}

void Apply(TKinetext& widget, const Settings& s) {
  widget.SetQtItems(s.items);
  widget.SetScrollDirection(s.direction);
  widget.SetTextStyle(s.style);
  widget.SetDepth(s.depth);
  widget.SetGlyphLayout(s.layout);
  widget.SetQtColor(QColor(0x20, 0x30, 0x60));
  widget.SetQtFontColor(QColor(Qt::yellow));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(22);
  font.setBold(true);
  widget.SetQtFont(font);
  widget.SetSteps(20);
  if (s.glyph) widget.SetQtGlyph(QPixmap(EyeFile()));
}

void Apply(KinetextItem& item, const Settings& s) {
  item.setItems(s.items);
  item.setScrollDirection(KinetextItem::ScrollDirection(s.direction));
  item.setTextStyle(KinetextItem::TextStyle(s.style));
  item.setDepth(s.depth);
  item.setGlyphLayout(KinetextItem::GlyphLayout(s.layout));
  item.setColor(QColor(0x20, 0x30, 0x60));
  item.setFontColor(QColor(Qt::yellow));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(22);
  font.setBold(true);
  item.setFont(font);
  item.setSteps(20);
  if (s.glyph) item.setGlyphSource(QUrl::fromLocalFile(EyeFile()));
}

// Both displays' line hooks recolour the second line, so that the frames
// also hold what a hook changed.
void HookWidget(TKinetext& widget) {
  widget.SetOnDrawTextLine([](TObject*, QString& text, TFont* font, TTextStyle, int index, double) {
    if (index != 1) return;
    text = text.toUpper();
    font->SetColor(clLime);
  });
}

void HookItem(KinetextItem& item) {
  QObject::connect(&item, &KinetextItem::drawTextLine, &item, [](KinetextLine* line) {
    if (line->index() != 1) return;
    line->setText(line->text().toUpper());
    line->setColor(Qt::green);
  });
}

}  // namespace

class tst_QuickFrames : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // Pixels of text are compared: edges without smoothing compare exactly.
    TFont::SetAntialiasing(false);
    QVERIFY(QFile::exists(EyeFile()));
  }

  void sameFrame_data() {
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("hooked");
    const QStringList lines{QStringLiteral("Two lines"), QStringLiteral("of text")};
    QTest::newRow("right to left, entering") << Settings{} << 3 << false;
    QTest::newRow("right to left, middle") << Settings{} << 10 << false;
    QTest::newRow("bottom to top, raised, glyph")
        << Settings{sdBottomToTop, tsRaised, glGlyphLeft, true, 2, lines} << 8 << false;
    QTest::newRow("static, shadow, glyph on top")
        << Settings{sdStatic, tsShaddow, glGlyphTop, true, 3, lines} << 0 << false;
    QTest::newRow("left to right, lowered, line hook")
        << Settings{sdLeftToRight, tsLowered, glGlyphRight, true, 1, lines} << 12 << true;
    QTest::newRow("top to bottom, leaving, line hook")
        << Settings{sdTopToBottom, tsNormal, glGlyphBottom, false, 1, lines} << 17 << true;
  }

  void sameFrame() {
    QFETCH(Settings, settings);
    QFETCH(int, step);
    QFETCH(bool, hooked);

    TKinetext widget(static_cast<TComponent*>(nullptr));
    widget.resize(kSize);
    Apply(widget, settings);
    if (hooked) HookWidget(widget);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QQuickWindow window;
    window.resize(kSize);
    auto* item = new KinetextItem(window.contentItem());
    item->setSize(kSize);
    Apply(*item, settings);
    if (hooked) HookItem(*item);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.effectiveDevicePixelRatio(), widget.devicePixelRatioF());

    // A step away first, so that both compose the step itself afresh.
    widget.SetCurrentStep(step == 0 ? 1 : 0);
    item->setCurrentStep(step == 0 ? 1 : 0);
    widget.SetCurrentStep(step);
    item->setCurrentStep(step);
    QCOMPARE(item->currentStep(), step);

    const QImage shown =
        DevicePixels(widget.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QImage itemShown;
    // The window shows the item's frame once the scene graph has it.
    QTRY_VERIFY(
        (itemShown = DevicePixels(window.grabWindow().convertToFormat(QImage::Format_RGB32))) ==
        DevicePixels(item->Frame().convertToFormat(QImage::Format_RGB32)));
    QCOMPARE(itemShown.size(), shown.size());
    QCOMPARE(itemShown, shown);
    // Frames that show something: text or glyph on the background.
    QVERIFY(PixelsOf(shown, FromQRgb(QColor(0x20, 0x30, 0x60).rgb())).size() <
            shown.width() * shown.height());
  }

  // Step after step the window shows the frame just composed: a block that
  // only moved keeps its texture in a new place, and one whose pixels
  // changed (a hook, the edge, a still block drawn anew) gets them.
  void shownFramesFollowSteps_data() {
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("hook");
    QTest::newRow("moving block, no hook") << int(sdRightToLeft) << 0;
    QTest::newRow("moving block, colour changing each step") << int(sdBottomToTop) << 1;
    QTest::newRow("still block, text changing each step") << int(sdStatic) << 2;
  }

  void shownFramesFollowSteps() {
    QFETCH(int, direction);
    QFETCH(int, hook);

    QQuickWindow window;
    window.resize(kSize);
    auto* item = new KinetextItem(window.contentItem());
    item->setSize(kSize);
    Apply(*item, Settings{TScrollDirection(direction),
                          tsRaised,
                          glGlyphLeft,
                          true,
                          2,
                          {QStringLiteral("Two lines"), QStringLiteral("of text")}});
    QObject::connect(item, &KinetextItem::drawTextLine, item, [item, hook](KinetextLine* line) {
      const int step = item->currentStep();
      if (hook == 1) line->setColor(QColor::fromHsv(step * 17 % 360, 255, 255));
      if (hook == 2) line->setText(line->text() + QString::number(step));
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    for (int step = 0; step <= item->steps(); ++step) {
      item->setCurrentStep(step);
      const QImage frame = DevicePixels(item->Frame().convertToFormat(QImage::Format_RGB32));
      QImage shown;
      QTRY_VERIFY2((shown = DevicePixels(
                        window.grabWindow().convertToFormat(QImage::Format_RGB32))) == frame,
                   qPrintable(QStringLiteral("step %1").arg(step)));
    }
  }

  // A block moving by time with no hook in use is shown as one picture
  // moved: at every clock reading the window shows the whole frame composed
  // for that reading (by a display whose line hook changes nothing, which
  // composes every frame whole), and nothing of the block outside the item.
  void movingBlockShownAsComposed_data() {
    QTest::addColumn<Settings>("settings");
    const QStringList lines{QStringLiteral("Two lines"), QStringLiteral("of text")};
    const QStringList wide{QStringLiteral("A line wider than the whole display is")};
    QTest::newRow("right to left, wider than the display")
        << Settings{sdRightToLeft, tsNormal, glGlyphLeft, false, 1, wide};
    QTest::newRow("left to right, raised, glyph")
        << Settings{sdLeftToRight, tsRaised, glGlyphRight, true, 2, lines};
    QTest::newRow("bottom to top, lowered, glyph on top")
        << Settings{sdBottomToTop, tsLowered, glGlyphTop, true, 1, lines};
    QTest::newRow("top to bottom, shadow")
        << Settings{sdTopToBottom, tsShaddow, glGlyphLeft, false, 3, lines};
    QTest::newRow("static, glyph below")
        << Settings{sdStatic, tsNormal, glGlyphBottom, true, 1, lines};
  }

  void movingBlockShownAsComposed() {
    QFETCH(Settings, settings);
    constexpr QPoint kAt(14, 9);  // the item's place in a window around it
    const QSize windowSize = kSize + QSize(2 * kAt.x(), 2 * kAt.y());
    const QColor around(Qt::magenta);
    std::int64_t now = 1'000'000'000;
    // The item under test, and the one that composes each frame whole.
    QQuickWindow windows[2];
    KinetextItem* items[2];
    for (int i = 0; i < 2; ++i) {
      windows[i].resize(windowSize);
      windows[i].setColor(around);
      items[i] = new KinetextItem(windows[i].contentItem());
      items[i]->setPosition(kAt);
      items[i]->setSize(kSize);
      Apply(*items[i], settings);
      items[i]->Engine()->SetClock([&now] { return now; });
      items[i]->setSpeed(40);
      items[i]->setRunning(true);
    }
    int hookCalls = 0;
    QObject::connect(items[1], &KinetextItem::drawTextLine, items[1],
                     [&hookCalls](KinetextLine*) { ++hookCalls; });
    for (QQuickWindow& window : windows) {
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    const qreal ratio = windows[0].effectiveDevicePixelRatio();
    const QRect itemPixels(kAt * ratio, kSize * ratio);
    const auto shown = [](QQuickWindow& window) {
      return DevicePixels(window.grabWindow().convertToFormat(QImage::Format_RGB32));
    };
    // Readings a whole, a half and a quarter logical pixel into the pass,
    // entering, across the middle and leaving.
    for (const double seconds : {0.3, 0.5125, 1.7, 2.95, 4.0, 7.0}) {
      now = 1'000'000'000 + std::int64_t(seconds * 1e9);
      const int callsBefore = hookCalls;
      for (KinetextItem* item : items) item->Engine()->TimerTick();
      QCOMPARE(items[0]->Engine()->Progress(), items[1]->Engine()->Progress());
      const QString reading = QStringLiteral("at %1 s").arg(seconds);
      // The whole frame, composed for this reading: its hook ran for it.
      (void)windows[1].grabWindow();
      QVERIFY2(hookCalls > callsBefore, qPrintable(reading));
      const QImage expected = DevicePixels(items[1]->Frame().convertToFormat(QImage::Format_RGB32));
      const QImage actual = shown(windows[0]);
      QVERIFY2(actual.copy(itemPixels) == expected, qPrintable(reading));
      QImage outside = actual;
      QPainter(&outside).fillRect(itemPixels, around);
      QVERIFY2(
          PixelsOf(outside, FromQRgb(around.rgb())).size() == outside.width() * outside.height(),
          qPrintable(reading));
    }
    // The item kept the block alone rather than a frame of the display's size.
    QVERIFY(items[0]->Frame().deviceIndependentSize().toSize() != kSize);
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tst_QuickFrames test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_quickframes.moc"
