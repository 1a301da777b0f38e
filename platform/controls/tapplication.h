#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

/// The program built from forms: its look, its main form and its message
/// loop. Errors go to the error handler (errorhandler.h), which the
/// application's error box shows.
class TForm;

class KINETEXT_PLATFORMCONTROLS_EXPORT TApplication {
 public:
  /// Sets up the look the program's forms were designed for: the classic
  /// grey scheme, and the error box. Needs the QApplication to exist. Form
  /// readers learn the standard classes from RegisterStandardClasses, which
  /// the program calls.
  void Initialize();
  /// Creates a form of class F and stores it in Reference; the first form
  /// created becomes the main form.
  template <class F>
  void CreateForm(F*& Reference) {
    Reference = new F(nullptr);
    if (!FMainForm) FMainForm = Reference;
  }
  /// The main form while there is one: from its creation until Run ends.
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

 private:
  TForm* FMainForm = nullptr;
};

/// The one application object.
KINETEXT_PLATFORMCONTROLS_EXPORT TApplication* Application();
