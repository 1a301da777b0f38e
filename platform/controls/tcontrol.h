#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include <QString>
#include <QWidget>

#include "tcomponent.h"

enum TAlign : unsigned char { alNone, alTop, alBottom, alLeft, alRight, alClient };

/// A visible control: a QWidget with the component model's bounds,
/// visibility, hint and click event. Visible is the control's own flag: a
/// control on a hidden parent still counts as Visible.
class KINETEXT_PLATFORMCONTROLS_EXPORT TControl : public QWidget, public TComponent {
 public:
  explicit TControl(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TControl() override;

  QWidget* Parent() const { return parentWidget(); }
  void SetParent(QWidget* AParent);
  /// Makes AControl a child of this control, as a form reader does for the
  /// controls a stored form nests inside this one. A container whose
  /// children live elsewhere (pages of a page control) overrides it.
  virtual void InsertControl(TControl* AControl) { AControl->SetParent(this); }

  int Left() const { return x(); }
  void SetLeft(int Value) { SetBounds(Value, Top(), Width(), Height()); }
  int Top() const { return y(); }
  void SetTop(int Value) { SetBounds(Left(), Value, Width(), Height()); }
  int Width() const { return width(); }
  void SetWidth(int Value) { SetBounds(Left(), Top(), Value, Height()); }
  int Height() const { return height(); }
  void SetHeight(int Value) { SetBounds(Left(), Top(), Width(), Value); }
  /// Moves and sizes the control; negative sizes count as 0. The bounds are
  /// brought within BoundedRect's limits first.
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

  /// The largest width or height of a control, and the farthest its left or
  /// top edge may be from its parent's origin either way: Qt's own widget
  /// size limit. Within it, right and bottom edges (left + width - 1) and
  /// the arithmetic of alignment always fit in an int.
  static constexpr int MaxExtent = QWIDGETSIZE_MAX;
  /// Bounds brought within MaxExtent: sizes to 0..MaxExtent, edges to
  /// -MaxExtent..MaxExtent. Takes wide values so callers may add first.
  static QRect BoundedRect(qint64 ALeft, qint64 ATop, qint64 AWidth, qint64 AHeight);

  bool Visible() const { return FVisible; }
  void SetVisible(bool Value);
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign Value);
  const QString& Hint() const { return FHint; }
  void SetHint(const QString& Value);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value) { FParentShowHint = Value; }
  int Cursor() const { return FCursor; }
  void SetCursor(int Value) { FCursor = Value; }

  /// The part of the control that can appear, in its own coordinates: on
  /// the screen, the part inside every parent and on the desktop; hidden in
  /// a window that is shown, nothing until it is shown; in a window not
  /// shown yet, where that is not known, its top-left part no larger than
  /// the desktop. Never more than the desktop holds.
  QRect ShowableRect() const;

  /// Asks for a repaint later, from the event loop.
  virtual void Invalidate() { update(); }

  const TNotifyEvent& OnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }
  /// Raises OnClick as a user's click does.
  virtual void Click();

 protected:
  const char* ClassName() const override { return "TControl"; }
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;
  bool event(QEvent* Event) override;

 private:
  void ApplyAlign();

  bool FVisible = true;
  bool FPressed = false;
  TAlign FAlign = alNone;
  QString FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  int FCursor = 0;
  TNotifyEvent FOnClick;
};
