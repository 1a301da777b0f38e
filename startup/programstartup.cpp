#include "programstartup.h"

#include <QPixmapCache>

#include "fontsubstitutes.h"
#include "registerkinetext.h"
#include "resourcefolder.h"
#include "standardclasses.h"
#include "tapplication.h"

void InitializeProgram() {
  Application()->Initialize();
  InstallFontSubstitutes();
  RegisterStandardClasses();
  RegisterKinetextClass();
  SetResourceFolder(QStringLiteral(":/"));
  // The style keeps a picture of every control state it draws in Qt's
  // pixmap cache, 10 MB by default; the program's few controls need far
  // less, and the program's size should stop growing once it has shown them.
  QPixmapCache::setCacheLimit(kPixmapCacheKiB);
}
