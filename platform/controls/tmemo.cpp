#include "tmemo.h"

#include <QPalette>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextOption>

#include "tcontrolproperties.h"
#include "tstdcontrolproperties.h"

TMemo::TMemo(TComponent* AOwner, QWidget* AParent)
    : TStdControl(AOwner, AParent),
      FLines(std::make_unique<TStringList>()),
      FEdit(new QPlainTextEdit(this)) {
  SetHosted(FEdit);
  SetColor(clWindow);
  SetScrollBars(ssNone);
  FLines->SetOnChange([this](TObject*) { LinesChanged(); });
  QObject::connect(FEdit, &QPlainTextEdit::textChanged, this, [this] { TextEdited(); });
}

TMemo::~TMemo() = default;

void TMemo::SetLines(const TStringList* Value) {
  FLines->Assign(Value);
}

void TMemo::SetAlignment(TAlignment Value) {
  FAlignment = Value;
  ApplyWrapping();
}

void TMemo::SetBorderStyle(TBorderStyle Value) {
  FBorderStyle = Value == bsNone ? bsNone : bsSingle;
  FEdit->setFrameStyle(FBorderStyle == bsNone ? QFrame::NoFrame
                                              : QFrame::StyledPanel | QFrame::Sunken);
}

bool TMemo::ReadOnly() const {
  return FEdit->isReadOnly();
}
void TMemo::SetReadOnly(bool Value) {
  FEdit->setReadOnly(Value);
}

void TMemo::SetScrollBars(TScrollStyle Value) {
  FScrollBars = Value;
  const bool vertical = Value == ssVertical || Value == ssBoth;
  const bool horizontal = Value == ssHorizontal || Value == ssBoth;
  FEdit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  FEdit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  ApplyWrapping();
}

void TMemo::SetWordWrap(bool Value) {
  FWordWrap = Value;
  ApplyWrapping();
}

void TMemo::AdjustPalette(QPalette& Palette) const {
  Palette.setColor(QPalette::Base, ToQColor(Color()));
}

void TMemo::ApplyWrapping() {
  const bool wrap = FWordWrap && FScrollBars != ssHorizontal && FScrollBars != ssBoth;
  QTextOption option = FEdit->document()->defaultTextOption();
  option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  switch (FAlignment) {
    case TAlignment::taLeftJustify:
      option.setAlignment(Qt::AlignLeft);
      break;
    case TAlignment::taRightJustify:
      option.setAlignment(Qt::AlignRight);
      break;
    case TAlignment::taCenter:
      option.setAlignment(Qt::AlignHCenter);
      break;
  }
  FEdit->document()->setDefaultTextOption(option);
  FEdit->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::LinesChanged() {
  if (FSyncing) return;
  const QScopedValueRollback<bool> syncing(FSyncing, true);
  FEdit->setPlainText(FLines->ToStringList().join(QLatin1Char('\n')));
}

void TMemo::TextEdited() {
  if (FSyncing) return;
  const QScopedValueRollback<bool> syncing(FSyncing, true);
  // An empty memo has no lines, not one empty line.
  const QString text = FEdit->toPlainText();
  TStringList lines;
  if (!text.isEmpty())
    for (const QString& line : text.split(QLatin1Char('\n'))) lines.Add(line);
  FLines->Assign(&lines);
}

const TPropList& TMemo::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TMemo;
    using namespace PropInfo;
    TPropList l = ControlProperties::LeadingAndAlign();
    l.push_back(StdControlProperties::Alignment<C>());
    l.push_back(Enumeration<C, TBorderStyle>("BorderStyle", BorderStyleIdentifiers, &C::BorderStyle,
                                             &C::SetBorderStyle, bsSingle));
    l.push_back(StdControlProperties::Color(clWindow));
    l.push_back(StdControlProperties::Font());
    l.push_back(Object<C>("Lines", &C::Lines));
    l.push_back(StdControlProperties::ParentColor());
    l.push_back(StdControlProperties::ParentFont());
    l.push_back(Boolean<C>("ReadOnly", &C::ReadOnly, &C::SetReadOnly, false));
    l.push_back(Enumeration<C, TScrollStyle>("ScrollBars",
                                             ScrollStyleIdentifiers,
                                             &C::ScrollBars, &C::SetScrollBars, ssNone));
    l.push_back(ControlProperties::Visible());
    l.push_back(Boolean<C>("WordWrap", &C::WordWrap, &C::SetWordWrap, true));
    l.push_back(ControlProperties::OnClick());
    return l;
  });
}
