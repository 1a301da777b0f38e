#include "tshape.h"

#include <QPainter>
#include <algorithm>

#include "tcontrolproperties.h"

void TShape::TShapeBrush::SetColor(TColor Value) {
  FColor = Value;
  FShape->update();
}

void TShape::TShapeBrush::SetStyle(TBrushStyle Value) {
  FStyle = Value;
  FShape->update();
}

void TShape::TShapePen::SetColor(TColor Value) {
  FColor = Value;
  FShape->update();
}

void TShape::TShapePen::SetWidth(int Value) {
  FWidth = std::clamp(Value, 0, 1000);
  FShape->update();
}

TShape::TShape(TComponent* AOwner, QWidget* AParent) : TControl(AOwner, AParent) {}

void TShape::SetShape(TShapeType Value) {
  FShape = Value;
  update();
}

void TShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int pen = FPen.Width();
  if (pen > 0) {
    QPen outline(ToQColor(FPen.Color()), pen);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
  } else {
    painter.setPen(Qt::NoPen);
  }
  if (FBrush.Style() == bsSolid)
    painter.setBrush(ToQColor(FBrush.Color()));
  else
    painter.setBrush(Qt::NoBrush);
  // The pen is centred on the path: inset by half its width, so that the
  // outline ends at the control's edge.
  QRectF r = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
  if (FShape == stSquare || FShape == stRoundSquare || FShape == stCircle) {
    const qreal side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  if (r.width() < 0 || r.height() < 0) return;
  const qreal corner = std::min(r.width(), r.height()) / 4;
  switch (FShape) {
    case stRectangle:
    case stSquare:
      painter.drawRect(r);
      break;
    case stRoundRect:
    case stRoundSquare:
      painter.drawRoundedRect(r, corner, corner);
      break;
    case stEllipse:
    case stCircle:
      painter.drawEllipse(r);
      break;
  }
}

const TPropList& TShape::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TShape;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(PropInfo::Color<C>("Brush.Color", &C::BrushColor, &C::SetBrushColor, clWhite));
    l.push_back(Enumeration<C, TBrushStyle>("Brush.Style", {"bsSolid", "bsClear"}, &C::BrushStyle,
                                            &C::SetBrushStyle, bsSolid));
    l.push_back(PropInfo::Color<C>("Pen.Color", &C::PenColor, &C::SetPenColor, clBlack));
    l.push_back(Integer<C>("Pen.Width", &C::PenWidth, &C::SetPenWidth, 1));
    l.push_back(Enumeration<C, TShapeType>(
        "Shape",
        {"stRectangle", "stSquare", "stRoundRect", "stRoundSquare", "stEllipse", "stCircle"},
        &C::Shape, &C::SetShape, stRectangle));
    l.push_back(ControlProperties::Visible());
    l.push_back(ControlProperties::OnClick());
    return l;
  });
}
