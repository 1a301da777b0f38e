#pragma once

#include <QIcon>

/// The display's icon in Designer's widget box: the eye picture with its
/// see-through colour made transparent, centred on a square.
QIcon KinetextIcon();
