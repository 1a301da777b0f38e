// A bakery's sign in Arabic, in a window laid out right to left as an
// Arabic desktop lays out its programs. The display follows the window's
// layout direction: its text comes in at the left edge and moves right, so
// that the first word is read first, holds in the middle, and goes on out.
// Where the desktop asks for less motion, the sign stands in the middle and
// a line below it says why.
//   kinetext_sign [--check | --picture FILE]

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <Kinetext/Platform/tfont.h>
#include <Kinetext/tkinetext.h>

#include "signcheck.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("مخبز الأمل"));  // "Al-Amal Bakery"
  window.setLayoutDirection(Qt::RightToLeft);           // the widgets inside follow it
  auto* layout = new QVBoxLayout(&window);

  auto* sign = new TKinetext(&window);
  // "Al-Amal Bakery: fresh bread every morning"
  sign->SetQtItems({QStringLiteral("مخبز الأمل: خبز طازج كل صباح")});
  sign->Font()->SetName(QStringLiteral("DejaVu Sans"));
  sign->Font()->SetSize(20);
  sign->SetQtColor(QColor(0x1c, 0x3b, 0x2f));
  sign->SetQtFontColor(QColor(0xff, 0xd8, 0x7a));
  sign->SetScrollDirection(sdRightToLeft);  // laid out right to left: shown from left to right
  sign->SetContinuous(true);
  sign->SetSpeed(50);
  sign->SetInterval(50);
  sign->SetPauseTime(40);  // held 40 x 50 ms in the middle of each pass
  sign->SetFadeWidth(24);
  layout->addWidget(sign, 1);

  // "The desktop asks for less motion, so the sign stands still"
  auto* still = new QLabel(QStringLiteral("سطح المكتب يطلب حركة أقل، فاللافتة ثابتة"), &window);
  still->setVisible(sign->ReducedMotion());
  QObject::connect(sign, &TKinetext::reducedMotionChanged, still,
                   [sign, still] { still->setVisible(sign->ReducedMotion()); });
  layout->addWidget(still);

  sign->SetEnabled(true);
  window.resize(480, 110);
  window.show();
  return signcheck::Run(app, window, sign);
}
