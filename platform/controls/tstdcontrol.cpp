#include "tstdcontrol.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScopedValueRollback>
#include <memory>

#include "controlaccessibility.h"

TStdControl::TStdControl(TComponent* AOwner, QWidget* AParent)
    : TControl(AOwner, AParent), FFont(std::make_unique<TFont>()) {
  FFont->SetOnChange([this](TObject*) { FontAttributeChanged(); });
  setFont(FFont->ToQFont());
  ApplyPalette();
  if (AParent) {
    TakeParentFont();
    TakeParentColor();
  }
}

TStdControl::~TStdControl() = default;

void TStdControl::SetCaption(const QString& Value) {
  if (Value == FCaption) return;
  FCaption = Value;
  CaptionChanged();
  // A hosted Qt widget announces its own new text, and so does a window
  // whose title is the caption (a form).
  const bool title = isWindow() && windowTitle() == FCaption;
  if (!FHosted && !title) AnnounceNameChanged(this);
}

void TStdControl::SetFont(const TFont* Value) {
  FFont->Assign(Value);
}

void TStdControl::SetParentFont(bool Value) {
  if (Value == FParentFont) return;
  FParentFont = Value;
  if (FParentFont) TakeParentFont();
}

void TStdControl::SetColor(TColor Value) {
  FParentColor = false;
  FColor = Value;
  ApplyPalette();
  NotifyInheritors(false);
}

void TStdControl::SetParentColor(bool Value) {
  if (Value == FParentColor) return;
  FParentColor = Value;
  if (FParentColor)
    TakeParentColor();
  else
    ApplyPalette();
}

void TStdControl::SetHosted(QWidget* Widget) {
  FHosted = Widget;
  FHosted->setGeometry(rect());
  setFocusProxy(FHosted);
}

void TStdControl::FontChanged() {
  setFont(FFont->ToQFont());
  ApplyPalette();
}

void TStdControl::AdjustPalette(QPalette&) const {}

void TStdControl::ApplyPalette() {
  const QColor text = ToQColor(FFont->Color());
  const QColor window = ToQColor(FColor);
  // Qt resolves a palette against the inherited one before it finds that
  // nothing changed; a control applies its colours several times while it
  // is built (parent colour, parent font, its own font), mostly the same.
  if (!FPaletteCurrent || text != FAppliedText || window != FAppliedWindow) {
    // Only the roles set here become the widget's own; the rest keep
    // following the application palette.
    QPalette palette;
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Window, window);
    AdjustPalette(palette);
    {
      const QScopedValueRollback<bool> applying(FApplyingPalette, true);
      setPalette(palette);
    }
    FAppliedText = text;
    FAppliedWindow = window;
    FPaletteCurrent = true;
  }
  setAutoFillBackground(FillsBackground());
}

bool TStdControl::Loading() const {
  if (ComponentState() & csLoading) return true;
  return Owner() && (Owner()->ComponentState() & csLoading);
}

bool TStdControl::event(QEvent* Event) {
  // Any palette change but this control's own (an inherited one, or one set
  // from outside) means the next ApplyPalette must set its palette again.
  if (Event->type() == QEvent::PaletteChange && !FApplyingPalette) FPaletteCurrent = false;
  if (Event->type() == QEvent::ParentChange) {
    if (FParentFont) TakeParentFont();
    if (FParentColor) TakeParentColor();
  }
  return TControl::event(Event);
}

void TStdControl::resizeEvent(QResizeEvent* Event) {
  if (FHosted) FHosted->setGeometry(rect());
  // Aligned children follow the new size.
  for (QObject* child : children()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (control && control->Align() != alNone) control->SetAlign(control->Align());
  }
  TControl::resizeEvent(Event);
}

void TStdControl::keyPressEvent(QKeyEvent* Event) {
  if (FHosted && !FForwardingKey)
    ForwardKey(Event);
  else
    TControl::keyPressEvent(Event);
}

void TStdControl::keyReleaseEvent(QKeyEvent* Event) {
  if (FHosted && !FForwardingKey)
    ForwardKey(Event);
  else
    TControl::keyReleaseEvent(Event);
}

void TStdControl::ForwardKey(QKeyEvent* Event) {
  // A key sent to the control itself (rather than to the focused hosted
  // widget) goes to the hosted widget. A key the hosted widget ignores comes
  // back here on its way up; it is stopped then, and the original event goes
  // on up the usual way.
  std::unique_ptr<QEvent> copy(Event->clone());
  copy->setAccepted(true);
  const QScopedValueRollback<bool> forwarding(FForwardingKey, true);
  const bool handled = QCoreApplication::sendEvent(FHosted, copy.get()) && copy->isAccepted();
  Event->setAccepted(handled);
}

TStdControl* TStdControl::ParentStdControl() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* control = dynamic_cast<TStdControl*>(w)) return control;
  return nullptr;
}

void TStdControl::FontAttributeChanged() {
  if (!FTakingParentFont) FParentFont = false;
  FontChanged();
  NotifyInheritors(true);
}

void TStdControl::TakeParentFont() {
  TStdControl* parent = ParentStdControl();
  if (!parent) return;
  const QScopedValueRollback<bool> taking(FTakingParentFont, true);
  FFont->Assign(parent->Font());
}

void TStdControl::TakeParentColor() {
  TStdControl* parent = ParentStdControl();
  if (!parent) return;
  FColor = parent->Color();
  ApplyPalette();
  NotifyInheritors(false);
}

void TStdControl::NotifyInheritors(bool Font) {
  for (QWidget* w : findChildren<QWidget*>()) {
    auto* control = dynamic_cast<TStdControl*>(w);
    if (!control || control->ParentStdControl() != this) continue;
    if (Font && control->FParentFont) control->TakeParentFont();
    if (!Font && control->FParentColor) control->TakeParentColor();
  }
}
