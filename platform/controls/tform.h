#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "stdcontroltypes.h"
#include "tobject.h"
#include "tpropinfo.h"
#include "tstdcontrol.h"

/// Flags of TForm::BorderIcons.
enum TBorderIcon : unsigned {
  biSystemMenu = 1u << 0,  ///< system menu and close box
  biMinimize = 1u << 1,
  biMaximize = 1u << 2,
  biHelp = 1u << 3,
};
using TBorderIcons = unsigned;

/// Where a form appears when it is first shown.
enum TPosition : unsigned char {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};

/// A top-level window that owns and holds the controls of a stored form.
/// Its Font and Color reach every control that does not set its own.
/// Width and Height are those of the client area, like ClientWidth and
/// ClientHeight; the window frame is the window system's.
class KINETEXT_PLATFORMCONTROLS_EXPORT TForm : public TStdControl {
 public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  int ClientWidth() const { return Width(); }
  void SetClientWidth(int Value) { SetWidth(Value); }
  int ClientHeight() const { return Height(); }
  void SetClientHeight(int Value) { SetHeight(Value); }
  /// bsSingle, bsDialog, bsToolWindow and bsNone give a frame that the user
  /// cannot resize; bsNone has no frame at all.
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle Value);
  /// The buttons of the title bar; without biSystemMenu there are none.
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons Value);
  /// poScreenCenter and poDesktopCenter centre the form on its screen when
  /// it is first shown; the others leave it at Left, Top.
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition Value) { FPosition = Value; }
  /// The screen metrics the form was designed for; kept as stored, the
  /// layout is not scaled by them.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int Value) { FPixelsPerInch = Value; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int Value) { FTextHeight = Value; }

  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  void Show() { SetVisible(true); }
  void Close() { close(); }

  const TNotifyEvent& OnCreate() const { return FOnCreate; }
  void SetOnCreate(TNotifyEvent Value) { FOnCreate = std::move(Value); }
  const TNotifyEvent& OnDestroy() const { return FOnDestroy; }
  void SetOnDestroy(TNotifyEvent Value) { FOnDestroy = std::move(Value); }
  /// Raises OnCreate; whoever builds the form calls it once the stored
  /// values are in place. An error in the handler goes to the application's
  /// error handler.
  void DoCreate();
  /// Raises OnDestroy, once; whoever frees the form calls it before
  /// deleting it (the destructor cannot, since the handler belongs to a
  /// derived form that is gone by then).
  void DoDestroy();

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TForm"; }
  void CaptionChanged() override { setWindowTitle(Caption()); }
  bool FillsBackground() const override { return true; }
  void showEvent(QShowEvent* Event) override;

 private:
  bool FixedSize() const;
  void ApplyWindowFlags();

  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
  TPosition FPosition = poDesigned;
  int FPixelsPerInch = 96;
  int FTextHeight = 13;
  bool FShown = false;
  bool FDestroyed = false;
  TNotifyEvent FOnCreate;
  TNotifyEvent FOnDestroy;
};
