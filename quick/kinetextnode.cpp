#include "kinetextnode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

KinetextNode::KinetextNode(QQuickWindow* Window, bool Inked)
    : FWindow(Window), FBackground(Window->createRectangleNode()) {
  appendChildNode(FBackground);
  if (!Inked) return;
  FInk = FWindow->createImageNode();
  FInk->setOwnsTexture(true);
  FInk->setFiltering(QSGTexture::Nearest);
  appendChildNode(FInk);
}

void KinetextNode::SetBackground(const QRectF& Area, const QColor& Color) {
  if (FBackground->rect() != Area) FBackground->setRect(Area);
  if (FBackground->color() != Color) FBackground->setColor(Color);
}

void KinetextNode::SetInk(const QImage& Picture, quint64 Serial, const QRectF& Rect,
                          const QRectF& Source) {
  if (!FInk || Picture.isNull()) return;
  if (!FInk->texture() || FSerial != Serial) {
    // Opaque unless it fades: nothing under it is painted. A small ink
    // goes into Qt's atlas of textures, an upload into a texture that
    // already exists.
    QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
    if (!Picture.hasAlphaChannel()) options |= QQuickWindow::TextureIsOpaque;
    FInk->setTexture(FWindow->createTextureFromImage(Picture, options));
    FSerial = Serial;
  }
  if (FInk->rect() != Rect) FInk->setRect(Rect);
  const QRectF source = Source.isNull() ? QRectF(QPointF(0, 0), QSizeF(Picture.size())) : Source;
  if (FInk->sourceRect() != source) FInk->setSourceRect(source);
}
