#pragma once

#include "tpropinfo.h"

/// The published properties every control has, for the property lists of
/// control classes.
namespace ControlProperties {

/// Tag, Left, Top, Width, Height, Cursor and Hint, which lead every
/// control's stream order.
TPropList Leading();
TPropInfo Align();
TPropInfo ParentShowHint();
TPropInfo ShowHint();
TPropInfo Visible();
TPropInfo OnClick();

}  // namespace ControlProperties
