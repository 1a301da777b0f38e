#pragma once

#include <Kinetext/kinetext_export.h>

// What screen readers see of a display: an animation whose name is the
// text of its lines, announced again when the lines change.

#include <QString>
#include <optional>

#include "kinetextspokenlines.h"

class TCustomKinetext;
class TStringList;

/// Registers the displays' accessibility with Qt. Every display calls it
/// when it is made; the second and later calls do nothing.
KINETEXT_EXPORT void InstallKinetextAccessibility();

/// Tells screen readers that a display now says something else. Changes of
/// the lines are gathered until control returns to the event loop, and one
/// NameChanged goes out then, only when the spoken text differs from what
/// was last announced. Frames never announce anything: they do not change
/// the lines.
class KINETEXT_EXPORT LinesAnnouncer {
 public:
  explicit LinesAnnouncer(TCustomKinetext* Display) : FDisplay(Display) {}
  LinesAnnouncer(const LinesAnnouncer&) = delete;
  LinesAnnouncer& operator=(const LinesAnnouncer&) = delete;

  /// Call after every change of the display's lines.
  void LinesChanged();

 private:
  void Announce();

  TCustomKinetext* FDisplay;
  /// Empty while nobody listens: what a reader heard then is unknown.
  std::optional<QString> FAnnounced;
  bool FPending = false;
};
