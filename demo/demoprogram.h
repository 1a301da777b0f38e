#pragma once

/// The size of Qt's pixmap cache in the demonstration, in KiB.
constexpr int kPixmapCacheKiB = 1024;

/// Prepares what the demonstration's forms need before the first is built:
/// the classic look, the classes its form description names (the standard
/// controls and TKinetext) and its embedded resources as the resource
/// folder, and a pixmap cache sized for its controls. Needs the QApplication to exist; a second call does nothing more.
void InitializeDemonstration();
