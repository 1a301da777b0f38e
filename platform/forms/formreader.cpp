#include "formreader.h"

#include <QSet>
#include <algorithm>
#include <climits>
#include <vector>

#include "exceptions.h"
#include "formdocument_p.h"
#include "formsnapshot_p.h"
#include "loadbitmap.h"
#include "tbitmap.h"
#include "tclassregistry.h"
#include "tcolor.h"
#include "tcomponent.h"
#include "tcontrol.h"
#include "tfont.h"
#include "tstringlist.h"

namespace {

using Json = TFormDocument::Json;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Text from the description as a message shows it: a control character
// (a NUL would end the message early) as its escape.
QString Shown(const QString& text) {
  QString shown;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control)
      shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    else
      shown += c;
  }
  return shown;
}

// A component's name is an identifier, as code names it: a letter or _,
// then letters, digits and _.
bool IsIdentifier(const QString& name) {
  if (name.isEmpty()) return false;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}


// A read error that already names its place, passed on as it is.
class EPlacedReadError : public EReadError {
  using EReadError::EReadError;
};

// The member Key of Object, or nullptr.
const Json* Member(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

class Reader {
 public:
  Reader(TComponent& root, const QByteArray& text, const QString& source,
         const THandlerTable& handlers)
      : FRoot(root), FSource(source), FHandlers(handlers), FDoc(text, source) {}

  void Read(const TPropList& rootProperties) {
    TComponentSnapshot before(FRoot, rootProperties);
    const bool wasLoading = FRoot.ComponentState() & csLoading;
    FRoot.SetLoading(true);
    try {
      ReadRoot(rootProperties);
    } catch (...) {
      // Free what this read made, newest first, so children go before the
      // controls that hold them. The root takes back what it had while it
      // is still loading, so that no setter takes that for a user's action.
      for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
      before.Restore();
      FRoot.SetLoading(wasLoading);
      throw;
    }
    for (TComponent* c : FCreated) c->SetLoading(false);
    FRoot.SetLoading(wasLoading);
  }

 private:
  // Reports a bad value of one property; never returns.
  struct Failer {
    const Reader* reader;
    const Json* at;
    QString component;
    QString property;
    [[noreturn]] void operator()(const QString& what) const {
      reader->Fail(*at, component, property, what);
    }
  };

  struct Reference {
    TComponent* Component;
    const TPropInfo* Property;
    QString Target;
    const Json* At;
  };

  [[noreturn]] void Fail(const Json& at, const QString& component, const QString& property,
                         const QString& what) const {
    QString place = component;
    if (!property.isEmpty()) place += (place.isEmpty() ? "" : ".") + property;
    QString message =
        QStringLiteral("%1, line %2: ").arg(FSource, QString::number(FDoc.LineOf(at)));
    if (!place.isEmpty()) message += place + QStringLiteral(": ");
    throw EPlacedReadError(message + what);
  }

  // Runs Step; any error it raises, from a setter, a constructor or a
  // handler, comes out naming the place.
  template <class F>
  void Placed(const Json& at, const QString& component, const QString& property, F&& step) {
    try {
      step();
    } catch (const EPlacedReadError&) {
      throw;
    } catch (const Exception& e) {
      Fail(at, component, property, e.Message());
    } catch (const std::exception& e) {
      Fail(at, component, property, QString::fromUtf8(e.what()));
    } catch (...) {
      Fail(at, component, property, QStringLiteral("an error of unknown kind"));
    }
  }

  void ReadRoot(const TPropList& rootProperties) {
    const Json& top = FDoc.Root();
    if (!top.is_object()) Fail(top, "", "", "the form description must be an object");
    CheckKeys(top, "");
    const QString rootName = Member(top, "Name") ? NameOf(top) : FRoot.Name();
    FRoot.SetName(rootName);
    FNames.insert(rootName.toLower());
    ApplyProperties(FRoot, rootProperties, top, rootName);
    ReadChildren(top, &FRoot);
    ResolveReferences();
  }

  void CheckKeys(const Json& node, const QString& component) const {
    for (auto it = node.begin(); it != node.end(); ++it) {
      const std::string& key = it.key();
      if (key != "Class" && key != "Name" && key != "Properties" && key != "Components")
        Fail(it.value(), component, "", "unknown entry \"" + Shown(Q(key)) + "\"");
    }
  }

  QString NameOf(const Json& node) const {
    const Json* name = Member(node, "Name");
    if (!name || !name->is_string() || name->get_ref<const std::string&>().empty())
      Fail(name ? *name : node, "", "", "every component needs a name");
    const QString text = Q(name->get<std::string>());
    if (!IsIdentifier(text))
      Fail(*name, "", "",
           "the name \"" + Shown(text) +
               "\" is not an identifier (a letter or _, then letters, digits and _)");
    return text;
  }

  void ReadChildren(const Json& node, TComponent* parent) {
    const Json* list = Member(node, "Components");
    if (!list) return;
    if (!list->is_array()) Fail(*list, parent->Name(), "", "\"Components\" must be a list");
    for (const Json& child : *list) ReadComponent(child, parent);
  }

  void ReadComponent(const Json& node, TComponent* parent) {
    if (!node.is_object()) Fail(node, parent->Name(), "", "a component must be an object");
    const QString name = NameOf(node);
    CheckKeys(node, name);
    if (FNames.contains(name.toLower()))
      Fail(*Member(node, "Name"), name, "", "the name is used twice");
    const Json* classValue = Member(node, "Class");
    if (!classValue || !classValue->is_string())
      Fail(classValue ? *classValue : node, name, "", "no class given");
    const QString className = Q(classValue->get<std::string>());
    const TClassInfo* info = FindClass(className);
    if (!info) Fail(*classValue, name, "", "unknown class \"" + Shown(className) + "\"");

    TComponent* component = nullptr;
    Placed(*classValue, name, "", [&] {
      component = info->Create(&FRoot);
      FCreated.push_back(component);
      component->SetLoading(true);
      component->SetName(name);
      auto* control = dynamic_cast<TControl*>(component);
      auto* container = dynamic_cast<TControl*>(parent);
      if (control && container) container->InsertControl(control);
    });
    FNames.insert(name.toLower());
    ApplyProperties(*component, info->Properties(), node, name);
    ReadChildren(node, component);
  }

  void ApplyProperties(TComponent& component, const TPropList& properties, const Json& node,
                       const QString& name) {
    const Json* values = Member(node, "Properties");
    if (!values) return;
    if (!values->is_object()) Fail(*values, name, "", "\"Properties\" must be an object");
    for (auto it = values->begin(); it != values->end(); ++it) {
      const QString key = Q(it.key());
      const bool known = std::any_of(properties.begin(), properties.end(),
                                     [&](const TPropInfo& p) { return p.Name == key; });
      if (!known) Fail(it.value(), name, Shown(key), "unknown property");
    }
    // Stream order, not file order: Steps before CurrentStep, Enabled
    // before the events, and so on.
    for (const TPropInfo& p : properties) {
      const auto it = values->find(p.Name.toStdString());
      if (it == values->end()) continue;
      Placed(*it, name, p.Name, [&] { Apply(component, p, *it, name); });
    }
  }

  void Apply(TComponent& c, const TPropInfo& p, const Json& v, const QString& name) {
    const Failer fail{this, &v, name, p.Name};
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
      case TPropKind::Double:
        // The parser refuses NaN, infinities and numbers past the range of a
        // double, so what comes here is finite; the setter guards the rest.
        if (!v.is_number()) fail("expected a number");
        p.SetOrdinal(c, PropInfo::DoubleBits(v.get<double>()));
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
        FReferences.push_back({&c, &p, Q(v.get<std::string>()), &v});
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
    fail("unknown identifier \"" + Shown(ident) + "\"");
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
        fail("unknown colour \"" + Shown(Q(v.get<std::string>())) + "\"");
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
      FLines += v.size();
      if (FLines > std::size_t(FormLimits::kLines))
        fail(QStringLiteral("the form holds more than %1 lines and items in its lists, the limit for a form")
                 .arg(FormLimits::kLines));
      TStringList read;
      for (const Json& line : v) {
        if (!line.is_string()) fail("every line must be a string");
        const QString text = Q(line.get<std::string>());
        if (text.size() > FormLimits::kLineLength)
          fail(QStringLiteral("line %1 is %2 characters long, more than the %3 that are the "
                              "limit for one line")
                   .arg(read.Count() + 1)
                   .arg(text.size())
                   .arg(FormLimits::kLineLength));
        read.Add(text);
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
        fail("unknown font attribute \"" + Shown(Q(key)) + "\"");
      }
    }
  }

  template <class F>
  static void ReadBitmap(TBitmap& bitmap, const Json& v, F fail) {
    const Json* resource = v.is_object() ? Member(v, "Resource") : nullptr;
    const Json* data = v.is_object() ? Member(v, "Data") : nullptr;
    if (v.size() != 1 || !(resource || data))
      fail("expected {\"Resource\": name} or {\"Data\": base64 bitmap}");
    if (resource) {
      if (!resource->is_string()) fail("Resource: expected a name");
      const QString name = Q(resource->get<std::string>());
      HBITMAP image = LoadBitmap(name);
      if (!image) fail("no bitmap resource \"" + Shown(name) + "\"");
      bitmap.SetHandle(std::move(image));
      return;
    }
    if (!data->is_string()) fail("Data: expected base64 text");
    const auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(data->get<std::string>()),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) fail("Data: not valid base64");
    bitmap.LoadFromBmpData(*decoded);
  }

  template <class F>
  void BindEvent(TComponent& c, const TPropInfo& p, const Json& v, F fail) {
    if (!v.is_string()) fail("expected the name of a handler");
    const QString handler = Q(v.get<std::string>());
    const auto it = FHandlers.find(handler);
    if (it == FHandlers.end()) fail("unknown handler \"" + Shown(handler) + "\"");
    try {
      p.SetEvent(c, it->second);
    } catch (const std::bad_any_cast&) {
      fail("handler \"" + handler + "\" is not a " + p.EventType);
    }
    c.BoundHandlers()[p.Name] = handler;
  }

  void ResolveReferences() {
    for (const Reference& r : FReferences) {
      const QString component = r.Component->Name();
      if (!r.Target.isEmpty() && !FNames.contains(r.Target.toLower()))
        Fail(*r.At, component, r.Property->Name, "no component named \"" + Shown(r.Target) + "\"");
      Placed(*r.At, component, r.Property->Name,
             [&] { r.Property->SetString(*r.Component, r.Target); });
    }
  }

  TComponent& FRoot;
  QString FSource;
  const THandlerTable& FHandlers;
  TFormDocument FDoc;
  std::vector<TComponent*> FCreated;
  std::size_t FLines = 0;  // in the lists read so far
  QSet<QString> FNames;
  std::vector<Reference> FReferences;
};

}  // namespace

void ReadForm(TComponent& Root, const TPropList& RootProperties, const QByteArray& Text,
              const QString& Source, const THandlerTable& Handlers) {
  Reader(Root, Text, Source, Handlers).Read(RootProperties);
}
