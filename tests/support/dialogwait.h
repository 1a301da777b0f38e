#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

/// How long a test waits for a dialog to appear, and then to be closed.
constexpr int kDialogWaitMs = 10000;

/// Fails the running test with Message.
inline void FailTheTest(const char* Message) { QTest::qFail(Message, __FILE__, __LINE__); }

/// Runs Script on the modal dialog once the event loop shows it. A dialog that
/// never appears within WaitMs, or that Script leaves open that long (a failed
/// check inside it returns early), goes to Report instead of hanging until the
/// test runner's timeout: a dialog left open is rejected.
inline void WhenDialogIsUp(std::function<void(QDialog*)> Script, int WaitMs = kDialogWaitMs,
                           std::function<void(const char*)> Report = FailTheTest) {
  auto* poll = new QTimer(qApp);
  auto clock = std::make_shared<QElapsedTimer>();
  auto handled = std::make_shared<QPointer<QDialog>>();
  auto scripted = std::make_shared<bool>(false);
  clock->start();
  QObject::connect(poll, &QTimer::timeout, poll, [=] {
    const bool late = clock->hasExpired(WaitMs);
    if (!*scripted) {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        *scripted = true;
        *handled = dialog;
        clock->restart();
        Script(dialog);
      } else if (late) {
        poll->deleteLater();
        Report("the dialog did not appear");
      }
      return;
    }
    if (handled->isNull() || !(*handled)->isVisible()) {
      poll->deleteLater();
    } else if (late) {
      poll->deleteLater();
      (*handled)->reject();
      Report("the dialog was left open");
    }
  });
  poll->start(10);
}
