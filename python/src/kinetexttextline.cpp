/*
 * Carries one line to a hook and back: Reset records the font and its converted values, and
 * ApplyTo compares against these to find what changed.
 */
#include "kinetexttextline.h"

#include "kinetextqtvalues.h"
#include "tcolor.h"

KinetextTextLine::KinetextTextLine(const QString& LineText, const TFont& LineFont, TTextStyle Style,
                                   int Index, double Percent)
    : TextStyle(Style), LineIndex(Index), PercentDone(Percent) {
  Reset(LineText, LineFont);
}

void KinetextTextLine::Reset(const QString& LineText, const TFont& LineFont) {
  FSource.Assign(&LineFont);
  Text = LineText;
  // Both copies start equal, so ApplyTo sees a difference only if Font was changed afterwards.
  Font = FFontIn = KinetextQtValues::ToQFont(LineFont);
  Color = FColorIn = ToQColor(LineFont.Color());
}

void KinetextTextLine::ApplyTo(QString& LineText, TFont& LineFont) const {
  // Built apart first: a refused font (ERangeError) leaves the line as it was.
  TFont result;
  result.Assign(&FSource);
  if (Font != FFontIn) KinetextQtValues::ApplyQFont(result, Font);
  // An invalid colour counts as no change: the source font's colour stays.
  if (Color != FColorIn && Color.isValid()) result.SetColor(KinetextQtValues::FromQColor(Color));
  LineFont.Assign(&result);
  LineText = Text;
}
