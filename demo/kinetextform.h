#pragma once

#include <QByteArray>

#include "flagspage.h"
#include "formbinding.h"
#include "generalpage.h"
#include "imaginationpage.h"
#include "informationpage.h"
#include "starwarspage.h"
#include "tform.h"

class TPageControl;
class TTabSheet;

#define KT_MAIN_FORM_COMPONENTS(X) \
  X(TPageControl, PageControl2)    \
  X(TTabSheet, TabSheet1)          \
  X(TTabSheet, StarWarsTS)         \
  X(TTabSheet, TabSheet7)          \
  X(TTabSheet, ImaginationTS)      \
  X(TTabSheet, TabSheet5)

#define KT_MAIN_FORM_HANDLERS(X) \
  X(TNotifyEvent, FormCreate)    \
  X(TNotifyEvent, FormDestroy)   \
  X(TNotifyEvent, PageControl2Change)

/// The demonstration's main window. Built from its form description; its
/// handlers script the displays of the five pages. The window keeps its
/// page control and tab sheets; each page keeps its own components and
/// handlers.
class TKinetextForm : public TForm {
 public:
  /// Reads the program's form description, binds the components and runs
  /// FormCreate. Throws EReadError when the description does not fit.
  explicit TKinetextForm(TComponent* AOwner);
  /// The same from another description of this window (Source names it in
  /// errors), which must hold the components below; a test reads a variant.
  TKinetextForm(TComponent* AOwner, const QByteArray& Description,
                const QString& Source = QStringLiteral("KinetextForm.json"));

  /// The handlers the form description binds, by name: the window's and
  /// every page's.
  THandlerTable Handlers();
  ~TKinetextForm() override;

  // The window's own components and handlers; each page has its own.
  KT_DECLARE_MEMBERS(KT_MAIN_FORM_COMPONENTS, KT_MAIN_FORM_HANDLERS)

  TGeneralPage General;
  TStarWarsPage StarWars;
  TFlagsPage Flags;
  TImaginationPage Imagination;
  TInformationPage Information;
};

/// The main form, once created.
inline TKinetextForm* KinetextForm = nullptr;
