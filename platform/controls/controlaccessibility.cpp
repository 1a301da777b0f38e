#include "controlaccessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include "accessiblenames.h"
#include "hostedbuttons_p.h"
#include "tbitbtn.h"
#include "tcheckbox.h"
#include "tform.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tlabel.h"
#include "tpanel.h"
#include "tradiobutton.h"
#include "tradiogroup.h"
#include "tshape.h"
#include "tspeedbutton.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

namespace {

/// The button of a radio button, check box, speed button or bit button, or
/// one of a radio group's buttons. The controls keep their own checked
/// state (a radio button is not left to Qt's exclusive groups, a speed
/// button stays as Down says), so the role is given here rather than read
/// from the Qt button; and the actions click the button, as the user does,
/// so that the control's OnClick follows.
class AccessibleButton : public QAccessibleWidget {
 public:
  /// Control names a button that has no caption; nullptr when the caption
  /// is all there is.
  AccessibleButton(QAbstractButton* Button, QAccessible::Role Role, const TControl* Control)
      : QAccessibleWidget(Button, Role), FControl(Control) {}

  QString text(QAccessible::Text Text) const override {
    if (Text == QAccessible::Name) {
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      const QString caption = StripMnemonic(Button()->text());
      return caption.isEmpty() ? NameFromLabels(FControl) : caption;
    }
    if (Text == QAccessible::Accelerator)
      return QKeySequence::mnemonic(Button()->text()).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(Text);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Button()->isDown();
    if (role() == QAccessible::Button) {
      // A speed button that is Down shows pressed.
      state.pressed |= Button()->isCheckable() && Button()->isChecked();
    } else {
      state.checkable = true;
      state.checked = Button()->isChecked();
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) names << ClickAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& Action) override {
    if (Action != ClickAction()) {
      QAccessibleWidget::doAction(Action);
      return;
    }
    if (widget()->isEnabled()) Button()->click();
  }

 private:
  QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
  QString ClickAction() const {
    return role() == QAccessible::Button ? pressAction() : toggleAction();
  }

  const TControl* FControl;
};

/// The slider of a track bar, named by its label. A value set by a screen
/// reader moves the thumb as the user's keys do, so the track bar raises
/// OnChange.
class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  AccessibleTrackBar(QSlider* Slider, const TTrackBar* Control)
      : QAccessibleWidget(Slider, QAccessible::Slider), FControl(Control) {}

  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  QString text(QAccessible::Text Text) const override {
    if (Text == QAccessible::Name) {
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      return NameFromLabels(FControl);
    }
    if (Text == QAccessible::Value) return QString::number(Slider()->value());
    return QAccessibleWidget::text(Text);
  }

  QVariant currentValue() const override { return Slider()->value(); }
  void setCurrentValue(const QVariant& Value) override {
    if (widget()->isEnabled()) Slider()->setSliderPosition(Value.toInt());
  }
  QVariant maximumValue() const override { return Slider()->maximum(); }
  QVariant minimumValue() const override { return Slider()->minimum(); }
  QVariant minimumStepSize() const override { return Slider()->singleStep(); }

 private:
  QSlider* Slider() const { return static_cast<QSlider*>(widget()); }

  const TTrackBar* FControl;
};

/// A caption shown by a control that paints itself: a label's text, the
/// title of a frame, a page's tab text. A panel's caption counts only while
/// it can be seen, not when the panel's controls cover it.
class AccessibleCaptioned : public QAccessibleWidget {
 public:
  AccessibleCaptioned(TStdControl* Control, QAccessible::Role Role)
      : QAccessibleWidget(Control, Role), FControl(Control) {}

  QString text(QAccessible::Text Text) const override {
    if (Text != QAccessible::Name) return QAccessibleWidget::text(Text);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    if (CaptionCovered()) return {};
    return StripMnemonic(FControl->Caption());
  }

