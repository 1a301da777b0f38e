#include "tstdcontrolproperties.h"

#include "tcontrolproperties.h"

#include "tstdcontrol.h"

namespace StdControlProperties {

using C = TStdControl;
using namespace PropInfo;

TPropInfo Caption() {
  return String<C>("Caption", &C::Caption, &C::SetCaption);
}
TPropInfo Color(TColor Default) {
  return PropInfo::Color<C>("Color", &C::Color, &C::SetColor, Default);
}
TPropInfo Font() {
  return Object<C>("Font", &C::Font);
}
TPropInfo ParentColor() {
  return Boolean<C>("ParentColor", &C::ParentColor, &C::SetParentColor);
}
TPropInfo ParentFont() {
  return Boolean<C>("ParentFont", &C::ParentFont, &C::SetParentFont);
}

void AppendClickableTail(TPropList& List) {
  List.push_back(Color());
  List.push_back(Font());
  List.push_back(ParentColor());
  List.push_back(ParentFont());
  List.push_back(ControlProperties::Visible());
  List.push_back(ControlProperties::OnClick());
}

}  // namespace StdControlProperties
