#pragma once

#include "formbinding.h"
#include "kinetexttypes.h"
#include "tcolor.h"
#include "tobject.h"

class TCheckBox;
class TFont;
class TKinetext;
class TPanel;

/// The colours of the Star Wars crawl's "Change colors" option.
extern const TColor RainbowColors[7];

#define KT_STAR_WARS_PAGE_COMPONENTS(X) \
  X(TPanel, StarWarsPanel)              \
  X(TKinetext, StarWarsKinetext)        \
  X(TPanel, Panel4)                     \
  X(TCheckBox, ChangeColors)            \
  X(TCheckBox, DarkBackground)

#define KT_STAR_WARS_PAGE_HANDLERS(X)                 \
  X(TDrawTextLineEvent, StarWarsKinetextDrawTextLine) \
  X(TNotifyEvent, DarkBackgroundClick)

/// The "Star Wars Effect" page: a credits crawl whose lines shrink as they
/// rise, optionally in rainbow colours.
class TStarWarsPage {
 public:
  // The components, and the handlers named after the control and the event
  // they serve.
  KT_DECLARE_MEMBERS(KT_STAR_WARS_PAGE_COMPONENTS, KT_STAR_WARS_PAGE_HANDLERS)

  /// The page's part of the window's OnCreate: the crawl waits at its start.
  void FormCreate();
};
