// The published interface of TKinetext as data: the order in which forms
// write and apply its properties, and the values they leave out. The
// enumerations' identifiers come from their Qt registration, which the Qt
// properties use too.

#include "kinetextdefaults.h"
#include "tcontrolproperties.h"
#include "tkinetext.h"

namespace {

using K = TKinetext;
namespace D = KinetextDefaults;
using namespace PropInfo;

TPropList MakeProperties() {
  TPropList list = ControlProperties::Leading();
  list.push_back(MetaEnumeration<K, TScrollDirection>("ScrollDirection", &K::ScrollDirection,
                                                      &K::SetScrollDirection, D::ScrollDirection));
  list.push_back(
      MetaEnumeration<K, TTextAlignment>("TextAlignment", &K::TextAlignment, &K::SetTextAlignment));
  list.push_back(Object<K>("Glyph", &K::Glyph));
  list.push_back(MetaEnumeration<K, TGlyphLayout>("GlyphLayout", &K::GlyphLayout,
                                                  &K::SetGlyphLayout, D::GlyphLayout));
  list.push_back(
      MetaEnumeration<K, TTextStyle>("TextStyle", &K::TextStyle, &K::SetTextStyle, D::TextStyle));
  list.push_back(Integer<K>("Spacing", &K::Spacing, &K::SetSpacing, D::Spacing));
  // Steps and Interval are stored against the values a new display starts
  // with, so that every other value survives a write and a read.
  list.push_back(Integer<K>("Steps", &K::Steps, &K::SetSteps, D::Steps));
  list.push_back(MetaEnumeration<K, TTopObject>("TopObject", &K::TopObject, &K::SetTopObject));
  list.push_back(Integer<K>("Interval", &K::Interval, &K::SetInterval, D::Interval));
  list.push_back(Color<K>("Color", &K::Color, &K::SetColor, D::Color));
  list.push_back(Boolean<K>("Continuous", &K::Continuous, &K::SetContinuous));
  list.push_back(Boolean<K>("GlyphTransparent", &K::GlyphTransparent, &K::SetGlyphTransparent));
  list.push_back(Object<K>("Font", &K::Font));
  list.push_back(Boolean<K>("Enabled", &K::Enabled, &K::SetEnabled));
  list.push_back(ControlProperties::Align());
  list.push_back(Integer<K>("CurrentStep", &K::CurrentStep, &K::SetCurrentStep));
  list.push_back(Integer<K>("Depth", &K::Depth, &K::SetDepth, D::Depth));
  list.push_back(Object<K>("Items", &K::Items));
  list.push_back(ControlProperties::ParentShowHint());
  list.push_back(Integer<K>("PausePosition", &K::PausePosition, &K::SetPausePosition));
  list.push_back(Integer<K>("PauseTime", &K::PauseTime, &K::SetPauseTime));
  list.push_back(ControlProperties::ShowHint());
  list.push_back(ControlProperties::Visible());
  list.push_back(Event<K, TNotifyEvent>("OnBeforeFirstStep", "TNotifyEvent", &K::OnBeforeFirstStep,
                                        &K::SetOnBeforeFirstStep));
  list.push_back(Event<K, TDrawGlyphEvent>("OnDrawGlyph", "TDrawGlyphEvent", &K::OnDrawGlyph,
                                           &K::SetOnDrawGlyph));
  list.push_back(Event<K, TDrawTextLineEvent>("OnDrawTextLine", "TDrawTextLineEvent",
                                              &K::OnDrawTextLine, &K::SetOnDrawTextLine));
  list.push_back(Event<K, TNotifyEvent>("OnStep", "TNotifyEvent", &K::OnStep, &K::SetOnStep));
  list.push_back(Event<K, TNotifyEvent>("OnAfterLastStep", "TNotifyEvent", &K::OnAfterLastStep,
                                        &K::SetOnAfterLastStep));
  list.push_back(ControlProperties::OnClick());
  // Beyond the design's interface, after all of it.
  list.push_back(Integer<K>("FadeWidth", &K::FadeWidth, &K::SetFadeWidth, D::FadeWidth));
  list.push_back(Boolean<K>("RespectReducedMotion", &K::RespectReducedMotion,
                            &K::SetRespectReducedMotion, D::RespectReducedMotion));
  list.push_back(Double<K>("Speed", &K::Speed, &K::SetSpeed, D::Speed));
  list.push_back(Boolean<K>("Paused", &K::Paused, &K::SetPaused, D::Paused));
  list.push_back(
      Boolean<K>("PauseOnHover", &K::PauseOnHover, &K::SetPauseOnHover, D::PauseOnHover));
  list.push_back(
      Boolean<K>("OverflowOnly", &K::OverflowOnly, &K::SetOverflowOnly, D::OverflowOnly));
  list.push_back(Integer<K>("Gap", &K::Gap, &K::SetGap, D::Gap));
  return list;
}

}  // namespace

const TPropList& TKinetext::PublishedProperties() {
  static const TPropList list = MakeProperties();
  return list;
}
