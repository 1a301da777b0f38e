#include "tpanel.h"

#include <QPainter>
#include <algorithm>

#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

namespace {

/// Draws Width nested one-pixel frames inside R, top and left in TopLeft,
/// bottom and right in BottomRight, and returns the area inside them.
QRect Frame3D(QPainter& Painter, QRect R, const QColor& TopLeft, const QColor& BottomRight,
              int Width) {
  for (int i = 0; i < Width && R.width() > 0 && R.height() > 0; ++i) {
    Painter.setPen(TopLeft);
    Painter.drawLine(R.left(), R.top(), R.right(), R.top());
    Painter.drawLine(R.left(), R.top(), R.left(), R.bottom());
    Painter.setPen(BottomRight);
    Painter.drawLine(R.right(), R.top(), R.right(), R.bottom());
    Painter.drawLine(R.left(), R.bottom(), R.right(), R.bottom());
    R.adjust(1, 1, -1, -1);
  }
  return R;
}

QRect Bevel(QPainter& Painter, const QRect& R, TBevelCut Cut, int Width) {
  const QColor light = ToQColor(clBtnHighlight);
  const QColor dark = ToQColor(clBtnShadow);
  switch (Cut) {
    case bvNone:
      return R;
    case bvRaised:
      return Frame3D(Painter, R, light, dark, Width);
    case bvLowered:
      return Frame3D(Painter, R, dark, light, Width);
    case bvSpace:
      return R.adjusted(Width, Width, -Width, -Width);
  }
  return R;
}

}  // namespace

TPanel::TPanel(TComponent* AOwner, QWidget* AParent) : TStdControl(AOwner, AParent) {
  SetColor(clBtnFace);
  FrameChanged();
}

void TPanel::SetBevelInner(TBevelCut Value) {
  FBevelInner = Value;
  FrameChanged();
}

void TPanel::SetBevelOuter(TBevelCut Value) {
  FBevelOuter = Value;
  FrameChanged();
}

void TPanel::SetBevelWidth(int Value) {
  FBevelWidth = std::clamp(Value, 1, 1000);
  FrameChanged();
}

void TPanel::SetBorderWidth(int Value) {
  FBorderWidth = std::clamp(Value, 0, 1000);
  FrameChanged();
}

void TPanel::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value == bsNone ? bsNone : bsSingle;
  FrameChanged();
}

void TPanel::FontChanged() {
  TStdControl::FontChanged();
  update();
}

void TPanel::FrameChanged() {
  int inset = FBorderWidth;
  if (FBorderStyle == bsSingle) inset += 2;
  if (FBevelOuter != bvNone) inset += FBevelWidth;
  if (FBevelInner != bvNone) inset += FBevelWidth;
  setContentsMargins(inset, inset, inset, inset);
  // Aligned children follow the new inner area.
  for (QObject* child : children()) {
    auto* control = dynamic_cast<TControl*>(child);
    if (control && control->Align() != alNone) control->SetAlign(control->Align());
  }
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  painter.fillRect(r, ToQColor(Color()));
  if (FBorderStyle == bsSingle) {
    r = Frame3D(painter, r, ToQColor(clBtnShadow), ToQColor(clBtnHighlight), 1);
    r = Frame3D(painter, r, ToQColor(clBlack), ToQColor(clBtnFace), 1);
  }
  r = Bevel(painter, r, FBevelOuter, FBevelWidth);
  r.adjust(FBorderWidth, FBorderWidth, -FBorderWidth, -FBorderWidth);
  r = Bevel(painter, r, FBevelInner, FBevelWidth);
  if (Caption().isEmpty() || r.isEmpty()) return;
  painter.setFont(font());
  painter.setPen(ToQColor(Font()->Color()));
  painter.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, Caption());
}

const TPropList& TPanel::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TPanel;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(
        Enumeration<C, TBevelCut>("BevelInner", BevelCutIdentifiers, &C::BevelInner, &C::SetBevelInner, bvNone));
    l.push_back(
        Enumeration<C, TBevelCut>("BevelOuter", BevelCutIdentifiers, &C::BevelOuter, &C::SetBevelOuter, bvRaised));
    l.push_back(Integer<C>("BevelWidth", &C::BevelWidth, &C::SetBevelWidth, 1));
    l.push_back(Enumeration<C, TBorderStyle>("BorderStyle", BorderStyleIdentifiers, &C::BorderStyle,
                                             &C::SetBorderStyle, bsNone));
    l.push_back(Integer<C>("BorderWidth", &C::BorderWidth, &C::SetBorderWidth, 0));
    l.push_back(StdControlProperties::Caption());
    StdControlProperties::AppendClickableTail(l);
    return l;
  });
}
