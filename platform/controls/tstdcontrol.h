#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <QColor>
#include <QString>
#include <memory>

#include "tcolor.h"
#include "tcontrol.h"
#include "tfont.h"

class QPalette;

/// Base of the standard controls: caption, font and colour, with the
/// parent-font and parent-colour rules, and a hosted Qt widget that fills
/// the control.
///
/// ParentFont (default true) means the control shows the font of the nearest
/// enclosing standard control (a form at the top), and follows it when it
/// changes; assigning Font or changing one of its attributes turns
/// ParentFont off. ParentColor works the same way for Color.
class KINETEXT_PLATFORMCONTROLS_EXPORT TStdControl : public TControl {
 public:
  explicit TStdControl(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TStdControl() override;

  /// The text the control shows; "&" marks a shortcut letter and "&&" shows
  /// one "&".
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& Value);

  /// The control's font; its colour is the text colour.
  TFont* Font() const { return FFont.get(); }
  /// Copies Value into Font.
  void SetFont(const TFont* Value);
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);

  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);

 protected:
  /// Makes Widget (a child of this control) the widget the control shows:
  /// it is kept at the control's size and gets the keys sent to the control.
  void SetHosted(QWidget* Widget);
  QWidget* Hosted() const { return FHosted; }

  virtual void CaptionChanged() {}
  /// Applies Font to the widget; subclasses that measure text add to it.
  virtual void FontChanged();
  /// Whether the control paints its area in Color; by default only when it
  /// has a colour of its own.
  virtual bool FillsBackground() const { return !FParentColor; }
  /// Lets a subclass put Color or the text colour into further roles; it
  /// may read nothing else, since the palette is made again only when one
  /// of those two changes.
  virtual void AdjustPalette(QPalette& Palette) const;
  /// Applies the colours (text and background) to the widget.
  void ApplyPalette();
  /// True while a form reader applies stored values to this control or to
  /// its owner; controls raise no events then.
  bool Loading() const;

  const char* ClassName() const override { return "TStdControl"; }
  bool event(QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;
  void keyReleaseEvent(QKeyEvent* Event) override;

 private:
  /// The nearest enclosing standard control, or nullptr.
  TStdControl* ParentStdControl() const;
  void FontAttributeChanged();
  void TakeParentFont();
  void TakeParentColor();
  /// Passes this control's font or colour on to the controls that inherit it.
  void NotifyInheritors(bool Font);
  void ForwardKey(QKeyEvent* Event);

  QString FCaption;
  std::unique_ptr<TFont> FFont;
  bool FParentFont = true;
  bool FTakingParentFont = false;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  QWidget* FHosted = nullptr;
  bool FForwardingKey = false;
  // The colours this control gave its widget last, while no other palette
  // change has reached the widget since: applying them again changes nothing.
  QColor FAppliedText;
  QColor FAppliedWindow;
  bool FPaletteCurrent = false;
  bool FApplyingPalette = false;
};
