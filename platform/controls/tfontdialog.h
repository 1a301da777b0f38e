#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <QFont>
#include <functional>
#include <memory>

#include "tcolor.h"
#include "tcomponent.h"
#include "tfont.h"
#include "tpropinfo.h"

/// Flags of TFontDialog::Options.
enum TFontDialogOption : unsigned {
  fdTrueTypeOnly = 1u << 0,    ///< list scalable faces only
  fdEffects = 1u << 1,         ///< offer underline, strike-out and colour
  fdFixedPitchOnly = 1u << 2,  ///< list fixed-pitch faces only
  fdForceFontExist = 1u << 3,  ///< accept listed faces only (the dialog always does)
};
using TFontDialogOptions = unsigned;

/// The font dialog: Execute lets the user choose a face, size, style and
/// (with fdEffects) underline, strike-out and one of the 16 named colours,
/// starting from Font, and copies the choice into Font on OK.
class KINETEXT_PLATFORMCONTROLS_EXPORT TFontDialog : public TComponent {
 public:
  /// Acts as the user instead of the real dialog: it gets a copy of Font to
  /// change and returns true for OK, false for Cancel.
  using TExecuteHook = std::function<bool(TFont& Choice)>;

  explicit TFontDialog(TComponent* AOwner);
  ~TFontDialog() override;

  TFont* Font() const { return FFont.get(); }
  /// Copies Value into Font.
  void SetFont(const TFont* Value) { FFont->Assign(Value); }
  TFontDialogOptions Options() const { return FOptions; }
  void SetOptions(TFontDialogOptions Value) { FOptions = Value; }
  /// Smallest and largest size in points that a choice may have; 0 means
  /// no limit. A choice outside is brought into range.
  int MinFontSize() const { return FMinFontSize; }
  void SetMinFontSize(int Value) { FMinFontSize = Value; }
  int MaxFontSize() const { return FMaxFontSize; }
  void SetMaxFontSize(int Value) { FMaxFontSize = Value; }

  /// Runs the dialog (or the hook); true when the user chose OK, and Font
  /// then holds the choice. On Cancel Font is unchanged.
  bool Execute();

  /// Replaces the dialog for every TFontDialog; an empty hook brings the
  /// real dialog back. Tests use it to script the user.
  static void SetExecuteHook(TExecuteHook Hook);

  /// Copies what a Qt font dialog returned into Font. A face the dialog
  /// reports under the name of the stand-in that Font already uses keeps
  /// Font's own name.
  static void TakeDialogChoice(TFont& Font, const QFont& Chosen, TColor Color);

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TFontDialog"; }

 private:
  bool RunDialog(TFont& Choice) const;
  void LimitSize(TFont& Choice) const;

  std::unique_ptr<TFont> FFont;
  TFontDialogOptions FOptions = fdEffects;
  int FMinFontSize = 0;
  int FMaxFontSize = 0;
};
