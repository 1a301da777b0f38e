#include "tfontdialog.h"

#include "tcontrolproperties.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

namespace {

TFontDialog::TExecuteHook& Hook() {
  static TFontDialog::TExecuteHook hook;
  return hook;
}

QIcon Swatch(TColor Color) {
  QPixmap pixmap(16, 12);
  pixmap.fill(ToQColor(Color));
  return QIcon(pixmap);
}

/// A colour list of the 16 named colours; a colour that is none of them is
/// offered first, as "Current".
QComboBox* MakeColorBox(TColor Current, QWidget* Parent) {
  auto* box = new QComboBox(Parent);
  box->setObjectName(QStringLiteral("color"));
  bool named = false;
  for (const TColorName& c : StandardColors()) named = named || SameColor(c.Color, Current);
  if (!named) box->addItem(Swatch(Current), QStringLiteral("Current"), Current);
  for (const TColorName& c : StandardColors()) {
    // People read "Black" where a form stores "clBlack".
    box->addItem(Swatch(c.Color), QString::fromLatin1(c.Name).mid(2), c.Color);
    if (SameColor(c.Color, Current)) box->setCurrentIndex(box->count() - 1);
  }
  return box;
}

}  // namespace

TFontDialog::TFontDialog(TComponent* AOwner)
    : TComponent(AOwner), FFont(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

void TFontDialog::SetExecuteHook(TExecuteHook Hook_) {
  Hook() = std::move(Hook_);
}

bool TFontDialog::Execute() {
  TFont choice;
  choice.Assign(FFont.get());
  const bool ok = Hook() ? Hook()(choice) : RunDialog(choice);
  if (!ok) return false;
  LimitSize(choice);
  FFont->Assign(&choice);
  return true;
}

void TFontDialog::LimitSize(TFont& Choice) const {
  if (FMinFontSize > 0 && Choice.Size() < FMinFontSize) Choice.SetSize(FMinFontSize);
  if (FMaxFontSize > 0 && Choice.Size() > FMaxFontSize) Choice.SetSize(FMaxFontSize);
}

void TFontDialog::TakeDialogChoice(TFont& Font, const QFont& Chosen, TColor Color) {
  const QString standIn = QFontInfo(Font.ToQFont()).family();
  if (Chosen.family() != standIn) Font.SetName(Chosen.family());
  if (Chosen.pointSize() > 0)
    Font.SetSize(Chosen.pointSize());
  else if (Chosen.pixelSize() > 0)
    Font.SetHeight(-Chosen.pixelSize());
  TFontStyles style = 0;
  if (Chosen.weight() >= QFont::DemiBold) style |= fsBold;
  if (Chosen.italic()) style |= fsItalic;
  if (Chosen.underline()) style |= fsUnderline;
  if (Chosen.strikeOut()) style |= fsStrikeOut;
  Font.SetStyle(style);
  Font.SetColor(Color);
}

bool TFontDialog::RunDialog(TFont& Choice) const {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("Font"));
  auto* layout = new QVBoxLayout(&dialog);

  // The dialog lists real faces, so it starts on the stand-in of Choice's face.
  QFont initial(QFontInfo(Choice.ToQFont()).family());
  initial.setPointSize(std::max(1, Choice.Size()));
  initial.setBold(Choice.Style() & fsBold);
  initial.setItalic(Choice.Style() & fsItalic);
  initial.setUnderline(Choice.Style() & fsUnderline);
  initial.setStrikeOut(Choice.Style() & fsStrikeOut);

  auto* fonts = new QFontDialog(&dialog);
  fonts->setWindowFlags(Qt::Widget);
  QFontDialog::FontDialogOptions options =
      QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog;
  if (FOptions & fdTrueTypeOnly) options |= QFontDialog::ScalableFonts;
  if (FOptions & fdFixedPitchOnly) options |= QFontDialog::MonospacedFonts;
  fonts->setOptions(options);
  fonts->setCurrentFont(initial);
  layout->addWidget(fonts);
  // Enter and Escape inside the embedded font panel end the whole dialog.
  QObject::connect(fonts, &QDialog::accepted, &dialog, &QDialog::accept);
  QObject::connect(fonts, &QDialog::rejected, &dialog, &QDialog::reject);

  QComboBox* colors = nullptr;
  if (FOptions & fdEffects) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Color:"), &dialog);
    colors = MakeColorBox(Choice.Color(), &dialog);
    label->setBuddy(colors);
    row->addWidget(label);
    row->addWidget(colors, 1);
    layout->addLayout(row);
  } else {
    // Without effects there is nothing to underline or strike out.
    for (QGroupBox* group : fonts->findChildren<QGroupBox*>())
      if (!group->findChildren<QCheckBox*>().isEmpty()) group->hide();
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);

  if (dialog.exec() != QDialog::Accepted) return false;
  QFont chosen = fonts->currentFont();
  if (!(FOptions & fdEffects)) {
    chosen.setUnderline(Choice.Style() & fsUnderline);
    chosen.setStrikeOut(Choice.Style() & fsStrikeOut);
  }
  const TColor color = colors ? static_cast<TColor>(colors->currentData().toInt()) : Choice.Color();
  TakeDialogChoice(Choice, chosen, color);
  return true;
}

const TPropList& TFontDialog::PublishedProperties() {
  return ControlProperties::Once([] {
    using C = TFontDialog;
    using namespace PropInfo;
    TPropList l{Integer<C>("Tag", &C::Tag, &C::SetTag, 0)};
    l.push_back(Object<C>("Font", &C::Font));
    l.push_back(Integer<C>("MaxFontSize", &C::MaxFontSize, &C::SetMaxFontSize, 0));
    l.push_back(Integer<C>("MinFontSize", &C::MinFontSize, &C::SetMinFontSize, 0));
    l.push_back(Flags<C>("Options",
                         {"fdTrueTypeOnly", "fdEffects", "fdFixedPitchOnly", "fdForceFontExist"},
                         &C::Options, &C::SetOptions, fdEffects));
    return l;
  });
}
