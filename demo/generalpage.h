#pragma once

#include <memory>

#include "formbinding.h"
#include "kinetexttypes.h"
#include "tcolor.h"
#include "tobject.h"

class TBitmap;
class TCheckBox;
class TFont;
class TFontDialog;
class TGroupBox;
class TKinetext;
class TLabel;
class TPageControl;
class TRadioButton;
class TRadioGroup;
class TSpeedButton;
class TTabSheet;
class TTrackBar;

// The general page's state, kept between its handlers.
inline int ColorIndex = 0;          ///< last colour taken from CycleColors, 0..9
inline bool SpacingVaries = false;  ///< the "Varying" spacing walk is on
inline int SpacingDelta = 0;        ///< step of the spacing walk, +5 or -5

/// The colours of the "Multi" text colour cycle.
extern const TColor CycleColors[10];

#define KT_GENERAL_PAGE_COMPONENTS(X) \
  X(TKinetext, KinetextGeneral)       \
  X(TPageControl, PageControl1)       \
  X(TTabSheet, TabSheet2)             \
  X(TTabSheet, TabSheet3)             \
  X(TTabSheet, TabSheet4)             \
  X(TTabSheet, TabSheet6)             \
  X(TSpeedButton, StopStartBtn)       \
  X(TCheckBox, Continuous)            \
  X(TTrackBar, Speed)                 \
  X(TLabel, Label1)                   \
  X(TRadioGroup, ScrollDirection)     \
  X(TGroupBox, GroupBox6)             \
  X(TRadioButton, Lowered)            \
  X(TRadioButton, Normal)             \
  X(TRadioButton, Raised)             \
  X(TRadioButton, Shaddow)            \
  X(TKinetext, Kinetext1)             \
  X(TKinetext, Kinetext2)             \
  X(TKinetext, Kinetext3)             \
  X(TKinetext, Kinetext4)             \
  X(TGroupBox, GroupBox5)             \
  X(TRadioButton, ColorBlue)          \
  X(TRadioButton, ColorNavy)          \
  X(TRadioButton, ColorRed)           \
  X(TRadioButton, ColorSilver)        \
  X(TRadioButton, MultiColor)         \
  X(TRadioGroup, TextAlignment)       \
  X(TSpeedButton, FontBtn)            \
  X(TCheckBox, ShowText)              \
  X(TTrackBar, Depth)                 \
  X(TLabel, DepthLbl)                 \
  X(TLabel, DepthString)              \
  X(TGroupBox, GroupBox4)             \
  X(TTrackBar, Spacing)               \
  X(TLabel, SpacingLbl)               \
  X(TSpeedButton, VaryingSpacing)     \
  X(TLabel, Label6)                   \
  X(TLabel, Label2)                   \
  X(TLabel, Label5)                   \
  X(TCheckBox, ShowImage)             \
  X(TCheckBox, GlyphTransparent)      \
  X(TRadioGroup, GlyphLayout)         \
  X(TRadioGroup, DrawingEvent)        \
  X(TFontDialog, FontDialog1)

#define KT_GENERAL_PAGE_HANDLERS(X)                  \
  X(TNotifyEvent, StopStartBtnClick)                 \
  X(TNotifyEvent, ContinuousClick)                   \
  X(TNotifyEvent, SpeedChange)                       \
  X(TNotifyEvent, ScrollDirectionClick)              \
  X(TNotifyEvent, TextAlignmentClick)                \
  X(TNotifyEvent, GlyphLayoutClick)                  \
  X(TNotifyEvent, SpacingChange)                     \
  X(TNotifyEvent, FontBtnClick)                      \
  X(TNotifyEvent, ShowTextClick)                     \
  X(TNotifyEvent, ShowImageClick)                    \
  X(TNotifyEvent, GlyphTransparentClick)             \
  X(TNotifyEvent, VaryingSpacingClick)               \
  X(TNotifyEvent, DepthChange)                       \
  X(TNotifyEvent, ColorBlueClick)                    \
  X(TNotifyEvent, ShaddowClick)                      \
  X(TNotifyEvent, Kinetext3Click)                    \
  X(TNotifyEvent, KinetextGeneralStep)               \
  X(TNotifyEvent, KinetextGeneralAfterLastStep)      \
  X(TDrawTextLineEvent, KinetextGeneralDrawTextLine) \
  X(TDrawGlyphEvent, KinetextGeneralDrawGlyph)

/// The "General  Demo" page: a control for nearly every property of the
/// general display, and the display's own events put to use (the glyph
/// effects of its drawing event are in glypheffects.cpp). The font dialog
/// belongs to the window but serves this page alone.
class TGeneralPage {
 public:
  TGeneralPage();
  ~TGeneralPage();

  // The components, and the handlers named after the control and the event
  // they serve.
  KT_DECLARE_MEMBERS(KT_GENERAL_PAGE_COMPONENTS, KT_GENERAL_PAGE_HANDLERS)

  /// The page's part of the window's OnCreate: starts the general display
  /// and keeps a copy of its design-time glyph.
  void FormCreate();
  /// The page's part of the window's OnDestroy.
  void FormDestroy();

 private:
  std::unique_ptr<TBitmap> FGeneralGlyph;
};
