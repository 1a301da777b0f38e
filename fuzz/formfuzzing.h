#pragma once

// What the targets that read form descriptions share: an off-screen
// application with the platform's standard classes and the display
// registered, as the program has them when it reads its forms.

#include <QApplication>

#include "registerkinetext.h"
#include "standardclasses.h"

inline void StartFormFuzzing(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(*argc, *argv);
  RegisterStandardClasses();
  RegisterKinetextClass();
}
