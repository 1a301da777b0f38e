#include "tclassregistry.h"

#include <map>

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
