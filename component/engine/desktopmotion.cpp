#include "desktopmotion.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The platform's reader lives as long as the application; a replacement
// is the caller's.
QPointer<DesktopMotion> gPlatform;
QPointer<DesktopMotion> gReplacement;
// Relays the answer of whichever reader is in use as the answer of
// Instance(), which is what displays listen to.
class CurrentMotion : public FixedDesktopMotion {
 public:
  void Follow(DesktopMotion* Reader) {
    if (FReader) disconnect(FReader, nullptr, this, nullptr);
    FReader = Reader;
    if (Reader)
      connect(Reader, &DesktopMotion::ReducedChanged, this, [this](bool v) { SetReduced(v); });
    SetReduced(Reader && Reader->Reduced());
  }

 private:
  QPointer<DesktopMotion> FReader;
};
QPointer<CurrentMotion> gCurrent;

CurrentMotion& Current() {
  if (!gCurrent) {
    gCurrent = new CurrentMotion;
    gCurrent->setParent(QCoreApplication::instance());
    if (!gPlatform) gPlatform = MakePlatformDesktopMotion(gCurrent);
    gCurrent->Follow(gReplacement ? gReplacement.data() : gPlatform.data());
  }
  return *gCurrent;
}

}  // namespace

DesktopMotion::~DesktopMotion() = default;

DesktopMotion& DesktopMotion::Instance() {
  return Current();
}

void DesktopMotion::Replace(DesktopMotion* Reader) {
  gReplacement = Reader;
  CurrentMotion& current = Current();
  current.Follow(Reader ? Reader : gPlatform.data());
}

void DesktopMotion::SetReduced(bool Value) {
  if (Value == FReduced) return;
  FReduced = Value;
  emit ReducedChanged(Value);
}
