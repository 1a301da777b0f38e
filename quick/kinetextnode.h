#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSGNode>

class QQuickWindow;
class QSGImageNode;
class QSGRectangleNode;

/// The scene-graph node of a display: its background as a rectangle, its
/// ink as a texture above it. Each setter marks the node dirty only for
/// what changed, so that the renderer builds its batch again only then.
/// Used on the render thread while the GUI thread waits.
class KinetextNode : public QSGNode {
 public:
  explicit KinetextNode(QQuickWindow* Window);

  void SetBackground(const QRectF& Area, const QColor& Color);
  /// Picture at Rect (logical pixels); a null picture shows no ink, one
  /// with an alpha channel is blended over what lies under it. The texture
  /// is made afresh only for a new Serial. Source, when given, is the part
  /// of the picture (its pixels) that Rect shows.
  void SetInk(const QImage& Picture, quint64 Serial, const QRectF& Rect,
              const QRectF& Source = QRectF());

 private:
  QQuickWindow* FWindow;
  QSGRectangleNode* FBackground;
  QSGImageNode* FInk = nullptr;
  quint64 FSerial = 0;  // of the picture in the texture
};
