#pragma once

#include "formbinding.h"
#include "tobject.h"

class TBitBtn;
class TGroupBox;
class TKinetext;
class TLabel;
class TPageControl;
class TPanel;
class TRadioGroup;
class TShape;
class TTabSheet;
class TTrackBar;

#define KT_FLAGS_PAGE_COMPONENTS(X) \
  X(TKinetext, CountryKinetext)     \
  X(TGroupBox, GroupBox3)           \
  X(TPanel, Panel2)                 \
  X(TKinetext, FlagsKinetext)       \
  X(TBitBtn, FlagsBitBtn)           \
  X(TTrackBar, FlagsTrackBar)       \
  X(TLabel, Label17)                \
  X(TLabel, NumberOfFlags)          \
  X(TRadioGroup, FlagLayout)        \
  X(TPageControl, FlagsPageControl) \
  X(TTabSheet, AussieStates)        \
  X(TShape, Shape1)                 \
  X(TLabel, Label7)                 \
  X(TShape, Shape3)                 \
  X(TLabel, Label8)                 \
  X(TShape, Shape5)                 \
  X(TLabel, Label9)                 \
  X(TTabSheet, USStates)            \
  X(TShape, Shape6)                 \
  X(TLabel, Label10)                \
  X(TShape, Shape7)                 \
  X(TLabel, Label11)                \
  X(TShape, Shape8)                 \
  X(TLabel, Label12)                \
  X(TShape, Shape9)                 \
  X(TLabel, Label13)                \
  X(TShape, Shape10)                \
  X(TLabel, Label14)

#define KT_FLAGS_PAGE_HANDLERS(X)         \
  X(TNotifyEvent, FlagsBitBtnClick)       \
  X(TNotifyEvent, FlagLayoutClick)        \
  X(TNotifyEvent, FlagsKinetextStep)      \
  X(TNotifyEvent, FlagsPageControlChange) \
  X(TNotifyEvent, FlagsTrackBarChange)    \
  X(TNotifyEvent, CountryKinetextStep)

/// The "Flags" page: a slide show of state flags on their time-zone colours,
/// and the country banner that glides in, pauses and glides out.
class TFlagsPage {
 public:
  // The components, and the handlers named after the control and the event
  // they serve.
  KT_DECLARE_MEMBERS(KT_FLAGS_PAGE_COMPONENTS, KT_FLAGS_PAGE_HANDLERS)

  /// The page's part of the window's OnCreate: the Australian show, stopped
  /// at its start, and the banner waiting.
  void FormCreate();
};
