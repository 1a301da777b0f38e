#include "formreader.h"

#include <QBuffer>
#include <QSet>
#include <climits>
#include <vector>

#include "exceptions.h"
#include "formdocument_p.h"
#include "loadbitmap.h"
#include "tbitmap.h"
#include "tclassregistry.h"
#include "tcolor.h"
#include "tcomponent.h"
#include "tcontrol.h"
#include "tfont.h"
#include "tstringlist.h"

namespace {

using Json = nlohmann::ordered_json;

QString Q(const std::string& s) { return QString::fromStdString(s); }


class Reader {
 public:
  Reader(TComponent& root, const QByteArray& text, const QString& source,
         const THandlerTable& handlers)
      : FRoot(root), FSource(source), FHandlers(handlers), FDoc(ParseFormDocument(text, source)) {}

  void Read(const TPropList& rootProperties) {
    const Json& top = FDoc.Root;
    if (!top.is_object()) Fail("", "", "", "the form description must be an object");
    CheckKeys(top, "", "");
    const QString rootName = top.contains("Name") ? NameOf(top, "") : FRoot.Name();
    FRoot.SetName(rootName);
    FNames.insert(rootName.toLower());
    try {
      ApplyProperties(FRoot, rootProperties, top, "", rootName);
      ReadChildren(top, "", &FRoot);
      ResolveReferences();
    } catch (...) {
      // Free what this read made, newest first, so children go before the
      // controls that hold them.
      for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
      throw;
    }
  }

 private:
  // Reports a bad value of one property; never returns.
  struct Failer {
    const Reader* reader;
    std::string at;
    QString component;
    QString property;
    [[noreturn]] void operator()(const QString& what) const {
      reader->Fail(at, component, property, what);
    }
  };

  struct Reference {
    TComponent* Component;
    const TPropInfo* Property;
    QString Target;
    std::string Pointer;
  };

  [[noreturn]] void Fail(const std::string& pointer, const QString& component,
                         const QString& property, const QString& what) const {
    QString place = component;
    if (!property.isEmpty()) place += (place.isEmpty() ? "" : ".") + property;
    QString message = QStringLiteral("%1, line %2: ").arg(FSource).arg(FDoc.LineOf(pointer));
    if (!place.isEmpty()) message += place + QStringLiteral(": ");
    throw EReadError(message + what);
  }

  void CheckKeys(const Json& node, const std::string& pointer, const QString& component) const {
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      if (key != "Class" && key != "Name" && key != "Properties" && key != "Components")
        Fail(pointer + "/" + key, component, "", "unknown entry \"" + Q(key) + "\"");
    }
  }

  QString NameOf(const Json& node, const std::string& pointer) const {
    if (!node.contains("Name") || !node["Name"].is_string() || node["Name"].get<std::string>().empty())
      Fail(pointer + "/Name", "", "", "every component needs a name");
    return Q(node["Name"].get<std::string>());
  }

  void ReadChildren(const Json& node, const std::string& pointer, TComponent* parent) {
    if (!node.contains("Components")) return;
    const Json& list = node["Components"];
    const std::string listPointer = pointer + "/Components";
    if (!list.is_array()) Fail(listPointer, parent->Name(), "", "\"Components\" must be a list");
    for (std::size_t i = 0; i < list.size(); ++i)
      ReadComponent(list[i], listPointer + "/" + std::to_string(i), parent);
  }

  void ReadComponent(const Json& node, const std::string& pointer, TComponent* parent) {
    if (!node.is_object()) Fail(pointer, parent->Name(), "", "a component must be an object");
    const QString name = NameOf(node, pointer);
    CheckKeys(node, pointer, name);
    if (FNames.contains(name.toLower()))
      Fail(pointer + "/Name", name, "", "the name is used twice");
    if (!node.contains("Class") || !node["Class"].is_string())
      Fail(pointer + "/Class", name, "", "no class given");
    const QString className = Q(node["Class"].get<std::string>());
    const TClassInfo* info = FindClass(className);
    if (!info) Fail(pointer + "/Class", name, "", "unknown class \"" + className + "\"");

    TComponent* component = info->Create(&FRoot);
    FCreated.push_back(component);
    FNames.insert(name.toLower());
    component->SetName(name);
    auto* control = dynamic_cast<TControl*>(component);
    auto* container = dynamic_cast<TControl*>(parent);
    if (control && container) container->InsertControl(control);
    ApplyProperties(*component, info->Properties(), node, pointer, name);
    ReadChildren(node, pointer, component);
  }

