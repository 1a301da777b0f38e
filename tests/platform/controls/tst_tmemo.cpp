// The memo: Lines and the text on screen agree both ways, and centred lines
// are drawn centred.

#include <QPlainTextEdit>
#include <QtTest>

#include "tmemo.h"

namespace {

struct Memo {
  TMemo memo{nullptr};
  QPlainTextEdit* edit = memo.findChild<QPlainTextEdit*>();
  int screenChanges = 0;

  Memo() {
    memo.SetBounds(0, 0, 200, 60);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [this] { ++screenChanges; });
  }
};

}  // namespace

class TestTMemo : public QObject {
  Q_OBJECT

 private slots:
  void linesReachTheScreen();
  void userEditsReachLines();
  void centredLinesAreDrawnCentred_data();
  void centredLinesAreDrawnCentred();
};

void TestTMemo::linesReachTheScreen() {
  Memo m;
  m.memo.Lines()->Add("Copyright");
  m.memo.Lines()->Add("All rights reserved");
  QCOMPARE(m.edit->toPlainText(), QStringLiteral("Copyright\nAll rights reserved"));
  m.memo.Lines()->SetStrings(0, "First");
  QCOMPARE(m.edit->toPlainText(), QStringLiteral("First\nAll rights reserved"));
  TStringList other;
  other.Add("x");
  m.memo.SetLines(&other);
  QCOMPARE(m.edit->toPlainText(), QStringLiteral("x"));
  m.memo.Lines()->Clear();
  QCOMPARE(m.edit->toPlainText(), QString());
  // One change of the screen each, nothing echoed back.
  QCOMPARE(m.screenChanges, 5);
}

void TestTMemo::userEditsReachLines() {
  Memo m;
  m.memo.Lines()->Add("ab");
  m.edit->moveCursor(QTextCursor::End);
  m.screenChanges = 0;
  QTest::keyClicks(m.edit, "c");
  QTest::keyClick(m.edit, Qt::Key_Return);
  QTest::keyClicks(m.edit, "d");
  QCOMPARE(m.memo.Lines()->ToStringList(), (QStringList{"abc", "d"}));
  // Taking the text into Lines does not write it back.
  QCOMPARE(m.screenChanges, 3);
  // An empty line at the end is a line.
  QTest::keyClick(m.edit, Qt::Key_Return);
  QCOMPARE(m.memo.Lines()->Count(), 3);
  // Everything deleted: no lines at all.
  m.edit->selectAll();
  QTest::keyClick(m.edit, Qt::Key_Delete);
  QCOMPARE(m.memo.Lines()->Count(), 0);
  // Read-only: the user's keys change nothing.
  m.memo.SetReadOnly(true);
  QTest::keyClicks(m.edit, "zz");
  QCOMPARE(m.memo.Lines()->Count(), 0);
}

void TestTMemo::centredLinesAreDrawnCentred_data() {
  QTest::addColumn<bool>("centred");
  QTest::newRow("centred") << true;
  QTest::newRow("left-justified") << false;
}

void TestTMemo::centredLinesAreDrawnCentred() {
  QFETCH(bool, centred);
  Memo m;
  m.memo.SetBorderStyle(bsNone);
  m.memo.Font()->SetColor(clBlack);
  m.memo.SetColor(clWhite);
  if (centred) m.memo.SetAlignment(TAlignment::taCenter);
  m.memo.Lines()->Add("IIII");
  const QImage image = m.memo.grab().toImage();
  // The middle of the ink of the first line.
  int left = image.width(), right = -1;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) left = std::min(left, x), right = std::max(right, x);
  QVERIFY(right >= 0);
  const int middle = (left + right) / 2;
  if (centred)
    QVERIFY2(std::abs(middle - 100) <= 3, qPrintable(QString::number(middle)));
  else
    QVERIFY2(left < 10, qPrintable(QString::number(left)));
}

QTEST_MAIN(TestTMemo)
#include "tst_tmemo.moc"
