#pragma once

/// The size of Qt's pixmap cache in a program that shows the forms, in KiB.
constexpr int kPixmapCacheKiB = 1024;

/// Prepares what the program's forms need before the first is built: the
/// classic look and the error box, the stand-ins of the faces the forms
/// name, the classes their descriptions name (the standard controls and
/// TKinetext), the embedded resources as the resource folder, and a pixmap
/// cache sized for the controls. Needs the QApplication to exist; a second
/// call does nothing more.
void InitializeProgram();
