#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QMetaEnum>
#include <QString>
#include <algorithm>
#include <any>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TComponent;
class TPersistent;

/// What kind of value a published property holds, which says how a form
/// stores it.
enum class TPropKind {
  Integer,      ///< signed 32-bit
  Boolean,
  Enumeration,  ///< stored by identifier
  Color,        ///< TColor, stored by name where it has one
  String,
  Object,       ///< a TPersistent whose contents are stored (font, lines, bitmap)
  Event,        ///< bound by handler name
  Set,          ///< flags: bit n of the ordinal is Identifiers[n]; stored as a list
  Component,    ///< a reference to another component of the form, stored by its name
  /// A double, stored as a JSON number. GetOrdinal and SetOrdinal carry its
  /// IEEE 754 bits (PropInfo::DoubleBits), so that whatever saves, compares
  /// and restores ordinals keeps the value exactly; StoredDefault holds the
  /// bits of the default.
  Double,
};

/// One published property of a class: its name, its kind, its stored
/// default and how to read and write it. A class lists its properties in
/// stream order; forms are written and read in that order.
struct KINETEXT_PLATFORMCORE_EXPORT TPropInfo {
  QString Name;
  TPropKind Kind = TPropKind::Integer;
  /// Identifiers of an enumeration, by ordinal.
  std::vector<QString> Identifiers;
  /// The value for which a form leaves the property out; none means the
  /// value is always written. Events are written when assigned.
  std::optional<std::int64_t> StoredDefault;

  std::function<std::int64_t(TComponent&)> GetOrdinal;
  std::function<void(TComponent&, std::int64_t)> SetOrdinal;
  std::function<QString(TComponent&)> GetString;
  std::function<void(TComponent&, const QString&)> SetString;
  std::function<TPersistent*(TComponent&)> GetObject;
  /// The C++ type name of the event's handler, for messages.
  QString EventType;
  std::function<bool(TComponent&)> EventAssigned;
  /// Binds a handler; the std::any holds a std::function of the event's
  /// type, or the call throws std::bad_any_cast.
  std::function<void(TComponent&, const std::any&)> SetEvent;
  /// The bound handler (possibly empty) in a std::any that SetEvent takes.
  std::function<std::any(TComponent&)> GetEvent;
};

using TPropList = std::vector<TPropInfo>;

/// Helpers that make the common entries of a property list.
namespace PropInfo {

/// The ordinal that a Double property carries for Value, and back.
inline std::int64_t DoubleBits(double Value) {
  return std::bit_cast<std::int64_t>(Value);
}
inline double BitsDouble(std::int64_t Bits) {
  return std::bit_cast<double>(Bits);
}

template <class C, class Get, class Set>
TPropInfo Integer(const QString& name, Get get, Set set, std::optional<std::int64_t> def = {}) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Integer;
  p.StoredDefault = def;
  p.GetOrdinal = [get](TComponent& c) { return static_cast<std::int64_t>((dynamic_cast<C&>(c).*get)()); };
  p.SetOrdinal = [set](TComponent& c, std::int64_t v) { (dynamic_cast<C&>(c).*set)(static_cast<int>(v)); };
  return p;
}

/// A double read and written through its bits (see TPropKind::Double); the
/// setter sees every value a form holds and keeps its own guards.
template <class C, class Get, class Set>
TPropInfo Double(const QString& name, Get get, Set set, std::optional<double> def = {}) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Double;
  if (def) p.StoredDefault = DoubleBits(*def);
  p.GetOrdinal = [get](TComponent& c) { return DoubleBits(double((dynamic_cast<C&>(c).*get)())); };
  p.SetOrdinal = [set](TComponent& c, std::int64_t v) {
    (dynamic_cast<C&>(c).*set)(BitsDouble(v));
  };
  return p;
}

template <class C, class Get, class Set>
TPropInfo Boolean(const QString& name, Get get, Set set, std::optional<bool> def = {}) {
  TPropInfo p = Integer<C>(name, get, set);
  p.Kind = TPropKind::Boolean;
  if (def) p.StoredDefault = *def ? 1 : 0;
  p.SetOrdinal = [set](TComponent& c, std::int64_t v) { (dynamic_cast<C&>(c).*set)(v != 0); };
  return p;
}

