#include "formwriter.h"

#include <QBuffer>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "exceptions.h"
#include "tbitmap.h"
#include "tclassregistry.h"
#include "tcolor.h"
#include "tcomponent.h"
#include "tcontrol.h"
#include "tfont.h"
#include "tstringlist.h"

namespace {

using Json = nlohmann::ordered_json;

// Where a UTF-16 surrogate stands without its other half, or -1. UTF-8
// cannot hold one, and a character written in its place would change the
// text without a word.
qsizetype LoneSurrogate(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    else if (text[i].isSurrogate())
      return i;
  }
  return -1;
}

// Writes one component's entry; the place names the component in errors.
class ComponentWriter {
 public:
  explicit ComponentWriter(TComponent& component) : FComponent(component) {}

  Json Entry(const QString& className, const TPropList& properties) {
    Json entry = Json::object();
    entry["Class"] = Text(className, {});
    if (!FComponent.Name().isEmpty()) entry["Name"] = Text(FComponent.Name(), {});
    entry["Properties"] = Values(properties);
    return entry;
  }

 private:
  std::string Text(const QString& text, const QString& property) const {
    const qsizetype at = LoneSurrogate(text);
    if (at < 0) return text.toStdString();
    throw EWriteError(
        QStringLiteral("%1: the text holds half of a UTF-16 surrogate pair (U+%2, character %3), "
                       "which a form description cannot hold")
            .arg(Place(property), QString::number(text[at].unicode(), 16).toUpper(),
                 QString::number(at + 1)));
  }

  // The component, and the property where there is one, as errors name them.
  QString Place(const QString& property) const {
    QString place = FComponent.Name();
    if (!property.isEmpty()) place += (place.isEmpty() ? "" : ".") + property;
    return place;
  }

  // A double in JSON's notation, which the writer makes the shortest that
  // reads back as the same double. JSON has no NaN or infinity.
  Json Number(double value, const QString& property) const {
    if (std::isfinite(value)) return Json(value);
    throw EWriteError(QStringLiteral("%1: the value %2 is not a finite number, which a form "
                                     "description cannot hold")
                          .arg(Place(property), QString::number(value)));
  }

  Json ColorValue(TColor color) const {
    const QString name = ColorToIdent(color);
    return name.isEmpty() ? Json(color) : Json(name.toStdString());
  }

  static Json FlagList(std::int64_t mask, const std::vector<QString>& names) {
    Json list = Json::array();
    for (std::size_t i = 0; i < names.size() && i < 63; ++i)
      if (mask & (std::int64_t(1) << i)) list.push_back(names[i].toStdString());
    return list;
  }

  // Objects write their contents; an empty bitmap writes nothing.
  Json ObjectValue(TPersistent* object, const QString& property) const {
    if (auto* font = dynamic_cast<TFont*>(object)) {
      Json f = Json::object();
      f["Color"] = ColorValue(font->Color());
      f["Height"] = font->Height();
      f["Name"] = Text(font->Name(), property);
      if (font->Pitch() != fpDefault) f["Pitch"] = FontPitchIdentifiers.at(font->Pitch()).toStdString();
      f["Style"] = FlagList(font->Style(), FontStyleIdentifiers);
      return f;
    }
    if (auto* lines = dynamic_cast<TStringList*>(object)) {
      Json l = Json::array();
      for (const QString& line : lines->ToStringList()) l.push_back(Text(line, property));
      return l;
    }
    if (auto* bitmap = dynamic_cast<TBitmap*>(object)) {
      if (bitmap->Empty()) return nullptr;
      QByteArray data;
      QBuffer buffer(&data);
      buffer.open(QIODevice::WriteOnly);
      bitmap->Image().save(&buffer, "BMP");
      return {{"Data", data.toBase64().toStdString()}};
    }
    return nullptr;
  }

