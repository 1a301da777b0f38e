#include "tpagecontrol.h"

#include <QScopedValueRollback>

#include "errorhandler.h"
#include "exceptions.h"
#include "tcontrolproperties.h"
#include "tpagecontrol_p.h"
#include "tstdcontrolproperties.h"
#include "ttabsheet.h"

TPageControl::TPageControl(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent), FTabs(new PageTabWidget(this)) {
  FTabs->setElideMode(Qt::ElideNone);
  SetHosted(FTabs);
  QObject::connect(FTabs, &QTabWidget::currentChanged, this, [this] { CurrentChanged(); });
}

TPageControl::~TPageControl() = default;

void TPageControl::InsertControl(TControl* AControl) {
  auto* page = dynamic_cast<TTabSheet*>(AControl);
  if (!page) {
    TStdControl::InsertControl(AControl);
    return;
  }
  if (page->FPageControl == this) return;
  if (TPageControl* old = page->PageControl()) old->FTabs->removeTab(old->FTabs->indexOf(page));
  page->FPageControl = this;
  page->FOnCaptionChanged = [this, page] { PageCaptionChanged(page); };
  {
    const QScopedValueRollback<bool> quiet(FSettingPage, true);
    FTabs->addTab(page, page->Caption());
  }
  if (!FPendingActivePage.isEmpty() &&
      page->Name().compare(FPendingActivePage, Qt::CaseInsensitive) == 0) {
    FPendingActivePage.clear();
    SetActivePage(page);
  }
}

void TTabSheet::SetPageControl(TPageControl* Value) {
  if (Value) Value->InsertControl(this);
}

int TTabSheet::PageIndex() const {
  return FPageControl ? FPageControl->FTabs->indexOf(const_cast<TTabSheet*>(this)) : -1;
}

TTabSheet* TPageControl::ActivePage() const {
  return dynamic_cast<TTabSheet*>(FTabs->currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* Page) {
  if (!Page || Page->PageControl() != this) return;
  const QScopedValueRollback<bool> quiet(FSettingPage, true);
  FTabs->setCurrentWidget(Page);
}

int TPageControl::ActivePageIndex() const {
  return FTabs->currentIndex();
}

void TPageControl::SetActivePageIndex(int Index) {
  if (Index < 0 || Index >= PageCount()) return;
  SetActivePage(Pages(Index));
}

int TPageControl::PageCount() const {
  return FTabs->count();
}

TTabSheet* TPageControl::Pages(int Index) const {
  if (Index < 0 || Index >= PageCount())
    throw EInvalidOperation(QStringLiteral("Page index out of bounds (%1)").arg(Index));
  return dynamic_cast<TTabSheet*>(FTabs->widget(Index));
}

void TPageControl::SetMultiLine(bool Value) {
  FMultiLine = Value;
  FTabs->setUsesScrollButtons(!FMultiLine);
}

void TPageControl::PageCaptionChanged(TTabSheet* Page) {
  const int index = FTabs->indexOf(Page);
  if (index >= 0) FTabs->setTabText(index, Page->Caption());
}

void TPageControl::CurrentChanged() {
  // Pages added, removed or chosen by code change the current page too;
  // only the user's choice is an OnChange.
  if (FSettingPage || !FTabs->InUserInput()) return;
  CallGuarded([this] {
    if (FOnChange) FOnChange(this);
  });
}

QString TPageControl::ActivePageName() const {
  if (!FPendingActivePage.isEmpty()) return FPendingActivePage;
  const TTabSheet* page = ActivePage();
  return page ? page->Name() : QString();
}

void TPageControl::SetActivePageName(const QString& Name) {
  for (int i = 0; i < PageCount(); ++i) {
    if (Pages(i)->Name().compare(Name, Qt::CaseInsensitive) == 0) {
      FPendingActivePage.clear();
      SetActivePage(Pages(i));
      return;
    }
  }
  FPendingActivePage = Name;
}

const TPropList& TPageControl::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TPageControl;
    using namespace PropInfo;
    TPropList l = ControlProperties::Leading();
    l.push_back(Component<C>("ActivePage", &C::ActivePageName, &C::SetActivePageName));
    l.push_back(ControlProperties::Align());
    l.push_back(StdControlProperties::Font());
    l.push_back(Boolean<C>("MultiLine", &C::MultiLine, &C::SetMultiLine, false));
    l.push_back(StdControlProperties::ParentFont());
    l.push_back(ControlProperties::Visible());
    l.push_back(Event<C, TNotifyEvent>("OnChange", "TNotifyEvent", &C::OnChange, &C::SetOnChange));
    return l;
  });
}
