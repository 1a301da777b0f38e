#pragma once

#include <array>
#include <cstdint>

/// A published value of a display, as its engine reports a change of it to
/// the host. Font is the face, size, style and pitch of the font; FontColor
/// its colour, which Qt-facing hosts show apart from the rest.
enum class KinetextProperty : unsigned char {
  Items,
  ScrollDirection,
  TextAlignment,
  Glyph,
  GlyphLayout,
  TextStyle,
  Depth,
  Spacing,
  Steps,
  Interval,
  Color,
  Font,
  FontColor,
  Continuous,
  GlyphTransparent,
  PausePosition,
  PauseTime,
  TopObject,
  CurrentStep,
  Enabled,
  Speed,
  Paused,
  PauseOnHover,
  OverflowOnly,
  Overflowing,
  FadeWidth,
  RespectReducedMotion,
  ReducedMotion,
  Gap,
};

/// How many published values there are.
inline constexpr int KinetextPropertyCount = static_cast<int>(KinetextProperty::Gap) + 1;

/// A set of published values, one bit each.
using KinetextProperties = std::uint32_t;
static_assert(KinetextPropertyCount <= 32);

constexpr KinetextProperties Bit(KinetextProperty Property) {
  return KinetextProperties(1) << static_cast<int>(Property);
}

/// A host's change signal for each published value, by the value's place in
/// the enumeration; nullptr where the host shows no such value.
template <class Host>
using KinetextSignals = std::array<void (Host::*)(), KinetextPropertyCount>;

/// Raises Host's change signal of Property, if it has one.
template <class Host>
void RaiseChanged(Host& Display, const KinetextSignals<Host>& Table, KinetextProperty Property) {
  if (const auto signal = Table[static_cast<int>(Property)]) (Display.*signal)();
}
