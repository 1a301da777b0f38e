#include "renderform.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <vector>

#include "formreader.h"
#include "kinetextform.h"
#include "rendererror.h"
#include "tkinetext.h"
#include "tpagecontrol.h"
#include "ttabsheet.h"

namespace {

// The file's text, read only when it is within the reader's limit. A file
// whose size the system does not know beforehand (a device, a FIFO) is read
// up to one byte past the limit.
QByteArray ReadFormFile(const QString& Path) {
  const auto tooLong = [&] {
    return ERenderError(QStringLiteral("cannot read the form %1: it is longer than %2 bytes, the "
                                       "limit for a form description")
                            .arg(Path)
                            .arg(FormLimits::kBytes));
  };
  const QFileInfo info(Path);
  if (info.isFile() && info.size() > FormLimits::kBytes) throw tooLong();
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    throw ERenderError(QStringLiteral("cannot read the form %1: %2").arg(Path, file.errorString()));
  QByteArray text;
  for (;;) {
    const QByteArray more = file.read(FormLimits::kBytes + 1 - text.size());
    if (file.error() != QFileDevice::NoError)
      throw ERenderError(
          QStringLiteral("cannot read the form %1: %2").arg(Path, file.errorString()));
    if (more.isEmpty()) break;
    text += more;
    if (text.size() > FormLimits::kBytes) throw tooLong();
  }
  return text;
}

// The class a form description names at its top; empty when the text is
// not the JSON a form is written in (the reader then says what is wrong).
QString FormClass(const QByteArray& Text) {
  return QJsonDocument::fromJson(Text).object().value(QStringLiteral("Class")).toString();
}

std::unique_ptr<TForm> MakeForm(const QString& FormFile) {
  if (FormFile.isEmpty()) return std::make_unique<TKinetextForm>(nullptr);
  const QByteArray text = ReadFormFile(FormFile);
  if (FormClass(text) == QLatin1String("TKinetextForm"))
    return std::make_unique<TKinetextForm>(nullptr, text, FormFile);
  // Another form has none of the demonstration's handlers to bind.
  auto form = std::make_unique<TForm>(nullptr);
  ReadForm(*form, TForm::PublishedProperties(), text, FormFile, {});
  return form;
}

// Selects Page as a user's click on its tab does: the page comes to the
// front and its page control's OnChange runs.
void BringToFront(TTabSheet* Page) {
  TPageControl* pages = Page->PageControl();
  if (!pages || pages->ActivePage() == Page) return;
  pages->SetActivePage(Page);
  if (pages->OnChange()) pages->OnChange()(pages);
}

}  // namespace

RenderForm::RenderForm(const QString& FormFile) : FForm(MakeForm(FormFile)) {
  FForm->Show();
}

RenderForm::~RenderForm() {
  FForm->DoDestroy();
  FForm.reset();
}

TKinetext* RenderForm::Display(const QString& Name) {
  auto* display = dynamic_cast<TKinetext*>(FForm->FindComponent(Name));
  if (!display) {
    QStringList names;
    for (TComponent* component : FForm->Components())
      if (dynamic_cast<TKinetext*>(component)) names << component->Name();
    throw ERenderError(QStringLiteral("the form has no display called \"%1\"; its displays are: %2")
                           .arg(Name, names.isEmpty() ? QStringLiteral("none") : names.join(", ")));
  }
  // Outer pages first: an outer page's handler may set up the inner ones.
  std::vector<TTabSheet*> pages;
  for (QWidget* w = display->parentWidget(); w; w = w->parentWidget())
    if (auto* page = dynamic_cast<TTabSheet*>(w)) pages.insert(pages.begin(), page);
  for (TTabSheet* page : pages) BringToFront(page);
  return display;
}
