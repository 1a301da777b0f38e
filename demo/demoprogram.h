#pragma once

/// Prepares what the demonstration's forms need before the first is built:
/// the classic look, the classes its form description names (the standard
/// controls and TKinetext) and its embedded resources as the resource
/// folder. Needs the QApplication to exist; a second call does nothing more.
void InitializeDemonstration();
