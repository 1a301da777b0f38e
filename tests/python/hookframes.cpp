// Writes the frames of a display whose drawing hooks are written in C++, as
// PNG files, for the Python tests to compare with the same hooks written in
// Python (hooked_display in conftest.py builds the same display).
//
// hookframes OUTDIR: OUTDIR/step-N.png for each step N of the pass.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <algorithm>

#include "samplehooks.h"
#include "tbitmap.h"
#include "tkinetext.h"
#include "tstringlist.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    qCritical("usage: hookframes OUTDIR");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));

  TKinetext display(static_cast<TComponent*>(nullptr));
  display.resize(240, 120);
  display.SetSteps(8);
  TStringList lines;
  for (const char* line : {"Kinetext", "from Python", "third line", "4"}) lines.Add(line);
  display.SetItems(&lines);
  QImage picture(12, 12, QImage::Format_RGB32);
  picture.fill(QColor(0, 128, 0));
  TBitmap glyph;
  glyph.SetHandle(std::make_unique<QImage>(picture));
  display.SetGlyph(&glyph);

  display.SetOnDrawTextLine(
      [](TObject*, QString& text, TFont* font, TTextStyle, int index, double percent) {
        samplehooks::NumberAndColour(text, font, index, percent);
      });
  display.SetOnDrawGlyph(
      [](TObject*, TBitmap* glyph, double percent) { samplehooks::FillFromTop(glyph, percent); });

  display.show();
  for (int step = 0; step <= display.Steps(); ++step) {
    display.SetCurrentStep(step);
    display.Paint();
    if (!display.grab().toImage().save(out.filePath(QStringLiteral("step-%1.png").arg(step))))
      return 1;
  }
  return 0;
}
