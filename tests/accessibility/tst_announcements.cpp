// What screen readers are told while the program runs: a display announces
// new lines once, and never a frame; a label announces its new caption.
// Runs with Qt's accessibility switched on (accessibility-bus.sh); every
// event Qt would send to a reader is caught here instead.

#include <QAccessible>
#include <QtTest>
#include <functional>
#include <memory>

#include "probekinetext.h"
#include "tlabel.h"

namespace {

struct Heard {
  QObject* object;
  QAccessible::Event type;
};

QList<Heard>& Log() {
  static QList<Heard> log;
  return log;
}

void Record(QAccessibleEvent* Event) {
  Log().append({Event->object(), Event->type()});
}

/// Events about Object since the log was last cleared; NameChanged only, or
/// all kinds with AnyKind.
int Count(const QObject* Object, bool AnyKind = false) {
  int n = 0;
  for (const Heard& h : Log())
    if (h.object == Object && (AnyKind || h.type == QAccessible::NameChanged)) ++n;
  return n;
}

/// Lets the announcements that wait for the event loop go out now.
void Flush() {
  QCoreApplication::sendPostedEvents();
}

void SetLines(TKinetext& Display, const QStringList& Lines) {
  TStringList lines;
  for (const QString& line : Lines) lines.Add(line);
  Display.SetItems(&lines);
}

using Edit = std::function<void(TKinetext&)>;

}  // namespace

Q_DECLARE_METATYPE(Edit)

class TestAnnouncements : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase() { QAccessible::installUpdateHandler(FPrevious); }
  void init() { Log().clear(); }
  void framesAnnounceNothing();
  void linesChanged_data();
  void linesChanged();
  void onlyTheChangedDisplayAnnounces();
  void displayGoneBeforeTheLoopAnnouncesNothing();
  void labelAnnouncesItsCaption();

 private:
  QAccessible::UpdateHandler FPrevious = nullptr;
};

void TestAnnouncements::initTestCase() {
  // The bridge switches accessibility on once it has joined the bus.
  QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(),
                            "accessibility is off: run through tests/support/accessibility-bus.sh",
                            15000);
  FPrevious = QAccessible::installUpdateHandler(Record);
}

void TestAnnouncements::framesAnnounceNothing() {
  // A whole pass and the start of the next: the pause, the end of the pass,
  // the restart. The handlers repaint the background and draw other text in
  // every frame, as the demonstration's pages do.
  ProbeKinetext display(nullptr);
  SetLines(display, {"Running", "text"});
  display.SetSteps(20);
  display.SetPauseTime(3);
  display.SetOnStep(
      [&display](TObject*) { display.SetColor(display.CurrentStep() % 2 ? clRed : clBlue); });
  display.SetOnDrawTextLine([](TObject*, QString& text, TFont*, TTextStyle, int, double done) {
    text += QString::number(done);
  });
  display.SetEnabled(true);
  Flush();
  Log().clear();
  for (int tick = 0; tick < 30; ++tick) display.TimerTick(nullptr);
  Flush();
  QVERIFY(display.TakeLog().count(QLatin1Char('P')) >= 20);
  QCOMPARE(Count(&display, true), 0);
}

void TestAnnouncements::linesChanged_data() {
  QTest::addColumn<Edit>("edit");
  QTest::addColumn<int>("announcements");
  QTest::addColumn<QString>("name");
  QTest::newRow("a line replaced")
      << Edit([](TKinetext& d) { d.Items()->SetStrings(1, "B"); }) << 1 << "Start\nB";
  QTest::newRow("cleared and filled again in one handler") << Edit([](TKinetext& d) {
    d.Items()->Clear();
    for (const char* line : {"TKinetext component", "by", "Tobin Marsh"}) d.Items()->Add(line);
  }) << 1 << "TKinetext component\nby\nTobin Marsh";
  QTest::newRow("lines assigned") << Edit([](TKinetext& d) { SetLines(d, {"Other"}); }) << 1
                                  << "Other";
  QTest::newRow("the same text again")
      << Edit([](TKinetext& d) { d.Items()->SetStrings(0, "Start"); }) << 0 << "Start\nline";
  QTest::newRow("a blank line added")
      << Edit([](TKinetext& d) { d.Items()->Add(""); }) << 0 << "Start\nline";
  QTest::newRow("changed and changed back") << Edit([](TKinetext& d) {
    d.Items()->SetStrings(0, "Else");
    d.Items()->SetStrings(0, "Start");
  }) << 0 << "Start\nline";
}

void TestAnnouncements::linesChanged() {
  QFETCH(Edit, edit);
  TKinetext display(nullptr);
  SetLines(display, {"Start", "line"});
  Flush();
  Log().clear();
  edit(display);
  Flush();
  QTEST(Count(&display), "announcements");
  QTEST(QAccessible::queryAccessibleInterface(&display)->text(QAccessible::Name), "name");
}

void TestAnnouncements::onlyTheChangedDisplayAnnounces() {
  TKinetext country(nullptr);
  TKinetext state(nullptr);
  Flush();
  Log().clear();
  // One flag after another, as the flags page steps through them.
  for (const char* name : {"New South Wales", "Victoria", "Queensland"}) {
    state.Items()->SetStrings(0, name);
    Flush();
  }
  QCOMPARE(Count(&state), 3);
  QCOMPARE(Count(&country, true), 0);
}

void TestAnnouncements::displayGoneBeforeTheLoopAnnouncesNothing() {
  auto display = std::make_unique<TKinetext>(nullptr);
  const QObject* address = display.get();
  display->Items()->SetStrings(0, "Last words");
  display.reset();
  Flush();
  QCOMPARE(Count(address), 0);
}

void TestAnnouncements::labelAnnouncesItsCaption() {
  TLabel label(nullptr);
  label.SetCaption(QStringLiteral("&Depth"));
  QCOMPARE(Count(&label), 1);
  label.SetCaption(QStringLiteral("&Depth"));
  QCOMPARE(Count(&label), 1);
  QCOMPARE(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name),
           QStringLiteral("Depth"));
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
