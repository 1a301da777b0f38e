#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "stdcontroltypes.h"
#include "tcolor.h"
#include "tcontrolproperties.h"
#include "tpropinfo.h"

/// Published-property entries of the caption, font and colour that the
/// standard controls share (TStdControl), for their property lists.
namespace StdControlProperties {

KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo Caption();
/// Color, stored when it differs from Default.
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo Color(TColor Default = clBtnFace);
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo Font();
/// ParentColor and ParentFont have no stored default: they are always
/// written, after Color and Font, so that reading a control that follows its
/// parent turns the flag back on after Color or Font has turned it off.
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo ParentColor();
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo ParentFont();

/// Appends Color, Font, ParentColor, ParentFont, Visible and OnClick, the
/// entries that close the lists of the clickable captioned controls.
KINETEXT_PLATFORMCONTROLS_EXPORT void AppendClickableTail(TPropList& List);

/// Alignment of a control's text, left-justified unless stored.
template <class C>
TPropInfo Alignment() {
  return PropInfo::Enumeration<C, TAlignment>("Alignment", AlignmentIdentifiers, &C::Alignment,
                                              &C::SetAlignment, TAlignment::taLeftJustify);
}

/// The whole list of a check box or a radio button.
template <class C>
TPropList Checkable() {
  TPropList l = ControlProperties::LeadingAndAlign();
  l.push_back(Caption());
  l.push_back(PropInfo::Boolean<C>("Checked", &C::Checked, &C::SetChecked, false));
  AppendClickableTail(l);
  return l;
}

}  // namespace StdControlProperties
