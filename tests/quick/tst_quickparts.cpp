// The Qt Quick item's parts on their own (the ink of a frame on plain
// images, the QML spellings of the enumerations), and an item deleted by a
// handler of each of its signals and hooks, which nothing may touch after.

#include <QGuiApplication>
#include <QMetaEnum>
#include <QQuickWindow>
#include <QtTest>
#include <climits>
#include <functional>

#include "frameink.h"
#include "kinetextengine.h"
#include "kinetextitem.h"
#include "kinetextline.h"
#include "tbitmap.h"

namespace {

// A frame of Size device pixels at Ratio on white, with Ink filled in blue.
QImage Frame(QSize Size, qreal Ratio, const QRect& Ink) {
  QImage frame(Size, QImage::Format_RGB32);
  frame.fill(Qt::white);
  for (int y = Ink.top(); y <= Ink.bottom(); ++y)
    for (int x = Ink.left(); x <= Ink.right(); ++x) frame.setPixel(x, y, qRgb(0, 0, 255));
  frame.setDevicePixelRatio(Ratio);
  return frame;
}

// Deletes its item when any signal it is connected to is raised.
class Deleter : public QObject {
  Q_OBJECT
 public:
  QPointer<KinetextItem> Item;
 public Q_SLOTS:
  void Delete() { delete Item.data(); }
};

// An item whose glyph hook deletes it.
class GlyphDeleter : public KinetextItem {
 protected:
  void doDrawGlyph(TBitmap*, double) override { delete this; }
};

using Action = std::function<void(KinetextItem&)>;

}  // namespace

Q_DECLARE_METATYPE(TRect)

