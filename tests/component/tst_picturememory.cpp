// Line pictures live in blocks of whole pages: a copy holds exactly the
// pixels asked for, a dropped block serves the next picture of its size, and
// the blocks kept free stay within their bound.

#include <QtTest>
#include <vector>

#include "picturememory_p.h"

namespace {

// Every pixel different, so that a shifted row or column shows.
QImage Numbered(int width, int height, qreal ratio = 1) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, 0xFF000000u | uint(y << 12 | x));
  image.setDevicePixelRatio(ratio);
  return image;
}

}  // namespace

class TestPictureMemory : public QObject {
  Q_OBJECT

 private slots:
  void copyHoldsTheArea_data() {
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("whole") << QSize(40, 30) << QRect(0, 0, 40, 30) << 1.0;
    QTest::newRow("inside") << QSize(40, 30) << QRect(7, 5, 21, 13) << 1.0;
    QTest::newRow("at the far edges") << QSize(40, 30) << QRect(33, 22, 7, 8) << 1.0;
    QTest::newRow("one pixel") << QSize(40, 30) << QRect(39, 0, 1, 1) << 1.0;
    QTest::newRow("one long row, many pages") << QSize(3000, 4) << QRect(1, 2, 2999, 1) << 1.0;
    QTest::newRow("many pages at density 2") << QSize(600, 200) << QRect(10, 20, 580, 170) << 2.0;
  }

  void copyHoldsTheArea() {
    QFETCH(QSize, source);
    QFETCH(QRect, area);
    QFETCH(qreal, ratio);
    const QImage image = Numbered(source.width(), source.height(), ratio);
    const QImage copy = PictureMemory::Copy(image, area);
    QCOMPARE(copy.size(), area.size());
    QCOMPARE(copy.format(), QImage::Format_RGB32);
    QCOMPARE(copy.devicePixelRatio(), ratio);
    QImage expected = image.copy(area);
    expected.setDevicePixelRatio(ratio);
    QCOMPARE(copy, expected);
  }

  void noImageForWhatCannotBeCopied_data() {
    QTest::addColumn<QImage>("source");
    QTest::addColumn<QRect>("area");
    QTest::newRow("empty area") << Numbered(8, 8) << QRect();
    QTest::newRow("area past the right edge") << Numbered(8, 8) << QRect(4, 0, 5, 8);
    QTest::newRow("area above the top") << Numbered(8, 8) << QRect(0, -1, 8, 2);
    QTest::newRow("no image") << QImage() << QRect(0, 0, 1, 1);
    QTest::newRow("8 bits a pixel")
        << Numbered(8, 8).convertToFormat(QImage::Format_Grayscale8) << QRect(0, 0, 8, 8);
  }

  void noImageForWhatCannotBeCopied() {
    QFETCH(QImage, source);
    QFETCH(QRect, area);
    QVERIFY(PictureMemory::Copy(source, area).isNull());
  }

  void droppedBlockServesTheNextPictureOfItsSize() {
    const QImage image = Numbered(400, 60);
    const std::size_t before = PictureMemory::FreeBytes();
    PictureMemory::Copy(image, QRect(0, 0, 300, 50));  // made and dropped at once
    const std::size_t kept = PictureMemory::FreeBytes() - before;
    QCOMPARE(kept, PictureMemory::BlockBytes(300 * 50 * 4));
    {
      // A little smaller, the same size of block: the kept one.
      const QImage again = PictureMemory::Copy(image, QRect(0, 0, 300, 49));
      QCOMPARE(PictureMemory::BlockBytes(300 * 49 * 4), kept);
      QCOMPARE(PictureMemory::FreeBytes(), before);
      QCOMPARE(again, image.copy(0, 0, 300, 49));
    }
    QCOMPARE(PictureMemory::FreeBytes(), before + kept);
  }

  void blocksKeptFreeStayBounded() {
    const QImage image = Numbered(1000, 200);
    std::vector<QImage> pictures;
    for (int width = 100; width <= 1000; width += 9)
      pictures.push_back(PictureMemory::Copy(image, QRect(0, 0, width, 7 + width / 10)));
    pictures.clear();  // several megabytes dropped at once
    const std::size_t kept = PictureMemory::FreeBytes();
    QVERIFY(kept > PictureMemory::KeptBytes / 2);
    QVERIFY(kept <= PictureMemory::KeptBytes);
    // A picture larger than the whole bound goes back at once, and the
    // blocks kept for smaller ones stay.
    PictureMemory::Copy(Numbered(1000, 100), QRect(0, 0, 1000, 100));
    QCOMPARE(PictureMemory::FreeBytes(), kept);
  }
};

QTEST_MAIN(TestPictureMemory)
#include "tst_picturememory.moc"
