#include "kinetextmeasure.h"

#include "kinetextengine.h"
#include "tcanvas.h"

using namespace KinetextGeometry;

void KinetextMeasure::Measure(const KinetextEngine& Engine, TCanvas& Canvas) {
  Canvas.SetFont(Engine.Font());
  const TStringList& items = *Engine.Items();
  const int extra = StyleExtra(Engine.TextStyle(), Engine.Depth());
  FLineHeight = Wrap(static_cast<std::int64_t>(Canvas.TextHeight()) + extra);
  int widest = 0;
  // The kept copy holds the text's data, so equal data means equal text.
  const quint64 font = Canvas.Font()->Identity();
  const bool sameFont = font == FLineWidthsFont;
  FLineWidths.resize(items.Count());
  for (int i = 0; i < items.Count(); ++i) {
    MeasuredLine& line = FLineWidths[i];
    const QString& text = items.Strings(i);
    const bool sameText =
        line.Text.constData() == text.constData() && line.Text.size() == text.size();
    if (!sameText) line.Text = text;
    if (!sameText || !sameFont) line.Width = Canvas.TextWidth(line.Text);
    const int width = Wrap(static_cast<std::int64_t>(line.Width) + extra);
    if (width > widest) widest = width;
  }
  FLineWidthsFont = font;
  FTextWidth = widest;
  const int textHeight = Wrap(static_cast<std::int64_t>(items.Count()) * FLineHeight);
  const TBitmap* glyph = Engine.Glyph();
  const Size block = ContentSize(FTextWidth, textHeight, Engine.GlyphPresent(), glyph->Width(),
                                 glyph->Height(), Engine.GlyphLayout(), Engine.Spacing());
  FContentWidth = block.Width;
  FContentHeight = block.Height;
}

int KinetextMeasure::KnownWidth(int Index, const QString& Text, quint64 Font) const {
  if (Index < 0 || Index >= std::ssize(FLineWidths) || Font != FLineWidthsFont) return -1;
  const MeasuredLine& line = FLineWidths[Index];
  return line.Text.constData() == Text.constData() ? line.Width : -1;
}

TextPlacement KinetextMeasure::Placement(const KinetextEngine& Engine) const {
  return Placement(Engine, Engine.Items()->Count());
}

TextPlacement KinetextMeasure::Placement(const KinetextEngine& Engine, int LineCount) const {
  TextPlacement p;
  p.GlyphPresent = Engine.GlyphPresent();
  p.GlyphWidth = Engine.Glyph()->Width();
  p.GlyphHeight = Engine.Glyph()->Height();
  p.Layout = Engine.GlyphLayout();
  p.Spacing = Engine.Spacing();
  p.TextWidth = FTextWidth;
  p.TextHeight = Wrap(static_cast<std::int64_t>(LineCount) * FLineHeight);
  p.Alignment = Engine.TextAlignment();
  return p;
}
