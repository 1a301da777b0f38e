#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

/// The program-wide services of the component model: the error handler that
/// every entry from Qt (timer, paint, mouse, widget signals) reports to.
class TApplication {
 public:
  using TExceptionHandler = std::function<void(const QString& Message)>;

  /// Replaces the error handler; an empty handler restores the default one,
  /// which writes the message to the error output and shows it in a message
  /// box when there is a screen to show it on.
  void SetOnException(TExceptionHandler Handler) { FOnException = std::move(Handler); }
  /// Hands the error that is being handled to the error handler.
  void HandleException(std::exception_ptr Error);
  void ShowException(const QString& Message);

 private:
  TExceptionHandler FOnException;
};

/// The one application object.
TApplication* Application();

/// Runs F; an exception that leaves it goes to the application's error
/// handler instead of into Qt's event loop.
template <class F>
void CallGuarded(F&& Body) {
  try {
    std::forward<F>(Body)();
  } catch (...) {
    Application()->HandleException(std::current_exception());
  }
}
