#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QString>

class TStringList;

/// The lines as a screen reader says them: the lines that hold text, one
/// per line of the result. Blank lines only space the block out. Every
/// front end names its display by them.
KINETEXT_ENGINE_EXPORT QString SpokenLines(const TStringList& Lines);
