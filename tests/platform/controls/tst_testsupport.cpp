// The tests' own safety nets: a test that waits for a dialog fails soon when
// the dialog never comes or is never closed, instead of hanging until the
// test runner's timeout; an error log hands the error handler back on every
// way out of a test body.

#include <QDialog>
#include <QtTest>
#include <stdexcept>

#include "dialogwait.h"
#include "errorlog.h"

class TestTestSupport : public QObject {
  Q_OBJECT

 private slots:
  void dialogWaitGivesUp_data();
  void dialogWaitGivesUp();
  void errorLogLetsGoOnEveryWayOut_data();
  void errorLogLetsGoOnEveryWayOut();
};

void TestTestSupport::dialogWaitGivesUp_data() {
  QTest::addColumn<bool>("opens");
  QTest::addColumn<QString>("report");
  QTest::newRow("no dialog appears") << false << QStringLiteral("the dialog did not appear");
  QTest::newRow("the script leaves it open") << true << QStringLiteral("the dialog was left open");
}

void TestTestSupport::dialogWaitGivesUp() {
  QFETCH(bool, opens);
  QFETCH(QString, report);
  QStringList reports;
  bool scripted = false;
  WhenDialogIsUp([&](QDialog*) { scripted = true; }, 50,
                 [&](const char* message) { reports << QString::fromUtf8(message); });
  if (opens) {
    QDialog dialog;
    // Closes a dialog that the wait would leave open, so that a fault fails
    // here instead of hanging.
    bool backstopFired = false;
    QTimer::singleShot(5000, &dialog, [&] {
      backstopFired = true;
      dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(!backstopFired, "the wait left the dialog open");
  }
  QTRY_COMPARE_WITH_TIMEOUT(reports, QStringList{report}, 5000);
  QCOMPARE(scripted, opens);
}

void TestTestSupport::errorLogLetsGoOnEveryWayOut_data() {
  QTest::addColumn<bool>("throws");
  QTest::newRow("a failed check returns early") << false;
  QTest::newRow("the body throws") << true;
}

void TestTestSupport::errorLogLetsGoOnEveryWayOut() {
  QFETCH(bool, throws);
  // A test body as a failed check leaves it: by return, or by an exception.
  auto body = [&] {
    TErrorLog errors;
    QVERIFY(ErrorHandler()->OnException());
    if (throws) throw std::runtime_error("the body failed");
  };
  try {
    body();
  } catch (const std::runtime_error&) {
  }
  QVERIFY2(!ErrorHandler()->OnException(), "the handler that captured the log is still set");
}

QTEST_MAIN(TestTestSupport)
#include "tst_testsupport.moc"
