/*
 * Folds a burst of line changes into one queued call, which reads the lines only then.
 */
#include "kinetextannouncer.h"

#include <QObject>

#include "kinetextspokenlines.h"

void KinetextAnnouncer::LinesChanged(const TStringList& Lines) {
  FLines = &Lines;
  if (FPending) return;
  FPending = true;
  QMetaObject::invokeMethod(
      FDisplay,
      [this] {
        // Cleared before announcing, so a change made inside the callback queues another call.
        FPending = false;
        const QString spoken = SpokenLines(*FLines);
        if (FAnnounced == spoken) return;
        FAnnounced = spoken;
        FAnnounce(spoken);
      },
      Qt::QueuedConnection);
}
