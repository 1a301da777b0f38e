#pragma once

#include <memory>

#include "formreader.h"
#include "kinetexttypes.h"
#include "tcolor.h"
#include "tform.h"

class TBitBtn;
class TBitmap;
class TCheckBox;
class TFont;
class TFontDialog;
class TGroupBox;
class TImage;
class TKinetext;
class TLabel;
class TMemo;
class TPageControl;
class TPanel;
class TRadioButton;
class TRadioGroup;
class TShape;
class TSpeedButton;
class TTabSheet;
class TTrackBar;

// The demonstration's shared state, kept between its handlers.
inline int ColorIndex = 0;         ///< last colour taken from CycleColors, 0..9
inline bool SpacingVaries = false;  ///< the "Varying" spacing walk is on
inline int SpacingDelta = 0;       ///< step of the spacing walk, +5 or -5
inline int ImaginationScene = 0;   ///< scene of the imagination page, 0..4

/// The colours of the "Multi" text colour cycle.
extern const TColor CycleColors[10];
/// The colours of the Star Wars crawl's "Change colors" option.
extern const TColor RainbowColors[7];

/// The demonstration's main window. Built from its form description; its
/// handlers script the displays of the five pages.
class TKinetextForm : public TForm {
 public:
  /// Reads the form description, binds the components below and runs
  /// FormCreate. Throws EReadError when the description does not fit.
  explicit TKinetextForm(TComponent* AOwner);
  /// The same from another description of this window (Source names it in
  /// errors), which must hold the components below.
  TKinetextForm(TComponent* AOwner, const QByteArray& Description, const QString& Source);
  ~TKinetextForm() override;

  /// The handlers the form description binds, by name.
  THandlerTable Handlers();

  // Main window and information page.
  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void PageControl2Change(TObject* Sender);

  // General page.
  void StopStartBtnClick(TObject* Sender);
  void ContinuousClick(TObject* Sender);
  void SpeedChange(TObject* Sender);
  void ScrollDirectionClick(TObject* Sender);
  void TextAlignmentClick(TObject* Sender);
  void GlyphLayoutClick(TObject* Sender);
  void SpacingChange(TObject* Sender);
  void FontBtnClick(TObject* Sender);
  void ShowTextClick(TObject* Sender);
  void ShowImageClick(TObject* Sender);
  void GlyphTransparentClick(TObject* Sender);
  void VaryingSpacingClick(TObject* Sender);
  void DepthChange(TObject* Sender);
  void ColorBlueClick(TObject* Sender);
  void ShaddowClick(TObject* Sender);
  void Kinetext3Click(TObject* Sender);
  void KinetextGeneralStep(TObject* Sender);
  void KinetextGeneralAfterLastStep(TObject* Sender);
  void KinetextGeneralDrawTextLine(TObject* Sender, QString& LineText, TFont* LineFont,
                                   TTextStyle TextStyle, int LineIndex, double PercentDone);
  void KinetextGeneralDrawGlyph(TObject* Sender, TBitmap* Glyph, double PercentDone);

  // Star Wars page.
  void StarWarsKinetextDrawTextLine(TObject* Sender, QString& LineText, TFont* LineFont,
                                    TTextStyle TextStyle, int LineIndex, double PercentDone);
  void DarkBackgroundClick(TObject* Sender);

  // Flags page.
  void FlagsBitBtnClick(TObject* Sender);
  void FlagLayoutClick(TObject* Sender);
  void FlagsKinetextStep(TObject* Sender);
  void FlagsPageControlChange(TObject* Sender);
  void FlagsTrackBarChange(TObject* Sender);
  void CountryKinetextStep(TObject* Sender);

  // Imagination page.
  void ImaginationKinetextBeforeFirstStep(TObject* Sender);
  void ImaginationKinetextStep(TObject* Sender);
  void ImaginationKinetextDrawTextLine(TObject* Sender, QString& LineText, TFont* LineFont,
                                       TTextStyle TextStyle, int LineIndex, double PercentDone);

