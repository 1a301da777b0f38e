#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <QString>

#include "tpropinfo.h"
#include "tstdcontrol.h"

class PageTabWidget;
class TTabSheet;

/// A set of pages with a tab for each. Tab sheets inserted with
/// InsertControl become pages in the order of insertion. OnChange is raised
/// only when the user selects another page; setting ActivePage from code
/// raises nothing.
class KINETEXT_PLATFORMCONTROLS_EXPORT TPageControl : public TStdControl {
 public:
  explicit TPageControl(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TPageControl() override;

  /// A TTabSheet becomes the last page; any other control becomes a plain
  /// child.
  void InsertControl(TControl* AControl) override;

  TTabSheet* ActivePage() const;
  /// Shows Page, which must be one of this control's pages; nullptr or a
  /// page of another control changes nothing.
  void SetActivePage(TTabSheet* Page);
  /// -1 when there are no pages.
  int ActivePageIndex() const;
  void SetActivePageIndex(int Index);
  int PageCount() const;
  /// The page at Index; throws EInvalidOperation outside 0..PageCount-1.
  TTabSheet* Pages(int Index) const;

  /// True: all tabs stay in view (no scrolling of the tab row).
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TPageControl"; }

 private:
  friend class TTabSheet;
  void PageCaptionChanged(TTabSheet* Page);
  void CurrentChanged();
  /// ActivePage by name, for stored forms: a page that is not there yet is
  /// activated when it is inserted.
  QString ActivePageName() const;
  void SetActivePageName(const QString& Name);

  PageTabWidget* FTabs;
  bool FMultiLine = false;
  bool FSettingPage = false;
  QString FPendingActivePage;
  TNotifyEvent FOnChange;
};
