#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "errorhandler.h"
#include "tapplication.h"
#include "tform.h"

namespace {

void ShowErrorBox(const QString& Message, QWidget* Parent) {
  const bool canShow = qobject_cast<QApplication*>(QCoreApplication::instance()) &&
                       QGuiApplication::platformName() != QLatin1String("offscreen");
  if (!canShow) return;
  // One box at a time: an error that repeats on every tick updates the box
  // instead of piling up new ones. It belongs to the main window, so it does
  // not keep the program running once that is closed.
  static QPointer<QMessageBox> box;
  if (!box) {
    box = new QMessageBox(QMessageBox::Critical, QCoreApplication::applicationName(), Message,
                          QMessageBox::Ok, Parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
  }
  box->setText(Message);
  box->show();
}

}  // namespace

void InstallErrorBox() {
  if (ErrorHandler()->HasErrorBox()) return;
  ErrorHandler()->SetErrorBox(
      [](const QString& Message) { ShowErrorBox(Message, Application()->MainForm()); });
}
