// The "Star Wars Effect" page: a credits crawl whose lines shrink as they
// rise, optionally in rainbow colours.

#include "starwarspage.h"

#include "kinetextgeometry.h"
#include "tcheckbox.h"
#include "tkinetext.h"
#include "tpanel.h"

const TColor RainbowColors[7] = {
    clRed, 0x0080FF /* orange */, clYellow, clLime, clBlue, clPurple, clFuchsia};

using KinetextGeometry::Nearest;

KT_DEFINE_BINDING(TStarWarsPage, KT_STAR_WARS_PAGE_COMPONENTS, KT_STAR_WARS_PAGE_HANDLERS)

void TStarWarsPage::FormCreate() {
  StarWarsKinetext->SetEnabled(false);
  StarWarsKinetext->SetCurrentStep(0);
}

void TStarWarsPage::StarWarsKinetextDrawTextLine(TObject*, QString&, TFont* LineFont, TTextStyle,
                                                 int LineIndex, double PercentDone) {
  // Shrink by how far the line has risen: the higher, the farther away.
  const int size = LineFont->Size();
  auto shrinkBy = [&](double divisor) {
    LineFont->SetSize(size - Nearest(PercentDone / divisor));
    if (LineFont->Size() < 1) LineFont->SetSize(1);
  };
  if (PercentDone > 95)
    LineFont->SetSize(1);
  else if (PercentDone > 60)
    shrinkBy(6);
  else if (PercentDone > 45)
    shrinkBy(7);
  else if (PercentDone > 35)
    shrinkBy(8);
  else if (PercentDone > 20)
    shrinkBy(10);

  if (LineIndex == 6) LineFont->SetName(QStringLiteral("Matura MT Script Capitals"));

  if (ChangeColors->Checked()) {
    // Lines far below the display have negative progress; keep the index
    // within the table all the same.
    const int index = ((Nearest(PercentDone / 16) % 7) + 7) % 7;
    LineFont->SetColor(RainbowColors[index]);
  }
}

void TStarWarsPage::DarkBackgroundClick(TObject*) {
  StarWarsPanel->SetColor(StarWarsPanel->Color() == clBtnFace ? clBtnShadow : clBtnFace);
  StarWarsKinetext->SetColor(StarWarsPanel->Color());
}
