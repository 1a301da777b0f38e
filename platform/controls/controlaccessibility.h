#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

// What screen readers see of the standard controls. A standard control
// that hosts a Qt widget (a button, a slider) is read through that widget,
// which has the focus; the control itself stays an unnamed filler around
// it. Controls that paint themselves (labels, frames, panels, pictures)
// are read through the control.

class QWidget;

/// Registers the accessibility of the standard controls with Qt. Every
/// control calls it when it is made; the second and later calls do
/// nothing.
KINETEXT_PLATFORMCONTROLS_EXPORT void InstallControlAccessibility();

/// Tells screen readers that the name of Widget has changed.
KINETEXT_PLATFORMCONTROLS_EXPORT void AnnounceNameChanged(QWidget* Widget);