template <class C, class E, class Get, class Set>
TPropInfo Enumeration(const QString& name, std::vector<QString> identifiers, Get get, Set set,
                      std::optional<E> def = {}) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Enumeration;
  p.Identifiers = std::move(identifiers);
  if (def) p.StoredDefault = static_cast<std::int64_t>(*def);
  p.GetOrdinal = [get](TComponent& c) { return static_cast<std::int64_t>((dynamic_cast<C&>(c).*get)()); };
  p.SetOrdinal = [set](TComponent& c, std::int64_t v) { (dynamic_cast<C&>(c).*set)(static_cast<E>(v)); };
  return p;
}

/// The identifiers of an enumeration registered with Qt (Q_ENUM, Q_ENUM_NS),
/// by ordinal, so that an enumeration's names are written once, in C++.
template <class E>
std::vector<QString> MetaEnumIdentifiers() {
  const QMetaEnum meta = QMetaEnum::fromType<E>();
  int highest = -1;
  for (int i = 0; i < meta.keyCount(); ++i) highest = std::max(highest, meta.value(i));
  std::vector<QString> identifiers(static_cast<std::size_t>(highest + 1));
  for (int i = 0; i < meta.keyCount(); ++i)
    if (meta.value(i) >= 0)
      identifiers[static_cast<std::size_t>(meta.value(i))] = QString::fromLatin1(meta.key(i));
  return identifiers;
}

/// An enumeration whose identifiers come from its Qt registration.
template <class C, class E, class Get, class Set>
TPropInfo MetaEnumeration(const QString& name, Get get, Set set, std::optional<E> def = {}) {
  return Enumeration<C, E>(name, MetaEnumIdentifiers<E>(), get, set, def);
}

template <class C, class Get, class Set>
TPropInfo Color(const QString& name, Get get, Set set, std::optional<std::int64_t> def = {}) {
  TPropInfo p = Integer<C>(name, get, set, def);
  p.Kind = TPropKind::Color;
  return p;
}

template <class C, class Get, class Set>
TPropInfo String(const QString& name, Get get, Set set) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::String;
  p.GetString = [get](TComponent& c) { return QString((dynamic_cast<C&>(c).*get)()); };
  p.SetString = [set](TComponent& c, const QString& v) { (dynamic_cast<C&>(c).*set)(v); };
  return p;
}

template <class C, class Get>
TPropInfo Object(const QString& name, Get get) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Object;
  p.GetObject = [get](TComponent& c) -> TPersistent* { return (dynamic_cast<C&>(c).*get)(); };
  return p;
}

/// Flags of Identifiers (bit n = Identifiers[n]), read and written as an
/// unsigned mask.
template <class C, class Get, class Set>
TPropInfo Flags(const QString& name, std::vector<QString> identifiers, Get get, Set set,
                std::optional<std::int64_t> def = {}) {
  TPropInfo p = Integer<C>(name, get, set, def);
  p.Kind = TPropKind::Set;
  p.Identifiers = std::move(identifiers);
  p.SetOrdinal = [set](TComponent& c, std::int64_t v) {
    (dynamic_cast<C&>(c).*set)(static_cast<unsigned>(v));
  };
  return p;
}

/// A reference to another component, read and written as that component's
/// name; an empty name means none.
template <class C, class Get, class Set>
TPropInfo Component(const QString& name, Get get, Set set) {
  TPropInfo p = String<C>(name, get, set);
  p.Kind = TPropKind::Component;
  return p;
}

template <class C, class Handler, class Get, class Set>
TPropInfo Event(const QString& name, const QString& type, Get get, Set set) {
  TPropInfo p;
  p.Name = name;
  p.Kind = TPropKind::Event;
  p.EventType = type;
  p.EventAssigned = [get](TComponent& c) { return static_cast<bool>((dynamic_cast<C&>(c).*get)()); };
  p.SetEvent = [set](TComponent& c, const std::any& h) {
    (dynamic_cast<C&>(c).*set)(std::any_cast<const Handler&>(h));
  };
  p.GetEvent = [get](TComponent& c) { return std::any(Handler((dynamic_cast<C&>(c).*get)())); };
  return p;
}

}  // namespace PropInfo
