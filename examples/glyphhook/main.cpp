// The glyph drawing hook: the frame's copy of the glyph fills with red from
// the bottom as the glyph crosses the display. The stored glyph stays grey.

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <Kinetext/Platform/tbitmap.h>
#include <Kinetext/Platform/tcanvas.h>
#include <Kinetext/Platform/tcolor.h>
#include <Kinetext/tkinetext.h>

#include "examplecheck.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* display = new TKinetext(&window);
  display->SetQtItems({"Filling up"});
  display->Font()->SetSize(12);
  display->SetColor(clWhite);
  display->SetGlyphLayout(glGlyphLeft);
  display->SetSpacing(6);
  display->SetScrollDirection(sdRightToLeft);
  display->SetInterval(20);
  layout->addWidget(display);

  TBitmap glyph;
  glyph.SetWidth(24);
  glyph.SetHeight(24);
  glyph.Canvas()->Brush()->SetColor(clGray);
  glyph.Canvas()->FillRect(Rect(0, 0, 24, 24));
  display->SetGlyph(&glyph);  // the display keeps a copy
  // Drawn whole: a transparent glyph leaves out the colour of its bottom
  // left pixel, which the handler paints red.
  display->SetGlyphTransparent(false);

  display->SetOnDrawGlyph([](TObject* /*Sender*/, TBitmap* Glyph, double PercentDone) {
    const int filled = static_cast<int>(Glyph->Height() * PercentDone / 100);
    Glyph->Canvas()->Brush()->SetColor(clRed);
    Glyph->Canvas()->FillRect(Rect(0, Glyph->Height() - filled, Glyph->Width(), Glyph->Height()));
  });

  display->SetEnabled(true);
  window.resize(200, 60);
  window.show();
  return examplecheck::Run(app, display);
}
