#pragma once

// A display that C++ code derives from the QML type and registers as a QML
// type of its own, overriding both drawing hooks: the glyph's copy turns
// lime, and every line is written in capitals.

#include <QtQml/qqmlregistration.h>

#include "kinetextitem.h"
#include "tbitmap.h"
#include "tfont.h"

class HookedKinetext : public KinetextItem {
  Q_OBJECT
  Q_PROPERTY(int glyphCalls READ glyphCalls NOTIFY glyphCallsChanged)

 public:
  using KinetextItem::KinetextItem;
  int glyphCalls() const { return FGlyphCalls; }

 Q_SIGNALS:
  void glyphCallsChanged();

 protected:
  void doDrawGlyph(TBitmap* Glyph, double) override {
    Glyph->Canvas()->Brush()->SetColor(clLime);
    Glyph->Canvas()->FillRect(Rect(0, 0, Glyph->Width(), Glyph->Height()));
    ++FGlyphCalls;
    Q_EMIT glyphCallsChanged();
  }
  void doDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle Style, int LineIndex,
                      double PercentDone) override {
    LineText = LineText.toUpper();
    // The QML signal is still raised after the override's change.
    KinetextItem::doDrawTextLine(LineText, LineFont, Style, LineIndex, PercentDone);
  }

 private:
  int FGlyphCalls = 0;
};
