#include "tspeedbutton.h"

#include <QToolButton>

#include "errorhandler.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TSpeedButton::TSpeedButton(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent), FButton(new QToolButton(this)) {
  // Checkable, so that the pressed look can outlast the click.
  FButton->setCheckable(true);
  FButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
  FButton->setFocusPolicy(Qt::NoFocus);
  SetHosted(FButton);
  QObject::connect(FButton, &QToolButton::clicked, this,
                   [this] { CallGuarded([this] { UserClicked(); }); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetDown(bool Value) {
  FDown = Value;
  FButton->setChecked(FDown);
}

bool TSpeedButton::Flat() const {
  return FButton->autoRaise();
}
void TSpeedButton::SetFlat(bool Value) {
  FButton->setAutoRaise(Value);
}

void TSpeedButton::CaptionChanged() {
  FButton->setText(Caption());
}

void TSpeedButton::UserClicked() {
  // The Qt button has toggled its checked state; Down says what shows.
  FButton->setChecked(FDown);
  Click();
}

const TPropList& TSpeedButton::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TSpeedButton;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(StdControlProperties::Caption());
    l.push_back(Boolean<C>("Down", &C::Down, &C::SetDown, false));
    l.push_back(Boolean<C>("Flat", &C::Flat, &C::SetFlat, false));
    l.push_back(StdControlProperties::Font());
    l.push_back(StdControlProperties::ParentFont());
    l.push_back(ControlProperties::Visible());
    l.push_back(ControlProperties::OnClick());
    return l;
  });
}
