#include "tapplication.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>

#include "exceptions.h"

TApplication* Application() {
  static TApplication application;
  return &application;
}

void TApplication::HandleException(std::exception_ptr Error) {
  QString message;
  try {
    std::rethrow_exception(Error);
  } catch (const Exception& e) {
    message = e.Message();
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
    message = QStringLiteral("Unknown error");
  }
  ShowException(message);
}

void TApplication::ShowException(const QString& Message) {
  if (FOnException) {
    // The program's own handler may fail too; nothing may leave here into
    // Qt's event loop, so both messages go to the error output.
    try {
      FOnException(Message);
    } catch (...) {
      std::fprintf(stderr, "%s\n(the error handler failed on it as well)\n", qPrintable(Message));
    }
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(Message));
  const bool canShow = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                       QGuiApplication::platformName() != QLatin1String("offscreen");
  if (!canShow) return;
  // One box at a time: an error that repeats on every tick updates the box
  // instead of piling up new ones. It belongs to the main window, so it does
  // not keep the program running once that is closed.
  static QPointer<QMessageBox> box;
  if (!box) {
    box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), Message,
                          QMessageBox::Ok, FMainForm ? FMainWindow : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
  }
  box->setText(Message);
  box->show();
}
