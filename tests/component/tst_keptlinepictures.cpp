// A display keeps the pictures of lines it draws again and again, and copies
// them instead of drawing the text. A frame made from kept pictures must be
// pixel for pixel the frame drawn afresh, wherever the block has moved, in
// every style, with smoothed or sharp text, and where lines overlap what was
// drawn before them.

#include <QApplication>
#include <QPalette>
#include <QtTest>

#include "kinetextlineimages_p.h"
#include "tbitmap.h"
#include "tkinetext.h"

namespace {

constexpr TColor kBackground = clYellow;

struct Scene {
  TTextStyle style = tsRaised;
  int depth = 1;
  bool antialias = true;
  TScrollDirection direction = sdRightToLeft;
  int spacing = 4;           // negative: the glyph reaches under the text
  bool growFirstLine = false;  // the hook draws line 0 over line 1
};

void Stage(TKinetext& k, const Scene& s) {
  k.resize(220, 140);
  k.SetColor(kBackground);
  k.SetSteps(40);
  k.SetScrollDirection(s.direction);
  k.SetTextStyle(s.style);
  k.SetDepth(s.depth);
  k.SetSpacing(s.spacing);
  k.SetTopObject(tsText);
  k.SetGlyphLayout(glGlyphTop);
  k.Font()->SetName(QStringLiteral("Arial"));
  k.Font()->SetHeight(-15);
  k.Font()->SetStyle(fsBold);
  k.Font()->SetColor(clNavy);
  TStringList lines;
  for (const char* line : {"Kinetext", "\xC3\x85ngstr\xC3\xB6m gyp", "by the way"})
    lines.Add(QString::fromUtf8(line));
  k.SetItems(&lines);
  TBitmap glyph;
  glyph.SetWidth(30);
  glyph.SetHeight(20);
  glyph.Canvas()->Brush()->SetColor(clRed);
  glyph.Canvas()->FillRect(Rect(0, 0, 30, 20));
  k.SetGlyph(&glyph);
  if (s.growFirstLine)
    k.SetOnDrawTextLine([](TObject*, QString&, TFont* font, TTextStyle, int index, double) {
      if (index == 0) font->SetHeight(-40);
    });
}

}  // namespace

Q_DECLARE_METATYPE(Scene)

class TestKeptLinePictures : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    QApplication::setPalette(palette);
  }
  void cleanup() { TFont::SetAntialiasing(false); }

  void keptOnTheSecondAsk() {
    KinetextLineImages images;
    TFont font;
    font.SetHeight(-15);
    LineLook look{QStringLiteral("Kinetext"), font.Identity(), 0xFF000080, 0xFFFFFFFF,
                  0xFF808080, 0xFFFFFF00, tsNormal, 0, 1};
    int drawn = 0;
    auto draw = [&](TCanvas* c, int x, int y) {
      ++drawn;
      c->TextOut(x, y, look.Text);
    };
    QVERIFY(!images.Find(look, &font, 60, 17, draw));  // once: drawn directly
    QCOMPARE(drawn, 0);
    const KinetextLineImages::Picture* picture = images.Find(look, &font, 60, 17, draw);
    QVERIFY(picture);
    QCOMPARE(drawn, 1);
    QVERIFY(picture->Ink.Width() > 0 && picture->Ink.Height() > 0);
    QCOMPARE(images.Find(look, &font, 60, 17, draw), picture);  // not drawn again
    QCOMPARE(drawn, 1);
    look.Face = 0xFF800000;
    QVERIFY(!images.Find(look, &font, 60, 17, draw));  // another colour is another look
  }

  void framesFromPicturesEqualFreshFrames_data() {
    QTest::addColumn<Scene>("scene");
    auto row = [](const char* name, Scene s) { QTest::newRow(name) << s; };
    row("raised, smoothed, moving left", {});
    row("raised depth 3, sharp", {tsRaised, 3, false});
    row("lowered depth 2, smoothed, moving up", {tsLowered, 2, true, sdBottomToTop});
    row("shadow depth 2, smoothed, moving right", {tsShaddow, 2, true, sdLeftToRight});
    row("normal, smoothed, moving down", {tsNormal, 1, true, sdTopToBottom});
    row("text over the glyph", {tsRaised, 1, true, sdRightToLeft, -12});
    row("first line grown over the second", {tsRaised, 1, true, sdBottomToTop, 4, true});
  }

  void framesFromPicturesEqualFreshFrames() {
    QFETCH(Scene, scene);
    TFont::SetAntialiasing(scene.antialias);
    // The first display draws every line twice at one step, which keeps
    // their pictures, then composes another step from them.
    TKinetext kept(nullptr);
    Stage(kept, scene);
    kept.SetCurrentStep(12);
    kept.Paint();
    kept.SetCurrentStep(19);
    TKinetext fresh(nullptr);
    Stage(fresh, scene);
    fresh.SetCurrentStep(19);
    const QImage expected = fresh.Buffer()->Image();
    const QImage actual = kept.Buffer()->Image();
    QCOMPARE(actual.size(), expected.size());
    QVERIFY(actual.pixel(0, 0) == ToQRgb(kBackground));
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x)
        if (actual.pixel(x, y) != expected.pixel(x, y))
          QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, drawn afresh %4")
                               .arg(x)
                               .arg(y)
                               .arg(actual.pixel(x, y), 8, 16)
                               .arg(expected.pixel(x, y), 8, 16)));
  }
};

QTEST_MAIN(TestKeptLinePictures)
#include "tst_keptlinepictures.moc"
