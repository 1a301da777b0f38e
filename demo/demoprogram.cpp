#include "demoprogram.h"

#include "registerkinetext.h"
#include "resourcefolder.h"
#include "standardclasses.h"
#include "tapplication.h"

void InitializeDemonstration() {
  Application()->Initialize();
  RegisterStandardClasses();
  RegisterKinetextClass();
  SetResourceFolder(QStringLiteral(":/"));
}
