// A program may delete a display, or the parent that holds it, from inside
// any of the display's events or drawing hooks. Once the handler returns the
// display must touch nothing of itself (the sanitizer build reports any use
// after free) and nothing reaches the error handler.

#include <QPointer>
#include <QtTest>

#include "errorlog.h"
#include "tbitmap.h"
#include "tkinetext.h"
#include "ttimer.h"

namespace {

enum class Event { BeforeFirstStep, Step, AfterLastStep, DrawTextLine, DrawGlyph };

// Binds a handler for Which that runs Act the first time it is raised.
void Bind(TKinetext& k, Event which, std::function<void()> act) {
  auto once = [act = std::move(act), done = false]() mutable {
    if (done) return;
    done = true;
    act();
  };
  switch (which) {
    case Event::BeforeFirstStep: k.SetOnBeforeFirstStep([once](TObject*) mutable { once(); }); break;
    case Event::Step: k.SetOnStep([once](TObject*) mutable { once(); }); break;
    case Event::AfterLastStep: k.SetOnAfterLastStep([once](TObject*) mutable { once(); }); break;
    case Event::DrawTextLine:
      k.SetOnDrawTextLine(
          [once](TObject*, QString&, TFont*, TTextStyle, int, double) mutable { once(); });
      break;
    case Event::DrawGlyph:
      k.SetOnDrawGlyph([once](TObject*, TBitmap*, double) mutable { once(); });
      break;
  }
}

}  // namespace

class TestDeleteInHandler : public QObject {
  Q_OBJECT

 private slots:
  void deletedFromInsideAHandler_data();
  void deletedFromInsideAHandler();
};

void TestDeleteInHandler::deletedFromInsideAHandler_data() {
  QTest::addColumn<int>("event");
  QTest::addColumn<bool>("deleteParent");
  QTest::addColumn<bool>("realTimer");

  const struct {
    const char* name;
    Event event;
    bool realTimer;
  } cases[] = {
      {"OnBeforeFirstStep", Event::BeforeFirstStep, false},
      {"OnStep", Event::Step, false},
      {"OnAfterLastStep", Event::AfterLastStep, false},
      {"OnDrawTextLine", Event::DrawTextLine, false},
      {"OnDrawGlyph", Event::DrawGlyph, false},
      {"OnStep from the running timer", Event::Step, true},
      {"OnAfterLastStep from the running timer", Event::AfterLastStep, true},
  };
  for (const auto& c : cases)
    for (bool parent : {false, true})
      QTest::addRow("%s deletes the %s", c.name, parent ? "parent" : "display")
          << int(c.event) << parent << c.realTimer;
}

void TestDeleteInHandler::deletedFromInsideAHandler() {
  QFETCH(int, event);
  QFETCH(bool, deleteParent);
  QFETCH(bool, realTimer);
  TErrorLog errors;

  QPointer<QWidget> parent = new QWidget;
  parent->resize(200, 100);
  QPointer<TKinetext> display = new TKinetext(nullptr, parent);
  display->SetSteps(3);
  display->SetInterval(realTimer ? 1 : 5000);
  TBitmap glyph;
  glyph.SetWidth(4);
  glyph.SetHeight(4);
  display->SetGlyph(&glyph);
  bool raised = false;
  Bind(*display, Event(event), [&] {
    raised = true;
    if (deleteParent)
      delete parent.data();
    else
      delete display.data();
  });

  display->SetEnabled(true);
  if (realTimer) {
    QTRY_VERIFY2(!display, "the timer never raised the event");
  } else {
    for (int tick = 0; tick < 10 && display; ++tick) display->TimerTick(nullptr);
  }
  QVERIFY2(raised, "the event was not raised");
  QVERIFY(!display);
  QCOMPARE(bool(parent), !deleteParent);
  QCOMPARE(errors.Messages, QStringList());
  delete parent.data();
}

QTEST_MAIN(TestDeleteInHandler)
#include "tst_deleteinhandler.moc"
