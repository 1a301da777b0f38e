#pragma once

#include <Kinetext/kinetextquick_export.h>

// For C++ programs that link Kinetext::Quick.

namespace KinetextQuick {

/// Registers the module's QML types with the program's own copy of the
/// item, so that `import Kinetext` uses it (and a C++ subclass of the item
/// shares its base with the QML type) instead of loading the module's
/// plugin. Call it before the QML engine loads anything that imports
/// Kinetext; later calls do nothing.
KINETEXT_QUICK_EXPORT void RegisterTypes();

}  // namespace KinetextQuick
