#pragma once

/// Maps the Windows face names the program's forms use onto free faces that
/// stand in for them (metric-compatible where such exist). Runs once; later
/// calls do nothing. A stand-in that is not installed falls back to Qt's
/// ordinary font matching.
void InstallFontSubstitutes();
