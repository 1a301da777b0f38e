#include "standardclasses.h"

#include "tbitbtn.h"
#include "tcheckbox.h"
#include "tclassregistry.h"
#include "tfontdialog.h"
#include "tform.h"
#include "tgroupbox.h"
#include "timage.h"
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

void RegisterStandardClasses() {
  RegisterClass<TForm>(QStringLiteral("TForm"));
  RegisterClass<TPageControl>(QStringLiteral("TPageControl"));
  RegisterClass<TTabSheet>(QStringLiteral("TTabSheet"));
  RegisterClass<TTrackBar>(QStringLiteral("TTrackBar"));
  RegisterClass<TRadioGroup>(QStringLiteral("TRadioGroup"));
  RegisterClass<TRadioButton>(QStringLiteral("TRadioButton"));
  RegisterClass<TCheckBox>(QStringLiteral("TCheckBox"));
  RegisterClass<TSpeedButton>(QStringLiteral("TSpeedButton"));
  RegisterClass<TBitBtn>(QStringLiteral("TBitBtn"));
  RegisterClass<TPanel>(QStringLiteral("TPanel"));
  RegisterClass<TGroupBox>(QStringLiteral("TGroupBox"));
  RegisterClass<TLabel>(QStringLiteral("TLabel"));
  RegisterClass<TShape>(QStringLiteral("TShape"));
  RegisterClass<TMemo>(QStringLiteral("TMemo"));
  RegisterClass<TImage>(QStringLiteral("TImage"));
  RegisterClass<TFontDialog>(QStringLiteral("TFontDialog"));
}
