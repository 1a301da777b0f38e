#include "tkinetext.h"

TKinetext::TKinetext(TComponent* AOwner, QWidget* AParent) : TCustomKinetext(AOwner, AParent) {}

// The hooks raise the handler last: it may delete the display.
void TKinetext::DoDrawGlyph(TBitmap* Glyph, double PercentDone) {
  TCustomKinetext::DoDrawGlyph(Glyph, PercentDone);
  if (FOnDrawGlyph) FOnDrawGlyph(this, Glyph, PercentDone);
}

void TKinetext::DoDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle,
                               int LineIndex, double PercentDone) {
  TCustomKinetext::DoDrawTextLine(LineText, LineFont, TextStyle, LineIndex, PercentDone);
  if (FOnDrawTextLine) FOnDrawTextLine(this, LineText, LineFont, TextStyle, LineIndex, PercentDone);
}
