// Ownership, design-time state, the timer and the program's error handler,
// in a program that links the core alone.

#include <QtTest>

#include "errorhandler.h"
#include "errorlog.h"
#include "exceptions.h"
#include "tcomponent.h"
#include "ttimer.h"

namespace {

// Writes its name into a list when it is freed.
class Tracked : public TComponent {
 public:
  // The object only borrows freed, so the list has to outlive it; each test declares the list
  // before its components for that reason.
  Tracked(TComponent* owner, QString name, QStringList* freed) : TComponent(owner), FFreed(freed) {
    SetName(std::move(name));
  }
  // This body runs before the base part is destroyed, so Name() still answers here. It frees
  // nothing itself: owned components have to be freed by TComponent.
  ~Tracked() override { *FFreed << Name(); }

 private:
  QStringList* FFreed;
};

}  // namespace

// ErrorHandler() is reached from anywhere, so a handler or box set by one test would still be
// there in the next. The tests that set one directly clear it again before their checks.
class TestTComponent : public QObject {
  Q_OBJECT

 private slots:
  void ownerFreesWhatItOwns();
  void componentFreedFirstLeavesItsOwner();
  void findComponentIgnoresCase();
  void designingPassesToOwnedComponents();
  void timerTicksOnlyWhileEnabled();
  void timerHandlerErrorReachesErrorHandler();
  void guardedCallHandsOverEveryKindOfError();
  void throwingErrorHandlerStaysInside();
  void errorBoxShowsWhatNoHandlerTakes_data();
  void errorBoxShowsWhatNoHandlerTakes();
};

void TestTComponent::ownerFreesWhatItOwns() {
  QStringList freed;
  auto* owner = new Tracked(nullptr, "owner", &freed);
  auto* a = new Tracked(owner, "a", &freed);
  new Tracked(a, "a1", &freed);
  new Tracked(owner, "b", &freed);
  // Only directly owned components count: a and b, but not a1, which belongs to a.
  QCOMPARE(owner->Components().size(), size_t(2));
  delete owner;
  // Four names are owner, a, a1 and b, so freeing reached a1 through a and recorded nothing twice.
  // The order is left open.
  QCOMPARE(freed.size(), 4);
  QVERIFY(freed.contains("a1") && freed.contains("b"));
}

void TestTComponent::componentFreedFirstLeavesItsOwner() {
  QStringList freed;
  Tracked owner(nullptr, "owner", &freed);
  auto* a = new Tracked(&owner, "a", &freed);
  new Tracked(&owner, "b", &freed);
  // The owner must drop its pointer to a here, or it would free a second time when it goes out of
  // scope.
  delete a;
  QCOMPARE(owner.Components().size(), size_t(1));
  QCOMPARE(owner.Components().front()->Name(), QStringLiteral("b"));
}

void TestTComponent::findComponentIgnoresCase() {
  QStringList freed;
  Tracked owner(nullptr, "owner", &freed);
  auto* button = new Tracked(&owner, "StopStartBtn", &freed);
  QCOMPARE(owner.FindComponent("stopstartbtn"), button);
  QCOMPARE(owner.FindComponent("Missing"), nullptr);
}

void TestTComponent::designingPassesToOwnedComponents() {
  TComponent designer(nullptr);
  // Set before child exists, so child has to take the state from its owner while it is being
  // constructed.
  designer.SetDesigning(true);
  TComponent child(&designer);
  QVERIFY(child.Designing());
  TComponent runtime(nullptr);
  TComponent other(&runtime);
  QVERIFY(!other.Designing());
}

