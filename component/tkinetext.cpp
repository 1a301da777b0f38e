#include "tkinetext.h"

#include <QPointer>

TKinetext::TKinetext(TComponent* AOwner, QWidget* AParent) : TCustomKinetext(AOwner, AParent) {}

// Each event reaches the Qt signal, then the handler; either may delete the
// display, so the second is raised only while it lives. The drawing hooks
// raise the handler last for the same reason.
void TKinetext::DoBeforeFirstStep() {
  const QPointer<TKinetext> alive(this);
  Q_EMIT beforeFirstStep();
  if (alive) TCustomKinetext::DoBeforeFirstStep();
}

void TKinetext::DoStep() {
  const QPointer<TKinetext> alive(this);
  Q_EMIT stepped();
  if (alive) TCustomKinetext::DoStep();
}

void TKinetext::DoAfterLastStep() {
  const QPointer<TKinetext> alive(this);
  Q_EMIT afterLastStep();
  if (alive) TCustomKinetext::DoAfterLastStep();
}

void TKinetext::DoDrawGlyph(TBitmap* Glyph, double PercentDone) {
  TCustomKinetext::DoDrawGlyph(Glyph, PercentDone);
  if (FOnDrawGlyph) FOnDrawGlyph(this, Glyph, PercentDone);
}

void TKinetext::DoDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle,
                               int LineIndex, double PercentDone) {
  TCustomKinetext::DoDrawTextLine(LineText, LineFont, TextStyle, LineIndex, PercentDone);
  if (FOnDrawTextLine) FOnDrawTextLine(this, LineText, LineFont, TextStyle, LineIndex, PercentDone);
}
