#pragma once

#include <Kinetext/kinetextquick_export.h>

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

#include "kinetextitem.h"

class TFont;

/// A display's font as QML reads it: with nothing marked as set, so that
/// what QML code then sets (font.pixelSize, font.bold) is all that a write
/// carries back, and setting a pixel size over the point size raises no
/// warning.
QFont QmlFont(const TFont& Font);

/// One line of a frame, as a drawTextLine handler sees it just before the
/// line is drawn: what the handler leaves in text, font and color is drawn
/// for this frame only; the display's items and font stay as they are. The
/// object is valid only during the handler.
class KINETEXT_QUICK_EXPORT KinetextLine : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(KinetextLine)
  QML_UNCREATABLE("A KinetextLine is handed to drawTextLine handlers")
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(int index READ index)
  Q_PROPERTY(KinetextItem::TextStyle style READ style)
  Q_PROPERTY(double percentDone READ percentDone)

 public:
  /// A line object owned by Parent; the item makes one for its handlers.
  explicit KinetextLine(QObject* Parent = nullptr) : QObject(Parent) {}

  /// @{
  /// The text to draw.
  QString text() const { return FText; }
  void setText(const QString& Value);
  /// @}
  /// @{
  /// The font to draw it in: the display's font to begin with.
  QFont font() const { return FFont; }
  void setFont(const QFont& Value);
  /// @}
  /// @{
  /// The colour to draw it in; an invalid colour is ignored.
  QColor color() const { return FColor; }
  void setColor(const QColor& Value);
  /// @}
  /// The line's place in the display's items, from 0.
  int index() const { return FIndex; }
  /// The display's text style.
  KinetextItem::TextStyle style() const { return FStyle; }
  /// How far the pass has come, as the display computes it for lines.
  double percentDone() const { return FPercentDone; }

  /// Makes this object the line about to be drawn, in Font.
  void Begin(const QString& Text, const TFont& Font, KinetextItem::TextStyle Style, int Index,
             double PercentDone);
  /// Hands back what the handler left: the text into Text, and a changed
  /// font or colour into Font. A font beyond the limits is refused: Font
  /// stays as it was, and the limit's words are returned.
  QString End(QString& Text, TFont& Font) const;

 Q_SIGNALS:
  /// @{
  /// A handler changed the text, font or colour.
  void textChanged();
  void fontChanged();
  void colorChanged();
  /// @}

 private:
  QString FText;
  QFont FFont;
  QColor FColor;
  QFont FBeganFont;  // as Begin gave them
  QColor FBeganColor;
  KinetextItem::TextStyle FStyle = KinetextItem::TextStyle::Normal;
  int FIndex = 0;
  double FPercentDone = 0;
};