  // The components, as the form description names them.
  TPageControl* PageControl2 = nullptr;
  TFontDialog* FontDialog1 = nullptr;
  TTabSheet* TabSheet1 = nullptr;
  TTabSheet* StarWarsTS = nullptr;
  TTabSheet* TabSheet7 = nullptr;
  TTabSheet* ImaginationTS = nullptr;
  TTabSheet* TabSheet5 = nullptr;
  // Information page.
  TGroupBox* GroupBox1 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TPanel* Panel1 = nullptr;
  TImage* Image1 = nullptr;
  TMemo* Memo2 = nullptr;
  TMemo* Memo1 = nullptr;
  // General page.
  TKinetext* KinetextGeneral = nullptr;
  TPageControl* PageControl1 = nullptr;
  TTabSheet* TabSheet2 = nullptr;
  TTabSheet* TabSheet3 = nullptr;
  TTabSheet* TabSheet4 = nullptr;
  TTabSheet* TabSheet6 = nullptr;
  TSpeedButton* StopStartBtn = nullptr;
  TCheckBox* Continuous = nullptr;
  TTrackBar* Speed = nullptr;
  TLabel* Label1 = nullptr;
  TRadioGroup* ScrollDirection = nullptr;
  TGroupBox* GroupBox6 = nullptr;
  TRadioButton* Lowered = nullptr;
  TRadioButton* Normal = nullptr;
  TRadioButton* Raised = nullptr;
  TRadioButton* Shaddow = nullptr;
  TKinetext* Kinetext1 = nullptr;
  TKinetext* Kinetext2 = nullptr;
  TKinetext* Kinetext3 = nullptr;
  TKinetext* Kinetext4 = nullptr;
  TGroupBox* GroupBox5 = nullptr;
  TRadioButton* ColorBlue = nullptr;
  TRadioButton* ColorNavy = nullptr;
  TRadioButton* ColorRed = nullptr;
  TRadioButton* ColorSilver = nullptr;
  TRadioButton* MultiColor = nullptr;
  TRadioGroup* TextAlignment = nullptr;
  TSpeedButton* FontBtn = nullptr;
  TCheckBox* ShowText = nullptr;
  TTrackBar* Depth = nullptr;
  TLabel* DepthLbl = nullptr;
  TLabel* DepthString = nullptr;
  TGroupBox* GroupBox4 = nullptr;
  TTrackBar* Spacing = nullptr;
  TLabel* SpacingLbl = nullptr;
  TSpeedButton* VaryingSpacing = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label5 = nullptr;
  TCheckBox* ShowImage = nullptr;
  TCheckBox* GlyphTransparent = nullptr;
  TRadioGroup* GlyphLayout = nullptr;
  TRadioGroup* DrawingEvent = nullptr;
  // Star Wars page.
  TPanel* StarWarsPanel = nullptr;
  TKinetext* StarWarsKinetext = nullptr;
  TPanel* Panel4 = nullptr;
  TCheckBox* ChangeColors = nullptr;
  TCheckBox* DarkBackground = nullptr;
  // Flags page.
  TKinetext* CountryKinetext = nullptr;
  TGroupBox* GroupBox3 = nullptr;
  TPanel* Panel2 = nullptr;
  TKinetext* FlagsKinetext = nullptr;
  TBitBtn* FlagsBitBtn = nullptr;
  TTrackBar* FlagsTrackBar = nullptr;
  TLabel* Label17 = nullptr;
  TLabel* NumberOfFlags = nullptr;
  TRadioGroup* FlagLayout = nullptr;
  TPageControl* FlagsPageControl = nullptr;
  TTabSheet* AussieStates = nullptr;
  TTabSheet* USStates = nullptr;
  TShape* Shape1 = nullptr;
  TShape* Shape3 = nullptr;
  TShape* Shape5 = nullptr;
  TShape* Shape6 = nullptr;
  TShape* Shape7 = nullptr;
  TShape* Shape8 = nullptr;
  TShape* Shape9 = nullptr;
  TShape* Shape10 = nullptr;
  // Imagination page.
  TKinetext* ImaginationKinetext = nullptr;

 private:
  void BindComponents();
  /// Loads a bitmap resource into a display's glyph; an unknown name
  /// empties the glyph.
  static void LoadGlyph(TKinetext* Display, const QString& Name);

  std::unique_ptr<TBitmap> FGeneralGlyph;
};

/// The main form, once created.
inline TKinetextForm* KinetextForm = nullptr;
