#pragma once

#include "tcolor.h"
#include "tpropinfo.h"

/// Published-property entries of the caption, font and colour that the
/// standard controls share (TStdControl), for their property lists.
namespace StdControlProperties {

TPropInfo Caption();
/// Color, stored when it differs from Default.
TPropInfo Color(TColor Default = clBtnFace);
TPropInfo Font();
/// ParentColor and ParentFont have no stored default: they are always
/// written, after Color and Font, so that reading a control that follows its
/// parent turns the flag back on after Color or Font has turned it off.
TPropInfo ParentColor();
TPropInfo ParentFont();

/// Appends Color, Font, ParentColor, ParentFont, Visible and OnClick, the
/// entries that close the lists of the clickable captioned controls.
void AppendClickableTail(TPropList& List);

}  // namespace StdControlProperties