  Json Values(const TPropList& properties) const {
    Json values = Json::object();
    for (const TPropInfo& p : properties) {
      const std::string key = p.Name.toStdString();
      switch (p.Kind) {
        case TPropKind::Event: {
          const auto& bound = FComponent.BoundHandlers();
          const auto it = bound.find(p.Name);
          if (p.EventAssigned(FComponent) && it != bound.end()) values[key] = Text(it->second, p.Name);
          break;
        }
        case TPropKind::Object: {
          Json v = ObjectValue(p.GetObject(FComponent), p.Name);
          if (!v.is_null()) values[key] = std::move(v);
          break;
        }
        case TPropKind::String:
        case TPropKind::Component: {
          const QString v = p.GetString(FComponent);
          if (!v.isEmpty()) values[key] = Text(v, p.Name);
          break;
        }
        default: {
          const std::int64_t v = p.GetOrdinal(FComponent);
          if (p.StoredDefault && *p.StoredDefault == v) break;
          if (p.Kind == TPropKind::Boolean)
            values[key] = v != 0;
          else if (p.Kind == TPropKind::Enumeration && v >= 0 && v < std::int64_t(p.Identifiers.size()))
            values[key] = p.Identifiers[std::size_t(v)].toStdString();
          else if (p.Kind == TPropKind::Set)
            values[key] = FlagList(v, p.Identifiers);
          else if (p.Kind == TPropKind::Color)
            values[key] = ColorValue(static_cast<TColor>(v));
          else if (p.Kind == TPropKind::Double)
            values[key] = Number(PropInfo::BitsDouble(v), p.Name);
          else
            values[key] = v;
          break;
        }
      }
    }
    return values;
  }

  TComponent& FComponent;
};

// The components of a form, each under the one that holds it on screen.
class FormWriter {
 public:
  explicit FormWriter(TComponent& root) : FRoot(root) {
    for (TComponent* c : root.Components())
      if (!c->Name().isEmpty()) FMembers.insert(c);
    // A reader makes the components in the order it meets them, so list
    // them so that this order is the order Root owns them in. A control goes
    // in the list of its holder; a component that is no control may stand
    // in any list, so it waits for the next control and goes just before it.
    std::vector<TComponent*> open{&root};
    std::vector<TComponent*> waiting;
    for (TComponent* c : root.Components()) {
      if (!FMembers.count(c)) continue;
      if (!dynamic_cast<TControl*>(c)) {
        waiting.push_back(c);
        continue;
      }
      TComponent* holder = HolderOf(*c);
      while (open.size() > 1 && open.back() != holder) open.pop_back();
      std::vector<TComponent*>& list = FChildren[holder];
      list.insert(list.end(), waiting.begin(), waiting.end());
      waiting.clear();
      list.push_back(c);
      open.push_back(c);
    }
    std::vector<TComponent*>& top = FChildren[&root];
    top.insert(top.end(), waiting.begin(), waiting.end());
  }

  Json Form(const QString& rootClassName, const TPropList& rootProperties) {
    Json entry = ComponentWriter(FRoot).Entry(rootClassName, rootProperties);
    AddChildren(entry, FRoot);
    return entry;
  }

 private:
  // The form's member, or the root, that a control stands in; the root for
  // anything else.
  TComponent* HolderOf(TComponent& component) const {
    auto* control = dynamic_cast<TControl*>(&component);
    if (!control) return &FRoot;
    for (QWidget* w = control->parentWidget(); w; w = w->parentWidget()) {
      auto* holder = dynamic_cast<TComponent*>(w);
      if (holder == &FRoot || FMembers.count(holder)) return holder;
    }
    return &FRoot;
  }

  void AddChildren(Json& entry, TComponent& holder) {
    const auto it = FChildren.find(&holder);
    if (it == FChildren.end() || it->second.empty()) return;
    Json list = Json::array();
    for (TComponent* child : it->second) {
      const TClassInfo* info = FindClassOf(*child);
      if (!info)
        throw EWriteError(child->Name() + QStringLiteral(": its class is not registered, so a form "
                                                         "reader could not make it again"));
      Json childEntry = ComponentWriter(*child).Entry(info->Name, info->Properties());
      AddChildren(childEntry, *child);
      list.push_back(std::move(childEntry));
    }
    entry["Components"] = std::move(list);
  }

  TComponent& FRoot;
  std::set<TComponent*> FMembers;
  std::map<TComponent*, std::vector<TComponent*>> FChildren;
};

}  // namespace

QByteArray WriteComponent(TComponent& Component, const QString& ClassName,
                          const TPropList& Properties) {
  return QByteArray::fromStdString(ComponentWriter(Component).Entry(ClassName, Properties).dump(2));
}

QByteArray WriteForm(TComponent& Root, const QString& RootClassName,
                     const TPropList& RootProperties) {
  return QByteArray::fromStdString(FormWriter(Root).Form(RootClassName, RootProperties).dump(2));
}
