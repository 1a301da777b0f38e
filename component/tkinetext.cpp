#include "tkinetext.h"

TKinetext::TKinetext(TComponent* AOwner, QWidget* AParent) : TCustomKinetext(AOwner, AParent) {}

void TKinetext::DoBeforeFirstStep() {
  TCustomKinetext::DoBeforeFirstStep();
  Q_EMIT beforeFirstStep();
}

void TKinetext::DoStep() {
  TCustomKinetext::DoStep();
  Q_EMIT stepped();
}

void TKinetext::DoAfterLastStep() {
  TCustomKinetext::DoAfterLastStep();
  Q_EMIT afterLastStep();
}

void TKinetext::DoDrawGlyph(TBitmap* Glyph, double PercentDone) {
  if (FOnDrawGlyph) FOnDrawGlyph(this, Glyph, PercentDone);
  TCustomKinetext::DoDrawGlyph(Glyph, PercentDone);
}

void TKinetext::DoDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle,
                               int LineIndex, double PercentDone) {
  if (FOnDrawTextLine) FOnDrawTextLine(this, LineText, LineFont, TextStyle, LineIndex, PercentDone);
  TCustomKinetext::DoDrawTextLine(LineText, LineFont, TextStyle, LineIndex, PercentDone);
}
