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

// A window holding a display with a glyph, so that both drawing hooks run.
struct HeldDisplay {
  QPointer<QWidget> parent = new QWidget;
  QPointer<TKinetext> display = new TKinetext(nullptr, parent);
  bool raised = false;

  HeldDisplay() {
    parent->resize(200, 100);
    display->SetSteps(3);
    TBitmap glyph;
    glyph.SetWidth(4);
    glyph.SetHeight(4);
    display->SetGlyph(&glyph);
  }
  ~HeldDisplay() { delete parent.data(); }

  /// The first time Which is raised, its handler deletes the display or
  /// its parent.
  void DeleteOn(Event which, bool deleteParent) {
    Bind(*display, which, [this, deleteParent] {
      raised = true;
      if (deleteParent)
        delete parent.data();
      else
        delete display.data();
    });
  }
};

// A display class that draws with the protected steps of a frame, as a
// class of its own that composes in its own way would.
class OwnFrames : public TKinetext {
 public:
  using TKinetext::TKinetext;
  // Whether the display still exists after each step; the display is gone
  // once one says false, and nothing of it is touched.
  static bool DrawsLines(OwnFrames* Display) {
    return Display->PaintLines(0, 0, Display->Buffer()->Canvas());
  }
  static bool DrawsLine(OwnFrames* Display) {
    return Display->PaintLine(0, 0, 0, Display->Buffer()->Canvas());
  }
  static bool DrawsGlyph(OwnFrames* Display) { return Display->PaintGlyph(0, 0); }
};

// The ways a paint of the display starts inside Qt rather than in the
// display's own code.
enum class QtPaint { Show, Resize, DeferredRepaint, Update, Grab };

}  // namespace

class TestDeleteInHandler : public QObject {
  Q_OBJECT

 private slots:
  void deletedFromInsideAHandler_data();
  void deletedFromInsideAHandler();
  void deletedFromInsideAHookOfAPaintQtStarted_data();
  void deletedFromInsideAHookOfAPaintQtStarted();
  void deletedWhileAFrameWaits();
  void drawingStepsSayWhetherTheDisplayIsLeft_data();
  void drawingStepsSayWhetherTheDisplayIsLeft();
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
  HeldDisplay held;
  held.display->SetInterval(realTimer ? 1 : 5000);
  held.DeleteOn(Event(event), deleteParent);

  held.display->SetEnabled(true);
  if (realTimer) {
    QTRY_VERIFY2(!held.display, "the timer never raised the event");
  } else {
    for (int tick = 0; tick < 10 && held.display; ++tick) held.display->TimerTick(nullptr);
  }
  QVERIFY2(held.raised, "the event was not raised");
  QVERIFY(!held.display);
  QCOMPARE(bool(held.parent), !deleteParent);
  QCOMPARE(errors.Messages, QStringList());
}

// Qt's own painting runs on after a paint event returns, so a drawing hook
// raised inside one could not delete the display safely, whatever the
// display's code did afterwards.
void TestDeleteInHandler::deletedFromInsideAHookOfAPaintQtStarted_data() {
  QTest::addColumn<int>("event");
  QTest::addColumn<int>("paint");
  QTest::addColumn<bool>("deleteParent");

  const struct {
    const char* name;
    QtPaint paint;
  } paints[] = {
      {"showing the window", QtPaint::Show},
      {"resizing the display", QtPaint::Resize},
      {"a setter's deferred repaint", QtPaint::DeferredRepaint},
      {"update() after the direction turned", QtPaint::Update},
      {"grab() after the direction turned", QtPaint::Grab},
  };
  for (const auto& p : paints)
    for (Event event : {Event::DrawTextLine, Event::DrawGlyph})
      for (bool parent : {false, true})
        QTest::addRow("%s from %s deletes the %s",
                      event == Event::DrawTextLine ? "OnDrawTextLine" : "OnDrawGlyph", p.name,
                      parent ? "parent" : "display")
            << int(event) << int(p.paint) << parent;
}

void TestDeleteInHandler::deletedFromInsideAHookOfAPaintQtStarted() {
  QFETCH(int, event);
  QFETCH(int, paint);
  QFETCH(bool, deleteParent);
  TErrorLog errors;
  HeldDisplay held;
  if (QtPaint(paint) != QtPaint::Show) {
    // The first frame is drawn before the handler is bound.
    held.parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(held.parent));
    QTRY_VERIFY(!held.display->Buffer()->Empty());
  }
  held.DeleteOn(Event(event), deleteParent);

  switch (QtPaint(paint)) {
    case QtPaint::Show: held.parent->show(); break;
    case QtPaint::Resize: held.display->resize(150, 80); break;
    case QtPaint::DeferredRepaint: held.display->SetColor(clRed); break;
    case QtPaint::Update:
      held.display->SetScrollDirection(sdLeftToRight);  // repaints nothing by itself
      held.display->update();
      break;
    case QtPaint::Grab:
      held.display->SetScrollDirection(sdLeftToRight);
      held.display->grab();
      break;
  }
  QTRY_VERIFY2(held.raised, "no paint raised the hook");
  QVERIFY(!held.display);
  QCOMPARE(bool(held.parent), !deleteParent);
  QCOMPARE(errors.Messages, QStringList());
}

// A changed frame waits on the event loop to be composed; a display deleted
// before then is not composed at all.
void TestDeleteInHandler::deletedWhileAFrameWaits() {
  TErrorLog errors;
  HeldDisplay held;
  held.parent->show();
  QVERIFY(QTest::qWaitForWindowExposed(held.parent));
  QTRY_VERIFY(!held.display->Buffer()->Empty());
  int hooks = 0;
  held.display->SetOnDrawTextLine([&](TObject*, QString&, TFont*, TTextStyle, int, double) {
    ++hooks;
  });
  held.display->SetColor(clRed);
  delete held.display.data();
  QCoreApplication::processEvents();
  QCOMPARE(hooks, 0);
  QCOMPARE(errors.Messages, QStringList());
}

using DrawingStep = bool (*)(OwnFrames*);
Q_DECLARE_METATYPE(DrawingStep)

void TestDeleteInHandler::drawingStepsSayWhetherTheDisplayIsLeft_data() {
  QTest::addColumn<DrawingStep>("step");
  QTest::addColumn<Event>("hook");
  QTest::newRow("lines") << DrawingStep(&OwnFrames::DrawsLines) << Event::DrawTextLine;
  QTest::newRow("one line") << DrawingStep(&OwnFrames::DrawsLine) << Event::DrawTextLine;
  QTest::newRow("glyph") << DrawingStep(&OwnFrames::DrawsGlyph) << Event::DrawGlyph;
}

void TestDeleteInHandler::drawingStepsSayWhetherTheDisplayIsLeft() {
  QFETCH(DrawingStep, step);
  QFETCH(Event, hook);
  QPointer<OwnFrames> display = new OwnFrames(nullptr);
  TBitmap glyph;
  glyph.SetWidth(4);
  glyph.SetHeight(4);
  display->SetGlyph(&glyph);
  QVERIFY(step(display));  // a hook that leaves the display
  Bind(*display, hook, [&] { delete display.data(); });
  QVERIFY(!step(display));
  QVERIFY(display.isNull());
}

QTEST_MAIN(TestDeleteInHandler)
#include "tst_deleteinhandler.moc"
