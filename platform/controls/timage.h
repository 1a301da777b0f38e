#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <memory>

#include "tbitmap.h"
#include "tcontrol.h"
#include "tpropinfo.h"

/// Shows a picture: at its own size from the top-left corner, or scaled to
/// fill the control when Stretch is on.
class KINETEXT_PLATFORMCONTROLS_EXPORT TImage : public TControl {
 public:
  explicit TImage(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TImage() override;

  /// The picture. Drawing on it directly shows at the next repaint
  /// (Invalidate).
  TBitmap* Picture() const { return FPicture.get(); }
  /// Copies Value into Picture; nullptr empties it.
  void SetPicture(const TBitmap* Value);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TImage"; }
  void paintEvent(QPaintEvent* Event) override;

 private:
  std::unique_ptr<TBitmap> FPicture;
  bool FStretch = false;
};
