#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QObject>

/// Whether the user's desktop asks programs for less motion, and news when
/// that changes. Each platform reads its own setting in a file of its own
/// (desktopmotion_<platform>.cpp); where there is none to read, the desktop
/// asks for nothing. Tests put a reader of their own in its place.
class KINETEXT_ENGINE_EXPORT DesktopMotion : public QObject {
  Q_OBJECT

 public:
  DesktopMotion() = default;
  ~DesktopMotion() override;

  /// The desktop asks for reduced motion.
  bool Reduced() const { return FReduced; }

  /// The reader every display asks: the platform's, made on first use in
  /// the thread of the application, unless Replace put another in its
  /// place.
  static DesktopMotion& Instance();
  /// Puts Reader (which the caller keeps and which outlives its use) in
  /// the platform reader's place; nullptr brings the platform's back.
  /// Emits ReducedChanged when the answer differs.
  static void Replace(DesktopMotion* Reader);

 Q_SIGNALS:
  /// Reduced() of Instance() is now Value.
  void ReducedChanged(bool Value);

 protected:
  /// Takes the desktop's answer: emits ReducedChanged when it differs.
  void SetReduced(bool Value);

 private:
  bool FReduced = false;
};

/// What a reader of its own can set, for tests and programs with a setting
/// of their own.
class KINETEXT_ENGINE_EXPORT FixedDesktopMotion : public DesktopMotion {
  Q_OBJECT

 public:
  using DesktopMotion::SetReduced;
};

/// The platform's reader; it asks for nothing where the platform has no
/// setting or it cannot be read. Defined in the platform's own file.
KINETEXT_ENGINE_EXPORT DesktopMotion* MakePlatformDesktopMotion(QObject* Parent);
