#include "ttabsheet.h"

#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TTabSheet::TTabSheet(TComponent* AOwner, QWidget* AParent) : TStdControl(AOwner, AParent) {
  ApplyPalette();
}

void TTabSheet::SetPageControl(TPageControl* Value) {
  if (Value) Value->InsertControl(this);
}

int TTabSheet::PageIndex() const {
  if (!FPageControl) return -1;
  for (int i = 0; i < FPageControl->PageCount(); ++i)
    if (FPageControl->Pages(i) == this) return i;
  return -1;
}

void TTabSheet::CaptionChanged() {
  if (FPageControl) FPageControl->PageCaptionChanged(this);
}

const TPropList& TTabSheet::PublishedProperties() {
  static const TPropList list = [] {
    using C = TTabSheet;
    using namespace PropInfo;
    TPropList l{Integer<C>("Tag", &C::Tag, &C::SetTag, 0)};
    l.push_back(StdControlProperties::Caption());
    l.push_back(StdControlProperties::Font());
    l.push_back(StdControlProperties::ParentFont());
    return l;
  }();
  return list;
}
