#pragma once

// The values a new display starts with. The engine initialises its state
// from them, the form table stores against them, and tests read them: a
// default is changed here and nowhere else.

#include <QString>

#include <Kinetext/Platform/tcolor.h>
#include "kinetexttypes.h"

namespace KinetextDefaults {

inline constexpr TScrollDirection ScrollDirection = sdRightToLeft;
inline constexpr TTextAlignment TextAlignment = taCenter;
inline constexpr TGlyphLayout GlyphLayout = glGlyphLeft;
inline constexpr TTextStyle TextStyle = tsNormal;
inline constexpr TTopObject TopObject = tsText;
inline constexpr int Spacing = 4;
inline constexpr int Steps = 80;
inline constexpr int Interval = 100;
inline constexpr int Depth = 1;
inline constexpr int PauseTime = 0;
inline constexpr TColor Color = clBtnFace;
inline constexpr bool Continuous = true;
inline constexpr bool GlyphTransparent = true;
inline constexpr bool Enabled = false;
/// Stepping by Steps and Interval, not motion by time.
inline constexpr double Speed = 0;
/// The most logical pixels per second a display moves at.
inline constexpr double MaxSpeed = 10000;
inline constexpr bool Paused = false;
inline constexpr bool PauseOnHover = false;
inline constexpr bool OverflowOnly = false;
/// No fading edges; widths above the most are taken as the most.
inline constexpr int FadeWidth = 0;
inline constexpr int MaxFadeWidth = 4096;
/// A display follows the desktop's wish for less motion.
inline constexpr bool RespectReducedMotion = true;
/// No loop: each pass carries the block in at one edge and out at the
/// other. Gaps above the most are taken as the most.
inline constexpr int Gap = -1;
inline constexpr int MaxGap = 1 << 20;
/// The one line a new display shows.
inline QString Line() {
  return QStringLiteral("Kinetext");
}
/// @{
/// The font of its lines.
inline QString FontName() {
  return QStringLiteral("Arial");
}
inline constexpr int FontSize = 10;
inline constexpr TColor FontColor = clBlack;
/// @}
/// Where a stopped display rests: the middle step while a designer edits
/// it, the first otherwise.
constexpr int RestingStep(bool Designing, int Steps) {
  return Designing ? Steps / 2 : 0;
}

}  // namespace KinetextDefaults
