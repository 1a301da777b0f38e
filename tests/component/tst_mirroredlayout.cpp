// A display laid out right to left shows its horizontal choices mirrored and
// keeps the values it was given; each line, whatever its scripts, is shaped
// as a whole, as Qt draws the same string.

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

#include "framepixels.h"
#include "tkinetext.h"

namespace {

struct Settings {
  TScrollDirection direction = sdRightToLeft;
  TGlyphLayout layout = glGlyphLeft;
  TTextAlignment alignment = taCenter;
};

// A red and blue glyph beside two lines of unequal width, so that the glyph's
// side and the alignment both show.
void Stage(TKinetext& k, const Settings& s, Qt::LayoutDirection Layout) {
  k.setLayoutDirection(Layout);
  k.resize(260, 90);
  k.SetColor(clWhite);
  k.SetSteps(20);
  k.SetScrollDirection(s.direction);
  k.SetGlyphLayout(s.layout);
  k.SetTextAlignment(s.alignment);
  k.Font()->SetName(QStringLiteral("DejaVu Sans"));
  k.Font()->SetHeight(-16);
  k.Font()->SetColor(clBlack);
  k.Items()->Clear();
  k.Items()->Add(QStringLiteral("a long first line"));
  k.Items()->Add(QStringLiteral("short"));
  TBitmap glyph;
  glyph.SetWidth(20);
  glyph.SetHeight(14);
  glyph.Canvas()->Brush()->SetColor(clRed);
  glyph.Canvas()->FillRect(Rect(0, 0, 20, 14));
  glyph.Canvas()->Brush()->SetColor(clBlue);
  glyph.Canvas()->FillRect(Rect(0, 0, 10, 14));
  k.SetGlyph(&glyph);
}

// What the hooks were handed in a frame, in order.
QList<double> PercentsOf(TKinetext& k) {
  QList<double> percents;
  k.SetOnDrawGlyph([&](TObject*, TBitmap*, double p) { percents << p; });
  k.SetOnDrawTextLine(
      [&](TObject*, QString&, TFont*, TTextStyle, int, double p) { percents << p; });
  k.Paint();
  k.SetOnDrawGlyph({});
  k.SetOnDrawTextLine({});
  return percents;
}

QImage FrameOf(TKinetext& k) {
  k.Paint();
  return DevicePixels(k.Buffer()->Image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace

Q_DECLARE_METATYPE(Settings)

class TestMirroredLayout : public QObject {
  Q_OBJECT

 private slots:
  void mirroredShowsTheOppositeSettings_data();
  void mirroredShowsTheOppositeSettings();
  void lineIsShapedWhole_data();
  void lineIsShapedWhole();
};

void TestMirroredLayout::mirroredShowsTheOppositeSettings_data() {
  QTest::addColumn<Settings>("stored");
  QTest::addColumn<Settings>("shown");
  QTest::addColumn<int>("step");
  QTest::newRow("leftward, glyph left, centred, entering")
      << Settings{sdRightToLeft, glGlyphLeft, taCenter}
      << Settings{sdLeftToRight, glGlyphRight, taCenter} << 4;
  QTest::newRow("leftward, glyph right, left-justified, middle")
      << Settings{sdRightToLeft, glGlyphRight, taLeftJustify}
      << Settings{sdLeftToRight, glGlyphLeft, taRightJustify} << 10;
  QTest::newRow("rightward, glyph left, right-justified, leaving")
      << Settings{sdLeftToRight, glGlyphLeft, taRightJustify}
      << Settings{sdRightToLeft, glGlyphRight, taLeftJustify} << 15;
  QTest::newRow("upward, glyph on top, left-justified")
      << Settings{sdBottomToTop, glGlyphTop, taLeftJustify}
      << Settings{sdBottomToTop, glGlyphTop, taRightJustify} << 8;
  QTest::newRow("still, glyph right, right-justified")
      << Settings{sdStatic, glGlyphRight, taRightJustify}
      << Settings{sdStatic, glGlyphLeft, taLeftJustify} << 0;
}

// Mirrored, a display shows the frame (and hands its hooks the progress) of
// a display laid out left to right with the opposite horizontal settings.
void TestMirroredLayout::mirroredShowsTheOppositeSettings() {
  QFETCH(Settings, stored);
  QFETCH(Settings, shown);
  QFETCH(int, step);
  TKinetext mirrored(nullptr), plain(nullptr);
  Stage(mirrored, stored, Qt::RightToLeft);
  Stage(plain, shown, Qt::LeftToRight);
  mirrored.SetCurrentStep(step);
  plain.SetCurrentStep(step);
  QCOMPARE(FrameOf(mirrored), FrameOf(plain));
  QCOMPARE(PercentsOf(mirrored), PercentsOf(plain));
  QCOMPARE(mirrored.ScrollDirection(), stored.direction);
  QCOMPARE(mirrored.GlyphLayout(), stored.layout);
  QCOMPARE(mirrored.TextAlignment(), stored.alignment);

  // Laid out left to right again, it shows what it stores.
  mirrored.setLayoutDirection(Qt::LeftToRight);
  Stage(plain, stored, Qt::LeftToRight);
  plain.SetCurrentStep(step);
  QCOMPARE(FrameOf(mirrored), FrameOf(plain));
}

void TestMirroredLayout::lineIsShapedWhole_data() {
  QTest::addColumn<QString>("line");
  QTest::addColumn<Qt::LayoutDirection>("layout");
  const QString arabic =
      QStringLiteral(u"\u0645\u0631\u062D\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645");
  const QString hebrew =
      QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD Kinetext 6 \u05E2\u05D5\u05DC\u05DD!");
  const QString latin = QStringLiteral(u"Sale \u05DE\u05D1\u05E6\u05E2 today");
  QTest::newRow("Arabic, laid out right to left") << arabic << Qt::RightToLeft;
  QTest::newRow("Arabic, laid out left to right") << arabic << Qt::LeftToRight;
  QTest::newRow("Hebrew with Latin, laid out right to left") << hebrew << Qt::RightToLeft;
  QTest::newRow("Hebrew with Latin, laid out left to right") << hebrew << Qt::LeftToRight;
  QTest::newRow("Latin with Hebrew, laid out right to left") << latin << Qt::RightToLeft;
}

// A line joins its Arabic letters and orders its runs of each direction as
// QPainter::drawText does the same string, which takes its direction from
// the text: the frame holds exactly those pixels, centred.
void TestMirroredLayout::lineIsShapedWhole() {
  QFETCH(QString, line);
  QFETCH(Qt::LayoutDirection, layout);
  TKinetext k(nullptr);
  k.setLayoutDirection(layout);
  k.resize(320, 60);
  k.SetScrollDirection(sdStatic);
  k.SetColor(clWhite);
  k.Font()->SetName(QStringLiteral("DejaVu Sans"));
  k.Font()->SetHeight(-22);
  k.Font()->SetColor(clBlack);
  k.Items()->Clear();
  k.Items()->Add(line);

  const QFont font = k.Font()->ToQFont();
  const QFontMetrics metrics(font);
  QImage expected(320, 60, QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    QPainter p(&expected);
    p.setFont(font);
    p.setPen(Qt::black);
    p.setLayoutDirection(Qt::LayoutDirectionAuto);
    const int left = (320 - metrics.horizontalAdvance(line)) / 2;
    const int top = (60 - metrics.ascent() - metrics.descent()) / 2;
    p.drawText(QPointF(left, top + metrics.ascent()), line);
  }
  const QImage frame = FrameOf(k);
  QVERIFY(!PixelsOf(frame, clBlack).isEmpty());
  QCOMPARE(frame, expected);
}

QTEST_MAIN(TestMirroredLayout)
#include "tst_mirroredlayout.moc"
