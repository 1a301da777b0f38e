#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tpropinfo.h"
#include "tstdcontrol.h"

/// A frame with a caption in its top edge, around the controls it holds.
class KINETEXT_PLATFORMCONTROLS_EXPORT TGroupBox : public TStdControl {
 public:
  explicit TGroupBox(TComponent* AOwner, QWidget* AParent = nullptr);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TGroupBox"; }
  void CaptionChanged() override { update(); }
  void paintEvent(QPaintEvent* Event) override;
};
