#include "tcontrolproperties.h"

#include "tcontrol.h"

namespace ControlProperties {

using C = TControl;
using namespace PropInfo;

TPropList Leading() {
  return {
      Integer<C>("Tag", &C::Tag, &C::SetTag, 0),
      Integer<C>("Left", &C::Left, &C::SetLeft),
      Integer<C>("Top", &C::Top, &C::SetTop),
      Integer<C>("Width", &C::Width, &C::SetWidth),
      Integer<C>("Height", &C::Height, &C::SetHeight),
      Integer<C>("Cursor", &C::Cursor, &C::SetCursor, 0),
      [] {
        TPropInfo hint = String<C>("Hint", &C::Hint, &C::SetHint);
        return hint;
      }(),
  };
}

TPropList LeadingAndAlign() {
  TPropList l = Leading();
  l.push_back(Align());
  return l;
}

TPropInfo Align() {
  return Enumeration<C, TAlign>("Align", {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"},
                                &C::Align, &C::SetAlign, alNone);
}
TPropInfo ParentShowHint() {
  return Boolean<C>("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true);
}
TPropInfo ShowHint() { return Boolean<C>("ShowHint", &C::ShowHint, &C::SetShowHint, false); }
TPropInfo Visible() { return Boolean<C>("Visible", &C::Visible, &C::SetVisible, true); }
TPropInfo OnClick() {
  return Event<C, TNotifyEvent>("OnClick", "TNotifyEvent", &C::OnClick, &C::SetOnClick);
}

}  // namespace ControlProperties
