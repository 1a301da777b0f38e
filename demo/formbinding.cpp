// Binding the main window's fields by name, and the start-up check that its
// description and its code agree.

#include "formbinding.h"

#include <stdexcept>

#include "exceptions.h"
#include "tcomponent.h"

void AddHandler(THandlerTable& Table, const char* Name, std::any Handler) {
  if (!Table.emplace(QString::fromLatin1(Name), std::move(Handler)).second)
    throw std::logic_error(std::string("handler listed twice: ") + Name);
}

TFieldBinder::TFieldBinder(TComponent& Form, QString Source)
    : FForm(Form), FSource(std::move(Source)) {}

TComponent* TFieldBinder::Take(const char* Name) {
  const QString name = QString::fromLatin1(Name);
  // Names match without regard to case, as FindComponent finds them.
  if (!FBound.insert(name.toLower()).second)
    throw std::logic_error(std::string("field listed twice: ") + Name);
  return FForm.FindComponent(name);
}

void TFieldBinder::NoteUnbound(const char* Name, TComponent* Found) {
  if (Found)
    FProblems << QStringLiteral("the component \"%1\" is of another class than its field")
                     .arg(QString::fromLatin1(Name));
  else
    FProblems << QStringLiteral("no component \"%1\" for the field of that name")
                     .arg(QString::fromLatin1(Name));
}

void TFieldBinder::Check(const THandlerTable& Handlers) const {
  QStringList problems = FProblems;
  std::set<QString> used;
  auto noteHandlers = [&](const TComponent& c) {
    for (const auto& [event, handler] : c.BoundHandlers()) used.insert(handler);
  };
  noteHandlers(FForm);
  for (TComponent* c : FForm.Components()) {
    noteHandlers(*c);
    if (!FBound.count(c->Name().toLower()))
      problems << QStringLiteral("the component \"%1\" has no field").arg(c->Name());
  }
  for (const auto& [name, handler] : Handlers)
    if (!used.count(name))
      problems << QStringLiteral("the handler %1 is bound to no event").arg(name);
  if (!problems.isEmpty())
    throw EReadError(QStringLiteral("%1 does not match the form's code: %2")
                         .arg(FSource, problems.join(QStringLiteral("; "))));
}
