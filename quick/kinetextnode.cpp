#include "kinetextnode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

KinetextNode::KinetextNode(QQuickWindow* Window)
    : FWindow(Window), FBackground(Window->createRectangleNode()) {
  appendChildNode(FBackground);
}

void KinetextNode::SetBackground(const QRectF& Area, const QColor& Color) {
  if (FBackground->rect() != Area) FBackground->setRect(Area);
  if (FBackground->color() != Color) FBackground->setColor(Color);
}

void KinetextNode::SetInk(const QImage& Picture, quint64 Serial, const QRectF& Rect,
                          const QRectF& Source) {
  if (Picture.isNull()) {
    delete FInk;  // leaves the tree by itself
    FInk = nullptr;
    return;
  }
  const bool added = !FInk;
  if (added) {
    FInk = FWindow->createImageNode();
    FInk->setOwnsTexture(true);
    FInk->setFiltering(QSGTexture::Nearest);
  }
  if (added || FSerial != Serial) {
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
  // Added only once it has its texture: a renderer looks at a node as soon
  // as it joins the tree.
  if (added) appendChildNode(FInk);
}
