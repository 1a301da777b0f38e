#include "tcheckbox.h"

#include "errorhandler.h"
#include "hostedbuttons_p.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TCheckBox::TCheckBox(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent), FBox(new WholeAreaCheckBox(this)) {
  SetHosted(FBox);
  // clicked comes from the user only; the box has already toggled.
  QObject::connect(FBox, &QCheckBox::clicked, this, [this] { CallGuarded([this] { Click(); }); });
}

TCheckBox::~TCheckBox() = default;

bool TCheckBox::Checked() const {
  return FBox->isChecked();
}

void TCheckBox::SetChecked(bool Value) {
  if (Value == Checked()) return;
  FBox->setChecked(Value);
  if (!Loading()) Click();
}

void TCheckBox::CaptionChanged() {
  FBox->setText(Caption());
}

const TPropList& TCheckBox::PublishedProperties() {
  return ControlProperties::Once([] { return StdControlProperties::Checkable<TCheckBox>(); });
}
