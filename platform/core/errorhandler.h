#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QString>
#include <exception>
#include <functional>
#include <utility>

/// The program's error handler: every entry from Qt (timer, paint, mouse,
/// widget signals) reports an error that leaves it here, so that no
/// exception crosses into Qt's event loop and the program keeps running.
class KINETEXT_PLATFORMCORE_EXPORT TErrorHandler {
 public:
  using TExceptionHandler = std::function<void(const QString& Message)>;

  /// Replaces the error handler; an empty handler restores the default one,
  /// which writes the message to the error output and shows it in the error
  /// box, where one is installed.
  void SetOnException(TExceptionHandler Handler) { FOnException = std::move(Handler); }
  /// The program's own error handler; empty while the default one is in use.
  const TExceptionHandler& OnException() const { return FOnException; }
  /// Hands the error that is being handled to the error handler.
  void HandleException(std::exception_ptr Error);
  void ShowException(const QString& Message);

  /// Shows an error to the user. The controls install a message box here
  /// (the program's core has no widgets of its own); without one, errors go
  /// to the error output only.
  using TErrorBox = std::function<void(const QString& Message)>;
  void SetErrorBox(TErrorBox Box) { FErrorBox = std::move(Box); }
  bool HasErrorBox() const { return bool(FErrorBox); }

 private:
  TExceptionHandler FOnException;
  TErrorBox FErrorBox;
};

/// The one error handler of the program.
KINETEXT_PLATFORMCORE_EXPORT TErrorHandler* ErrorHandler();

/// Runs F; an exception that leaves it goes to the error handler instead of
/// into Qt's event loop.
template <class F>
void CallGuarded(F&& Body) {
  try {
    std::forward<F>(Body)();
  } catch (...) {
    ErrorHandler()->HandleException(std::current_exception());
  }
}
