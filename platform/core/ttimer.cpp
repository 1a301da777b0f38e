#include "ttimer.h"

#include "errorhandler.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
  FTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&FTimer, &QTimer::timeout, [this] {
    CallGuarded([this] {
      if (FOnTimer) FOnTimer(this);
    });
  });
}

void TTimer::SetEnabled(bool Value) {
  if (Value == FEnabled) return;
  FEnabled = Value;
  UpdateTimer();
}

void TTimer::SetInterval(int Value) {
  if (Value == FInterval) return;
  FInterval = Value;
  UpdateTimer();
}

void TTimer::SetSuspended(bool Value) {
  if (Value == FSuspended) return;
  FSuspended = Value;
  UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
  FOnTimer = std::move(Value);
  UpdateTimer();
}

void TTimer::UpdateTimer() {
  FTimer.stop();
  if (FEnabled && !FSuspended && FInterval > 0 && FOnTimer) FTimer.start(FInterval);
}
