#include "tgraphiccontrol.h"

#include <QPaintEvent>

#include "errorhandler.h"

/// The screen side of a graphic control. Inside a repaint it draws through
/// the repaint's painter. Outside one, a copy onto it is handed to a
/// synchronous repaint of that area, which only puts the copied pixels on
/// the screen.
class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TGraphicControl* Owner) : FOwner(Owner) {}

  TRect ClipRect() const override {
    if (FPainter) return TRect::FromQRect(FClip);
    return Rect(0, 0, FOwner->width(), FOwner->height());
  }

  void CopyRect(const TRect& Dest, TCanvas* Canvas, const TRect& Source) override {
    if (FPainter || !Canvas) {
      TCanvas::CopyRect(Dest, Canvas, Source);
      return;
    }
    // Qt repaints nothing of a control that is not on the screen (a control
    // of a hidden page, say): asking the source for its image would only
    // close its painter, to be opened again for the next frame.
    if (!FOwner->isVisible()) return;
    const QImage* image = Canvas->SourceImage();
    if (!image) return;
    FPendingImage = image;
    FPendingDest = Dest;
    FPendingSource = Canvas->OnSurface(Source);
    FOwner->repaint(Dest.ToQRect());
    FPendingImage = nullptr;
  }

  /// Runs one repaint: either the copy that a direct paint asked for, or
  /// what the control draws for the area Qt wants.
  void Repaint(QPainter* Painter, const QRect& Area) {
    FPainter = Painter;
    FClip = Area;
    struct Reset {
      TControlCanvas* c;
      ~Reset() { c->FPainter = nullptr; }
    } reset{this};
    if (FPendingImage) {
      DrawImage(FPendingDest, *FPendingImage, FPendingSource);
      return;
    }
    FOwner->PaintRequested();
  }

 protected:
  QPainter* Painter() override { return FPainter; }

 private:
  TGraphicControl* FOwner;
  QPainter* FPainter = nullptr;
  QRect FClip;
  const QImage* FPendingImage = nullptr;
  TRect FPendingDest;
  TRect FPendingSource;
};

TGraphicControl::TGraphicControl(TComponent* AOwner, QWidget* AParent)
    : TControl(AOwner, AParent), FCanvas(std::make_unique<TControlCanvas>(this)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

TGraphicControl::~TGraphicControl() = default;

TCanvas* TGraphicControl::Canvas() { return FCanvas.get(); }

void TGraphicControl::paintEvent(QPaintEvent* Event) {
  QPainter painter(this);
  painter.setClipRect(Event->rect());
  CallGuarded([&] { FCanvas->Repaint(&painter, Event->rect()); });
}
