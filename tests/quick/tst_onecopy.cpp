// One process, one copy of each library: the QML module's plugin, loaded
// into a program that links the widget, uses the program's application
// object and class registry rather than copies of its own.

#include <dlfcn.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>
#include <memory>

#include <Kinetext/Platform/errorhandler.h>
#include <Kinetext/Platform/tclassregistry.h>
#include <Kinetext/registerkinetext.h>

namespace {

// The loaded object (library or program) that holds Address.
QString ObjectHolding(const void* Address) {
  Dl_info info{};
  if (!Address || !dladdr(Address, &info) || !info.dli_fname) return QStringLiteral("nothing");
  return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
}

// The name under which Address is exported, as the linker spells it.
QByteArray SymbolAt(const void* Address) {
  Dl_info info{};
  if (!dladdr(Address, &info) || !info.dli_sname) return {};
  return info.dli_sname;
}

}  // namespace

class OneCopy : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void pluginResolvesToTheProgramsCopy_data();
  void pluginResolvesToTheProgramsCopy();

 private:
  std::unique_ptr<QQmlEngine> FEngine;
  std::unique_ptr<QObject> FItem;
  void* FPlugin = nullptr;
};

void OneCopy::initTestCase() {
  RegisterKinetextClass();
  FEngine = std::make_unique<QQmlEngine>();
  FEngine->addImportPath(QStringLiteral(KINETEXT_QML_DIR));
  QQmlComponent component(FEngine.get());
  component.setData("import Kinetext\nKinetext { width: 100; height: 40 }", QUrl());
  FItem.reset(component.create());
  QVERIFY2(FItem, qPrintable(component.errorString()));
  // The program links no QML library of Kinetext: the type came from the
  // plugin, which is loaded now.
  FPlugin = dlopen(KINETEXT_QML_PLUGIN, RTLD_NOW | RTLD_NOLOAD);
  QVERIFY2(FPlugin, "the QML module's plugin is not loaded");
}

void OneCopy::pluginResolvesToTheProgramsCopy_data() {
  QTest::addColumn<const void*>("programs");
  QTest::newRow("error handler") << reinterpret_cast<const void*>(&ErrorHandler);
  QTest::newRow("class registry") << reinterpret_cast<const void*>(&FindClass);
}

// What the plugin and the libraries it loads reach by the name is what the
// program reaches: a plugin with a copy of its own (linked in, hidden or
// not) finds another address or none.
void OneCopy::pluginResolvesToTheProgramsCopy() {
  QFETCH(const void*, programs);
  const QByteArray symbol = SymbolAt(programs);
  QVERIFY2(!symbol.isEmpty(), "the program's copy is not exported by name");
  const void* plugins = dlsym(FPlugin, symbol.constData());
  QCOMPARE(ObjectHolding(plugins), ObjectHolding(programs));
  QCOMPARE(plugins, programs);
  // In a library of Kinetext's, neither in the program nor in the plugin.
  QVERIFY2(ObjectHolding(programs).startsWith(QStringLiteral("libKinetextPlatform")),
           qPrintable(ObjectHolding(programs)));
}

QTEST_MAIN(OneCopy)
#include "tst_onecopy.moc"
