// Qt Quick items moving by speed on the thread's frame clock, in a shown
// window: every item moves once in each frame the window shows, never more
// often than the window shows frames, and an item that is still leaves the
// clock stopped, so that nothing keeps the window drawing.

#include <QQuickWindow>
#include <QtTest>
#include <vector>

#include "kinetextengine.h"
#include "kinetextitem.h"
#include "quickframeclock.h"
#include "ttimer.h"

namespace {

QuickFrameClock& Clock() {
  return QuickFrameClock::ForThread();
}

// An item that counts the frames it composes (one line each).
class CountingItem : public KinetextItem {
 public:
  using KinetextItem::KinetextItem;
  int Composed = 0;

 protected:
  void doDrawTextLine(QString&, TFont*, TTextStyle, int, double) override { ++Composed; }
};

// Count items moving at 60 pixels a second in a shown window, 100 x 20
// each, their text longer than they are wide.
struct Stage {
  explicit Stage(int Count) {
    window.resize(1000, 20 * ((Count + 9) / 10));
    for (int i = 0; i < Count; ++i) {
      auto* item = new CountingItem(window.contentItem());
      item->setPosition(QPointF(100 * (i % 10), 20 * (i / 10)));
      item->setSize(QSizeF(100, 20));
      item->setItems({QStringLiteral("A line longer than its item is wide")});
      item->setSpeed(60);
      item->setRunning(true);
      items.push_back(item);
    }
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
      ++swapped;
      // How far each item got by this frame: all alike, or the frame
      // showed some moved and others not.
      std::vector<int> now;
      for (const CountingItem* item : items) now.push_back(item->Composed);
      if (!last.empty()) {
        const int moved = now.front() - last.front();
        for (std::size_t i = 0; i < now.size(); ++i)
          if (now[i] - last[i] != moved) ++uneven;
      }
      last = now;
    });
    window.show();
  }
  QQuickWindow window;
  std::vector<CountingItem*> items;  // children of the window's content
  int swapped = 0;
  int uneven = 0;  // items that moved otherwise than the first, frame by frame
  std::vector<int> last;
};

}  // namespace

class TestQuickFrameClock : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { QCOMPARE(Clock().Subscribers(), 0); }
  void itemsMoveOnTheWindowsFrames_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one item") << 1;
    QTest::newRow("forty items") << 40;
  }

  void itemsMoveOnTheWindowsFrames() {
    QFETCH(int, count);
    Stage stage(count);
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    QTRY_VERIFY(Clock().Running());
    QCOMPARE(Clock().Subscribers(), count);
    QTRY_VERIFY(stage.swapped >= 3);
    const std::uint64_t ticks = Clock().Frames();
    const int swapped = stage.swapped;
    const int composed = stage.items.front()->Composed;
    QTRY_VERIFY(stage.swapped >= swapped + 20);
    const int frames = stage.swapped - swapped;
    const int clockTicks = int(Clock().Frames() - ticks);
    // The clock ticks with the window's frames, and each tick moves every
    // item, which the next frame shows. Offscreen the animations keep time
    // on their own: a frame that comes late may follow two ticks.
    QVERIFY2(clockTicks <= 2 * frames + 1 && clockTicks >= frames - 1,
             qPrintable(QStringLiteral("%1 ticks in %2 frames").arg(clockTicks).arg(frames)));
    QVERIFY(stage.items.front()->Composed - composed >= frames - 1);
    QCOMPARE(stage.uneven, 0);
    for (const CountingItem* item : stage.items) QVERIFY(!item->Engine()->Timer()->Active());
  }

  void startingWaitsForTheNextFrame() {
    // The first item to start sets the clock going, which moves nothing
    // before the window's next frame.
    Stage stage(1);
    CountingItem& item = *stage.items.front();
    item.setRunning(false);
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    QTRY_VERIFY(item.Composed > 0);
    QVERIFY(!Clock().Running());
    QSignalSpy began(&item, &KinetextItem::beforeFirstStep);
    const int composed = item.Composed;
    item.setRunning(true);
    QVERIFY(Clock().Running());
    QCOMPARE(began.count(), 0);
    QCOMPARE(item.Composed, composed);
    QTRY_COMPARE(began.count(), 1);
  }

  void stillItemStopsTheClock_data() {
    QTest::addColumn<QString>("state");
    QTest::newRow("paused") << "paused";
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("hidden") << "hidden";
    QTest::newRow("fitting with overflow only") << "fitting";
  }

  void stillItemStopsTheClock() {
    QFETCH(QString, state);
    Stage stage(1);
    CountingItem& item = *stage.items.front();
    QVERIFY(QTest::qWaitForWindowExposed(&stage.window));
    QTRY_VERIFY(Clock().Running());
    if (state == QLatin1String("paused")) item.setPaused(true);
    if (state == QLatin1String("stopped")) item.setRunning(false);
    if (state == QLatin1String("hidden")) item.setVisible(false);
    if (state == QLatin1String("fitting")) {
      item.setItems({QStringLiteral("Fits")});
      item.setOverflowOnly(true);
    }
    // Fitting is found when the next frame is composed.
    QTRY_VERIFY(!Clock().Running());
    QCOMPARE(Clock().Subscribers(), 0);
    QVERIFY(!item.Engine()->Timer()->Active());
    // Moving again, the clock runs again.
    item.setPaused(false);
    item.setRunning(true);
    item.setVisible(true);
    item.setOverflowOnly(false);
    QTRY_VERIFY(Clock().Running());
  }
};

QTEST_MAIN(TestQuickFrameClock)
#include "tst_quickframeclock.moc"
