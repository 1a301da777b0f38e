// The "Information" page: only its components, bound by name.

#include "informationpage.h"

#include "tgroupbox.h"
#include "timage.h"
#include "tlabel.h"
#include "tmemo.h"
#include "tpanel.h"

void TInformationPage::BindFields(TFieldBinder& Binder) {
  KT_INFORMATION_PAGE_COMPONENTS(KT_BIND_FIELD)
}
