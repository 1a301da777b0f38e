// A new display starts with the defaults, and forms leave out exactly the
// values it starts with wherever they store against a default.

#include <QtTest>

#include "kinetextdefaults.h"
#include "tkinetext.h"

namespace D = KinetextDefaults;

// Checks that a newly built TKinetext holds the values in KinetextDefaults, and that its published
// property table carries a stored default for just the properties marked so. Table rows look up
// ordinal properties by name through PublishedProperties; lines, font and glyph are read from the
// display directly. Each run builds its own display, so no state passes between rows.
class TestKinetextDefaults : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void newDisplayHasTheDefaults_data() {
    QTest::addColumn<QString>("property");
    QTest::addColumn<qint64>("value");  // the ordinal a form stores
    QTest::addColumn<bool>("stored");   // the form table stores against it
    const auto row = [](const char* property, qint64 value, bool stored) {
      QTest::newRow(property) << property << value << stored;
    };
    row("ScrollDirection", D::ScrollDirection, true);
    row("TextAlignment", D::TextAlignment, false);
    row("GlyphLayout", D::GlyphLayout, true);
    row("TextStyle", D::TextStyle, true);
    row("Spacing", D::Spacing, true);
    row("Steps", D::Steps, true);
    row("TopObject", D::TopObject, false);
    row("Interval", D::Interval, true);
    row("Color", D::Color, true);
    row("Continuous", D::Continuous, false);
    row("GlyphTransparent", D::GlyphTransparent, false);
    row("Enabled", D::Enabled, false);
    row("CurrentStep", D::RestingStep(false, D::Steps), false);
    row("Depth", D::Depth, true);
    // Half of Steps by integer division, so a changed Steps default moves this expectation with
    // it.
    row("PausePosition", D::Steps / 2, false);
    row("PauseTime", D::PauseTime, false);
  }

  void newDisplayHasTheDefaults() {
    QFETCH(QString, property);
    QFETCH(qint64, value);
    QFETCH(bool, stored);
    TKinetext k(nullptr);
    const auto& list = TKinetext::PublishedProperties();
    const auto info = std::find_if(list.begin(), list.end(),
                                   [&](const TPropInfo& p) { return p.Name == property; });
    // A name missing from the table ends the row here, before the end iterator would be
    // dereferenced.
    QVERIFY(info != list.end());
    QCOMPARE(info->GetOrdinal(k), value);
    QCOMPARE(info->StoredDefault.has_value(), stored);
    // The comparison above returns on failure, so a true stored means the optional holds a value
    // to dereference.
    if (stored) QCOMPARE(*info->StoredDefault, value);
  }

  void newDisplayHasTheDefaultLinesAndFont() {
    TKinetext k(nullptr);
    QCOMPARE(k.Items()->ToStringList(), QStringList{D::Line()});
    QCOMPARE(k.Font()->Name(), D::FontName());
    QCOMPARE(k.Font()->Size(), D::FontSize);
    QCOMPARE(k.Font()->Color(), D::FontColor);
    QVERIFY(k.Glyph()->Empty());
  }
};

QTEST_MAIN(TestKinetextDefaults)

#include "tst_kinetextdefaults.moc"
