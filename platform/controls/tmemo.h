#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <memory>

#include "stdcontroltypes.h"
#include "tpropinfo.h"
#include "tstdcontrol.h"
#include "tstringlist.h"

class QPlainTextEdit;

/// A box of several lines of text. Lines and the text on screen stay the
/// same both ways: a change of Lines shows at once, and the user's edits
/// are in Lines at once.
class KINETEXT_PLATFORMCONTROLS_EXPORT TMemo : public TStdControl {
 public:
  explicit TMemo(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TMemo() override;

  /// The lines. Their OnChange is the memo's own link to the screen; leave
  /// it alone.
  TStringList* Lines() const { return FLines.get(); }
  /// Copies Value into Lines.
  void SetLines(const TStringList* Value);
  /// Placement of every line.
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  /// bsSingle: a sunken frame; bsNone: none.
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  bool ReadOnly() const;
  void SetReadOnly(bool Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  /// Lines longer than the width wrap; with a horizontal scroll bar they
  /// never do.
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TMemo"; }
  void AdjustPalette(QPalette& Palette) const override;
  /// The editor paints its own area.
  bool FillsBackground() const override { return false; }

 private:
  void LinesChanged();
  void TextEdited();
  void ApplyWrapping();

  std::unique_ptr<TStringList> FLines;
  QPlainTextEdit* FEdit;
  TAlignment FAlignment = TAlignment::taLeftJustify;
  TBorderStyle FBorderStyle = bsSingle;
  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FSyncing = false;
};
