// The main window: reading it from its form description, binding its
// components and handlers, and the handlers of the window itself.

#include "kinetextform.h"

#include <QFile>

#include "exceptions.h"
#include "loadbitmap.h"
#include "tbitbtn.h"
#include "tcheckbox.h"
#include "tfontdialog.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tkinetext.h"
#include "tlabel.h"
#include "tmemo.h"
#include "tpagecontrol.h"
#include "tpanel.h"
#include "tradiobutton.h"
#include "tradiogroup.h"
#include "tshape.h"
#include "tspeedbutton.h"
#include "ttabsheet.h"
#include "ttrackbar.h"

namespace {

const QString kFormResource = QStringLiteral(":/forms/KinetextForm.json");

QByteArray FormDescription() {
  QFile file(kFormResource);
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(QStringLiteral("The form description %1 is missing").arg(kFormResource));
  return file.readAll();
}

}  // namespace

TKinetextForm::TKinetextForm(TComponent* AOwner)
    : TKinetextForm(AOwner, FormDescription(), QStringLiteral("KinetextForm.json")) {}

TKinetextForm::TKinetextForm(TComponent* AOwner, const QByteArray& Description,
                             const QString& Source)
    : TForm(AOwner) {
  ReadForm(*this, TForm::PublishedProperties(), Description, Source, Handlers());
  BindComponents();
  DoCreate();
}

TKinetextForm::~TKinetextForm() = default;

void TKinetextForm::BindComponents() {
  auto bind = [this](auto*& field, const char* name) {
    using T = std::remove_reference_t<decltype(*field)>;
    field = dynamic_cast<T*>(FindComponent(QString::fromLatin1(name)));
    if (!field)
      throw EReadError(QStringLiteral("KinetextForm.json: no component \"%1\" of the right class")
                           .arg(QString::fromLatin1(name)));
  };
#define KT_BIND(field) bind(field, #field)
  KT_BIND(PageControl2);
  KT_BIND(FontDialog1);
  KT_BIND(TabSheet1);
  KT_BIND(StarWarsTS);
  KT_BIND(TabSheet7);
  KT_BIND(ImaginationTS);
  KT_BIND(TabSheet5);
  KT_BIND(GroupBox1);
  KT_BIND(Label3);
  KT_BIND(Label4);
  KT_BIND(Panel1);
  KT_BIND(Image1);
  KT_BIND(Memo2);
  KT_BIND(Memo1);
  KT_BIND(KinetextGeneral);
  KT_BIND(PageControl1);
  KT_BIND(TabSheet2);
  KT_BIND(TabSheet3);
  KT_BIND(TabSheet4);
  KT_BIND(TabSheet6);
  KT_BIND(StopStartBtn);
  KT_BIND(Continuous);
  KT_BIND(Speed);
  KT_BIND(Label1);
  KT_BIND(ScrollDirection);
  KT_BIND(GroupBox6);
  KT_BIND(Lowered);
  KT_BIND(Normal);
  KT_BIND(Raised);
  KT_BIND(Shaddow);
  KT_BIND(Kinetext1);
  KT_BIND(Kinetext2);
  KT_BIND(Kinetext3);
  KT_BIND(Kinetext4);
  KT_BIND(GroupBox5);
  KT_BIND(ColorBlue);
  KT_BIND(ColorNavy);
  KT_BIND(ColorRed);
  KT_BIND(ColorSilver);
  KT_BIND(MultiColor);
  KT_BIND(TextAlignment);
  KT_BIND(FontBtn);
  KT_BIND(ShowText);
  KT_BIND(Depth);
  KT_BIND(DepthLbl);
  KT_BIND(DepthString);
  KT_BIND(GroupBox4);
  KT_BIND(Spacing);
  KT_BIND(SpacingLbl);
  KT_BIND(VaryingSpacing);
  KT_BIND(Label6);
  KT_BIND(Label2);
  KT_BIND(Label5);
  KT_BIND(ShowImage);
  KT_BIND(GlyphTransparent);
  KT_BIND(GlyphLayout);
  KT_BIND(DrawingEvent);
  KT_BIND(StarWarsPanel);
  KT_BIND(StarWarsKinetext);
  KT_BIND(Panel4);
  KT_BIND(ChangeColors);
  KT_BIND(DarkBackground);
  KT_BIND(CountryKinetext);
  KT_BIND(GroupBox3);
  KT_BIND(Panel2);
  KT_BIND(FlagsKinetext);
  KT_BIND(FlagsBitBtn);
  KT_BIND(FlagsTrackBar);
  KT_BIND(Label17);
  KT_BIND(NumberOfFlags);
  KT_BIND(FlagLayout);
  KT_BIND(FlagsPageControl);
  KT_BIND(AussieStates);
  KT_BIND(USStates);
  KT_BIND(Shape1);
  KT_BIND(Shape3);
  KT_BIND(Shape5);
  KT_BIND(Shape6);
  KT_BIND(Shape7);
  KT_BIND(Shape8);
  KT_BIND(Shape9);
  KT_BIND(Shape10);
  KT_BIND(ImaginationKinetext);
#undef KT_BIND
}

