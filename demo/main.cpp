// The demonstration program: one window whose pages show TKinetext at work.

#include <QApplication>
#include <cstdio>

#include "kinetextform.h"
#include "programstartup.h"
#include "tapplication.h"

int main(int argc, char* argv[]) {
  // Before anything else: a SIGTERM while the window is still being built
  // ends the program as closing the window does.
  Application()->CatchTerminationSignals();
  QApplication qtApplication(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kinetext demonstration"));
  InitializeProgram();
  try {
    Application()->CreateForm(KinetextForm);
  } catch (const std::exception& e) {
    // Without its window the program has nothing to show.
    std::fprintf(stderr, "The main window could not be built: %s\n", e.what());
    return 1;
  }
  return Application()->Run();
}
