#include "kinetextdesignerplugin.h"

#include "kinetexticon.h"
#include "tkinetext.h"

KinetextDesignerPlugin::KinetextDesignerPlugin(QObject* parent) : QObject(parent) {}

QString KinetextDesignerPlugin::name() const {
  return QStringLiteral("TKinetext");
}

QString KinetextDesignerPlugin::group() const {
  return QStringLiteral("Kinetext");
}

QString KinetextDesignerPlugin::toolTip() const {
  return QStringLiteral("Animated text display");
}

QString KinetextDesignerPlugin::whatsThis() const {
  return QStringLiteral(
      "Carries a block of text lines and an optional glyph across its area on its own "
      "timer, pass after pass. Tick Enabled to see it move on the form.");
}

QString KinetextDesignerPlugin::includeFile() const {
  return QStringLiteral("Kinetext/tkinetext.h");
}

QIcon KinetextDesignerPlugin::icon() const {
  return KinetextIcon();
}

bool KinetextDesignerPlugin::isContainer() const {
  return false;
}

QWidget* KinetextDesignerPlugin::createWidget(QWidget* parent) {
  auto* display = new TKinetext(parent);
  if (FInitialized) {
    // Marked after construction, so it is moved to where a display made at
    // design time starts: its middle step.
    display->SetDesigning(true);
    display->SetCurrentStep(display->Steps() / 2);
  }
  return display;
}

bool KinetextDesignerPlugin::isInitialized() const {
  return FInitialized;
}

void KinetextDesignerPlugin::initialize(QDesignerFormEditorInterface*) {
  FInitialized = true;
}

// What a display dropped from the widget box starts with.
QString KinetextDesignerPlugin::domXml() const {
  return QStringLiteral(R"(<ui language="c++">
 <widget class="TKinetext" name="kinetext">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>300</width><height>120</height></rect>
  </property>
  <property name="Items">
   <stringlist>
    <string>Kinetext</string>
    <string>animated text</string>
    <string>on your form</string>
   </stringlist>
  </property>
 </widget>
</ui>
)");
}
