#pragma once

#include "tkinetext.h"

/// A display that composes at Ratio device pixels per logical pixel on no
/// screen at all, as it would on a screen of that ratio.
class DenseKinetext : public TKinetext {
 public:
  explicit DenseKinetext(qreal Ratio) : TKinetext(nullptr), FRatio(Ratio) {}

 protected:
  int metric(PaintDeviceMetric Metric) const override {
    if (Metric == PdmDevicePixelRatio) return static_cast<int>(FRatio);
    if (Metric == PdmDevicePixelRatioScaled)
      return static_cast<int>(FRatio * devicePixelRatioFScale());
    return TKinetext::metric(Metric);
  }

 private:
  qreal FRatio;
};
