/*
 * Watches the whole application for modal windows being shown, and queues the closing of each. The
 * filter notes the first such window, and ThrowIfOpened later turns that note into an error. The
 * application object must exist before a guard is made and outlive it.
 */
#include "modaldialogguard.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "rendererror.h"

ModalDialogGuard::ModalDialogGuard() {
  QCoreApplication::instance()->installEventFilter(this);
}

ModalDialogGuard::~ModalDialogGuard() {
  QCoreApplication::instance()->removeEventFilter(this);
}

bool ModalDialogGuard::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() != QEvent::Show) return false;
  auto* window = qobject_cast<QWidget*>(Watched);
  if (!window || !window->isWindow() || !window->isModal()) return false;
  // Noted here and thrown later, because Qt does not support exceptions that leave an event
  // handler.
  if (!FOpened) {
    const QString title = window->windowTitle();
    FOpened = title.isEmpty() ? QString::fromLatin1(window->metaObject()->className()) : title;
  }
  // Shown before its event loop starts: the close waits for that loop, and
  // ends it.
  QMetaObject::invokeMethod(
      window,
      [w = QPointer<QWidget>(window)] {
        // The window may be destroyed before the queued call runs.
        if (!w) return;
        if (auto* dialog = qobject_cast<QDialog*>(w.data()))
          dialog->reject();
        else
          w->close();
      },
      Qt::QueuedConnection);
  return false;
}

void ModalDialogGuard::ThrowIfOpened(const QString& When) const {
  if (!FOpened) return;
  throw ERenderError(QStringLiteral("a handler opened the modal dialog \"%1\" %2; off screen "
                                    "nobody can answer it, so it was closed and the render stopped")
                         .arg(*FOpened, When));
}
