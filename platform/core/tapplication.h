#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QString>
#include <exception>
#include <functional>
#include <utility>

/// The program-wide services of the component model: the error handler that
/// every entry from Qt (timer, paint, mouse, widget signals) reports to.
class TForm;
class QWidget;

class KINETEXT_PLATFORMCORE_EXPORT TApplication {
 public:
  /// Sets up the look the program's forms were designed for: the classic
  /// grey scheme. Needs the QApplication to exist. Form readers learn the
  /// standard classes from RegisterStandardClasses, which the program calls.
  /// Initialize and Run live with the controls (tapplicationrun.cpp): a
  /// program that shows forms links them.
  void Initialize();
  /// Creates a form of class F and stores it in Reference; the first form
  /// created becomes the main form.
  template <class F>
  void CreateForm(F*& Reference) {
    Reference = new F(nullptr);
    if (!FMainForm) {
      FMainForm = Reference;
      FMainWindow = Reference;
    }
  }
  TForm* MainForm() const { return FMainForm; }
  /// Shows the main form and processes messages until it is closed (or the
  /// process is asked to end with SIGTERM or SIGINT, which closes it); then
  /// frees it. Returns the program's exit code.
  int Run();
  /// Catches SIGTERM and SIGINT from now on; Run then closes the main form
  /// for one that came at any time before, even before the form was built,
  /// so the program ends with exit code 0. A program calls it first thing in
  /// main; Run calls it too.
  void CatchTerminationSignals();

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

  /// Shows an error to the user; Parent is the main form's window, or
  /// nullptr. The controls install a message box here (the program's core
  /// has no widgets of its own); without one, errors go to the error output
  /// only.
  using TErrorBox = std::function<void(const QString& Message, QWidget* Parent)>;
  void SetErrorBox(TErrorBox Box) { FErrorBox = std::move(Box); }
  bool HasErrorBox() const { return bool(FErrorBox); }

 private:
  TExceptionHandler FOnException;
  TErrorBox FErrorBox;
  TForm* FMainForm = nullptr;
  QWidget* FMainWindow = nullptr;  // the main form, for the error box's parent
};

/// The one application object.
KINETEXT_PLATFORMCORE_EXPORT TApplication* Application();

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
