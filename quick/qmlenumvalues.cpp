// The QML enumerations carry the display's values unchanged: the item
// converts between them with a cast. Every value is held here against the
// engine's; a test holds their spellings against each other.

#include "kinetextitem.h"

using K = KinetextItem;

static_assert(int(K::ScrollDirection::Static) == sdStatic);
static_assert(int(K::ScrollDirection::RightToLeft) == sdRightToLeft);
static_assert(int(K::ScrollDirection::LeftToRight) == sdLeftToRight);
static_assert(int(K::ScrollDirection::TopToBottom) == sdTopToBottom);
static_assert(int(K::ScrollDirection::BottomToTop) == sdBottomToTop);
static_assert(int(K::TextAlignment::Center) == taCenter);
static_assert(int(K::TextAlignment::LeftJustify) == taLeftJustify);
static_assert(int(K::TextAlignment::RightJustify) == taRightJustify);
static_assert(int(K::GlyphLayout::GlyphLeft) == glGlyphLeft);
static_assert(int(K::GlyphLayout::GlyphRight) == glGlyphRight);
static_assert(int(K::GlyphLayout::GlyphTop) == glGlyphTop);
static_assert(int(K::GlyphLayout::GlyphBottom) == glGlyphBottom);
static_assert(int(K::TextStyle::Normal) == tsNormal);
static_assert(int(K::TextStyle::Raised) == tsRaised);
static_assert(int(K::TextStyle::Lowered) == tsLowered);
static_assert(int(K::TextStyle::Shaddow) == tsShaddow);
static_assert(int(K::TopObject::Glyph) == taGlyph);
static_assert(int(K::TopObject::Text) == tsText);
