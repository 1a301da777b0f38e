#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <QPointer>
#include <functional>

#include "tpagecontrol.h"
#include "tpropinfo.h"
#include "tstdcontrol.h"

/// One page of a TPageControl. Its Caption is the tab's text ("&&" shows
/// as "&"); the page control gives it its bounds. The page control keeps the
/// list of pages: what concerns a page's place in it is defined there
/// (tpagecontrol.cpp), so that the page itself does not call back into it.
class KINETEXT_PLATFORMCONTROLS_EXPORT TTabSheet : public TStdControl {
 public:
  explicit TTabSheet(TComponent* AOwner, QWidget* AParent = nullptr);

  /// The page control that shows the page, or nullptr.
  TPageControl* PageControl() const { return FPageControl.data(); }
  /// Makes the page the last page of Value.
  void SetPageControl(TPageControl* Value);
  /// Position among the page control's pages, -1 when it has none.
  int PageIndex() const;

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TTabSheet"; }
  void CaptionChanged() override;
  /// A page shows its colour over the whole page.
  bool FillsBackground() const override { return true; }

 private:
  friend class TPageControl;
  QPointer<TPageControl> FPageControl;
  /// Set by the page control that shows the page.
  std::function<void()> FOnCaptionChanged;
};
