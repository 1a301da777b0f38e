#include "tobject.h"

#include "exceptions.h"

void TPersistent::Assign(const TPersistent* Source) { AssignError(Source); }

void TPersistent::AssignError(const TPersistent* Source) const {
  const QString from = Source ? QString::fromLatin1(Source->ClassName()) : QStringLiteral("nil");
  throw EConvertError(
      QStringLiteral("Cannot assign a %1 to a %2").arg(from, QString::fromLatin1(ClassName())));
}
