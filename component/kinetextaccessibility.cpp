#include "kinetextaccessibility.h"

#include <QAccessibleWidget>

#include "tcustomkinetext.h"
#include "tstringlist.h"

/// A display as a screen reader meets it. Its role is an animation: the
/// control moves its text on its own, and says it through its name.
class AccessibleKinetext : public QAccessibleWidget {
 public:
  explicit AccessibleKinetext(TCustomKinetext* Display)
      : QAccessibleWidget(Display, QAccessible::Animation), FDisplay(Display) {}

  QString text(QAccessible::Text Text) const override {
    if (Text != QAccessible::Name) return QAccessibleWidget::text(Text);
    if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
    return SpokenLines(*FDisplay->Items());
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.animated = FDisplay->Enabled();
    state.readOnly = true;
    return state;
  }

 private:
  const TCustomKinetext* FDisplay;
};

namespace {

QAccessibleInterface* KinetextFactory(const QString&, QObject* Object) {
  auto* display = dynamic_cast<TCustomKinetext*>(Object);
  return display ? new AccessibleKinetext(display) : nullptr;
}

}  // namespace

void InstallKinetextAccessibility() {
  QAccessible::installFactory(KinetextFactory);
}

void AnnounceLines(TCustomKinetext* Display) {
  QAccessibleEvent event(Display, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}
