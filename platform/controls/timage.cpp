#include "timage.h"

#include <QPainter>

#include "tcontrolproperties.h"

TImage::TImage(TComponent* AOwner, QWidget* AParent)
    : TControl(AOwner, AParent), FPicture(std::make_unique<TBitmap>()) {}

TImage::~TImage() = default;

void TImage::SetPicture(const TBitmap* Value) {
  FPicture->Assign(Value);
  update();
}

void TImage::SetStretch(bool Value) {
  FStretch = Value;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  if (FPicture->Empty()) return;
  QPainter painter(this);
  const QImage& image = FPicture->Image();
  // Scaled pixel by pixel, without smoothing, as a 16-colour picture expects.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (FStretch)
    painter.drawImage(rect(), image);
  else
    painter.drawImage(QPoint(0, 0), image);
}

const TPropList& TImage::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TImage;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(Object<C>("Picture", &C::Picture));
    l.push_back(Boolean<C>("Stretch", &C::Stretch, &C::SetStretch, false));
    l.push_back(ControlProperties::Visible());
    l.push_back(ControlProperties::OnClick());
    return l;
  });
}
