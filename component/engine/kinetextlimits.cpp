#include "kinetextlimits.h"

namespace KinetextLimits {

QString ItemsRefusal(const QStringList& Lines) {
  if (Lines.size() > kLines)
    return QStringLiteral("%1 lines are more than the %2 that are the limit for a display's items")
        .arg(Lines.size())
        .arg(kLines);
  for (qsizetype i = 0; i < Lines.size(); ++i)
    if (Lines[i].size() > kLineLength)
      return QStringLiteral(
                 "line %1 is %2 characters long, more than the %3 that are the limit "
                 "for one line")
          .arg(i + 1)
          .arg(Lines[i].size())
          .arg(kLineLength);
  return {};
}

void CheckItems(const QStringList& Lines) {
  const QString refused = ItemsRefusal(Lines);
  if (!refused.isEmpty()) throw ERangeError(refused);
}

}  // namespace KinetextLimits
