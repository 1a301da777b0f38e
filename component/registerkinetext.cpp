#include "registerkinetext.h"

#include "tclassregistry.h"
#include "tkinetext.h"

void RegisterKinetextClass() { RegisterClass<TKinetext>(QStringLiteral("TKinetext")); }
