#include "kinetextuiloader.h"

#include <QBuffer>
#include <QMetaProperty>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "kinetextqtvalues.h"
#include "tkinetext.h"

namespace {

const QString kDisplayClass = QStringLiteral("TKinetext");

// An identifier as the .ui format writes it, with or without its scope
// ("Kinetext::tsRaised"): the part that names the value.
QByteArray ValueName(QStringView Identifier) {
  qsizetype at = Identifier.lastIndexOf(u':');
  if (at < 0) at = Identifier.lastIndexOf(u'.');
  return Identifier.sliced(at + 1).trimmed().toUtf8();
}

// Why the value of a display's property Name, given as an <enum> or <set>
// element with the text Value, cannot be taken; empty when it can.
QString Refusal(const QString& Name, const QString& Element, const QString& Value) {
  const QMetaObject& meta = TKinetext::staticMetaObject;
  const int index = meta.indexOfProperty(Name.toUtf8().constData());
  if (index < 0) return {};  // Qt's loader reports unknown properties itself
  const QMetaProperty property = meta.property(index);
  if (!property.isEnumType())
    return QStringLiteral("takes no identifier, and was given %1").arg(Value);
  const QMetaEnum values = property.enumerator();
  const QStringList parts = Value.split(u'|', Qt::SkipEmptyParts);
  if (Element == u"set" && parts.size() > 1)
    return QStringLiteral("takes one of %1's identifiers, and was given the set %2")
        .arg(QString::fromLatin1(values.name()), Value);
  const QString identifier = parts.value(0).trimmed();
  bool known = false;
  values.keyToValue(ValueName(identifier).constData(), &known);
  if (!known)
    return QStringLiteral("%1 is none of %2's identifiers (%3)")
        .arg(identifier, QString::fromLatin1(values.name()), KinetextQtValues::Identifiers(values));
  return {};
}

// A display's property as the file gives it: where it starts (counted in
// start elements), and its first child element with that element's text.
struct GivenProperty {
  qint64 At = -1;
  qsizetype Depth = 0;  // open elements around it
  QString Display, Name, Kind, Value;
  bool ValueRead = false;
};

// The places of the display properties that are to be left out, and why.
// Returns false for a file that is not well-formed.
bool FindRefused(const QByteArray& Form, QSet<qint64>& Refused, QStringList& Warnings) {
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
        const QXmlStreamAttributes attributes = reader.attributes();
        if (property.At >= 0) {
          if (classes.size() == property.Depth + 1 && property.Kind.isEmpty())
            property.Kind = reader.name().toString();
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
        if (property.At >= 0 && !property.ValueRead && classes.size() == property.Depth + 2)
          property.Value += reader.text();
        break;
      case QXmlStreamReader::EndElement:
        classes.removeLast();
        names.removeLast();
        if (property.At < 0) break;
        if (classes.size() == property.Depth + 1) property.ValueRead = true;
        if (classes.size() != property.Depth) break;
        if (property.Kind == u"enum" || property.Kind == u"set") {
          const QString why = Refusal(property.Name, property.Kind, property.Value);
          if (!why.isEmpty()) {
            Warnings << QStringLiteral("%1: %2 %3; %2 is not set")
                            .arg(property.Display, property.Name, why);
            Refused.insert(property.At);
          }
        }
        property = {};
        break;
      default:
        break;
    }
  }
  return !reader.hasError();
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
  if (FindRefused(form, refused, warnings)) {
    for (const QString& warning : warnings) qWarning("%s", qPrintable(warning));
    checked.setData(refused.isEmpty() ? form : Without(form, refused));
  } else {
    checked.setData(form);  // Qt's loader names the fault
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
