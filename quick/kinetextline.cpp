#include "kinetextline.h"

void KinetextLine::setText(const QString& Value) {
  if (Value == FText) return;
  FText = Value;
  Q_EMIT textChanged();
}

void KinetextLine::setFont(const QFont& Value) {
  if (Value == FFont && Value.resolveMask() == FFont.resolveMask()) return;
  FFont = Value;
  Q_EMIT fontChanged();
}

void KinetextLine::setColor(const QColor& Value) {
  if (!Value.isValid() || Value == FColor) return;
  FColor = Value;
  Q_EMIT colorChanged();
}

void KinetextLine::Reset(const QString& Text, const QFont& Font, const QColor& Color,
                         KinetextItem::TextStyle Style, int Index, double PercentDone) {
  // No change signals: a fresh line, not a changed one.
  FText = Text;
  FFont = Font;
  FColor = Color;
  FStyle = Style;
  FIndex = Index;
  FPercentDone = PercentDone;
}
