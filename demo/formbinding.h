#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <set>
#include <type_traits>

#include "formreader.h"

class TComponent;

// Each part of the main window lists its components and its handlers once,
// as X-macro lists:
//   #define KT_FLAGS_PAGE_COMPONENTS(X) X(TKinetext, FlagsKinetext) ...
//   #define KT_FLAGS_PAGE_HANDLERS(X) X(TNotifyEvent, FlagsBitBtnClick) ...
// The macros below turn a list into field declarations, handler declarations,
// the binding of the fields by name and the handler table entries, so that a
// name cannot be declared without being bound, or bound without a field.

/// The member-function type that serves an event: void(TObject*) for a
/// TNotifyEvent, and so on.
template <class Event>
struct THandlerSignature;
template <class... Args>
struct THandlerSignature<std::function<void(Args...)>> {
  using Type = void(Args...);
};
template <class Event>
using THandlerOf = typename THandlerSignature<Event>::Type;

#define KT_DECLARE_FIELD(Class, Name) Class* Name = nullptr;
#define KT_BIND_FIELD(Class, Name) Binder.Bind(Name, #Name);
#define KT_DECLARE_HANDLER(Event, Name) THandlerOf<Event> Name;
#define KT_ADD_HANDLER(Event, Name) \
  AddHandler(Table, #Name, Event([this](auto&&... args) { this->Name(args...); }));

/// Declares the fields and handlers of a part of the window from its two
/// lists, and the two calls by which the window binds them; a part's .cpp
/// defines those calls with KT_DEFINE_BINDING, where the classes are known.
// clang-format off
#define KT_DECLARE_MEMBERS(Components, Handlers) \
  Components(KT_DECLARE_FIELD)                   \
  Handlers(KT_DECLARE_HANDLER)                   \
  void AddHandlers(THandlerTable& Table);        \
  void BindFields(TFieldBinder& Binder);
// clang-format on
#define KT_DEFINE_BINDING(Class, Components, Handlers)             \
  void Class::AddHandlers([[maybe_unused]] THandlerTable& Table) { \
    Handlers(KT_ADD_HANDLER)                                       \
  }                                                                \
  void Class::BindFields(TFieldBinder& Binder) {                   \
    Components(KT_BIND_FIELD)                                      \
  }
/// The handler list of a part that has no handlers.
#define KT_NO_HANDLERS(X)

/// Adds a handler under its name; a name listed twice is a fault of the
/// lists and throws std::logic_error.
void AddHandler(THandlerTable& Table, const char* Name, std::any Handler);

/// Binds a form's fields to the components that its description created,
/// and checks that the description and the code name the same components
/// and handlers.
class TFieldBinder {
 public:
  /// Form owns the components; Source names the description in messages.
  TFieldBinder(TComponent& Form, QString Source);

  /// Points Field at the component called Name if it has the field's class;
  /// otherwise notes the mismatch for Check.
  template <class T>
  void Bind(T*& Field, const char* Name) {
    TComponent* found = Take(Name);
    Field = dynamic_cast<T*>(found);
    if (!Field) NoteUnbound(Name, found);
  }

  /// Throws EReadError listing every mismatch at once: a field whose
  /// component is missing or of another class, a component that no field
  /// binds, and a handler of Handlers that no event of the form uses.
  /// (A handler that the description names and Handlers lacks is refused
  /// by the reader already.)
  void Check(const THandlerTable& Handlers) const;

 private:
  TComponent* Take(const char* Name);
  void NoteUnbound(const char* Name, TComponent* Found);

  TComponent& FForm;
  QString FSource;
  std::set<QString> FBound;
  QStringList FProblems;
};
