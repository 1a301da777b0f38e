// The bounded cache behind a canvas's text, and the canvas's skipping of
// text that cannot reach its clip.

#include <QGuiApplication>
#include <QtTest>

#include "lrucache.h"
#include "tbitmap.h"

namespace {

// Draws Text at X, Y on a W x H white bitmap and returns its pixels.
QImage Drawn(int W, int H, int X, int Y, const QString& Text) {
  TBitmap b;
  b.SetWidth(W);
  b.SetHeight(H);
  TCanvas* c = b.Canvas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(0, 0, W, H));
  c->Font()->SetName(QStringLiteral("Arial"));
  c->Font()->SetHeight(-24);
  c->Font()->SetStyle(fsItalic);
  c->Font()->SetColor(clNavy);
  c->Brush()->SetStyle(bsClear);
  c->TextOut(X, Y, Text);
  return b.Image().copy();
}

}  // namespace

class TestTextCache : public QObject {
  Q_OBJECT

 private slots:
  void leastRecentlyUsedLeavesFirst();
  void costStaysWithinBudget();
  void lowerBudgetLetsTheOldestGo();
  void textAtTheClipEdgeIsDrawn_data();
  void textAtTheClipEdgeIsDrawn();
  void textComesBackAfterEviction();
  void metricsFollowFontsTakingTurns_data();
  void metricsFollowFontsTakingTurns();
};

void TestTextCache::leastRecentlyUsedLeavesFirst() {
  TLruCache<QString, int> cache(3);
  cache.Insert("a", 1, 1);
  cache.Insert("b", 2, 1);
  cache.Insert("c", 3, 1);
  QCOMPARE(*cache.Find("a"), 1);  // now "b" is the oldest in use
  cache.Insert("d", 4, 1);
  QVERIFY(!cache.Find("b"));
  QCOMPARE(*cache.Find("a"), 1);
  QCOMPARE(*cache.Find("c"), 3);
  QCOMPARE(*cache.Find("d"), 4);
  QCOMPARE(cache.Count(), 3);
}

void TestTextCache::costStaysWithinBudget() {
  TLruCache<int, QString> cache(100);
  for (int i = 0; i < 1000; ++i) {
    cache.Insert(i, QString::number(i), 1 + i % 30);
    QVERIFY2(cache.Cost() <= 100, qPrintable(QString::number(i)));
  }
  QCOMPARE(*cache.Find(999), QStringLiteral("999"));  // the newest is always kept
  // An entry dearer than the whole budget stays, alone.
  cache.Insert(-1, QStringLiteral("big"), 500);
  QCOMPARE(cache.Count(), 1);
  QCOMPARE(*cache.Find(-1), QStringLiteral("big"));
}

void TestTextCache::lowerBudgetLetsTheOldestGo() {
  TLruCache<int, int> cache(10);
  for (int i = 0; i < 5; ++i) cache.Insert(i, i, 2);
  QVERIFY(cache.Find(0));  // now 1 is the oldest in use
  cache.SetBudget(5);
  QCOMPARE(cache.Cost(), std::size_t(4));
  QVERIFY(cache.Find(0) && cache.Find(4));
  QVERIFY(!cache.Find(1) && !cache.Find(2) && !cache.Find(3));
  cache.SetBudget(100);  // a higher one lets none go, and then holds more
  for (int i = 10; i < 40; ++i) cache.Insert(i, i, 2);
  QCOMPARE(cache.Count(), 32);
  QVERIFY(cache.Find(0));
}

void TestTextCache::textAtTheClipEdgeIsDrawn_data() {
  QTest::addColumn<int>("x");
  QTest::addColumn<int>("y");
  // Each line hangs over one edge of a 120 x 40 bitmap; the part inside
  // must be what the same line drawn on a larger surface shows there.
  QTest::newRow("over the top") << 10 << -20;
  QTest::newRow("over the bottom") << 10 << 28;
  QTest::newRow("over the left") << -60 << 8;
  QTest::newRow("over the right") << 90 << 8;
  QTest::newRow("just above") << 10 << -28;
  QTest::newRow("far outside") << 5000 << 5000;
}

void TestTextCache::textAtTheClipEdgeIsDrawn() {
  QFETCH(int, x);
  QFETCH(int, y);
  const QString text = QStringLiteral("Wjgy ÅÉ fq");
  const int pad = 200;
  const QImage small = Drawn(120, 40, x, y, text);
  const QImage large = Drawn(120 + 2 * pad, 40 + 2 * pad, x + pad, y + pad, text);
  QCOMPARE(small, large.copy(pad, pad, 120, 40));
}

void TestTextCache::textComesBackAfterEviction() {
  // Far more distinct lines than the caches keep; the first line is shaped
  // again afterwards and must come out as it did.
  const QImage first = Drawn(300, 40, 4, 4, QStringLiteral("Line 0"));
  TBitmap b;
  b.SetWidth(300);
  b.SetHeight(40);
  TCanvas* c = b.Canvas();
  c->Font()->SetName(QStringLiteral("Arial"));
  c->Font()->SetHeight(-24);
  c->Font()->SetStyle(fsItalic);
  c->Font()->SetColor(clNavy);
  const int width = c->TextWidth(QStringLiteral("Line 0"));
  c->Brush()->SetStyle(bsClear);
  for (int i = 0; i < 40000; ++i) {
    c->Font()->SetHeight(-(8 + i % 30));
    c->TextOut(4, 4, QStringLiteral("Line %1").arg(i));
  }
  c->Font()->SetHeight(-24);
  QCOMPARE(c->TextWidth(QStringLiteral("Line 0")), width);
  c->Brush()->SetColor(clWhite);
  c->FillRect(Rect(0, 0, 300, 40));
  c->Brush()->SetStyle(bsClear);
  c->TextOut(4, 4, QStringLiteral("Line 0"));
  QCOMPARE(b.Image(), first);
}

void TestTextCache::metricsFollowFontsTakingTurns_data() {
  QTest::addColumn<int>("fonts");
  // A canvas keeps the metrics of a few fonts; a line whose font comes back
  // must be measured in that font whether it was kept or had to leave.
  QTest::newRow("two fonts in turn") << 2;
  QTest::newRow("as many fonts as are kept") << 4;
  QTest::newRow("one font more than are kept") << 5;
  QTest::newRow("twice as many fonts") << 8;
}

void TestTextCache::metricsFollowFontsTakingTurns() {
  QFETCH(int, fonts);
  const QString text = QStringLiteral("Kinetext Wjgy");
  auto setFont = [](TCanvas* c, int i) {
    c->Font()->SetName(i % 2 ? QStringLiteral("Courier New") : QStringLiteral("Times New Roman"));
    c->Font()->SetHeight(-(10 + 7 * i));
  };
  QList<int> heights, widths;
  for (int i = 0; i < fonts; ++i) {
    TBitmap fresh;
    setFont(fresh.Canvas(), i);
    heights << fresh.Canvas()->TextHeight();
    widths << fresh.Canvas()->TextWidth(text);
  }
  TBitmap b;
  b.SetWidth(10);
  b.SetHeight(10);
  TCanvas* c = b.Canvas();
  for (int round = 0; round < 3; ++round)
    for (int k = 0; k < fonts; ++k) {
      // Forwards, then backwards, then every other one.
      const int i = round == 0 ? k : round == 1 ? fonts - 1 - k : (2 * k) % fonts;
      setFont(c, i);
      QCOMPARE(c->TextHeight(), heights[i]);
      QCOMPARE(c->TextWidth(text), widths[i]);
    }
}

QTEST_MAIN(TestTextCache)
#include "tst_textcache.moc"