void TestTComponent::timerTicksOnlyWhileEnabled() {
  TTimer timer(nullptr);
  int ticks = 0;
  timer.SetInterval(1);
  timer.SetOnTimer([&](TObject* sender) {
    QCOMPARE(sender, static_cast<TObject*>(&timer));
    ++ticks;
  });
  QVERIFY(timer.Active());
  // QTRY_VERIFY runs the event loop while it waits. Two ticks show that the timer repeats.
  QTRY_VERIFY(ticks >= 2);
  timer.SetEnabled(false);
  QVERIFY(!timer.Active());
  timer.SetEnabled(true);
  timer.SetInterval(0);  // no interval, no ticks
  QVERIFY(!timer.Active());
  timer.SetInterval(5);
  QVERIFY(timer.Active());
  // Ticked from elsewhere: on, with its interval, but silent.
  timer.SetSuspended(true);
  QVERIFY(!timer.Active());
  QVERIFY(timer.Enabled());
  QCOMPARE(timer.Interval(), 5);
  // Switching off and on again must not lift the suspension, which is a state of its own beside
  // Enabled.
  timer.SetEnabled(false);
  timer.SetEnabled(true);
  QVERIFY(!timer.Active());
  timer.SetSuspended(false);
  QVERIFY(timer.Active());
}

void TestTComponent::timerHandlerErrorReachesErrorHandler() {
  TErrorLog log;
  const QStringList& errors = log.Messages;
  TTimer timer(nullptr);
  timer.SetInterval(1);
  // Qt does not support exceptions thrown through its event loop, so this one has to be caught
  // around the handler.
  timer.SetOnTimer([](TObject*) { throw EInvalidOperation("tick failed"); });
  QTRY_VERIFY(errors.size() >= 2);  // the timer keeps running after an error
  QCOMPARE(errors.first(), QStringLiteral("tick failed"));
}

void TestTComponent::guardedCallHandsOverEveryKindOfError() {
  TErrorLog log;
  const QStringList& errors = log.Messages;
  CallGuarded([] { throw EConvertError("platform error"); });
  CallGuarded([] { throw std::out_of_range("standard error"); });
  // An int carries no message, so the fixed text "Unknown error" is expected for it.
  CallGuarded([] { throw 42; });
  bool ran = false;
  CallGuarded([&] { ran = true; });
  QCOMPARE(errors, QStringList({"platform error", "standard error", "Unknown error"}));
  QVERIFY(ran);
}

void TestTComponent::throwingErrorHandlerStaysInside() {
  int calls = 0;
  ErrorHandler()->SetOnException([&](const QString&) {
    ++calls;
    throw std::runtime_error("the handler failed too");
  });
  // A flag, not a QFAIL in the catch block, so that the handler is cleared before anything can
  // leave the function.
  bool escaped = false;
  try {
    CallGuarded([] { throw std::runtime_error("first"); });
  } catch (...) {
    escaped = true;
  }
  // Cleared before the checks, because a failed QCOMPARE returns at once and would leave a handler
  // that refers to the dead local calls.
  ErrorHandler()->SetOnException({});
  // Exactly one call: the handler's own error must not be handed to it again.
  QCOMPARE(calls, 1);
  QVERIFY2(!escaped, "the handler's exception left CallGuarded");
}

void TestTComponent::errorBoxShowsWhatNoHandlerTakes_data() {
  QTest::addColumn<bool>("programHandler");
  QTest::addColumn<QStringList>("shown");
  QTest::newRow("the default handler shows the error") << false << QStringList{"it failed"};
  QTest::newRow("the program's own handler takes it instead") << true << QStringList{};
}

// The box that the controls install shows what the default handler gets.
void TestTComponent::errorBoxShowsWhatNoHandlerTakes() {
  QFETCH(bool, programHandler);
  QFETCH(QStringList, shown);
  // Holds for both rows only because each run removes its box below.
  QVERIFY(!ErrorHandler()->HasErrorBox());
  QStringList boxed;
  ErrorHandler()->SetErrorBox([&](const QString& Message) { boxed << Message; });
  QStringList handled;
  if (programHandler) ErrorHandler()->SetOnException([&](const QString& m) { handled << m; });
  CallGuarded([] { throw EReadError("it failed"); });
  ErrorHandler()->SetOnException({});
  ErrorHandler()->SetErrorBox({});
  QCOMPARE(boxed, shown);
  QCOMPARE(handled.isEmpty(), !programHandler);
}

QTEST_MAIN(TestTComponent)
#include "tst_tcomponent.moc"
