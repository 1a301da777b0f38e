#include "kinetextquick.h"

// Made by qt_add_qml_module for the module's URI.
void qml_register_types_Kinetext();

namespace KinetextQuick {

void RegisterTypes() {
  static const bool registered = [] {
    qml_register_types_Kinetext();
    return true;
  }();
  (void)registered;
}

}  // namespace KinetextQuick
