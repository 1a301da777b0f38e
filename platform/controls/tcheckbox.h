#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tpropinfo.h"
#include "tstdcontrol.h"

class QCheckBox;

/// A box that the user ticks and clears. A click toggles Checked and then
/// raises OnClick; setting Checked from code to a new value raises OnClick
/// too, except while a stored form is being read.
class KINETEXT_PLATFORMCONTROLS_EXPORT TCheckBox : public TStdControl {
 public:
  explicit TCheckBox(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TCheckBox() override;

  bool Checked() const;
  void SetChecked(bool Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TCheckBox"; }
  void CaptionChanged() override;

 private:
  QCheckBox* FBox;
};