  void ApplyProperties(TComponent& component, const TPropList& properties, const Json& node,
                       const std::string& pointer, const QString& name) {
    if (!node.contains("Properties")) return;
    const Json& values = node["Properties"];
    const std::string base = pointer + "/Properties";
    if (!values.is_object()) Fail(base, name, "", "\"Properties\" must be an object");
    for (auto it = values.begin(); it != values.end(); ++it) {
      const bool known = std::any_of(properties.begin(), properties.end(),
                                     [&](const TPropInfo& p) { return p.Name == Q(it.key()); });
      if (!known) Fail(base + "/" + it.key(), name, Q(it.key()), "unknown property");
    }
    // Stream order, not file order: Steps before CurrentStep, Enabled
    // before the events, and so on.
    for (const TPropInfo& p : properties) {
      const std::string key = p.Name.toStdString();
      if (!values.contains(key)) continue;
      Apply(component, p, values[key], base + "/" + key, name);
    }
  }

  void Apply(TComponent& c, const TPropInfo& p, const Json& v, const std::string& at,
             const QString& name) {
    const Failer fail{this, at, name, p.Name};
    switch (p.Kind) {
      case TPropKind::Integer:
        p.SetOrdinal(c, Int32(v, fail));
        break;
      case TPropKind::Boolean:
        if (!v.is_boolean()) fail("expected true or false");
        p.SetOrdinal(c, v.get<bool>() ? 1 : 0);
        break;
      case TPropKind::Enumeration:
        p.SetOrdinal(c, Identifier(v, p.Identifiers, fail));
        break;
      case TPropKind::Set:
        p.SetOrdinal(c, Flags(v, p.Identifiers, fail));
        break;
      case TPropKind::Color:
        p.SetOrdinal(c, Color(v, fail));
        break;
      case TPropKind::String:
        if (!v.is_string()) fail("expected a string");
        p.SetString(c, Q(v.get<std::string>()));
        break;
      case TPropKind::Component:
        if (!v.is_string()) fail("expected the name of a component");
        FReferences.push_back({&c, &p, Q(v.get<std::string>()), at});
        break;
      case TPropKind::Object:
        ApplyObject(p.GetObject(c), v, fail);
        break;
      case TPropKind::Event:
        BindEvent(c, p, v, fail);
        break;
    }
  }

