#pragma once

#include "tcustomkinetext.h"
#include "tpropinfo.h"

/// The display control as forms use it: publishes the run-time properties
/// and all events, and raises OnDrawGlyph and OnDrawTextLine.
class TKinetext : public TCustomKinetext {
 public:
  explicit TKinetext(TComponent* AOwner, QWidget* AParent = nullptr);

  using TCustomKinetext::CurrentStep;
  using TCustomKinetext::Depth;
  using TCustomKinetext::Enabled;
  using TCustomKinetext::Items;
  using TCustomKinetext::OnAfterLastStep;
  using TCustomKinetext::OnBeforeFirstStep;
  using TCustomKinetext::OnStep;
  using TCustomKinetext::PausePosition;
  using TCustomKinetext::PauseTime;
  using TCustomKinetext::SetCurrentStep;
  using TCustomKinetext::SetDepth;
  using TCustomKinetext::SetEnabled;
  using TCustomKinetext::SetItems;
  using TCustomKinetext::SetOnAfterLastStep;
  using TCustomKinetext::SetOnBeforeFirstStep;
  using TCustomKinetext::SetOnStep;
  using TCustomKinetext::SetPausePosition;
  using TCustomKinetext::SetPauseTime;

  const TDrawGlyphEvent& OnDrawGlyph() const { return FOnDrawGlyph; }
  void SetOnDrawGlyph(TDrawGlyphEvent Value) { FOnDrawGlyph = std::move(Value); }
  const TDrawTextLineEvent& OnDrawTextLine() const { return FOnDrawTextLine; }
  void SetOnDrawTextLine(TDrawTextLineEvent Value) { FOnDrawTextLine = std::move(Value); }

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TKinetext"; }
  void DoDrawGlyph(TBitmap* Glyph, double PercentDone) override;
  void DoDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle, int LineIndex,
                      double PercentDone) override;

 private:
  TDrawGlyphEvent FOnDrawGlyph;
  TDrawTextLineEvent FOnDrawTextLine;
};
