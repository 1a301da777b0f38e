#pragma once

#include "tcolor.h"

/// One slide of the flags page.
struct TFlagInfo {
  const char* BitmapName;  ///< the flag's bitmap resource
  const char* StateName;   ///< the text under the flag
  TColor ZoneColor;        ///< the background: the state's time zone
};

/// Slides in each table; a table is indexed 1 to its count by the display's
/// step, so the page's step count must be the table's.
constexpr int AussieFlagCount = 8;
constexpr int USFlagCount = 51;

/// The eight Australian states and territories, indexed 1 to 8.
extern const TFlagInfo AussieFlags[AussieFlagCount + 1];
/// The fifty-one United States entries, indexed 1 to 51.
extern const TFlagInfo USFlags[USFlagCount + 1];
