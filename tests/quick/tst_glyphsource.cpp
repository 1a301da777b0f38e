// The glyph loader reads only regular files within the limit on files read
// whole, and takes a picture's size from its header before its pixels: a
// FIFO, a device or a huge file is refused at once, and the glyph it was
// to replace stays as it was.

#include <sys/stat.h>

#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include "glyphsource.h"
#include "regularfile.h"
#include "tbitmap.h"

class TestGlyphSource : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void picturesAreReadOrRefused_data();
  void picturesAreReadOrRefused();

 private:
  QString Path(const QString& Name) const { return FFolder.filePath(Name); }
  void Write(const QString& Name, const QImage& Picture, const char* Format);
  void WriteSparse(const QString& Name, qsizetype Size);

  QTemporaryDir FFolder;
};

void TestGlyphSource::Write(const QString& Name, const QImage& Picture, const char* Format) {
  QImageWriter writer(Path(Name), Format);
  QVERIFY2(writer.write(Picture), qPrintable(writer.errorString()));
}

// A file of Size bytes that takes no room on the disk.
void TestGlyphSource::WriteSparse(const QString& Name, qsizetype Size) {
  QFile file(Path(Name));
  QVERIFY(file.open(QIODevice::WriteOnly));
  QVERIFY(file.resize(Size));
}

void TestGlyphSource::initTestCase() {
  QVERIFY(FFolder.isValid());
  QImage small(3, 2, QImage::Format_RGB32);
  small.fill(Qt::red);
  Write(QStringLiteral("small.png"), small, "png");
  // Tiny files whose headers ask for a picture wider or higher than a
  // bitmap may be.
  QImage wide(MaxBitmapSide + 1, 1, QImage::Format_Mono);
  wide.fill(0);
  Write(QStringLiteral("wide.png"), wide, "png");
  QImage high(1, MaxBitmapSide + 1, QImage::Format_Mono);
  high.fill(0);
  Write(QStringLiteral("high.bmp"), high, "bmp");
  WriteSparse(QStringLiteral("limit.bin"), FileLimits::kBytes);
  WriteSparse(QStringLiteral("huge.png"), FileLimits::kBytes + 1);
  QVERIFY(::mkfifo(qPrintable(Path(QStringLiteral("fifo.png"))), 0600) == 0);
  QVERIFY(QFile::link(Path(QStringLiteral("fifo.png")), Path(QStringLiteral("link-to-fifo.png"))));
  QVERIFY(QDir(FFolder.path()).mkdir(QStringLiteral("folder.png")));
  QFile text(Path(QStringLiteral("notes.png")));
  QVERIFY(text.open(QIODevice::WriteOnly));
  text.write("not a picture\n");
}

void TestGlyphSource::picturesAreReadOrRefused_data() {
  QTest::addColumn<QUrl>("url");
  QTest::addColumn<QString>("error");  // a part of it; empty: the picture is read
  QTest::addColumn<QSize>("size");     // of the glyph afterwards

  const QSize old(5, 4);
  const auto file = [this](const char* name) {
    return QUrl::fromLocalFile(Path(QString::fromLatin1(name)));
  };
  QTest::newRow("PNG") << file("small.png") << "" << QSize(3, 2);
  QTest::newRow("bitmap") << QUrl::fromLocalFile(QStringLiteral(BITMAP_FOLDER "EYE.bmp")) << ""
                          << QSize(100, 60);
  QTest::newRow("FIFO") << file("fifo.png") << "it is not a regular file" << old;
  QTest::newRow("link to a FIFO") << file("link-to-fifo.png") << "it is not a regular file" << old;
  QTest::newRow("endless device") << QUrl(QStringLiteral("file:///dev/zero"))
                                  << "it is not a regular file" << old;
  QTest::newRow("folder") << file("folder.png") << "it is not a regular file" << old;
  QTest::newRow("a byte over the limit")
      << file("huge.png") << "it is longer than 16777216 bytes" << old;
  QTest::newRow("at the limit, read and found no picture")
      << file("limit.bin") << "not a BMP or PNG picture" << old;
  QTest::newRow("PNG wider than a bitmap may be")
      << file("wide.png") << "a picture of 16385 x 1 pixels is over the limit" << old;
  QTest::newRow("bitmap higher than a bitmap may be")
      << file("high.bmp") << "a picture of 1 x 16385 pixels is over the limit" << old;
  QTest::newRow("text") << file("notes.png") << "not a BMP or PNG picture" << old;
  QTest::newRow("missing") << file("missing.png") << "there is no such file" << old;
  QTest::newRow("network") << QUrl(QStringLiteral("https://example.org/eye.png"))
                           << "only qrc: and file: pictures can be read" << old;
}

void TestGlyphSource::picturesAreReadOrRefused() {
  QFETCH(QUrl, url);
  QFETCH(QString, error);
  QFETCH(QSize, size);
  TBitmap glyph;
  glyph.SetWidth(5);
  glyph.SetHeight(4);
  glyph.SetPixel(1, 1, clLime);

  const QString why = LoadGlyph(url, glyph);
  if (error.isEmpty())
    QVERIFY2(why.isEmpty(), qPrintable(why));
  else
    QVERIFY2(why.contains(error), qPrintable(why));
  QCOMPARE(QSize(glyph.Width(), glyph.Height()), size);
  if (!error.isEmpty()) QCOMPARE(glyph.Pixel(1, 1), clLime);
}

QTEST_MAIN(TestGlyphSource)
#include "tst_glyphsource.moc"