THandlerTable TKinetextForm::Handlers() {
  THandlerTable table;
  auto notify = [&](const char* name, void (TKinetextForm::*handler)(TObject*)) {
    table[QString::fromLatin1(name)] = TNotifyEvent([this, handler](TObject* s) { (this->*handler)(s); });
  };
  auto lines = [&](const char* name,
                   void (TKinetextForm::*handler)(TObject*, QString&, TFont*, TTextStyle, int, double)) {
    table[QString::fromLatin1(name)] = TDrawTextLineEvent(
        [this, handler](TObject* s, QString& text, TFont* font, TTextStyle style, int index,
                        double percent) { (this->*handler)(s, text, font, style, index, percent); });
  };
#define KT_NOTIFY(h) notify(#h, &TKinetextForm::h)
  KT_NOTIFY(FormCreate);
  KT_NOTIFY(FormDestroy);
  KT_NOTIFY(PageControl2Change);
  KT_NOTIFY(StopStartBtnClick);
  KT_NOTIFY(ContinuousClick);
  KT_NOTIFY(SpeedChange);
  KT_NOTIFY(ScrollDirectionClick);
  KT_NOTIFY(TextAlignmentClick);
  KT_NOTIFY(GlyphLayoutClick);
  KT_NOTIFY(SpacingChange);
  KT_NOTIFY(FontBtnClick);
  KT_NOTIFY(ShowTextClick);
  KT_NOTIFY(ShowImageClick);
  KT_NOTIFY(GlyphTransparentClick);
  KT_NOTIFY(VaryingSpacingClick);
  KT_NOTIFY(DepthChange);
  KT_NOTIFY(ColorBlueClick);
  KT_NOTIFY(ShaddowClick);
  KT_NOTIFY(Kinetext3Click);
  KT_NOTIFY(KinetextGeneralStep);
  KT_NOTIFY(KinetextGeneralAfterLastStep);
  KT_NOTIFY(DarkBackgroundClick);
  KT_NOTIFY(FlagsBitBtnClick);
  KT_NOTIFY(FlagLayoutClick);
  KT_NOTIFY(FlagsKinetextStep);
  KT_NOTIFY(FlagsPageControlChange);
  KT_NOTIFY(FlagsTrackBarChange);
  KT_NOTIFY(CountryKinetextStep);
  KT_NOTIFY(ImaginationKinetextBeforeFirstStep);
  KT_NOTIFY(ImaginationKinetextStep);
#undef KT_NOTIFY
  lines("KinetextGeneralDrawTextLine", &TKinetextForm::KinetextGeneralDrawTextLine);
  lines("StarWarsKinetextDrawTextLine", &TKinetextForm::StarWarsKinetextDrawTextLine);
  lines("ImaginationKinetextDrawTextLine", &TKinetextForm::ImaginationKinetextDrawTextLine);
  table[QStringLiteral("KinetextGeneralDrawGlyph")] =
      TDrawGlyphEvent([this](TObject* s, TBitmap* glyph, double percent) {
        KinetextGeneralDrawGlyph(s, glyph, percent);
      });
  return table;
}

void TKinetextForm::LoadGlyph(TKinetext* Display, const QString& Name) {
  Display->Glyph()->SetHandle(LoadBitmap(Name));
}

void TKinetextForm::FormCreate(TObject*) {
  ColorIndex = 0;
  KinetextGeneral->SetInterval(Speed->Max() + Speed->Min() - Speed->Position());
  KinetextGeneral->SetEnabled(true);
  KinetextGeneral->SetScrollDirection(sdRightToLeft);
  SpacingLbl->SetCaption(QString::number(Spacing->Position()));
  SpacingVaries = false;
  FGeneralGlyph = std::make_unique<TBitmap>();
  FGeneralGlyph->Assign(KinetextGeneral->Glyph());
  Spacing->SetPosition(KinetextGeneral->Spacing());
  StarWarsKinetext->SetEnabled(false);
  StarWarsKinetext->SetCurrentStep(0);
  PageControl2->SetActivePage(TabSheet1);
  PageControl1->SetActivePage(TabSheet2);
  FlagsPageControl->SetActivePage(AussieStates);
  FlagsKinetext->SetCurrentStep(0);
  LoadGlyph(FlagsKinetext, QStringLiteral("ASACT"));
  SpacingDelta = -5;
  CountryKinetext->SetCurrentStep(0);
  CountryKinetext->SetEnabled(false);
  ImaginationKinetext->SetEnabled(false);
}

void TKinetextForm::FormDestroy(TObject*) { FGeneralGlyph.reset(); }

void TKinetextForm::PageControl2Change(TObject* Sender) {
  StarWarsKinetext->SetEnabled(false);
  ImaginationKinetext->SetEnabled(false);
  if (PageControl2->ActivePage() == StarWarsTS) {
    StarWarsKinetext->SetEnabled(true);
  } else if (PageControl2->ActivePage() == ImaginationTS) {
    ImaginationScene = 4;
    ImaginationKinetext->SetEnabled(true);
    ImaginationKinetext->SetCurrentStep(0);
  }
  FlagsPageControlChange(Sender);
}
