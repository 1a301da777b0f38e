#include "tgroupbox.h"

#include "groupframe_p.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TGroupBox::TGroupBox(TComponent* AOwner, QWidget* AParent) : TStdControl(AOwner, AParent) {}

void TGroupBox::paintEvent(QPaintEvent*) {
  PaintGroupFrame(*this, Caption(), Color(), Font()->Color());
}

const TPropList& TGroupBox::PublishedProperties() {
  static const TPropList list = [] {
    TPropList l = ControlProperties::Leading();
    l.push_back(ControlProperties::Align());
    l.push_back(StdControlProperties::Caption());
    l.push_back(StdControlProperties::Color());
    l.push_back(StdControlProperties::Font());
    l.push_back(StdControlProperties::ParentColor());
    l.push_back(StdControlProperties::ParentFont());
    l.push_back(ControlProperties::Visible());
    l.push_back(ControlProperties::OnClick());
    return l;
  }();
  return list;
}
