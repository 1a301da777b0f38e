// The Qt Quick item paints within its own rectangle and nowhere else: a
// window of a known colour, with the item inside it, shows that colour all
// around the item at every step of a pass, whatever the block does at the
// edges, and the item's own frame inside it. Run on Qt Quick's software
// renderer and on OpenGL, at the device pixel ratio QT_SCALE_FACTOR sets.

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "kinetextcomposer.h"
#include "kinetextitem.h"
#include "kinetextline.h"
#include "tfont.h"

namespace {

using Setup = std::function<void(KinetextItem&)>;

constexpr QRgb kUnder = qRgb(0xff, 0x00, 0xc0);  // the window, around and under the item
const QRect kItem(30, 20, 200, 90);              // logical pixels, in the window
constexpr QSize kWindow(260, 130);

QString EyeFile() {
  return QStringLiteral(BITMAP_FOLDER "EYE.bmp");
}

// The display of the examples' title: raised text two lines high.
void Title(KinetextItem& item, KinetextItem::ScrollDirection Direction) {
  item.setItems({QStringLiteral("Kinetext"), QStringLiteral("in Qt Quick")});
  item.setScrollDirection(Direction);
  item.setTextStyle(KinetextItem::TextStyle::Raised);
  item.setDepth(2);
  item.setColor(QColor(0xc0, 0xc0, 0xc0));
  item.setFontColor(QColor(0x80, 0, 0));
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(30);
  item.setFont(font);
}

// Whether Value lies between the channels of A and B, give or take one for
// the rounding of a blend.
bool Between(QRgb Value, QRgb A, QRgb B) {
  const auto within = [](int v, int a, int b) {
    return v >= std::min(a, b) - 1 && v <= std::max(a, b) + 1;
  };
  return within(qRed(Value), qRed(A), qRed(B)) && within(qGreen(Value), qGreen(A), qGreen(B)) &&
         within(qBlue(Value), qBlue(A), qBlue(B));
}

QString Pixel(QRgb Value) {
  return QStringLiteral("#%1").arg(Value & 0xffffff, 6, 16, QLatin1Char('0'));
}

// Where Shown (the window's device pixels) is not what the window should
// show: kUnder outside Area (the item's device pixels); inside it, Frame's
// pixel, or within Strips (device pixels of the item) a blend of Frame's
// pixel and kUnder. Empty when every pixel is right.
QString Misshown(const QImage& Shown, const QRect& Area, const QImage& Frame,
                 const QList<QRect>& Strips) {
  if (Frame.size() != Area.size())
    return QStringLiteral("a frame of %1 x %2 device pixels for an item of %3 x %4")
        .arg(Frame.width())
        .arg(Frame.height())
        .arg(Area.width())
        .arg(Area.height());
  for (int y = 0; y < Shown.height(); ++y)
    for (int x = 0; x < Shown.width(); ++x) {
      const QRgb shown = Shown.pixel(x, y) | 0xff000000;
      const QPoint at(x, y);
      const auto where = [&] {
        return QStringLiteral("%1,%2 shows %3").arg(x).arg(y).arg(Pixel(shown));
      };
      if (!Area.contains(at)) {
        if (shown != kUnder) return where() + QStringLiteral(" outside the item");
        continue;
      }
      const QPoint inItem = at - Area.topLeft();
      const QRgb framed = Frame.pixel(inItem) | 0xff000000;
      const bool fades = std::any_of(Strips.begin(), Strips.end(),
                                     [&](const QRect& strip) { return strip.contains(inItem); });
      if (fades ? !Between(shown, framed, kUnder) : shown != framed)
        return where() + QStringLiteral(" inside the item, whose frame has ") + Pixel(framed) +
               (fades ? QStringLiteral(" fading") : QString());
    }
  return {};
}

// The device pixels of the item's fading strips.
QList<QRect> StripPixels(const KinetextItem& Item, qreal Ratio) {
  QList<QRect> strips;
  for (const KinetextGeometry::FadeBand& strip : Item.Composer()->FadeStrips()) {
    const QRectF area = strip.Area.ToQRect();
    strips.append(QRectF(area.topLeft() * Ratio, area.size() * Ratio).toAlignedRect());
  }
  return strips;
}

}  // namespace

