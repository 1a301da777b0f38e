#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

/// Makes the application's error handler show errors in a message box, where
/// there is a screen to show it on, unless the program installed a box of
/// its own. Every control calls it when it is made, and so does
/// TApplication::Initialize; the second and later calls do nothing.
KINETEXT_PLATFORMCONTROLS_EXPORT void InstallErrorBox();
