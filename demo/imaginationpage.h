#pragma once

#include "formbinding.h"
#include "kinetexttypes.h"
#include "tobject.h"

class TFont;
class TKinetext;

/// Scene of the imagination page, 0..4.
inline int ImaginationScene = 0;

#define KT_IMAGINATION_PAGE_COMPONENTS(X) X(TKinetext, ImaginationKinetext)

#define KT_IMAGINATION_PAGE_HANDLERS(X)               \
  X(TNotifyEvent, ImaginationKinetextBeforeFirstStep) \
  X(TNotifyEvent, ImaginationKinetextStep)            \
  X(TDrawTextLineEvent, ImaginationKinetextDrawTextLine)

/// The "Imagination" page: a five-scene script played by one display, driven
/// by its events.
class TImaginationPage {
 public:
  // The components, and the handlers named after the control and the event
  // they serve.
  KT_DECLARE_MEMBERS(KT_IMAGINATION_PAGE_COMPONENTS, KT_IMAGINATION_PAGE_HANDLERS)

  /// The page's part of the window's OnCreate: the script waits.
  void FormCreate();
  /// Plays the script from its first scene; the window calls this when the
  /// page is shown.
  void Restart();
};
