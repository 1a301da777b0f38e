#include "tkinetext.h"

#include <QPointer>

TKinetext::TKinetext(TComponent* AOwner, QWidget* AParent) : TCustomKinetext(AOwner, AParent) {}

// Each event reaches the handler, then the Qt signal; the handler may delete
// the display, so the signal is raised only while it lives. The drawing hooks
// raise the handler last for the same reason.
void TKinetext::DoBeforeFirstStep() {
  const QPointer<TKinetext> alive(this);
  TCustomKinetext::DoBeforeFirstStep();
  if (alive) Q_EMIT beforeFirstStep();
}

void TKinetext::DoStep() {
  const QPointer<TKinetext> alive(this);
  TCustomKinetext::DoStep();
  if (alive) Q_EMIT stepped();
}

void TKinetext::DoAfterLastStep() {
  const QPointer<TKinetext> alive(this);
  TCustomKinetext::DoAfterLastStep();
  if (alive) Q_EMIT afterLastStep();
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
