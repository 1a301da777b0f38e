#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QString>

/// Maps the Windows face names the program's forms use onto free faces that
/// stand in for them (metric-compatible where such exist). Runs once; later
/// calls do nothing. A stand-in that is not installed falls back to Qt's
/// ordinary font matching.
KINETEXT_PLATFORMGRAPHICS_EXPORT void InstallFontSubstitutes();

/// Face itself when it is installed, else its first installed stand-in, else
/// Face (left to Qt's matching). A Qt font asked for by the face that will
/// be drawn spares Qt a failed search and a fallback query per face, which
/// start-up pays for every face of the form.
KINETEXT_PLATFORMGRAPHICS_EXPORT QString InstalledFace(const QString& Face);
