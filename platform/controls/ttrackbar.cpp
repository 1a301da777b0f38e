#include "ttrackbar.h"

#include <QKeyEvent>
#include <QSlider>
#include <algorithm>

#include "errorhandler.h"
#include "tcontrolproperties.h"

namespace {

/// A slider with the keys of the classic track bar, whatever the
/// orientation: Left, Up and PageUp go towards Min; Right, Down and PageDown
/// towards Max.
class TrackSlider : public QSlider {
 public:
  explicit TrackSlider(QWidget* Parent) : QSlider(Qt::Horizontal, Parent) {}

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    const SliderAction action = ActionFor(Event->key());
    if (action == SliderNoAction) {
      QSlider::keyPressEvent(Event);
      return;
    }
    triggerAction(action);
    Event->accept();
  }

 private:
  static SliderAction ActionFor(int Key) {
    switch (Key) {
      case Qt::Key_Left:
      case Qt::Key_Up:
        return SliderSingleStepSub;
      case Qt::Key_Right:
      case Qt::Key_Down:
        return SliderSingleStepAdd;
      case Qt::Key_PageUp:
        return SliderPageStepSub;
      case Qt::Key_PageDown:
        return SliderPageStepAdd;
      case Qt::Key_Home:
        return SliderToMinimum;
      case Qt::Key_End:
        return SliderToMaximum;
      default:
        return SliderNoAction;
    }
  }
};

}  // namespace

TTrackBar::TTrackBar(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent), FSlider(new TrackSlider(this)) {
  FSlider->setRange(0, 10);
  FSlider->setPageStep(2);
  FSlider->setSingleStep(1);
  FSlider->setFocusPolicy(Qt::StrongFocus);
  SetHosted(FSlider);
  ApplyTicks();
  // Only the user's actions trigger slider actions; the value follows each.
  QObject::connect(FSlider, &QSlider::actionTriggered, this, [this] { FUserAction = true; });
  QObject::connect(FSlider, &QSlider::valueChanged, this, [this] { ValueChanged(); });
}

TTrackBar::~TTrackBar() = default;

int TTrackBar::Min() const {
  return FSlider->minimum();
}

void TTrackBar::SetMin(int Value) {
  FUserAction = false;
  FSlider->setMinimum(Value);
  ApplyTicks();
}

int TTrackBar::Max() const {
  return FSlider->maximum();
}

void TTrackBar::SetMax(int Value) {
  FUserAction = false;
  FSlider->setMaximum(Value);
  ApplyTicks();
}

int TTrackBar::Position() const {
  return FSlider->value();
}

void TTrackBar::SetPosition(int Value) {
  FUserAction = false;
  FSlider->setValue(Value);
}

int TTrackBar::PageSize() const {
  return FSlider->pageStep();
}
void TTrackBar::SetPageSize(int Value) {
  FSlider->setPageStep(Value);
}
int TTrackBar::LineSize() const {
  return FSlider->singleStep();
}
void TTrackBar::SetLineSize(int Value) {
  FSlider->setSingleStep(Value);
}

void TTrackBar::SetFrequency(int Value) {
  FFrequency = Value;
  ApplyTicks();
}

void TTrackBar::SetTickStyle(TTickStyle Value) {
  FTickStyle = Value;
  ApplyTicks();
}

void TTrackBar::SetOrientation(TTrackBarOrientation Value) {
  FOrientation = Value;
  const bool vertical = FOrientation == trVertical;
  FSlider->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
  FSlider->setInvertedAppearance(vertical);
  // The wheel moves the thumb the way it turns: up is towards the top.
  FSlider->setInvertedControls(vertical);
  ApplyTicks();
}

void TTrackBar::ApplyTicks() {
  const bool vertical = FOrientation == trVertical;
  if (FTickStyle == tsNone) {
    FSlider->setTickPosition(QSlider::NoTicks);
    return;
  }
  FSlider->setTickPosition(vertical ? QSlider::TicksRight : QSlider::TicksBelow);
  // tsManual marks the two ends only: one interval as long as the range.
  const long long span = static_cast<long long>(Max()) - Min();
  const long long interval =
      FTickStyle == tsAuto ? FFrequency : std::clamp<long long>(span, 1, 1 << 30);
  FSlider->setTickInterval(static_cast<int>(std::max<long long>(interval, 1)));
}

void TTrackBar::ValueChanged() {
  if (!FUserAction) return;
  FUserAction = false;
  CallGuarded([this] {
    if (FOnChange) FOnChange(this);
  });
}

const TPropList& TTrackBar::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TTrackBar;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(Integer<C>("Frequency", &C::Frequency, &C::SetFrequency, 1));
    l.push_back(Integer<C>("LineSize", &C::LineSize, &C::SetLineSize, 1));
    // Max and Min before Position, so that a stored position is not clamped
    // into the default range.
    l.push_back(Integer<C>("Max", &C::Max, &C::SetMax, 10));
    l.push_back(Integer<C>("Min", &C::Min, &C::SetMin, 0));
    l.push_back(Enumeration<C, TTrackBarOrientation>("Orientation", {"trHorizontal", "trVertical"},
                                                     &C::Orientation, &C::SetOrientation,
                                                     trHorizontal));
    l.push_back(Integer<C>("PageSize", &C::PageSize, &C::SetPageSize, 2));
    l.push_back(Integer<C>("Position", &C::Position, &C::SetPosition, 0));
    l.push_back(Enumeration<C, TTickStyle>("TickStyle", {"tsNone", "tsAuto", "tsManual"},
                                           &C::TickStyle, &C::SetTickStyle, tsAuto));
    l.push_back(ControlProperties::Visible());
    l.push_back(Event<C, TNotifyEvent>("OnChange", "TNotifyEvent", &C::OnChange, &C::SetOnChange));
    return l;
  });
}
