// The track bar: code moves the thumb silently and within Min..Max; the
// user's keys, clicks and wheel raise OnChange.

#include <QSlider>
#include <QtTest>

#include "ttrackbar.h"

namespace {

// A track bar whose OnChange records the position it sees.
struct Probe {
  TTrackBar bar{nullptr};
  QList<int> seen;

  Probe(int min, int max, int position, int pageSize = 2) {
    bar.SetBounds(0, 0, 120, 25);
    bar.SetMax(max);
    bar.SetMin(min);
    bar.SetPosition(position);
    bar.SetPageSize(pageSize);
    bar.SetOnChange([this](TObject* sender) {
      QCOMPARE(sender, static_cast<TObject*>(&bar));
      seen << bar.Position();
    });
  }
};

}  // namespace

class TestTTrackBar : public QObject {
  Q_OBJECT

 private slots:
  void codeClampsSilently_data();
  void codeClampsSilently();
  void userKeysRaiseOnChange_data();
  void userKeysRaiseOnChange();
  void userClickBesideThumbRaisesOnChange();
  void userWheelRaisesOnChange();
  void codeAfterUselessKeyStaysSilent();
};

void TestTTrackBar::codeClampsSilently_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("position");

  // Starting from Min 1, Max 8, Position 5.
  QTest::newRow("position above max") << "Position" << 20 << 1 << 8 << 8;
  QTest::newRow("position below min") << "Position" << -3 << 1 << 8 << 1;
  QTest::newRow("position inside") << "Position" << 3 << 1 << 8 << 3;
  QTest::newRow("max below position") << "Max" << 4 << 1 << 4 << 4;
  QTest::newRow("max below min") << "Max" << -2 << -2 << -2 << -2;
  QTest::newRow("max above position") << "Max" << 51 << 1 << 51 << 5;
  QTest::newRow("min above position") << "Min" << 6 << 6 << 8 << 6;
  QTest::newRow("min above max") << "Min" << 12 << 12 << 12 << 12;
  QTest::newRow("negative min") << "Min" << -150 << -150 << 8 << 5;
}

void TestTTrackBar::codeClampsSilently() {
  QFETCH(QString, property);
  QFETCH(int, value);
  Probe p(1, 8, 5);
  if (property == "Position") p.bar.SetPosition(value);
  if (property == "Max") p.bar.SetMax(value);
  if (property == "Min") p.bar.SetMin(value);
  QTEST(p.bar.Min(), "min");
  QTEST(p.bar.Max(), "max");
  QTEST(p.bar.Position(), "position");
  QVERIFY(p.seen.isEmpty());
}

void TestTTrackBar::userKeysRaiseOnChange_data() {
  QTest::addColumn<int>("orientation");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("position");
  QTest::addColumn<int>("expected");

  // Min 0, Max 20, PageSize 5.
  QTest::newRow("right arrow") << int(trHorizontal) << int(Qt::Key_Right) << 10 << 11;
  QTest::newRow("left arrow") << int(trHorizontal) << int(Qt::Key_Left) << 10 << 9;
  // As on the classic track bar: PageDown and the down arrow go towards Max.
  QTest::newRow("page down") << int(trHorizontal) << int(Qt::Key_PageDown) << 10 << 15;
  QTest::newRow("page up") << int(trHorizontal) << int(Qt::Key_PageUp) << 10 << 5;
  QTest::newRow("down arrow") << int(trHorizontal) << int(Qt::Key_Down) << 10 << 11;
  QTest::newRow("up arrow") << int(trHorizontal) << int(Qt::Key_Up) << 10 << 9;
  QTest::newRow("page down near max") << int(trHorizontal) << int(Qt::Key_PageDown) << 18 << 20;
  QTest::newRow("home") << int(trHorizontal) << int(Qt::Key_Home) << 10 << 0;
  QTest::newRow("end") << int(trHorizontal) << int(Qt::Key_End) << 10 << 20;
  // A vertical bar has Min at the top: the down arrow moves towards Max.
  QTest::newRow("vertical down arrow") << int(trVertical) << int(Qt::Key_Down) << 10 << 11;
  QTest::newRow("vertical up arrow") << int(trVertical) << int(Qt::Key_Up) << 10 << 9;
  QTest::newRow("vertical right arrow") << int(trVertical) << int(Qt::Key_Right) << 10 << 11;
  QTest::newRow("vertical page down") << int(trVertical) << int(Qt::Key_PageDown) << 10 << 15;
}

void TestTTrackBar::userKeysRaiseOnChange() {
  QFETCH(int, orientation);
  QFETCH(int, key);
  QFETCH(int, position);
  QFETCH(int, expected);
  Probe p(0, 20, position, 5);
  p.bar.SetOrientation(static_cast<TTrackBarOrientation>(orientation));
  QTest::keyClick(&p.bar, static_cast<Qt::Key>(key));
  QCOMPARE(p.bar.Position(), expected);
  // Raised once, after the thumb has moved.
  QCOMPARE(p.seen, QList<int>{expected});
}

void TestTTrackBar::userClickBesideThumbRaisesOnChange() {
  Probe p(0, 100, 0, 10);
  p.bar.SetTickStyle(tsNone);
  p.bar.show();
  QVERIFY(QTest::qWaitForWindowExposed(&p.bar));
  auto* slider = p.bar.findChild<QSlider*>();
  QVERIFY(slider);
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, slider->height() / 2));
  QCOMPARE(p.bar.Position(), 10);
  QCOMPARE(p.seen, QList<int>{10});
}

void TestTTrackBar::userWheelRaisesOnChange() {
  Probe p(0, 100, 50, 10);
  auto* slider = p.bar.findChild<QSlider*>();
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(slider, &wheel);
  QVERIFY(p.bar.Position() != 50);
  QCOMPARE(p.seen, QList<int>{p.bar.Position()});
}

void TestTTrackBar::codeAfterUselessKeyStaysSilent() {
  // A key that cannot move the thumb (already at Max) raises nothing, and
  // must not leave the next change from code looking like the user's.
  Probe p(0, 10, 10);
  QTest::keyClick(&p.bar, Qt::Key_Right);
  QCOMPARE(p.bar.Position(), 10);
  p.bar.SetPosition(3);
  p.bar.SetMax(2);
  QCOMPARE(p.bar.Position(), 2);
  QVERIFY(p.seen.isEmpty());
}

QTEST_MAIN(TestTTrackBar)
#include "tst_ttrackbar.moc"