  template <class F>
  static std::int64_t Int32(const Json& v, F fail) {
    if (!v.is_number_integer()) fail("expected a whole number");
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > std::uint64_t(INT_MAX))
      fail("value is out of the range of a 32-bit integer");
    const std::int64_t n = v.get<std::int64_t>();
    if (n < INT_MIN || n > INT_MAX) fail("value is out of the range of a 32-bit integer");
    return n;
  }

  template <class F>
  static std::int64_t Identifier(const Json& v, const std::vector<QString>& names, F fail) {
    if (!v.is_string()) fail("expected an identifier");
    const QString ident = Q(v.get<std::string>());
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == ident) return static_cast<std::int64_t>(i);
    fail("unknown identifier \"" + ident + "\"");
  }

  template <class F>
  static std::int64_t Flags(const Json& v, const std::vector<QString>& names, F fail) {
    if (!v.is_array()) fail("expected a list of identifiers");
    std::int64_t mask = 0;
    for (const Json& item : v) mask |= std::int64_t(1) << Identifier(item, names, fail);
    return mask;
  }

  template <class F>
  static TColor Color(const Json& v, F fail) {
    if (v.is_string()) {
      TColor color = 0;
      if (!IdentToColor(Q(v.get<std::string>()), &color))
        fail("unknown colour \"" + Q(v.get<std::string>()) + "\"");
      return color;
    }
    return static_cast<TColor>(Int32(v, fail));
  }

  template <class F>
  void ApplyObject(TPersistent* target, const Json& v, F fail) {
    if (auto* font = dynamic_cast<TFont*>(target)) {
      TFont read;
      read.Assign(font);
      ReadFont(read, v, fail);
      font->Assign(&read);
    } else if (auto* lines = dynamic_cast<TStringList*>(target)) {
      if (!v.is_array()) fail("expected a list of lines");
      TStringList read;
      for (const Json& line : v) {
        if (!line.is_string()) fail("every line must be a string");
        read.Add(Q(line.get<std::string>()));
      }
      lines->Assign(&read);
    } else if (auto* bitmap = dynamic_cast<TBitmap*>(target)) {
      TBitmap read;
      ReadBitmap(read, v, fail);
      bitmap->Assign(&read);
    } else {
      fail("this property cannot be stored");
    }
  }

  template <class F>
  static void ReadFont(TFont& font, const Json& v, F fail) {
    if (!v.is_object()) fail("expected an object with the font's attributes");
    for (auto it = v.begin(); it != v.end(); ++it) {
      const std::string& key = it.key();
      const Json& value = it.value();
      if (key == "Name") {
        if (!value.is_string()) fail("Name: expected a string");
        font.SetName(Q(value.get<std::string>()));
      } else if (key == "Height") {
        font.SetHeight(static_cast<int>(Int32(value, fail)));
      } else if (key == "Size") {
        font.SetSize(static_cast<int>(Int32(value, fail)));
      } else if (key == "Style") {
        font.SetStyle(static_cast<TFontStyles>(Flags(value, FontStyleIdentifiers, fail)));
      } else if (key == "Pitch") {
        font.SetPitch(static_cast<TFontPitch>(Identifier(value, FontPitchIdentifiers, fail)));
      } else if (key == "Color") {
        font.SetColor(Color(value, fail));
      } else {
        fail("unknown font attribute \"" + Q(key) + "\"");
      }
    }
  }

  template <class F>
  static void ReadBitmap(TBitmap& bitmap, const Json& v, F fail) {
    if (!v.is_object() || v.size() != 1 || !(v.contains("Resource") || v.contains("Data")))
      fail("expected {\"Resource\": name} or {\"Data\": base64 bitmap}");
    if (v.contains("Resource")) {
      if (!v["Resource"].is_string()) fail("Resource: expected a name");
      const QString resource = Q(v["Resource"].get<std::string>());
      HBITMAP image = LoadBitmap(resource);
      if (!image) fail("no bitmap resource \"" + resource + "\"");
      bitmap.SetHandle(std::move(image));
      return;
    }
    if (!v["Data"].is_string()) fail("Data: expected base64 text");
    const auto decoded = QByteArray::fromBase64Encoding(
        QByteArray::fromStdString(v["Data"].get<std::string>()),
        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) fail("Data: not valid base64");
    try {
      bitmap.LoadFromBmpData(*decoded);
    } catch (const EReadError& e) {
      fail(e.Message());
    }
  }

  template <class F>
  void BindEvent(TComponent& c, const TPropInfo& p, const Json& v, F fail) {
    if (!v.is_string()) fail("expected the name of a handler");
    const QString handler = Q(v.get<std::string>());
    const auto it = FHandlers.find(handler);
    if (it == FHandlers.end()) fail("unknown handler \"" + handler + "\"");
    try {
      p.SetEvent(c, it->second);
    } catch (const std::bad_any_cast&) {
      fail("handler \"" + handler + "\" is not a " + p.EventType);
    }
    c.BoundHandlers()[p.Name] = handler;
  }

  void ResolveReferences() {
    for (const Reference& r : FReferences) {
      if (!r.Target.isEmpty() && !FNames.contains(r.Target.toLower()))
        Fail(r.Pointer, r.Component->Name(), r.Property->Name,
             "no component named \"" + r.Target + "\"");
      r.Property->SetString(*r.Component, r.Target);
    }
  }

  TComponent& FRoot;
  QString FSource;
  const THandlerTable& FHandlers;
  TFormDocument FDoc;
  std::vector<TComponent*> FCreated;
  QSet<QString> FNames;
  std::vector<Reference> FReferences;
};

}  // namespace

void ReadForm(TComponent& Root, const TPropList& RootProperties, const QByteArray& Text,
              const QString& Source, const THandlerTable& Handlers) {
  Reader(Root, Text, Source, Handlers).Read(RootProperties);
}