 private:
  bool CaptionCovered() const {
    if (!dynamic_cast<const TPanel*>(FControl)) return false;
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine;
    const QRect text = QFontMetrics(FControl->font())
                           .boundingRect(FControl->contentsRect(), flags, FControl->Caption());
    return HiddenByChildren(FControl, text);
  }

  const TStdControl* FControl;
};

/// A control that shows only a picture (an image, a shape): named by its
/// Hint, or else by the label next to it.
class AccessiblePicture : public QAccessibleWidget {
 public:
  explicit AccessiblePicture(TControl* Control)
      : QAccessibleWidget(Control, QAccessible::Graphic), FControl(Control) {}

  QString text(QAccessible::Text Text) const override {
    if (Text != QAccessible::Name) return QAccessibleWidget::text(Text);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    if (!FControl->Hint().isEmpty()) return FControl->Hint();
    return NameFromLabels(FControl);
  }

 private:
  const TControl* FControl;
};

QAccessibleInterface* ButtonInterface(QWidget* Widget) {
  QWidget* parent = Widget->parentWidget();
  if (auto* radio = dynamic_cast<WholeAreaRadioButton*>(Widget)) {
    // A radio group's buttons have their captions; a lone radio button may
    // be named by what stands beside it.
    const auto* control = dynamic_cast<const TRadioButton*>(parent);
    if (!control && !dynamic_cast<const TRadioGroup*>(parent)) return nullptr;
    return new AccessibleButton(radio, QAccessible::RadioButton, control);
  }
  if (auto* box = dynamic_cast<WholeAreaCheckBox*>(Widget)) {
    const auto* control = dynamic_cast<const TCheckBox*>(parent);
    return control ? new AccessibleButton(box, QAccessible::CheckBox, control) : nullptr;
  }
  auto* button = qobject_cast<QAbstractButton*>(Widget);
  if (!button) return nullptr;
  const TControl* control = nullptr;
  if (qobject_cast<QToolButton*>(button)) control = dynamic_cast<const TSpeedButton*>(parent);
  if (qobject_cast<QPushButton*>(button)) control = dynamic_cast<const TBitBtn*>(parent);
  return control ? new AccessibleButton(button, QAccessible::Button, control) : nullptr;
}

QAccessibleInterface* ControlInterface(QWidget* Widget) {
  if (auto* form = dynamic_cast<TForm*>(Widget))
    return new QAccessibleWidget(form, QAccessible::Window);
  if (auto* label = dynamic_cast<TLabel*>(Widget))
    return new AccessibleCaptioned(label, QAccessible::StaticText);
  if (auto* group = dynamic_cast<TGroupBox*>(Widget))
    return new AccessibleCaptioned(group, QAccessible::Grouping);
  if (auto* radios = dynamic_cast<TRadioGroup*>(Widget))
    return new AccessibleCaptioned(radios, QAccessible::Grouping);
  if (auto* panel = dynamic_cast<TPanel*>(Widget))
    return new AccessibleCaptioned(panel, QAccessible::Pane);
  if (auto* page = dynamic_cast<TTabSheet*>(Widget))
    return new AccessibleCaptioned(page, QAccessible::Pane);
  if (dynamic_cast<TShape*>(Widget) || dynamic_cast<TImage*>(Widget))
    return new AccessiblePicture(dynamic_cast<TControl*>(Widget));
  return nullptr;
}

QAccessibleInterface* StandardControlFactory(const QString&, QObject* Object) {
  auto* widget = qobject_cast<QWidget*>(Object);
  if (!widget) return nullptr;
  if (auto* slider = qobject_cast<QSlider*>(widget)) {
    const auto* control = dynamic_cast<const TTrackBar*>(widget->parentWidget());
    return control ? new AccessibleTrackBar(slider, control) : nullptr;
  }
  if (QAccessibleInterface* button = ButtonInterface(widget)) return button;
  return ControlInterface(widget);
}

}  // namespace

void InstallControlAccessibility() {
  QAccessible::installFactory(StandardControlFactory);
}

void AnnounceNameChanged(QWidget* Widget) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(Widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}
