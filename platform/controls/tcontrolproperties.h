#pragma once

#include "tpropinfo.h"

/// The published properties every control has, for the property lists of
/// control classes.
namespace ControlProperties {

/// Tag, Left, Top, Width, Height, Cursor and Hint, which lead every
/// control's stream order.
TPropList Leading();
/// Leading, then Align: how most controls' lists open.
TPropList LeadingAndAlign();
TPropInfo Align();
TPropInfo ParentShowHint();
TPropInfo ShowHint();
TPropInfo Visible();
TPropInfo OnClick();

/// A class's property list, made by Make on first use and kept. Make must
/// be a lambda written for that class: the list is kept per type of Make,
/// so two classes passing the same function would share one list.
template <class Make>
const TPropList& Once(Make make) {
  static const TPropList list = make();
  return list;
}

}  // namespace ControlProperties
