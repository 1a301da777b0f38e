#include "tbitbtn.h"

#include <QPushButton>
#include <algorithm>

#include "errorhandler.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TBitBtn::TBitBtn(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent), FButton(new QPushButton(this)) {
  SetHosted(FButton);
  QObject::connect(FButton, &QPushButton::clicked, this,
                   [this] { CallGuarded([this] { Click(); }); });
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetNumGlyphs(int Value) {
  FNumGlyphs = std::clamp(Value, 1, 4);
}

void TBitBtn::CaptionChanged() {
  FButton->setText(Caption());
}

const TPropList& TBitBtn::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TBitBtn;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(StdControlProperties::Caption());
    l.push_back(StdControlProperties::Font());
    l.push_back(Integer<C>("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs, 1));
    l.push_back(StdControlProperties::ParentFont());
    l.push_back(Integer<C>("Spacing", &C::Spacing, &C::SetSpacing, 4));
    l.push_back(ControlProperties::Visible());
    l.push_back(ControlProperties::OnClick());
    return l;
  });
}
