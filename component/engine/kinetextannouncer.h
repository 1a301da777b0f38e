#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QString>
#include <functional>
#include <optional>

class QObject;
class TStringList;

/// Gathers the changes of a display's lines until control returns to the
/// event loop, then hands the lines as a screen reader says them to the
/// host, once, and only when they differ from what it last handed. Frames
/// never announce anything: they do not change the lines.
class KINETEXT_ENGINE_EXPORT KinetextAnnouncer {
 public:
  using Announce = std::function<void(const QString& Spoken)>;
  /// The call back is queued on Display, and dropped if Display goes first.
  KinetextAnnouncer(QObject* Display, Announce Callback)
      : FDisplay(Display), FAnnounce(std::move(Callback)) {}
  KinetextAnnouncer(const KinetextAnnouncer&) = delete;
  KinetextAnnouncer& operator=(const KinetextAnnouncer&) = delete;

  /// Call after every change of Lines, which outlive the display's queue.
  void LinesChanged(const TStringList& Lines);
  /// Nobody heard the last announcement: the next one is made whatever
  /// it says.
  void Forget() { FAnnounced.reset(); }

 private:
  QObject* FDisplay;
  Announce FAnnounce;
  const TStringList* FLines = nullptr;
  std::optional<QString> FAnnounced;
  bool FPending = false;
};
