#pragma once

#include <QString>

#include "tcolor.h"

/// One slide of the flags page.
struct TFlagInfo {
  const char* BitmapName;  ///< the flag's bitmap resource
  const char* StateName;   ///< the text under the flag
  TColor ZoneColor;        ///< the background: the state's time zone
};

/// The eight Australian states and territories, indexed 1 to 8.
extern const TFlagInfo AussieFlags[9];
/// The fifty-one United States entries, indexed 1 to 51.
extern const TFlagInfo USFlags[52];
