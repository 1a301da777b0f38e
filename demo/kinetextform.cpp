// The main window: reading it from its form description, binding its
// components and handlers, and the handlers of the window itself.

#include "kinetextform.h"

#include <QFile>

#include "exceptions.h"
#include "tkinetext.h"
#include "tpagecontrol.h"
#include "ttabsheet.h"

namespace {

// Builds the main window from a JSON resource and joins it to its pages. The constructor collects
// the handlers by name, reads the description, binds the component fields and then lets DoCreate
// start the pages. After that, PageControl2Change decides which scripted display runs as the user
// changes tabs.
const QString kFormResource = QStringLiteral(":/forms/KinetextForm.json");

QByteArray FormDescription() {
  QFile file(kFormResource);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The form description %1 is missing").arg(kFormResource));
  return file.readAll();
}

}  // namespace

// The description is read before any part of the window is constructed, so a missing resource
// throws with nothing to undo.
TKinetextForm::TKinetextForm(TComponent* AOwner) : TKinetextForm(AOwner, FormDescription()) {}

THandlerTable TKinetextForm::Handlers() {
  THandlerTable handlers;
  AddHandlers(handlers);
  General.AddHandlers(handlers);
  StarWars.AddHandlers(handlers);
  Flags.AddHandlers(handlers);
  Imagination.AddHandlers(handlers);
  return handlers;
}

TKinetextForm::TKinetextForm(TComponent* AOwner, const QByteArray& Description,
                             const QString& Source)
    : TForm(AOwner) {
  // The order matters: ReadForm needs the finished handler table, and the FormCreate handlers use
  // component pointers that are set only once BindFields has run.
  const THandlerTable handlers = Handlers();
  ReadForm(*this, TForm::PublishedProperties(), Description, Source, handlers);
  TFieldBinder binder(*this, Source);
  BindFields(binder);
  General.BindFields(binder);
  StarWars.BindFields(binder);
  Flags.BindFields(binder);
  Imagination.BindFields(binder);
  Information.BindFields(binder);
  binder.Check(handlers);
  DoCreate();
}

TKinetextForm::~TKinetextForm() = default;

KT_DEFINE_BINDING(TKinetextForm, KT_MAIN_FORM_COMPONENTS, KT_MAIN_FORM_HANDLERS)

void TKinetextForm::FormCreate(TObject*) {
  General.FormCreate();
  StarWars.FormCreate();
  PageControl2->SetActivePage(TabSheet1);
  Flags.FormCreate();
  Imagination.FormCreate();
}

void TKinetextForm::FormDestroy(TObject*) {
  General.FormDestroy();
}

void TKinetextForm::PageControl2Change(TObject* Sender) {
  // Both displays are stopped first, so leaving either tab halts it; then only the one on the
  // newly active page, if any, is started.
  StarWars.StarWarsKinetext->SetEnabled(false);
  Imagination.ImaginationKinetext->SetEnabled(false);
  if (PageControl2->ActivePage() == StarWarsTS)
    StarWars.StarWarsKinetext->SetEnabled(true);
  else if (PageControl2->ActivePage() == ImaginationTS)
    Imagination.Restart();
  Flags.FlagsPageControlChange(Sender);
}
