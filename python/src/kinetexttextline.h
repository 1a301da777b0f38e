#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "kinetexttypes.h"
#include "tfont.h"

/// One line as a frame is about to draw it, in Qt's types, for a drawing
/// hook written in Python: the hook changes Text, Font and Color in place,
/// and what it changed is taken over into the line's own font and text.
struct KinetextTextLine {
  /// The line as the composer hands it to the hook.
  KinetextTextLine(const QString& LineText, const TFont& LineFont, TTextStyle Style, int Index,
                   double Percent);

  QString Text;
  QFont Font;
  QColor Color;
  TTextStyle TextStyle = tsNormal;
  int LineIndex = 0;
  double PercentDone = 0;

  /// The line's text and font with this object's changes applied: only a
  /// font or colour that differs from what was handed in is taken over, so
  /// that an untouched line keeps its font's height exactly.
  void ApplyTo(QString& LineText, TFont& LineFont) const;
  /// Takes LineText and LineFont as the new starting point (after a C++
  /// hook changed them).
  void Reset(const QString& LineText, const TFont& LineFont);

 private:
  TFont FSource;
  QFont FFontIn;
  QColor FColorIn;
};
