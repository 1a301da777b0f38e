#pragma once

#include <QString>
#include <functional>

#include "tobject.h"

class TBitmap;
class TFont;

/// Path of the block during a pass.
enum TScrollDirection : unsigned char {
  sdStatic = 0,
  sdRightToLeft = 1,
  sdLeftToRight = 2,
  sdTopToBottom = 3,
  sdBottomToTop = 4,
};

/// Place of each line inside the width of the widest line.
enum TTextAlignment : unsigned char { taCenter = 0, taLeftJustify = 1, taRightJustify = 2 };

/// Side of the text block on which the glyph sits.
enum TGlyphLayout : unsigned char {
  glGlyphLeft = 0,
  glGlyphRight = 1,
  glGlyphTop = 2,
  glGlyphBottom = 3,
};

/// Flat, raised, lowered or shadowed text, Depth pixels deep.
enum TTextStyle : unsigned char { tsNormal = 0, tsRaised = 1, tsLowered = 2, tsShaddow = 3 };

/// Which of glyph and text is painted last, and so lies on top.
enum TTopObject : unsigned char { taGlyph = 0, tsText = 1 };

/// Sees and may change the frame's copy of the glyph before it is drawn.
using TDrawGlyphEvent = std::function<void(TObject* Sender, TBitmap* Glyph, double PercentDone)>;

/// Sees and may change a line's text and font before the line is drawn.
using TDrawTextLineEvent =
    std::function<void(TObject* Sender, QString& LineText, TFont* LineFont, TTextStyle TextStyle,
                       int LineIndex, double PercentDone)>;
