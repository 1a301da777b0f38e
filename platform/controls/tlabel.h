#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <QPointer>
#include <QString>

#include "stdcontroltypes.h"
#include "tpropinfo.h"
#include "tstdcontrol.h"

/// A line of text. With AutoSize the label takes the size of its text
/// whenever the caption or the font changes, keeping its left edge (its
/// right edge when right-justified, its centre when centred). A caption's
/// "&x" makes Alt+X move the focus to FocusControl.
class KINETEXT_PLATFORMCONTROLS_EXPORT TLabel : public TStdControl {
 public:
  explicit TLabel(TComponent* AOwner, QWidget* AParent = nullptr);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  /// The control that Alt and the caption's marked letter focus, or nullptr.
  TControl* FocusControl() const;
  void SetFocusControl(TControl* Value);
  /// False: the label fills its area with Color before drawing the text.
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value);
  /// Breaks the caption into lines at the label's width; no automatic size.
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TLabel"; }
  void CaptionChanged() override;
  void FontChanged() override;
  bool FillsBackground() const override { return !FTransparent; }
  bool event(QEvent* Event) override;
  void paintEvent(QPaintEvent* Event) override;

 private:
  int TextFlags() const;
  void AdjustBounds();
  void UpdateShortcut();
  /// FocusControl by name, for stored forms: the control may come later in
  /// the form, so the name is looked up among the owner's components when
  /// the focus control is needed.
  QString FocusControlName() const;
  void SetFocusControlName(const QString& Name);

  TAlignment FAlignment = TAlignment::taLeftJustify;
  bool FAutoSize = true;
  bool FTransparent = false;
  bool FWordWrap = false;
  mutable QPointer<TControl> FFocusControl;
  QString FFocusControlName;
  int FShortcutId = 0;
};
