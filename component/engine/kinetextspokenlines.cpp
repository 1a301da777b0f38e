#include "kinetextspokenlines.h"

#include <QStringList>

#include "tstringlist.h"

QString SpokenLines(const TStringList& Lines) {
  QStringList spoken;
  for (const QString& line : Lines.ToStringList())
    if (!line.trimmed().isEmpty()) spoken << line;
  return spoken.join(QLatin1Char('\n'));
}
