#pragma once

#include <Kinetext/kinetext_export.h>

/// Makes TKinetext known to form readers under its class name. A program
/// calls it once before reading a form; calling it again does no harm.
KINETEXT_EXPORT void RegisterKinetextClass();
