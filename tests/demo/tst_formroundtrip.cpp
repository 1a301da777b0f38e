// The program's own form description, read, written and read again, makes
// the same form: every component, where it stands, and every published
// value and bound handler.

#include <QFile>
#include <QtTest>
#include <nlohmann/json.hpp>

#include "demoform.h"
#include "formreader.h"
#include "formwriter.h"
#include "tbitmap.h"
#include "tclassregistry.h"
#include "tcontrol.h"
#include "tstringlist.h"

namespace {

// The ":/" path names a Qt resource, so the description must be compiled into the test program.
// Without it qFatal ends the run at once, since no later comparison would mean anything.
QByteArray Description() {
  QFile file(QStringLiteral(":/forms/KinetextForm.json"));
  if (!file.open(QIODevice::ReadOnly)) qFatal("the form description is missing");
  return file.readAll();
}

// Turns one property into text, so that two forms can be compared as strings and a mismatch can be
// read in the test's output.
QString Value(TComponent& c, const TPropInfo& p) {
  switch (p.Kind) {
    case TPropKind::Event: {
      const auto it = c.BoundHandlers().find(p.Name);
      // Three outcomes: "none" with no handler assigned, the bound name where one is recorded, and
      // "unnamed" for a handler assigned but not found in BoundHandlers().
      return p.EventAssigned(c) ? (it == c.BoundHandlers().end() ? "unnamed" : it->second) : "none";
    }
    case TPropKind::String:
    case TPropKind::Component:
      return p.GetString(c);
    case TPropKind::Object: {
      TPersistent* object = p.GetObject(c);
      // Objects are compared by content, because two forms hold different pointers to equal fonts,
      // lists and bitmaps.
      if (auto* font = dynamic_cast<TFont*>(object))
        return QStringLiteral("%1/%2/%3/%4/%5")
            .arg(font->Name())
            .arg(font->Height())
            .arg(font->Style())
            .arg(font->Pitch())
            .arg(font->Color());
      if (auto* lines = dynamic_cast<TStringList*>(object)) return lines->ToStringList().join('|');
      if (auto* bitmap = dynamic_cast<TBitmap*>(object))
        return bitmap->Empty() ? QStringLiteral("empty")
                               : QStringLiteral("%1x%2 #%3")
                                     .arg(bitmap->Width())
                                     .arg(bitmap->Height())
                                     .arg(qHashBits(bitmap->Image().constBits(),
                                                    size_t(bitmap->Image().sizeInBytes())));
      // A null object or one of another class ends here; a new kind of object needs its own branch
      // above before its contents count.
      return QStringLiteral("?");
    }
    default:
      return QString::number(p.GetOrdinal(c));
  }
}

// The component of the form that holds Control on screen.
QString Holder(TComponent& c) {
  auto* control = dynamic_cast<TControl*>(&c);
  if (!control) return {};
  // Climbs past plain Qt widgets in between until a parent is itself a component; none on the way
  // up gives an empty name.
  for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
    if (auto* holder = dynamic_cast<TComponent*>(w)) return holder->Name();
  return {};
}

// One line per component, in the order the form owns them, with its class,
// holder and every published value, read through the getters.
QStringList Describe(TForm& form) {
  QStringList lines;
  QStringList values;
  for (const TPropInfo& p : TForm::PublishedProperties()) values << p.Name + "=" + Value(form, p);
  lines << form.Name() + ": " + values.join(", ");
  for (TComponent* c : form.Components()) {
    const TClassInfo* info = FindClassOf(*c);
    // An unregistered component still gets its line, so the lines after it keep their places.
    if (!info) {
      lines << c->Name() + " of no registered class";
      continue;
    }
    values.clear();
    for (const TPropInfo& p : info->Properties()) values << p.Name + "=" + Value(*c, p);
    lines << QStringLiteral("%1 %2 in %3: %4").arg(info->Name, c->Name(), Holder(*c), values.join(", "));
  }
  return lines;
}

// Class and name of every component in a description, as a reader meets them.
void Inventory(const nlohmann::ordered_json& node, QStringList* out) {
  // Depth first, a parent before its children; a node without "Components" ends the descent.
  if (node.contains("Components"))
    for (const auto& child : node["Components"]) {
      *out << QString::fromStdString(child["Class"].get<std::string>() + " " +
                                     child["Name"].get<std::string>());
      Inventory(child, out);
    }
}

QStringList Inventory(const QByteArray& text) {
  QStringList out;
  Inventory(nlohmann::ordered_json::parse(text.toStdString()), &out);
  return out;
}

// The live form's list equals the description's only if the form owns its components in that same
// depth-first order.
QStringList Inventory(TForm& form) {
  QStringList out;
  for (TComponent* c : form.Components()) out << FindClassOf(*c)->Name + " " + c->Name();
  return out;
}

}  // namespace

class TestFormRoundTrip : public QObject {
  Q_OBJECT

 private slots:
  void demoDescriptionReadsBackTheSame();
};

void TestFormRoundTrip::demoDescriptionReadsBackTheSame() {
  // Declared first, so it is destroyed after the two forms that take its handlers.
  DemoForm demo;  // the program's look, its classes and its handlers
  const THandlerTable handlers = demo->Handlers();
  const QByteArray original = Description();

  TForm first(nullptr);
  ReadForm(first, TForm::PublishedProperties(), original, "KinetextForm.json", handlers);
  const QByteArray written = WriteForm(first, "TKinetextForm", TForm::PublishedProperties());
  TForm second(nullptr);
  ReadForm(second, TForm::PublishedProperties(), written, "written.json", handlers);

  // Checked against the source text and not against the first form, so a component lost in the
  // first reading shows too.
  QCOMPARE(Inventory(second), Inventory(original));
  // Pins the number of components, so two empty lists cannot pass; it changes with the form
  // description.
  QCOMPARE(Inventory(second).size(), 91);
  const QStringList before = Describe(first);
  const QStringList after = Describe(second);
  QCOMPARE(after.size(), before.size());
  // Line by line, so a failure shows the one component that differs.
  for (int i = 0; i < before.size(); ++i) QCOMPARE(after[i], before[i]);
  // Writing the second form must give the same bytes again: nothing drifts from one round to the
  // next.
  QCOMPARE(WriteForm(second, "TKinetextForm", TForm::PublishedProperties()), written);
}

QTEST_MAIN(TestFormRoundTrip)
#include "tst_formroundtrip.moc"
