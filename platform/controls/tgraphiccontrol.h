#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <memory>

#include "tcanvas.h"
#include "tcontrol.h"

class TControlCanvas;

/// A control without a window of its own that draws itself in Paint, through
/// Canvas. Paint runs when Qt asks for a repaint (unless PaintRequested says
/// otherwise); a subclass may also call it directly, and what it copies to
/// Canvas then reaches the screen before Paint returns.
class KINETEXT_PLATFORMCONTROLS_EXPORT TGraphicControl : public TControl {
 public:
  explicit TGraphicControl(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TGraphicControl() override;

  /// The control's on-screen canvas. Its ClipRect is the area being
  /// repainted inside a repaint, and the whole control otherwise.
  TCanvas* Canvas();

 protected:
  virtual void Paint() {}
  /// What a repaint that Qt asks for draws through Canvas: Paint. A control
  /// whose Paint may run code that deletes it draws a frame it composed
  /// earlier instead, since Qt's painting goes on after this returns.
  virtual void PaintRequested() { Paint(); }
  void paintEvent(QPaintEvent* Event) override;
  const char* ClassName() const override { return "TGraphicControl"; }

 private:
  friend class TControlCanvas;
  std::unique_ptr<TControlCanvas> FCanvas;
};
