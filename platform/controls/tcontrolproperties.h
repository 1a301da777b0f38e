#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tpropinfo.h"

/// The published properties every control has, for the property lists of
/// control classes.
namespace ControlProperties {

/// Tag, Left, Top, Width, Height, Cursor and Hint, which lead every
/// control's stream order.
KINETEXT_PLATFORMCONTROLS_EXPORT TPropList Leading();
/// Leading, then Align: how most controls' lists open.
KINETEXT_PLATFORMCONTROLS_EXPORT TPropList LeadingAndAlign();
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo Align();
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo ParentShowHint();
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo ShowHint();
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo Visible();
KINETEXT_PLATFORMCONTROLS_EXPORT TPropInfo OnClick();

/// A class's property list, made by Make on first use and kept. Make must
/// be a lambda written for that class: the list is kept per type of Make,
/// so two classes passing the same function would share one list.
template <class Make>
const TPropList& Once(Make make) {
  static const TPropList list = make();
  return list;
}

}  // namespace ControlProperties
