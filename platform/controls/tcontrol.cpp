#include "tcontrol.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "controlaccessibility.h"
#include "errorbox.h"
#include "errorhandler.h"

TControl::TControl(TComponent* AOwner, QWidget* AParent) : QWidget(AParent), TComponent(AOwner) {
  InstallControlAccessibility();
  InstallErrorBox();
}

TControl::~TControl() {
  // The Qt widgets a control hosts are its children, freed by ~QWidget once
  // this control is gone: what they signal on the way (a page removed, a
  // button unchecked) must not reach a handler of this control.
  for (QObject* child : findChildren<QObject*>())
    QObject::disconnect(child, nullptr, this, nullptr);
  // Owned components go while this is still a whole control: those that
  // are child widgets send Qt's ChildRemoved to this control's event().
  DestroyComponents();
}

void TControl::SetParent(QWidget* AParent) {
  setParent(AParent);
  if (FVisible) QWidget::setVisible(true);
  ApplyAlign();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  setGeometry(BoundedRect(ALeft, ATop, AWidth, AHeight));
}

QRect TControl::BoundedRect(qint64 ALeft, qint64 ATop, qint64 AWidth, qint64 AHeight) {
  const auto edge = [](qint64 v) { return int(std::clamp<qint64>(v, -MaxExtent, MaxExtent)); };
  const auto size = [](qint64 v) { return int(std::clamp<qint64>(v, 0, MaxExtent)); };
  return QRect(edge(ALeft), edge(ATop), size(AWidth), size(AHeight));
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

QRect TControl::ShowableRect() const {
  QRect area = rect();
  const QScreen* display = screen();
  const QRect desktop = display ? display->virtualGeometry() : QRect();
  if (isVisible()) {
    // Parents clip their children; a window's position is the desktop's.
    QPoint at(0, 0);  // the origin of w in this control's coordinates, negated
    for (const QWidget* w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) {
      at += w->pos();
      area &= w->parentWidget()->rect().translated(-at);
    }
    if (!desktop.isEmpty()) area &= QRect(mapFromGlobal(desktop.topLeft()), desktop.size());
  } else if (window()->isVisible()) {
    return QRect();  // hidden inside a shown window, as on a page not chosen
  } else if (!desktop.isEmpty()) {
    area.setSize(area.size().boundedTo(desktop.size()));
  }
  return area.isValid() ? area : QRect();
}
