#pragma once

#include <Kinetext/Platform/kinetextplatformforms_export.h>

/// Makes the form and the standard controls known to form readers under
/// their class names ("TForm", "TPageControl", "TTrackBar", ...). A program
/// calls it once before reading a form; calling it again does no harm.
KINETEXT_PLATFORMFORMS_EXPORT void RegisterStandardClasses();
