#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "stdcontroltypes.h"
#include "tpropinfo.h"
#include "tstdcontrol.h"

/// A box filled with Color, with an outer and an inner bevel, an optional
/// frame, and its caption centred behind the controls it holds. Aligned
/// children fill the area inside the frame and bevels.
class KINETEXT_PLATFORMCONTROLS_EXPORT TPanel : public TStdControl {
 public:
  explicit TPanel(TComponent* AOwner, QWidget* AParent = nullptr);

  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut Value);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut Value);
  /// Pixels of each bevel; at least 1.
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int Value);
  /// Pixels between the outer and the inner bevel; at least 0.
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int Value);
  /// bsSingle draws a sunken frame around everything else.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TPanel"; }
  void CaptionChanged() override { update(); }
  void FontChanged() override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  /// Reserves the frame and bevels, so that aligned children stay inside.
  void FrameChanged();

  TBevelCut FBevelInner = bvNone;
  TBevelCut FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TBorderStyle FBorderStyle = bsNone;
};