Q_DECLARE_METATYPE(Setup)

class tst_QuickBounds : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    // Pixels of text are compared: edges without smoothing compare exactly.
    TFont::SetAntialiasing(false);
    QVERIFY(QFile::exists(EyeFile()));
  }

  // Two passes, step by step: in the first the block comes in from
  // outside the item, leaves through the far edge and is gone at the end,
  // and the second brings it back.
  void paintsOnlyItsOwnRectangle_data() {
    using K = KinetextItem;
    using D = K::ScrollDirection;
    QTest::addColumn<Setup>("setup");
    QTest::newRow("bottom to top, raised title") << Setup([](K& k) { Title(k, D::BottomToTop); });
    QTest::newRow("top to bottom, raised title") << Setup([](K& k) { Title(k, D::TopToBottom); });
    QTest::newRow("right to left, glyph larger than the item") << Setup([](K& k) {
      k.setGlyphSource(QUrl::fromLocalFile(EyeFile()));
      k.setHeight(40);
      k.setScrollDirection(D::RightToLeft);
    });
    QTest::newRow("glyph on top, larger than the item, still") << Setup([](K& k) {
      k.setGlyphSource(QUrl::fromLocalFile(EyeFile()));
      k.setGlyphLayout(K::GlyphLayout::GlyphTop);
      k.setSize(QSizeF(80, 50));
      k.setScrollDirection(D::Static);
    });
    QTest::newRow("left to right, shadow at depth 10") << Setup([](K& k) {
      k.setTextStyle(K::TextStyle::Shaddow);
      k.setDepth(10);
      k.setScrollDirection(D::LeftToRight);
    });
    QTest::newRow("bottom to top, a hook's font larger than the item") << Setup([](K& k) {
      k.setScrollDirection(D::BottomToTop);
      QObject::connect(&k, &K::drawTextLine, &k, [](KinetextLine* line) {
        QFont font = line->font();
        font.setPixelSize(160);
        line->setFont(font);
      });
    });
    QTest::newRow("top to bottom, seamless loop") << Setup([](K& k) {
      Title(k, D::TopToBottom);
      k.setGap(8);
    });
    QTest::newRow("right to left, fading edges") << Setup([](K& k) {
      k.setItems({QStringLiteral("A line longer than the item is wide")});
      k.setFadeWidth(24);
      k.setScrollDirection(D::RightToLeft);
    });
  }

  void paintsOnlyItsOwnRectangle() {
    QFETCH(Setup, setup);

    QQuickWindow window;
    window.setColor(QColor(kUnder));
    window.resize(kWindow);
    auto* item = new KinetextItem(window.contentItem());
    item->setPosition(kItem.topLeft());
    item->setSize(kItem.size());
    item->setSteps(24);
    setup(*item);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.effectiveDevicePixelRatio();
    const QRect area = QRectF(item->position() * ratio, item->size() * ratio).toAlignedRect();

    for (int pass = 1; pass <= 2; ++pass)
      for (int step = 0; step <= item->steps(); ++step) {
        item->setCurrentStep(step);
        QString misshown;
        // The window shows the item's frame once the scene graph has it.
        QTRY_VERIFY2(
            (misshown =
                 Misshown(window.grabWindow(), area, item->Frame(), StripPixels(*item, ratio)))
                .isEmpty(),
            qPrintable(QStringLiteral("pass %1, step %2: %3").arg(pass).arg(step).arg(misshown)));
      }
  }
};

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  tst_QuickBounds test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_quickbounds.moc"
