#include "tradiogroup.h"

#include <QMouseEvent>
#include <algorithm>

#include "errorhandler.h"
#include "exceptions.h"
#include "groupframe_p.h"
#include "hostedbuttons_p.h"
#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

QRect RadioGroupCell(const QRect& Area, int Count, int Columns, int Index) {
  const int columns = std::max(1, Columns);
  const int rows = std::max(1, (std::max(0, Count) + columns - 1) / columns);
  const int cellWidth = Area.width() / columns;
  const int cellHeight = Area.height() / rows;
  const int column = Index / rows;
  const int row = Index % rows;
  return QRect(Area.left() + column * cellWidth, Area.top() + row * cellHeight, cellWidth,
               cellHeight);
}

TRadioGroup::TRadioGroup(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent), FItems(std::make_unique<TStringList>()) {
  FItems->SetOnChange([this](TObject*) { RebuildButtons(); });
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetItems(const TStringList* Value) {
  FItems->Assign(Value);
}

void TRadioGroup::SetItemIndex(int Value) {
  if (Value < -1 || Value >= FItems->Count())
    throw EInvalidOperation(
        QStringLiteral("ItemIndex %1 is outside -1..%2").arg(Value).arg(FItems->Count() - 1));
  FItemIndex = Value;
  ShowSelection();
}

void TRadioGroup::SetColumns(int Value) {
  const int columns = std::clamp(Value, 1, 16);
  if (columns == FColumns) return;
  FColumns = columns;
  ArrangeButtons();
}

void TRadioGroup::paintEvent(QPaintEvent*) {
  PaintGroupFrame(*this, Caption(), Color(), Font()->Color());
}

void TRadioGroup::FontChanged() {
  TStdControl::FontChanged();
  ArrangeButtons();
}

void TRadioGroup::resizeEvent(QResizeEvent* Event) {
  TStdControl::resizeEvent(Event);
  ArrangeButtons();
}

void TRadioGroup::mouseReleaseEvent(QMouseEvent* Event) {
  QWidget::mouseReleaseEvent(Event);
}

void TRadioGroup::RebuildButtons() {
  // Later, not now: a handler of one of these buttons' clicks may be what
  // changed the items.
  for (QRadioButton* button : FButtons) {
    QObject::disconnect(button, nullptr, this, nullptr);
    button->hide();
    button->deleteLater();
  }
  FButtons.clear();
  for (int i = 0; i < FItems->Count(); ++i) {
    auto* button = new WholeAreaRadioButton(this);
    button->setText(FItems->Strings(i));
    QObject::connect(button, &QRadioButton::clicked, this,
                     [this, i] { CallGuarded([this, i] { UserClicked(i); }); });
    button->show();
    FButtons.push_back(button);
  }
  if (FItemIndex >= FItems->Count()) FItemIndex = -1;
  ArrangeButtons();
  ShowSelection();
}

void TRadioGroup::ArrangeButtons() {
  // The buttons share the area below the caption line, inside the frame.
  const int captionHeight = GroupCaptionHeight(*this);
  const QRect area(8, captionHeight + 2, std::max(0, width() - 16),
                   std::max(0, height() - captionHeight - 8));
  const int count = static_cast<int>(FButtons.size());
  for (int i = 0; i < count; ++i)
    FButtons[i]->setGeometry(RadioGroupCell(area, count, FColumns, i));
}

void TRadioGroup::ShowSelection() {
  for (int i = 0; i < static_cast<int>(FButtons.size()); ++i)
    FButtons[i]->setChecked(i == FItemIndex);
}

void TRadioGroup::UserClicked(int Index) {
  // The Qt button has toggled by itself; the selection is ours to decide.
  ShowSelection();
  if (Index == FItemIndex) return;
  SetItemIndex(Index);
  Click();
}

const TPropList& TRadioGroup::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TRadioGroup;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(StdControlProperties::Caption());
    l.push_back(StdControlProperties::Color());
    l.push_back(Integer<C>("Columns", &C::Columns, &C::SetColumns, 1));
    l.push_back(StdControlProperties::Font());
    // Items before ItemIndex, so that the index has its item.
    l.push_back(Object<C>("Items", &C::Items));
    l.push_back(Integer<C>("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1));
    l.push_back(StdControlProperties::ParentColor());
    l.push_back(StdControlProperties::ParentFont());
    l.push_back(ControlProperties::Visible());
    l.push_back(ControlProperties::OnClick());
    return l;
  });
}
