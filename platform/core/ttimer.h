#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QTimer>

#include "tcomponent.h"

/// Raises OnTimer every Interval milliseconds while Enabled. A change of
/// Enabled, Interval or OnTimer restarts the period. An error raised by the
/// handler goes to the application's error handler; the timer keeps running.
class KINETEXT_PLATFORMCORE_EXPORT TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* AOwner);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  int Interval() const { return FInterval; }
  void SetInterval(int Value);
  const TNotifyEvent& OnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent Value);

  /// True while ticks are being delivered.
  bool Active() const { return FTimer.isActive(); }
  /// While set, the timer keeps its Enabled and Interval but delivers no
  /// tick of its own: its owner ticks it from elsewhere. Clearing it
  /// restarts the period.
  bool Suspended() const { return FSuspended; }
  void SetSuspended(bool Value);

 protected:
  const char* ClassName() const override { return "TTimer"; }

 private:
  void UpdateTimer();

  QTimer FTimer;
  bool FEnabled = true;
  bool FSuspended = false;
  int FInterval = 1000;
  TNotifyEvent FOnTimer;
};
