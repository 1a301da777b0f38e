#include "ttabsheet.h"

#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TTabSheet::TTabSheet(TComponent* AOwner, QWidget* AParent) : TStdControl(AOwner, AParent) {
  ApplyPalette();
}

void TTabSheet::CaptionChanged() {
  if (FPageControl && FOnCaptionChanged) FOnCaptionChanged();
}

const TPropList& TTabSheet::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TTabSheet;
    using namespace PropInfo;
    TPropList l{Integer<C>("Tag", &C::Tag, &C::SetTag, 0)};
    l.push_back(StdControlProperties::Caption());
    l.push_back(StdControlProperties::Font());
    l.push_back(StdControlProperties::ParentFont());
    return l;
  });
}
