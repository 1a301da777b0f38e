#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include <Kinetext/Platform/tobject.h>
#include <Kinetext/kinetextengine_export.h>

class TBitmap;
class TFont;

/// The display's enumerations, registered with Qt's meta-object system so
/// that Qt properties, .ui files and form descriptions all name their values
/// by the same identifiers. Their values are also usable unqualified.
///
/// Each is as wide as an int, the type in which Qt, QML and .ui files hand
/// a number over: a narrower type would cut 260 to 4 before a setter could
/// see it and refuse it.
namespace Kinetext {
Q_NAMESPACE_EXPORT(KINETEXT_ENGINE_EXPORT)

/// Path of the block during a pass.
enum TScrollDirection : int {
  sdStatic = 0,
  sdRightToLeft = 1,
  sdLeftToRight = 2,
  sdTopToBottom = 3,
  sdBottomToTop = 4,
};

/// Place of each line inside the width of the widest line.
enum TTextAlignment : int { taCenter = 0, taLeftJustify = 1, taRightJustify = 2 };

/// Side of the text block on which the glyph sits.
enum TGlyphLayout : int {
  glGlyphLeft = 0,
  glGlyphRight = 1,
  glGlyphTop = 2,
  glGlyphBottom = 3,
};

/// Flat, raised, lowered or shadowed text, Depth pixels deep.
enum TTextStyle : int { tsNormal = 0, tsRaised = 1, tsLowered = 2, tsShaddow = 3 };

/// Which of glyph and text is painted last, and so lies on top.
enum TTopObject : int { taGlyph = 0, tsText = 1 };

Q_ENUM_NS(TScrollDirection)
Q_ENUM_NS(TTextAlignment)
Q_ENUM_NS(TGlyphLayout)
Q_ENUM_NS(TTextStyle)
Q_ENUM_NS(TTopObject)

}  // namespace Kinetext

using Kinetext::TGlyphLayout;
using Kinetext::TScrollDirection;
using Kinetext::TTextAlignment;
using Kinetext::TTextStyle;
using Kinetext::TTopObject;
using enum Kinetext::TGlyphLayout;
using enum Kinetext::TScrollDirection;
using enum Kinetext::TTextAlignment;
using enum Kinetext::TTextStyle;
using enum Kinetext::TTopObject;

/// Sees and may change the frame's copy of the glyph before it is drawn.
using TDrawGlyphEvent = std::function<void(TObject* Sender, TBitmap* Glyph, double PercentDone)>;

/// Sees and may change a line's text and font before the line is drawn.
using TDrawTextLineEvent =
    std::function<void(TObject* Sender, QString& LineText, TFont* LineFont, TTextStyle TextStyle,
                       int LineIndex, double PercentDone)>;
