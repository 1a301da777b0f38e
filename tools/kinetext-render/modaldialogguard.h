#pragma once

#include <QObject>
#include <QString>
#include <optional>

/// Off screen nobody can answer a dialog, and a modal one would make the
/// render wait for ever. While a guard lives, every modal window that is
/// shown is closed (a dialog rejected) as soon as its event loop runs, and
/// remembered, so that the render can stop and say which it was.
class ModalDialogGuard : public QObject {
 public:
  ModalDialogGuard();
  ~ModalDialogGuard() override;
  ModalDialogGuard(const ModalDialogGuard&) = delete;
  ModalDialogGuard& operator=(const ModalDialogGuard&) = delete;

  /// Throws ERenderError naming the first dialog closed since the guard was
  /// made, and When ("at step 3 of pass 1"); does nothing when none was.
  void ThrowIfOpened(const QString& When) const;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  std::optional<QString> FOpened;  // the first one's title
};
