#include "accessiblenames.h"

#include <QAccessible>
#include <QRegion>
#include <QWidget>
#include <algorithm>

#include "tgroupbox.h"
#include "tlabel.h"
#include "tradiogroup.h"

QString StripMnemonic(const QString& Caption) {
  QString text;
  text.reserve(Caption.size());
  for (qsizetype i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == QLatin1Char('&')) {
      if (i + 1 == Caption.size()) break;
      ++i;
    }
    text += Caption[i];
  }
  return text;
}

bool IsNamingText(const QString& Text) {
  return std::any_of(Text.begin(), Text.end(), [](QChar c) { return c.isLetter(); });
}

int LabelGap(const QRect& Control, const QRect& Label) {
  // Edges as half-open ranges, so that rectangles that touch are 0 apart.
  const int cLeft = Control.x(), cRight = Control.x() + Control.width();
  const int cTop = Control.y(), cBottom = Control.y() + Control.height();
  const int lLeft = Label.x(), lRight = Label.x() + Label.width();
  const int lTop = Label.y(), lBottom = Label.y() + Label.height();
  const bool across = std::min(cRight, lRight) > std::max(cLeft, lLeft);
  const bool along = std::min(cBottom, lBottom) > std::max(cTop, lTop);
  if (across && along) return 0;
  if (across) return std::max(lTop - cBottom, cTop - lBottom);
  if (along) return std::max(lLeft - cRight, cLeft - lRight);
  return -1;
}

namespace {

QString FocusLabelName(const TControl* Control) {
  for (QWidget* widget : Control->window()->findChildren<QWidget*>()) {
    const auto* label = dynamic_cast<const TLabel*>(widget);
    if (!label || label->FocusControl() != Control) continue;
    const QString text = StripMnemonic(label->Caption());
    if (IsNamingText(text)) return text;
  }
  return {};
}

/// Labels and displays: they show text and take no input.
bool ShowsText(QAccessible::Role Role) {
  return Role == QAccessible::StaticText || Role == QAccessible::Animation;
}

QString NeighbourName(const TControl* Control) {
  const QWidget* parent = Control->parentWidget();
  if (!parent) return {};
  QString best;
  int bestGap = MaxLabelGap + 1;
  for (QObject* child : parent->children()) {
    auto* sibling = qobject_cast<QWidget*>(child);
    if (!sibling || sibling == Control || !sibling->isVisibleTo(parent)) continue;
    const int gap = LabelGap(Control->geometry(), sibling->geometry());
    if (gap < 0 || gap >= bestGap) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(sibling);
    if (!iface || !ShowsText(iface->role())) continue;
    const QString text = iface->text(QAccessible::Name);
    if (!IsNamingText(text)) continue;
    best = text;
    bestGap = gap;
  }
  return best;
}

QString GroupName(const TControl* Control) {
  const QWidget* parent = Control->parentWidget();
  QString caption;
  if (const auto* group = dynamic_cast<const TGroupBox*>(parent))
    caption = group->Caption();
  else if (const auto* radios = dynamic_cast<const TRadioGroup*>(parent))
    caption = radios->Caption();
  caption = StripMnemonic(caption);
  return IsNamingText(caption) ? caption : QString();
}

}  // namespace

QString NameFromLabels(const TControl* Control) {
  if (!Control) return {};
  QString name = FocusLabelName(Control);
  if (name.isEmpty()) name = NeighbourName(Control);
  if (name.isEmpty()) name = GroupName(Control);
  return name;
}

bool HiddenByChildren(const QWidget* Parent, const QRect& Text) {
  QRegion shown(Text);
  for (QObject* child : Parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && !widget->isWindow() && widget->isVisibleTo(Parent)) shown -= widget->geometry();
  }
  return shown.isEmpty();
}
