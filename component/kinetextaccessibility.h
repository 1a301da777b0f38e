#pragma once

// What screen readers see of a display: an animation whose name is the
// text of its lines, announced again when the lines change.

#include <QString>
#include <optional>

#include "kinetextspokenlines.h"

class TCustomKinetext;
class TStringList;

/// Registers the displays' accessibility with Qt. Every display calls it
/// when it is made; the second and later calls do nothing.
void InstallKinetextAccessibility();

/// Tells screen readers that Display now says something else.
void AnnounceLines(TCustomKinetext* Display);
