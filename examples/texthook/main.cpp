// The line drawing hook: each line takes its own colour as it is drawn, and
// the middle line is drawn bold. The stored lines and font stay as they are.

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <Kinetext/Platform/tcolor.h>
#include <Kinetext/Platform/tfont.h>
#include <Kinetext/tkinetext.h>

#include "examplecheck.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* display = new TKinetext(&window);
  display->SetQtItems({"Red", "Green and bold", "Blue"});
  display->Font()->SetSize(14);
  display->SetColor(clWhite);
  display->SetScrollDirection(sdBottomToTop);
  display->SetInterval(20);
  layout->addWidget(display);

  display->SetOnDrawTextLine([](TObject* /*Sender*/, QString& /*LineText*/, TFont* LineFont,
                                TTextStyle /*TextStyle*/, int LineIndex, double /*PercentDone*/) {
    static const TColor colours[] = {clRed, clGreen, clBlue};
    LineFont->SetColor(colours[LineIndex % 3]);
    if (LineIndex == 1) LineFont->SetStyle(LineFont->Style() | fsBold);
  });

  display->SetEnabled(true);
  window.resize(200, 90);
  window.show();
  return examplecheck::Run(app, display);
}
