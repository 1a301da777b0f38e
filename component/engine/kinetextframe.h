#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QRect>
#include <QSize>

#include "kinetexttypes.h"

class KinetextComposer;
class KinetextEngine;

/// What a composed frame was composed for, besides the content whose
/// changes the engine reports.
struct KinetextFrameKey {
  int Step = -1;
  int Steps = -1;
  TScrollDirection Direction = sdStatic;
  QSize Size;             ///< of the display, logical pixels
  qreal Ratio = 0;        ///< device pixels per logical pixel
  QRect Part;             ///< the part of the display the frame holds
  double Progress = -1;   ///< of the pass, moving by time; -1 when stepping
  bool Mirrored = false;  ///< laid out right to left
  bool operator==(const KinetextFrameKey&) const = default;
};

/// A host's composed frame: the key it was composed for, whether its
/// content changed since, and the compose that keeps both right when a hook
/// throws or destroys the host. Every host keeps one.
class KINETEXT_ENGINE_EXPORT KinetextFrame {
 public:
  /// Both outlive the frame.
  KinetextFrame(const KinetextEngine& Engine, KinetextComposer& Composer)
      : FEngine(Engine), FComposer(Composer) {}
  KinetextFrame(const KinetextFrame&) = delete;
  KinetextFrame& operator=(const KinetextFrame&) = delete;

  /// The key of a frame composed now for a display of Size: Part of it, at
  /// Ratio.
  KinetextFrameKey KeyFor(QSize Size, const QRect& Part, qreal Ratio) const;
  /// The key of the last composed frame.
  const KinetextFrameKey& Key() const { return FKey; }
  /// The last frame is what a compose for Now would give.
  bool Current(const KinetextFrameKey& Now) const { return !FStale && FKey == Now; }
  /// What the display shows changed since the last frame.
  void MarkStale() { FStale = true; }
  /// A frame is being composed: its hooks may be running.
  bool Composing() const { return FComposing; }

  /// Composes the frame for Now, hooks included. The key is taken before
  /// the hooks run, so that a hook that changes the display leaves the frame
  /// stale. Returns false when a hook destroyed the host (and so this
  /// frame); a hook's error leaves the frame stale and goes on to the caller.
  [[nodiscard]] bool Compose(const KinetextFrameKey& Now);

 private:
  const KinetextEngine& FEngine;
  KinetextComposer& FComposer;
  KinetextFrameKey FKey;
  bool FStale = true;
  bool FComposing = false;
};
