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
    FOnException(Message);
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(Message));
  const bool canShow = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                       QGuiApplication::platformName() != QLatin1String("offscreen");
  if (!canShow) return;
  // One box at a time: an error that repeats on every tick updates the box
  // instead of piling up new ones.
  static QPointer<QMessageBox> box;
  if (!box) {
    box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), Message);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
  }
  box->setText(Message);
  box->show();
}
