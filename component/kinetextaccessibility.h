#pragma once

#include <Kinetext/kinetext_export.h>

// What screen readers see of a display: an animation whose name is the
// text of its lines, announced again when the lines change.

#include "kinetextspokenlines.h"

class TCustomKinetext;

/// Registers the displays' accessibility with Qt. Every display calls it
/// when it is made; the second and later calls do nothing.
KINETEXT_EXPORT void InstallKinetextAccessibility();

/// Tells screen readers that Display now says something else.
KINETEXT_EXPORT void AnnounceLines(TCustomKinetext* Display);
