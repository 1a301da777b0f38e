// The program's way out: SIGTERM that comes before the main form is built,
// and an error box left open, still end Run promptly with exit code 0.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <csignal>

#include "errorhandler.h"
#include "tapplication.h"
#include "tform.h"

namespace {

// Fails the test and ends Run if it is still going after a while, so that a
// program that would not end fails here instead of hanging the test run.
class Watchdog {
 public:
  Watchdog() {
    FTimer.setSingleShot(true);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      FFired = true;
      for (QWidget* w : QApplication::topLevelWidgets()) w->close();
      QApplication::quit();
    });
    FTimer.start(10000);
  }
  bool Fired() const { return FFired; }

 private:
  QTimer FTimer;
  bool FFired = false;
};

QMessageBox* OpenErrorBox() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
  return nullptr;
}

}  // namespace

class TestTApplication : public QObject {
  Q_OBJECT

 private slots:
  void signalBeforeTheFormIsBuiltEndsRunWithZero();
  void errorBoxDoesNotKeepTheProgramRunning_data();
  void errorBoxDoesNotKeepTheProgramRunning();
};

void TestTApplication::signalBeforeTheFormIsBuiltEndsRunWithZero() {
  Application()->CatchTerminationSignals();
  std::raise(SIGTERM);  // as if it came in the program's first milliseconds
  TForm* form = nullptr;
  Application()->CreateForm(form);
  Watchdog watchdog;
  QCOMPARE(Application()->Run(), 0);
  QVERIFY2(!watchdog.Fired(), "the signal did not end Run");
}

void TestTApplication::errorBoxDoesNotKeepTheProgramRunning_data() {
  QTest::addColumn<bool>("bySignal");
  QTest::newRow("main window closed") << false;
  QTest::newRow("SIGTERM") << true;
}

void TestTApplication::errorBoxDoesNotKeepTheProgramRunning() {
  QFETCH(bool, bySignal);
  TForm* form = nullptr;
  Application()->CreateForm(form);
  bool boxOwnedByForm = false;
  QTimer::singleShot(0, [&] {
    ErrorHandler()->ShowException(QStringLiteral("something failed"));
    QMessageBox* box = OpenErrorBox();
    boxOwnedByForm = box && box->parentWidget() == form;
    if (bySignal)
      std::raise(SIGTERM);
    else
      form->Close();
  });
  Watchdog watchdog;
  QCOMPARE(Application()->Run(), 0);
  QVERIFY2(!watchdog.Fired(), "the program kept running with the error box open");
  QVERIFY(boxOwnedByForm);
  QVERIFY(!OpenErrorBox());
}

int main(int argc, char** argv) {
  // The error box shows only where there is a screen: the minimal platform
  // is one without a window system.
  qputenv("QT_QPA_PLATFORM", "minimal");
  QApplication app(argc, argv);
  TestTApplication test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_tapplication.moc"
