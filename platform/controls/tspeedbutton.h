#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tpropinfo.h"
#include "tstdcontrol.h"

class QToolButton;

/// A push button that can also stay pressed: while Down is true it shows
/// pressed. A click raises OnClick and leaves Down as it was; the handler
/// decides.
class KINETEXT_PLATFORMCONTROLS_EXPORT TSpeedButton : public TStdControl {
 public:
  explicit TSpeedButton(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TSpeedButton() override;

  bool Down() const { return FDown; }
  void SetDown(bool Value);
  /// No bevel until the mouse is over the button.
  bool Flat() const;
  void SetFlat(bool Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TSpeedButton"; }
  void CaptionChanged() override;

 private:
  void UserClicked();

  QToolButton* FButton;
  bool FDown = false;
};
