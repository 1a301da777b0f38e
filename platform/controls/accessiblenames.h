#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

// How a screen reader names controls that show no text of their own
// (sliders, pictures, swatches, buttons without a caption): by the label
// the form puts next to them, as a sighted user reads the form.

#include <QRect>
#include <QString>

class QWidget;
class TControl;

/// Caption as it is read: a single "&" (the shortcut mark) goes, "&&"
/// becomes "&".
KINETEXT_PLATFORMCONTROLS_EXPORT QString StripMnemonic(const QString& Caption);

/// Whether Text can name a control. A text of digits and signs only ("5",
/// "-150") is a value or a scale mark shown beside a control, not its name.
KINETEXT_PLATFORMCONTROLS_EXPORT bool IsNamingText(const QString& Text);

/// The widest gap, in pixels, across which a label names its neighbour.
inline constexpr int MaxLabelGap = 20;

/// Pixels between Control and Label when Label sits to the left or right of
/// Control, or above or below it, lined up with it (the two overlap across
/// the gap); 0 when they overlap; -1 when Label is not lined up with it.
KINETEXT_PLATFORMCONTROLS_EXPORT int LabelGap(const QRect& Control, const QRect& Label);

/// The name of Control, which shows no text of its own, taken from the form
/// around it, first rule that gives a naming text:
///  1. a TLabel whose FocusControl is Control (the label's shortcut focuses
///     it);
///  2. the nearest visible sibling that shows text without taking input (a
///     label, a display), within MaxLabelGap and lined up with Control;
///  3. the caption of the group box or radio group that holds Control.
/// Empty when none applies.
KINETEXT_PLATFORMCONTROLS_EXPORT QString NameFromLabels(const TControl* Control);

/// Whether the text of a control lies wholly under the visible children that
/// Parent holds, so that nobody can see it.
KINETEXT_PLATFORMCONTROLS_EXPORT bool HiddenByChildren(const QWidget* Parent, const QRect& Text);