class TestQuickParts : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void inkIsWhatDiffersFromTheBackground_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<TRect>("ink");          // logical pixels, as the composer reports it
    QTest::addColumn<QRectF>("rect");        // where the picture stands
    QTest::addColumn<QSize>("pictureSize");  // device pixels
    QTest::newRow("ratio 1") << 1.0 << Rect(10, 5, 30, 13) << QRectF(10, 5, 20, 8) << QSize(20, 8);
    QTest::newRow("ratio 2") << 2.0 << Rect(10, 5, 30, 13) << QRectF(10, 5, 20, 8) << QSize(40, 16);
    // Every device pixel the ink touches, on whole device pixels.
    QTest::newRow("ratio 1.5") << 1.5 << Rect(1, 1, 4, 4)
                               << QRectF(1 / 1.5, 1 / 1.5, 5 / 1.5, 5 / 1.5) << QSize(5, 5);
    QTest::newRow("ink past the frame is cut")
        << 1.0 << Rect(90, 40, 120, 70) << QRectF(90, 40, 10, 10) << QSize(10, 10);
    QTest::newRow("no ink") << 1.0 << TRect{} << QRectF() << QSize(0, 0);
    // A block far outside the frame, at the ends of int.
    QTest::newRow("ink near the end of int")
        << 1.0 << Rect(INT_MAX - 50, 0, INT_MAX, 10) << QRectF() << QSize(0, 0);
    QTest::newRow("ink from the start of int")
        << 1.0 << Rect(INT_MIN, INT_MIN, 20, 10) << QRectF(0, 0, 20, 10) << QSize(20, 10);
  }

  void inkIsWhatDiffersFromTheBackground() {
    QFETCH(qreal, ratio);
    QFETCH(TRect, ink);
    QFETCH(QRectF, rect);
    QFETCH(QSize, pictureSize);
    const QSize device = (QSizeF(100, 50) * ratio).toSize();
    // The frame inked where the picture is to stand.
    const QRect inkPixels = QRectF(rect.topLeft() * ratio, rect.size() * ratio).toAlignedRect();
    FrameInk shown;
    shown.Take(Frame(device, ratio, inkPixels), ink, Qt::white);
    QCOMPARE(shown.Size(), QSizeF(device) / ratio);
    QCOMPARE(shown.Background(), QColor(Qt::white));
    QCOMPARE(shown.Picture().isNull(), pictureSize.isEmpty());
    QCOMPARE(shown.Picture().size(), pictureSize);
    if (!pictureSize.isEmpty()) {
      QCOMPARE(shown.Rect(), rect);
      QCOMPARE(shown.Picture().pixel(0, 0), qRgb(0, 0, 255));
      QCOMPARE(shown.Picture().devicePixelRatio(), ratio);
    }
  }

  // A block that only moved keeps its picture (the texture is not made
  // again); one whose pixels changed gets a new one.
  void movedInkKeepsItsPicture() {
    FrameInk shown;
    shown.Take(Frame(QSize(100, 50), 1, QRect(10, 10, 20, 5)), Rect(10, 10, 30, 15), Qt::white);
    const quint64 first = shown.Serial();
    shown.Take(Frame(QSize(100, 50), 1, QRect(40, 20, 20, 5)), Rect(40, 20, 60, 25), Qt::white);
    QCOMPARE(shown.Serial(), first);
    QCOMPARE(shown.Rect(), QRectF(40, 20, 20, 5));
    QImage changed = Frame(QSize(100, 50), 1, QRect(40, 20, 20, 5));
    changed.setPixel(45, 22, qRgb(255, 0, 0));
    shown.Take(changed, Rect(40, 20, 60, 25), Qt::white);
    QVERIFY(shown.Serial() != first);
    QCOMPARE(shown.Picture().pixel(5, 2), qRgb(255, 0, 0));
  }

  // Fading strips hold the background too: the picture covers them with
  // alpha falling toward each edge, the background lies between them, and
  // the same frame taken again keeps its picture unless the strips change.
  void stripsFadeToTransparent() {
    using KinetextGeometry::FadeBand;
    const std::vector<FadeBand> strips{{Rect(0, 0, 10, 50), Qt::LeftEdge},
                                       {Rect(90, 0, 100, 50), Qt::RightEdge}};
    const QImage frame = Frame(QSize(100, 50), 1, QRect(40, 20, 20, 5));
    FrameInk shown;
    shown.Take(frame, Rect(40, 20, 60, 25), Qt::white, strips);
    QCOMPARE(shown.Rect(), QRectF(0, 0, 100, 50));
    QCOMPARE(shown.BackgroundRect(), QRectF(10, 0, 80, 50));
    const QImage& picture = shown.Picture();
    QVERIFY(picture.hasAlphaChannel());
    QVERIFY(qAlpha(picture.pixel(0, 30)) < 20);
    QVERIFY(qAlpha(picture.pixel(99, 30)) < 20);
    QVERIFY(qAlpha(picture.pixel(5, 30)) > qAlpha(picture.pixel(0, 30)));
    QCOMPARE(picture.pixel(50, 22), qRgb(0, 0, 255));  // the middle is opaque
    QCOMPARE(picture.pixel(50, 5), qRgb(255, 255, 255));
    const quint64 first = shown.Serial();
    shown.Take(frame, Rect(40, 20, 60, 25), Qt::white, strips);
    QCOMPARE(shown.Serial(), first);
    shown.Take(frame, Rect(40, 20, 60, 25), Qt::white, {strips.front()});
    QVERIFY(shown.Serial() != first);
    QCOMPARE(qAlpha(shown.Picture().pixel(shown.Picture().width() - 1, 30)), 255);
    shown.Take(frame, Rect(40, 20, 60, 25), Qt::white);
    QCOMPARE(shown.BackgroundRect(), QRectF(0, 0, 100, 50));
    QVERIFY(!shown.Picture().hasAlphaChannel());
  }

  // Each QML name is the engine's identifier without its two-letter
  // prefix, for the same value, and no value is missing on either side.
  void enumerationsSpellTheEngines_data() {
    QTest::addColumn<QMetaEnum>("qml");
    QTest::addColumn<QMetaEnum>("engine");
    QTest::newRow("scroll direction") << QMetaEnum::fromType<KinetextItem::ScrollDirection>()
                                      << QMetaEnum::fromType<TScrollDirection>();
    QTest::newRow("text alignment") << QMetaEnum::fromType<KinetextItem::TextAlignment>()
                                    << QMetaEnum::fromType<TTextAlignment>();
    QTest::newRow("glyph layout") << QMetaEnum::fromType<KinetextItem::GlyphLayout>()
                                  << QMetaEnum::fromType<TGlyphLayout>();
    QTest::newRow("text style") << QMetaEnum::fromType<KinetextItem::TextStyle>()
                                << QMetaEnum::fromType<TTextStyle>();
    QTest::newRow("top object") << QMetaEnum::fromType<KinetextItem::TopObject>()
                                << QMetaEnum::fromType<TTopObject>();
  }

  void enumerationsSpellTheEngines() {
    QFETCH(QMetaEnum, qml);
    QFETCH(QMetaEnum, engine);
    QCOMPARE(qml.keyCount(), engine.keyCount());
    for (int i = 0; i < engine.keyCount(); ++i) {
      const QByteArray name = QByteArray(engine.key(i)).mid(2);
      QCOMPARE(qml.keyToValue(name.constData()), engine.value(i));
    }
  }

  // A handler that deletes the item, whatever it handles: nothing of the
  // item is touched afterwards (the sanitizer build sees any read).
  void deletedByAHandler_data() {
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<Action>("action");
    const auto row = [](const char* signal, Action action) {
      QTest::newRow(signal) << QByteArray(signal) << action;
    };
    using K = KinetextItem;
    row("itemsChanged()", [](K& k) { k.setItems({QStringLiteral("Other")}); });
    row("scrollDirectionChanged()", [](K& k) { k.setScrollDirection(K::ScrollDirection::Static); });
    row("textAlignmentChanged()", [](K& k) { k.setTextAlignment(K::TextAlignment::LeftJustify); });
    row("glyphSourceChanged()", [](K& k) {
      k.setGlyphSource(QUrl::fromLocalFile(QStringLiteral(BITMAP_FOLDER "EYE.bmp")));
    });
    row("glyphLayoutChanged()", [](K& k) { k.setGlyphLayout(K::GlyphLayout::GlyphTop); });
    row("textStyleChanged()", [](K& k) { k.setTextStyle(K::TextStyle::Raised); });
    row("depthChanged()", [](K& k) { k.setDepth(3); });
    row("spacingChanged()", [](K& k) { k.setSpacing(9); });
    row("stepsChanged()", [](K& k) { k.setSteps(9); });
    row("intervalChanged()", [](K& k) { k.setInterval(7); });
    row("colorChanged()", [](K& k) { k.setColor(Qt::red); });
    row("fontChanged()", [](K& k) {
      QFont font;
      font.setPixelSize(30);
      k.setFont(font);
    });
    row("fontColorChanged()", [](K& k) { k.setFontColor(Qt::red); });
    row("continuousChanged()", [](K& k) { k.setContinuous(false); });
    row("glyphTransparentChanged()", [](K& k) { k.setGlyphTransparent(false); });
    row("pausePositionChanged()", [](K& k) { k.setPausePosition(3); });
    row("pauseTimeChanged()", [](K& k) { k.setPauseTime(3); });
    row("topObjectChanged()", [](K& k) { k.setTopObject(K::TopObject::Glyph); });
    row("currentStepChanged()", [](K& k) { k.setCurrentStep(5); });
    row("currentStepChanged() from reverse", [](K& k) { k.reverse(); });
    row("scrollDirectionChanged() from reverse", [](K& k) { k.reverse(); });
    row("runningChanged()", [](K& k) { k.setRunning(true); });
    row("stepped()", [](K& k) { k.setRunning(true); });
    row("beforeFirstStep()", [](K& k) {
      k.setRunning(true);
      k.setCurrentStep(0);
      k.TimerTick();
    });
    row("afterLastStep()", [](K& k) {
      k.setSteps(2);
      k.setRunning(true);
      k.TimerTick();
    });
    row("drawTextLine(KinetextLine*)", [](K& k) { k.setCurrentStep(5); });
    row("itemsChanged() from a change in place", [](K& k) {
      k.Engine()->Items()->Add(QStringLiteral("More"));
      QTest::qWait(0);  // the in-place change is reported from the event loop
    });
  }

  void deletedByAHandler() {
    QFETCH(QByteArray, signal);
    QFETCH(Action, action);
    QQuickWindow window;
    window.resize(300, 200);
    Deleter deleter;
    deleter.Item = new KinetextItem(window.contentItem());
    deleter.Item->setSize(QSizeF(300, 200));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QByteArray name = signal.left(signal.indexOf(')') + 1);
    QVERIFY(QObject::connect(deleter.Item, "2" + name, &deleter, SLOT(Delete())));
    action(*deleter.Item);
    QTRY_VERIFY(deleter.Item.isNull());
  }

  // A PNG picture wider than a bitmap may be is refused with a warning.
  void glyphBeyondTheLimitsIsRefused() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("wide.png"));
    QImage wide(16385, 1, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QVERIFY(wide.save(file));
    KinetextItem item;
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("cannot read the glyph .*wide\\.png: .*16385")));
    item.setGlyphSource(QUrl::fromLocalFile(file));
    QVERIFY(item.Engine()->Glyph()->Empty());
  }

  void deletedByTheGlyphHook() {
    QQuickWindow window;
    window.resize(300, 200);
    QPointer<KinetextItem> item = new GlyphDeleter;
    item->setParentItem(window.contentItem());
    item->setSize(QSizeF(300, 200));
    item->setGlyphSource(QUrl::fromLocalFile(QStringLiteral(BITMAP_FOLDER "EYE.bmp")));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (item) item->setCurrentStep(5);
    QTRY_VERIFY(item.isNull());
  }
};

QTEST_MAIN(TestQuickParts)

#include "tst_quickparts.moc"
