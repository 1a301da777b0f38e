#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tpropinfo.h"
#include "tstdcontrol.h"

class QPushButton;

/// A push button. A click raises OnClick. NumGlyphs and Spacing describe a
/// picture beside the caption; without a picture they only keep their
/// stored values.
class KINETEXT_PLATFORMCONTROLS_EXPORT TBitBtn : public TStdControl {
 public:
  explicit TBitBtn(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TBitBtn() override;

  /// How many images a glyph strip holds (up, disabled, down, held): 1..4.
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int Value);
  /// Pixels between picture and caption; -1 centres both.
  int Spacing() const { return FSpacing; }
  void SetSpacing(int Value) { FSpacing = Value; }

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TBitBtn"; }
  void CaptionChanged() override;

 private:
  QPushButton* FButton;
  int FNumGlyphs = 1;
  int FSpacing = 4;
};
