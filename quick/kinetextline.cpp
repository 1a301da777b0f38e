#include "kinetextline.h"

#include "graphicslimits.h"
#include "kinetextqtvalues.h"
#include "tfont.h"

using namespace KinetextQtValues;

QFont QmlFont(const TFont& Font) {
  QFont font = ToQFont(Font);
  font.setResolveMask(0);
  return font;
}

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

void KinetextLine::Begin(const QString& Text, const TFont& Font, KinetextItem::TextStyle Style,
                         int Index, double PercentDone) {
  // No change signals: a fresh line, not a changed one.
  FText = Text;
  FFont = FBeganFont = QmlFont(Font);
  FColor = FBeganColor = ToQColor(Font.Color());
  FStyle = Style;
  FIndex = Index;
  FPercentDone = PercentDone;
}

QString KinetextLine::End(QString& Text, TFont& Font) const {
  Text = FText;
  if (FColor != FBeganColor) Font.SetColor(FromQColor(FColor));
  if (FFont == FBeganFont && FFont.resolveMask() == FBeganFont.resolveMask()) return {};
  TFont font;  // taken whole or not at all
  font.Assign(&Font);
  try {
    ApplyQFont(font, FFont);
  } catch (const ERangeError& e) {
    return e.Message();
  }
  Font.Assign(&font);
  return {};
}
