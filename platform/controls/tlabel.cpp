#include "tlabel.h"

#include <QKeySequence>
#include <QPainter>
#include <QShortcutEvent>

#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TLabel::TLabel(TComponent* AOwner, QWidget* AParent) : TStdControl(AOwner, AParent) {
  ApplyPalette();
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  update();
}

void TLabel::SetAutoSize(bool Value) {
  FAutoSize = Value;
  AdjustBounds();
}

TControl* TLabel::FocusControl() const {
  if (!FFocusControl && !FFocusControlName.isEmpty() && Owner())
    FFocusControl = dynamic_cast<TControl*>(Owner()->FindComponent(FFocusControlName));
  return FFocusControl.data();
}

void TLabel::SetFocusControl(TControl* Value) {
  FFocusControl = Value;
  FFocusControlName = Value ? Value->Name() : QString();
}

void TLabel::SetTransparent(bool Value) {
  FTransparent = Value;
  ApplyPalette();
  update();
}

void TLabel::SetWordWrap(bool Value) {
  FWordWrap = Value;
  AdjustBounds();
  update();
}

void TLabel::CaptionChanged() {
  UpdateShortcut();
  AdjustBounds();
  update();
}

void TLabel::FontChanged() {
  TStdControl::FontChanged();
  AdjustBounds();
}

bool TLabel::event(QEvent* Event) {
  if (Event->type() == QEvent::Shortcut &&
      static_cast<QShortcutEvent*>(Event)->shortcutId() == FShortcutId) {
    if (TControl* target = FocusControl()) target->setFocus(Qt::ShortcutFocusReason);
    return true;
  }
  return TStdControl::event(Event);
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!FTransparent) painter.fillRect(rect(), ToQColor(Color()));
  painter.setFont(font());
  painter.setPen(ToQColor(Font()->Color()));
  painter.drawText(rect(), TextFlags(), Caption());
}

int TLabel::TextFlags() const {
  int flags = Qt::AlignTop | Qt::TextShowMnemonic;
  flags |= FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
  switch (FAlignment) {
    case TAlignment::taLeftJustify:
      flags |= Qt::AlignLeft;
      break;
    case TAlignment::taRightJustify:
      flags |= Qt::AlignRight;
      break;
    case TAlignment::taCenter:
      flags |= Qt::AlignHCenter;
      break;
  }
  return flags;
}

void TLabel::AdjustBounds() {
  if (!FAutoSize || FWordWrap) return;
  const QFontMetrics metrics(font());
  const QSize text = metrics.size(TextFlags(), Caption());
  const qint64 w = text.width();
  const qint64 h = std::max(text.height(), metrics.height());
  qint64 left = Left();
  if (FAlignment == TAlignment::taRightJustify) left = qint64(Left()) + Width() - w;
  if (FAlignment == TAlignment::taCenter) left = qint64(Left()) + (qint64(Width()) - w) / 2;
  const QRect bounds = BoundedRect(left, Top(), w, h);
  SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

void TLabel::UpdateShortcut() {
  if (FShortcutId) releaseShortcut(FShortcutId);
  FShortcutId = 0;
  const QKeySequence key = QKeySequence::mnemonic(Caption());
  if (!key.isEmpty()) FShortcutId = grabShortcut(key);
}

QString TLabel::FocusControlName() const {
  if (FFocusControl) return FFocusControl->Name();
  return FFocusControlName;
}

void TLabel::SetFocusControlName(const QString& Name) {
  FFocusControl = nullptr;
  FFocusControlName = Name;
}

const TPropList& TLabel::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TLabel;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(StdControlProperties::Alignment<C>());
    // AutoSize before Caption, so that a stored width survives when the
    // label does not size itself.
    l.push_back(Boolean<C>("AutoSize", &C::AutoSize, &C::SetAutoSize, true));
    l.push_back(StdControlProperties::Caption());
    l.push_back(StdControlProperties::Color());
    l.push_back(Component<C>("FocusControl", &C::FocusControlName, &C::SetFocusControlName));
    l.push_back(StdControlProperties::Font());
    l.push_back(StdControlProperties::ParentColor());
    l.push_back(StdControlProperties::ParentFont());
    l.push_back(Boolean<C>("Transparent", &C::Transparent, &C::SetTransparent, false));
    l.push_back(ControlProperties::Visible());
    l.push_back(Boolean<C>("WordWrap", &C::WordWrap, &C::SetWordWrap, false));
    l.push_back(ControlProperties::OnClick());
    return l;
  });
}
