#include "tcontrol.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>

#include "controlaccessibility.h"
#include "tapplication.h"

TControl::TControl(TComponent* AOwner, QWidget* AParent) : QWidget(AParent), TComponent(AOwner) {
  InstallControlAccessibility();
}

void TControl::SetParent(QWidget* AParent) {
  setParent(AParent);
  if (FVisible) QWidget::setVisible(true);
  ApplyAlign();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  setGeometry(ALeft, ATop, std::max(0, AWidth), std::max(0, AHeight));
}

void TControl::SetVisible(bool Value) {
  if (Value == FVisible) return;
  FVisible = Value;
  QWidget::setVisible(Value);
}

void TControl::SetAlign(TAlign Value) {
  FAlign = Value;
  ApplyAlign();
}

void TControl::SetHint(const QString& Value) {
  FHint = Value;
  setToolTip(FShowHint ? FHint : QString());
}

void TControl::SetShowHint(bool Value) {
  FShowHint = Value;
  setToolTip(FShowHint ? FHint : QString());
}

void TControl::Click() {
  if (FOnClick) FOnClick(this);
}

void TControl::mousePressEvent(QMouseEvent* Event) {
  if (Event->button() == Qt::LeftButton) FPressed = true;
  QWidget::mousePressEvent(Event);
}

void TControl::mouseReleaseEvent(QMouseEvent* Event) {
  const bool click = FPressed && Event->button() == Qt::LeftButton && rect().contains(Event->pos());
  FPressed = false;
  if (click) CallGuarded([this] { Click(); });
  QWidget::mouseReleaseEvent(Event);
}

bool TControl::event(QEvent* Event) {
  // A parent that changes size moves aligned children with it.
  if (Event->type() == QEvent::ParentChange) ApplyAlign();
  return QWidget::event(Event);
}

void TControl::ApplyAlign() {
  QWidget* p = parentWidget();
  if (!p || FAlign == alNone) return;
  const QRect r = p->contentsRect();
  switch (FAlign) {
    case alClient: setGeometry(r); break;
    case alTop: setGeometry(r.left(), r.top(), r.width(), height()); break;
    case alBottom: setGeometry(r.left(), r.bottom() + 1 - height(), r.width(), height()); break;
    case alLeft: setGeometry(r.left(), r.top(), width(), r.height()); break;
    case alRight: setGeometry(r.right() + 1 - width(), r.top(), width(), r.height()); break;
    case alNone: break;
  }
}
