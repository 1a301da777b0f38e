#include "tradiobutton.h"

#include "errorhandler.h"
#include "hostedbuttons_p.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TRadioButton::TRadioButton(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent), FButton(new WholeAreaRadioButton(this)) {
  SetHosted(FButton);
  QObject::connect(FButton, &QRadioButton::clicked, this,
                   [this] { CallGuarded([this] { UserClicked(); }); });
}

TRadioButton::~TRadioButton() = default;

void TRadioButton::SetChecked(bool Value) {
  if (Value == FChecked) return;
  FChecked = Value;
  FButton->setChecked(FChecked);
  if (!FChecked) return;
  if (QWidget* parent = parentWidget()) {
    for (QObject* child : parent->children()) {
      auto* sibling = dynamic_cast<TRadioButton*>(child);
      if (sibling && sibling != this) sibling->SetChecked(false);
    }
  }
  if (!Loading()) Click();
}

void TRadioButton::CaptionChanged() {
  FButton->setText(Caption());
}

void TRadioButton::UserClicked() {
  // The Qt button has toggled by itself; the state is ours to decide.
  FButton->setChecked(FChecked);
  SetChecked(true);
}

const TPropList& TRadioButton::PublishedProperties() {
  return ControlProperties::Once([] { return StdControlProperties::Checkable<TRadioButton>(); });
}
