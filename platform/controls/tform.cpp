#include "tform.h"

#include <QScreen>
#include <QShowEvent>

#include "errorhandler.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TForm::TForm(TComponent* AOwner) : TStdControl(AOwner) {
  SetParentFont(false);
  SetColor(clBtnFace);
  // A form appears when it is shown, not when it is made.
  SetVisible(false);
  ApplyWindowFlags();
}

TForm::~TForm() = default;

void TForm::SetBorderStyle(TFormBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  ApplyWindowFlags();
  SetBounds(Left(), Top(), Width(), Height());
}

void TForm::SetBorderIcons(TBorderIcons Value) {
  if (Value == FBorderIcons) return;
  FBorderIcons = Value;
  ApplyWindowFlags();
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  if (FixedSize()) {
    setFixedSize(BoundedRect(ALeft, ATop, AWidth, AHeight).size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  TStdControl::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TForm::DoCreate() {
  CallGuarded([this] {
    if (FOnCreate) FOnCreate(this);
  });
}

void TForm::DoDestroy() {
  if (FDestroyed) return;
  FDestroyed = true;
  CallGuarded([this] {
    if (FOnDestroy) FOnDestroy(this);
  });
}

void TForm::showEvent(QShowEvent* Event) {
  if (!FShown && !Event->spontaneous()) {
    FShown = true;
    if ((FPosition == poScreenCenter || FPosition == poDesktopCenter) && screen()) {
      // The frame, where the window system has told its size already.
      QRect r = frameGeometry();
      r.moveCenter(screen()->availableGeometry().center());
      move(r.topLeft());
    }
  }
  TStdControl::showEvent(Event);
}

bool TForm::FixedSize() const {
  return FBorderStyle != bsSizeable && FBorderStyle != bsSizeToolWin;
}

void TForm::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
  if (FBorderStyle == bsNone) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::WindowTitleHint;
    const bool tool = FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin;
    if (tool) flags |= Qt::Tool;
    if (FBorderIcons & biSystemMenu) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      // Dialog and tool frames carry a close box only.
      const bool boxes = !tool && FBorderStyle != bsDialog;
      if (boxes && (FBorderIcons & biMinimize)) flags |= Qt::WindowMinimizeButtonHint;
      if (boxes && !FixedSize() && (FBorderIcons & biMaximize))
        flags |= Qt::WindowMaximizeButtonHint;
      if (FBorderIcons & biHelp) flags |= Qt::WindowContextHelpButtonHint;
    }
  }
  if (flags == windowFlags()) return;
  const bool shown = isVisible();
  setWindowFlags(flags);
  if (shown) show();
}

namespace {

TPropList MakeProperties() {
  using C = TForm;
  using namespace PropInfo;
  TPropList list = ControlProperties::Leading();
  list.push_back(Flags<C>("BorderIcons", {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"},
                          &C::BorderIcons, &C::SetBorderIcons,
                          biSystemMenu | biMinimize | biMaximize));
  list.push_back(Enumeration<C, TFormBorderStyle>(
      "BorderStyle",
      FormBorderStyleIdentifiers,
      &C::BorderStyle, &C::SetBorderStyle, bsSizeable));
  list.push_back(StdControlProperties::Caption());
  // After Width and Height, so that the client size wins when both are stored.
  list.push_back(Integer<C>("ClientHeight", &C::ClientHeight, &C::SetClientHeight));
  list.push_back(Integer<C>("ClientWidth", &C::ClientWidth, &C::SetClientWidth));
  list.push_back(StdControlProperties::Color());
  list.push_back(StdControlProperties::Font());
  list.push_back(Integer<C>("PixelsPerInch", &C::PixelsPerInch, &C::SetPixelsPerInch, 96));
  list.push_back(Enumeration<C, TPosition>(
      "Position",
      {"poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
       "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter"},
      &C::Position, &C::SetPosition, poDesigned));
  list.push_back(Integer<C>("TextHeight", &C::TextHeight, &C::SetTextHeight, 13));
  list.push_back(Boolean<C>("Visible", &C::Visible, &C::SetVisible, false));
  list.push_back(ControlProperties::OnClick());
  list.push_back(Event<C, TNotifyEvent>("OnCreate", "TNotifyEvent", &C::OnCreate, &C::SetOnCreate));
  list.push_back(
      Event<C, TNotifyEvent>("OnDestroy", "TNotifyEvent", &C::OnDestroy, &C::SetOnDestroy));
  return list;
}

}  // namespace

const TPropList& TForm::PublishedProperties() {
  static const TPropList list = MakeProperties();
  return list;
}
