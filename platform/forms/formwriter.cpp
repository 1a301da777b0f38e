#include <QBuffer>
#include <nlohmann/json.hpp>

#include "formreader.h"
#include "tbitmap.h"
#include "tcolor.h"
#include "tcomponent.h"
#include "tfont.h"
#include "tstringlist.h"

namespace {

using Json = nlohmann::ordered_json;

std::string S(const QString& s) { return s.toStdString(); }

Json ColorValue(TColor color) {
  const QString name = ColorToIdent(color);
  return name.isEmpty() ? Json(color) : Json(S(name));
}

Json FlagList(std::int64_t mask, const std::vector<QString>& names) {
  Json list = Json::array();
  for (std::size_t i = 0; i < names.size() && i < 63; ++i)
    if (mask & (std::int64_t(1) << i)) list.push_back(S(names[i]));
  return list;
}

// Objects write their contents; an empty bitmap writes nothing.
Json ObjectValue(TPersistent* object) {
  if (auto* font = dynamic_cast<TFont*>(object)) {
    Json f = Json::object();
    f["Color"] = ColorValue(font->Color());
    f["Height"] = font->Height();
    f["Name"] = S(font->Name());
    if (font->Pitch() != fpDefault)
      f["Pitch"] = S(FontPitchIdentifiers.at(font->Pitch()));
    f["Style"] = FlagList(font->Style(), FontStyleIdentifiers);
    return f;
  }
  if (auto* lines = dynamic_cast<TStringList*>(object)) {
    Json l = Json::array();
    for (const QString& line : lines->ToStringList()) l.push_back(S(line));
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

}  // namespace

QByteArray WriteComponent(TComponent& Component, const QString& ClassName,
                          const TPropList& Properties) {
  Json values = Json::object();
  for (const TPropInfo& p : Properties) {
    const std::string key = S(p.Name);
    switch (p.Kind) {
      case TPropKind::Event: {
        const auto& bound = Component.BoundHandlers();
        const auto it = bound.find(p.Name);
        if (p.EventAssigned(Component) && it != bound.end()) values[key] = S(it->second);
        break;
      }
      case TPropKind::Object: {
        Json v = ObjectValue(p.GetObject(Component));
        if (!v.is_null()) values[key] = v;
        break;
      }
      case TPropKind::String:
      case TPropKind::Component: {
        const QString v = p.GetString(Component);
        if (!v.isEmpty()) values[key] = S(v);
        break;
      }
      default: {
        const std::int64_t v = p.GetOrdinal(Component);
        if (p.StoredDefault && *p.StoredDefault == v) break;
        if (p.Kind == TPropKind::Boolean) values[key] = v != 0;
        else if (p.Kind == TPropKind::Enumeration && v >= 0 && v < std::int64_t(p.Identifiers.size()))
          values[key] = S(p.Identifiers[std::size_t(v)]);
        else if (p.Kind == TPropKind::Set) values[key] = FlagList(v, p.Identifiers);
        else if (p.Kind == TPropKind::Color) values[key] = ColorValue(static_cast<TColor>(v));
        else values[key] = v;
        break;
      }
    }
  }
  Json doc = Json::object();
  doc["Class"] = S(ClassName);
  doc["Name"] = S(Component.Name());
  doc["Properties"] = values;
  return QByteArray::fromStdString(doc.dump(2));
}
