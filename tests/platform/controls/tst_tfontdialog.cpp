// The font dialog: OK copies the choice (face, size, style, colour) into
// Font, Cancel leaves Font alone; the real dialog is driven through its
// widgets once it is up.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QPushButton>
#include <QtTest>

#include "dialogwait.h"
#include "tfontdialog.h"

namespace {

void SetArialNavyBold(TFont& f) {
  f.SetName("Arial");
  f.SetHeight(-16);
  f.SetStyle(fsBold);
  f.SetColor(clNavy);
}

QString Describe(const TFont& f) {
  return QStringLiteral("%1 %2pt style %3 colour %4")
      .arg(f.Name())
      .arg(f.Size())
      .arg(f.Style())
      .arg(f.Color(), 0, 16);
}

}  // namespace

class TestTFontDialog : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { TFontDialog::SetExecuteHook({}); }
  void hookCancelKeepsFont();
  void hookOkCopiesChoice();
  void sizeLimits_data();
  void sizeLimits();
  void dialogReportsStandInFace();
  void realDialogOk();
  void realDialogCancel();
};

void TestTFontDialog::hookCancelKeepsFont() {
  TFontDialog dialog(nullptr);
  SetArialNavyBold(*dialog.Font());
  int changes = 0;
  dialog.Font()->SetOnChange([&](TObject*) { ++changes; });
  TFontDialog::SetExecuteHook([](TFont& choice) {
    choice.SetName("Courier New");
    choice.SetColor(clRed);
    return false;
  });
  QVERIFY(!dialog.Execute());
  QCOMPARE(Describe(*dialog.Font()), QStringLiteral("Arial 12pt style 1 colour 800000"));
  QCOMPARE(changes, 0);
}

void TestTFontDialog::hookOkCopiesChoice() {
  TFontDialog dialog(nullptr);
  SetArialNavyBold(*dialog.Font());
  QString seen;
  TFontDialog::SetExecuteHook([&](TFont& choice) {
    seen = Describe(choice);
    choice.SetName("Times New Roman");
    choice.SetSize(18);
    choice.SetStyle(fsItalic | fsUnderline);
    choice.SetColor(clGreen);
    return true;
  });
  QVERIFY(dialog.Execute());
  // The dialog opened on the font as it was, and its choice is now the font.
  QCOMPARE(seen, QStringLiteral("Arial 12pt style 1 colour 800000"));
  QCOMPARE(Describe(*dialog.Font()), QStringLiteral("Times New Roman 18pt style 6 colour 8000"));
}

void TestTFontDialog::sizeLimits_data() {
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("chosen");
  QTest::addColumn<int>("result");

  QTest::newRow("no limits") << 0 << 0 << 72 << 72;
  QTest::newRow("above max") << 0 << 24 << 30 << 24;
  QTest::newRow("below min") << 8 << 0 << 6 << 8;
  QTest::newRow("inside") << 8 << 24 << 10 << 10;
}

void TestTFontDialog::sizeLimits() {
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, chosen);
  TFontDialog dialog(nullptr);
  dialog.SetMinFontSize(min);
  dialog.SetMaxFontSize(max);
  TFontDialog::SetExecuteHook([chosen](TFont& choice) {
    choice.SetSize(chosen);
    return true;
  });
  QVERIFY(dialog.Execute());
  QTEST(dialog.Font()->Size(), "result");
}

void TestTFontDialog::dialogReportsStandInFace() {
  // The dialog lists the installed stand-in for "Arial"; choosing it (by
  // leaving the face alone) keeps the name the program uses.
  TFont font;
  SetArialNavyBold(font);
  const QString standIn = QFontInfo(font.ToQFont()).family();
  TFontDialog::TakeDialogChoice(font, QFont(standIn, 14), clRed);
  QCOMPARE(Describe(font), QStringLiteral("Arial 14pt style 0 colour ff"));
  QFont other("DejaVu Serif", 9);
  other.setBold(true);
  other.setStrikeOut(true);
  TFontDialog::TakeDialogChoice(font, other, clRed);
  QCOMPARE(Describe(font), QStringLiteral("DejaVu Serif 9pt style 9 colour ff"));
}

void TestTFontDialog::realDialogOk() {
  TFontDialog dialog(nullptr);
  dialog.SetOptions(fdTrueTypeOnly | fdEffects | fdForceFontExist);
  SetArialNavyBold(*dialog.Font());
  QString startedOn;
  WhenDialogIsUp([&](QDialog* d) {
    auto* fonts = d->findChild<QFontDialog*>();
    auto* colors = d->findChild<QComboBox*>("color");
    QVERIFY(fonts && colors);
    startedOn = QStringLiteral("%1 %2 %3")
                    .arg(colors->currentText())
                    .arg(fonts->currentFont().pointSize())
                    .arg(fonts->currentFont().bold());
    QFont chosen("DejaVu Serif", 14);
    chosen.setItalic(true);
    fonts->setCurrentFont(chosen);
    colors->setCurrentIndex(colors->findText("Green"));
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  QVERIFY(dialog.Execute());
  QCOMPARE(startedOn, QStringLiteral("Navy 12 1"));
  QCOMPARE(Describe(*dialog.Font()), QStringLiteral("DejaVu Serif 14pt style 2 colour 8000"));
}

void TestTFontDialog::realDialogCancel() {
  TFontDialog dialog(nullptr);
  SetArialNavyBold(*dialog.Font());
  WhenDialogIsUp([](QDialog* d) {
    d->findChild<QComboBox*>("color")->setCurrentIndex(0);
    d->findChild<QFontDialog*>()->setCurrentFont(QFont("DejaVu Serif", 20));
    QTest::keyClick(d->findChild<QComboBox*>("color"), Qt::Key_Escape);
  });
  QVERIFY(!dialog.Execute());
  QCOMPARE(Describe(*dialog.Font()), QStringLiteral("Arial 12pt style 1 colour 800000"));
}

QTEST_MAIN(TestTFontDialog)
#include "tst_tfontdialog.moc"
