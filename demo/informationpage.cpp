// The "Information" page: only its components, bound by name.

#include "informationpage.h"

#include "tgroupbox.h"
#include "timage.h"
#include "tlabel.h"
#include "tmemo.h"
#include "tpanel.h"

KT_DEFINE_BINDING(TInformationPage, KT_INFORMATION_PAGE_COMPONENTS, KT_NO_HANDLERS)
