#include "kinetextuiloader.h"

#include <QBuffer>
#include <QMetaProperty>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

#include "kinetextqtvalues.h"
#include "tkinetext.h"

namespace {

const QString kDisplayClass = QStringLiteral("TKinetext");

// Why the value of a display's property Name, given as an <enum> or <set>
// element with the text Value, cannot be taken; empty when it can. The
// text is read as Qt's loader reads it, so that whatever that loader would
// turn into a number without a name is named here.
QString Refusal(const QString& Name, const QString& Element, const QString& Value) {
  const QMetaObject& meta = TKinetext::staticMetaObject;
  const int index = meta.indexOfProperty(Name.toUtf8().constData());
  if (index < 0) return {};  // Qt's loader reports unknown properties itself
  const QMetaProperty property = meta.property(index);
  if (!property.isEnumType())
    return QStringLiteral("takes no identifier, and was given %1").arg(Value);
  const QMetaEnum values = property.enumerator();
  const bool set = Element == u"set";
  const QStringList parts = Value.split(u'|');
  const auto named = std::count_if(parts.begin(), parts.end(),
                                   [](const QString& part) { return !part.trimmed().isEmpty(); });
  if (set && named > 1)
    return QStringLiteral("takes one of %1's identifiers, and was given the set %2")
        .arg(QString::fromLatin1(values.name()), Value);
  bool known = false;
  const QByteArray text = Value.toUtf8();
  if (set)
    values.keysToValue(text.constData(), &known);
  else
    values.keyToValue(text.constData(), &known);
  if (!known)
    return QStringLiteral("%1 is none of %2's identifiers (%3)")
        .arg(Value, QString::fromLatin1(values.name()), KinetextQtValues::Identifiers(values));
  return {};
}

// A display's property as the file gives it: where it starts (counted in
// start elements), the child element being read with its text, and why the
// first child that cannot be taken is refused.
struct GivenProperty {
  qint64 At = -1;
  qsizetype Depth = 0;  // open elements around it
  QString Display, Name, Kind, Value, Why;
};

enum class FormShape { WellFormed, Malformed, TooDeep };

// The places of the display properties that are to be left out, and why.
// A file nested deeper than kUiDepth is not read further.
FormShape FindRefused(const QByteArray& Form, QSet<qint64>& Refused, QStringList& Warnings) {
  QXmlStreamReader reader(Form);
  qint64 element = -1;
  // For each open element: its class when it is a widget, else empty.
  QList<QString> classes;
  QList<QString> names;
  GivenProperty property;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement: {
        ++element;
        if (classes.size() >= KinetextUiLoader::kUiDepth) return FormShape::TooDeep;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (property.At >= 0) {
          if (classes.size() == property.Depth + 1) {
            property.Kind = reader.name().toString();
            property.Value.clear();
          }
        } else if (reader.name() == u"property" && !classes.isEmpty() &&
                   classes.last() == kDisplayClass) {
          property = {};
          property.At = element;
          property.Depth = classes.size();
          property.Display = names.last().isEmpty() ? kDisplayClass : names.last();
          property.Name = attributes.value(QLatin1String("name")).toString();
        }
        const bool widget = reader.name() == u"widget";
        classes.append(widget ? attributes.value(QLatin1String("class")).toString() : QString());
        names.append(widget ? attributes.value(QLatin1String("name")).toString() : QString());
        break;
      }
      case QXmlStreamReader::Characters:
        if (property.At >= 0 && classes.size() == property.Depth + 2)
          property.Value += reader.text();
        break;
      case QXmlStreamReader::EndElement:
        classes.removeLast();
        names.removeLast();
        if (property.At < 0) break;
        // Every value the property is given counts: Qt's loader takes the
        // last, and the text of one holding elements is refused whole.
        if (classes.size() == property.Depth + 1 && property.Why.isEmpty() &&
            (property.Kind == u"enum" || property.Kind == u"set"))
          property.Why = Refusal(property.Name, property.Kind, property.Value);
        if (classes.size() != property.Depth) break;
        if (!property.Why.isEmpty()) {
          Warnings << QStringLiteral("%1: %2 %3; %2 is not set")
                          .arg(property.Display, property.Name, property.Why);
          Refused.insert(property.At);
        }
        property = {};
        break;
      default:
        break;
    }
  }
  return reader.hasError() ? FormShape::Malformed : FormShape::WellFormed;
}

// Form without the start elements (and all they hold) at the places in
// Left.
QByteArray Without(const QByteArray& Form, const QSet<qint64>& Left) {
  QByteArray result;
  QXmlStreamReader reader(Form);
  QXmlStreamWriter writer(&result);
  qint64 element = -1;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && Left.contains(++element)) {
      // Counted as FindRefused counts: every start element inside it.
      int depth = 1;
      while (depth > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
          ++element;
          ++depth;
        } else if (reader.isEndElement()) {
          --depth;
        }
      }
      continue;
    }
    writer.writeCurrentToken(reader);
  }
  return result;
}

}  // namespace

KinetextUiLoader::KinetextUiLoader(QObject* Parent) : QUiLoader(Parent) {}

QWidget* KinetextUiLoader::load(QIODevice* Device, QWidget* ParentWidget) {
  if (!Device) return QUiLoader::load(Device, ParentWidget);
  const QByteArray form = Device->readAll();
  QSet<qint64> refused;
  QStringList warnings;
  QBuffer checked;
  switch (FindRefused(form, refused, warnings)) {
    case FormShape::TooDeep:
      // Qt's loader reads the elements recursively: a deep enough file
      // would run it out of stack.
      qWarning("KinetextUiLoader: the form is nested more than %d elements deep; it is not loaded",
               kUiDepth);
      return nullptr;
    case FormShape::WellFormed:
      for (const QString& warning : warnings) qWarning("%s", qPrintable(warning));
      checked.setData(refused.isEmpty() ? form : Without(form, refused));
      break;
    case FormShape::Malformed:
      checked.setData(form);  // Qt's loader names the fault
      break;
  }
  checked.open(QIODevice::ReadOnly);
  return QUiLoader::load(&checked, ParentWidget);
}

QWidget* KinetextUiLoader::createWidget(const QString& ClassName, QWidget* Parent,
                                        const QString& Name) {
  if (ClassName != kDisplayClass) return QUiLoader::createWidget(ClassName, Parent, Name);
  auto* display = new TKinetext(Parent);
  display->setObjectName(Name);
  return display;
}
