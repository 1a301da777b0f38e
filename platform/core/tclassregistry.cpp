#include "tclassregistry.h"

#include <map>
#include <typeinfo>

#include "tcomponent.h"

namespace {
std::map<QString, TClassInfo>& Registry() {
  static std::map<QString, TClassInfo> registry;
  return registry;
}
}  // namespace

void RegisterClass(const TClassInfo& Info) { Registry()[Info.Name] = Info; }

const TClassInfo* FindClass(const QString& Name) {
  const auto& registry = Registry();
  const auto it = registry.find(Name);
  return it == registry.end() ? nullptr : &it->second;
}

const TClassInfo* FindClassOf(const TComponent& Component) {
  for (const auto& [name, info] : Registry())
    if (info.Type && *info.Type == typeid(Component)) return &info;
  return nullptr;
}
