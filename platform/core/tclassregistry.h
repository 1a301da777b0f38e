#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QString>
#include <functional>
#include <typeinfo>

#include "tpropinfo.h"

class TComponent;

/// What a form reader needs of a class: how to make one, and its published
/// properties in stream order.
struct KINETEXT_PLATFORMCORE_EXPORT TClassInfo {
  QString Name;
  std::function<TComponent*(TComponent* Owner)> Create;
  std::function<const TPropList&()> Properties;
  /// The C++ class that Create makes, so that a writer can name an object's class.
  const std::type_info* Type = nullptr;
};

/// Makes a class known to form readers under Info.Name. A later registration
/// of the same name replaces the earlier one.
KINETEXT_PLATFORMCORE_EXPORT void RegisterClass(const TClassInfo& Info);
/// The class registered under Name (exact spelling), or nullptr.
KINETEXT_PLATFORMCORE_EXPORT const TClassInfo* FindClass(const QString& Name);
/// The class registered for the exact C++ class of Component, or nullptr.
KINETEXT_PLATFORMCORE_EXPORT const TClassInfo* FindClassOf(const TComponent& Component);

/// Registers class C, which must have a constructor taking the owner and a
/// static PublishedProperties().
template <class C>
void RegisterClass(const QString& Name) {
  RegisterClass(TClassInfo{Name, [](TComponent* Owner) -> TComponent* { return new C(Owner); },
                           []() -> const TPropList& { return C::PublishedProperties(); },
                           &typeid(C)});
}
