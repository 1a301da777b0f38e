#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSGNode>

class QQuickWindow;
class QSGImageNode;
class QSGRectangleNode;

/// The scene-graph node of a display: its background as a rectangle, and
/// its ink, when it has any, as a texture above it. Each setter marks the
/// node dirty only for what changed, so that the renderer builds its batch
/// again only then. Used on the render thread while the GUI thread waits.
///
/// Its children are fixed when it is made: Qt Quick's software renderer
/// places a child added to a node that is already in the scene as if the
/// node stood at the window's origin, outside the item. A display whose
/// ink comes or goes gets a new node instead.
class KinetextNode : public QSGNode {
 public:
  /// A node with a background, and with an image for ink if Inked, whose
  /// picture SetInk must give before the node joins the scene: a renderer
  /// looks at a node as soon as it does.
  KinetextNode(QQuickWindow* Window, bool Inked);

  /// Whether the node shows ink.
  bool Inked() const { return FInk != nullptr; }
  void SetBackground(const QRectF& Area, const QColor& Color);
  /// Picture, which is not null, at Rect (logical pixels) on an inked
  /// node; one with an alpha channel is blended over what lies under it.
  /// The texture is made afresh only for a new Serial. Source, when given,
  /// is the part of the picture (its pixels) that Rect shows.
  void SetInk(const QImage& Picture, quint64 Serial, const QRectF& Rect,
              const QRectF& Source = QRectF());

 private:
  QQuickWindow* FWindow;
  QSGRectangleNode* FBackground;
  QSGImageNode* FInk = nullptr;
  quint64 FSerial = 0;  // of the picture in the texture
};
