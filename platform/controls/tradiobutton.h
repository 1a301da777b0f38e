#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tpropinfo.h"
#include "tstdcontrol.h"

class QRadioButton;

/// One choice among the radio buttons that share its parent: at most one of
/// them is selected, and none may be.
///
/// Checked := true on a button that is not selected deselects its sibling
/// radio buttons and raises OnClick (not while a stored form is read); on a
/// selected button it does nothing. Checked := false raises nothing. A
/// user's click on a button that is not selected selects it the same way;
/// a click on the selected one does nothing.
class KINETEXT_PLATFORMCONTROLS_EXPORT TRadioButton : public TStdControl {
 public:
  explicit TRadioButton(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TRadioButton() override;

  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TRadioButton"; }
  void CaptionChanged() override;

 private:
  void UserClicked();

  QRadioButton* FButton;
  bool FChecked = false;
};
