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

/// The change signals that every host names alike (itemsChanged for Items,
/// and so on); a host adds those it names its own way or not at all.
template <class Host>
constexpr KinetextSignals<Host> SharedChangeSignals() {
  using P = KinetextProperty;
  KinetextSignals<Host> table{};
  table[int(P::Items)] = &Host::itemsChanged;
  table[int(P::ScrollDirection)] = &Host::scrollDirectionChanged;
  table[int(P::TextAlignment)] = &Host::textAlignmentChanged;
  table[int(P::GlyphLayout)] = &Host::glyphLayoutChanged;
  table[int(P::TextStyle)] = &Host::textStyleChanged;
  table[int(P::Depth)] = &Host::depthChanged;
  table[int(P::Spacing)] = &Host::spacingChanged;
  table[int(P::Steps)] = &Host::stepsChanged;
  table[int(P::Interval)] = &Host::intervalChanged;
  table[int(P::Color)] = &Host::colorChanged;
  table[int(P::Font)] = &Host::fontChanged;
  table[int(P::FontColor)] = &Host::fontColorChanged;
  table[int(P::Continuous)] = &Host::continuousChanged;
  table[int(P::GlyphTransparent)] = &Host::glyphTransparentChanged;
  table[int(P::PausePosition)] = &Host::pausePositionChanged;
  table[int(P::PauseTime)] = &Host::pauseTimeChanged;
  table[int(P::TopObject)] = &Host::topObjectChanged;
  table[int(P::CurrentStep)] = &Host::currentStepChanged;
  table[int(P::Speed)] = &Host::speedChanged;
  table[int(P::Paused)] = &Host::pausedChanged;
  table[int(P::PauseOnHover)] = &Host::pauseOnHoverChanged;
  table[int(P::OverflowOnly)] = &Host::overflowOnlyChanged;
  table[int(P::Overflowing)] = &Host::overflowingChanged;
  table[int(P::FadeWidth)] = &Host::fadeWidthChanged;
  table[int(P::RespectReducedMotion)] = &Host::respectReducedMotionChanged;
  table[int(P::ReducedMotion)] = &Host::reducedMotionChanged;
  table[int(P::Gap)] = &Host::gapChanged;
  return table;
}

/// Raises Host's change signal of Property, if it has one.
template <class Host>
void RaiseChanged(Host& Display, const KinetextSignals<Host>& Table, KinetextProperty Property) {
  if (const auto signal = Table[static_cast<int>(Property)]) (Display.*signal)();
}
