#pragma once

#include <QObject>

#include "desktopmotion.h"

/// The desktop's wish for less motion as the QML tests set it: while this
/// lives, every display asks it instead of the platform.
class DesktopSetting : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool reduced READ reduced WRITE setReduced)

 public:
  DesktopSetting() { DesktopMotion::Replace(&FMotion); }
  ~DesktopSetting() override { DesktopMotion::Replace(nullptr); }

  bool reduced() const { return FMotion.Reduced(); }
  void setReduced(bool Value) { FMotion.SetReduced(Value); }

 private:
  FixedDesktopMotion FMotion;
};
