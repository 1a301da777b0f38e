#pragma once

#include <Kinetext/kinetextengine_export.h>

#include <QString>
#include <cstdint>
#include <vector>

#include "kinetextgeometry.h"

class KinetextEngine;
class TCanvas;

/// A display's content measured in the display's font: the line height, the
/// widest line and the size of the block of lines and glyph. A line whose
/// text and font are those measured last time keeps its width, so a long
/// list is not measured afresh every frame.
class KINETEXT_ENGINE_EXPORT KinetextMeasure {
 public:
  /// Measures Engine's content on Canvas, whose font it sets to the
  /// display's.
  void Measure(const KinetextEngine& Engine, TCanvas& Canvas);

  int LineHeight() const { return FLineHeight; }
  /// The widest line, the style's extra included.
  int TextWidth() const { return FTextWidth; }
  int ContentWidth() const { return FContentWidth; }
  int ContentHeight() const { return FContentHeight; }

  /// The measured width of line Index when Text is still that line's text
  /// (the same characters, not a copy) and Font the identity of the font it
  /// was measured in; -1 otherwise.
  int KnownWidth(int Index, const QString& Text, quint64 Font) const;

  /// What places a line inside the block, as measured.
  KinetextGeometry::TextPlacement Placement(const KinetextEngine& Engine) const;
  /// The same for a block of LineCount lines.
  KinetextGeometry::TextPlacement Placement(const KinetextEngine& Engine, int LineCount) const;

 private:
  struct MeasuredLine {
    QString Text;  // shares the line's characters while it is unchanged
    int Width = 0;
  };
  std::vector<MeasuredLine> FLineWidths;  // in the font below
  quint64 FLineWidthsFont = 0;
  int FLineHeight = 0;
  int FTextWidth = 0;
  int FContentWidth = 0;
  int FContentHeight = 0;
};
