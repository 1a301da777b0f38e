// Faults a host program can cause: a handler that throws in each kind of
// event reaches the application's error handler, and the display keeps
// working; an unknown bitmap empties the glyph.

#include <QtTest>

#include "errorlog.h"
#include "loadbitmap.h"
#include "errorhandler.h"
#include "tkinetext.h"
#include "ttimer.h"

namespace {


void Throw() { throw std::runtime_error("handler failed"); }

}  // namespace

class TestFaults : public QObject {
  Q_OBJECT

 private slots:
  void throwingHandlerIsReported_data();
  void throwingHandlerIsReported();
  void unknownBitmapEmptiesTheGlyph();
};

void TestFaults::throwingHandlerIsReported_data() {
  QTest::addColumn<QString>("event");
  QTest::newRow("timer tick: OnStep") << "OnStep";
  QTest::newRow("before a pass") << "OnBeforeFirstStep";
  QTest::newRow("after a pass") << "OnAfterLastStep";
  QTest::newRow("glyph hook") << "OnDrawGlyph";
  QTest::newRow("line hook") << "OnDrawTextLine";
  QTest::newRow("click") << "OnClick";
}

void TestFaults::throwingHandlerIsReported() {
  QFETCH(QString, event);
  TErrorLog errors;
  TKinetext k(nullptr);
  k.SetSteps(3);
  TBitmap glyph;
  glyph.SetWidth(8);
  glyph.SetHeight(8);
  k.SetGlyph(&glyph);
  bool armed = false;
  auto fire = [&] {
    if (armed) Throw();
  };
  if (event == "OnStep") k.SetOnStep([&](TObject*) { fire(); });
  if (event == "OnBeforeFirstStep") k.SetOnBeforeFirstStep([&](TObject*) { fire(); });
  if (event == "OnAfterLastStep") k.SetOnAfterLastStep([&](TObject*) { fire(); });
  if (event == "OnDrawGlyph") k.SetOnDrawGlyph([&](TObject*, TBitmap*, double) { fire(); });
  if (event == "OnDrawTextLine")
    k.SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) { fire(); });
  if (event == "OnClick") k.SetOnClick([&](TObject*) { fire(); });
  k.show();
  QVERIFY(QTest::qWaitForWindowExposed(&k));

  if (event == "OnClick") {
    armed = true;
    QTest::mouseClick(&k, Qt::LeftButton, {}, QPoint(10, 10));
  } else {
    // Enabling takes a step and raises OnStep itself: arm the handler only
    // once the timer drives the display.
    k.SetInterval(1);
    k.SetEnabled(true);
    armed = true;
  }
  QTRY_VERIFY(!errors.Messages.isEmpty());  // reported, not thrown into Qt
  QCOMPARE(errors.Messages.first(), QStringLiteral("handler failed"));

  // And the display keeps working. After a failed OnAfterLastStep it rests
  // until it is stopped and started again.
  armed = false;
  if (event == "OnAfterLastStep" || event == "OnClick") {
    k.SetInterval(1);
    k.SetEnabled(false);
    k.SetEnabled(true);
  }
  const int ticksSeen = errors.Messages.size();
  int steps = 0;
  k.SetOnStep([&](TObject*) { ++steps; });
  QTRY_VERIFY(steps >= 5);
  QCOMPARE(errors.Messages.size(), ticksSeen);
  QVERIFY(!k.Buffer()->Empty());
}

void TestFaults::unknownBitmapEmptiesTheGlyph() {
  TKinetext k(nullptr);
  TBitmap glyph;
  glyph.SetWidth(8);
  glyph.SetHeight(8);
  k.SetGlyph(&glyph);
  k.Glyph()->SetHandle(LoadBitmap(QStringLiteral("NoSuchFlag")));
  QVERIFY(k.Glyph()->Empty());
  k.Paint();  // no glyph drawn, no fault
  QVERIFY(!k.Buffer()->Empty());
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
