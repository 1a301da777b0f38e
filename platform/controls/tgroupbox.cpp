#include "tgroupbox.h"

#include "groupframe_p.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TGroupBox::TGroupBox(TComponent* AOwner, QWidget* AParent) : TStdControl(AOwner, AParent) {}

void TGroupBox::paintEvent(QPaintEvent*) {
  PaintGroupFrame(*this, Caption(), Color(), Font()->Color());
}

const TPropList& TGroupBox::PublishedProperties() {
  return ControlProperties::Once([] {
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(StdControlProperties::Caption());
    StdControlProperties::AppendClickableTail(l);
    return l;
  });
}
