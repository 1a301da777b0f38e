#pragma once

#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "kinetextmeasure.h"
#include "kinetexttypes.h"
#include "tfont.h"

/// What copies of a looped block show: the lines, the font and their
/// measure as they stood when the copies entered.
struct KinetextCopyContent {
  QStringList Lines;
  TFont Font;
  KinetextMeasure Measure;
};

/// One copy of a looped block to draw.
struct KinetextCopy {
  /// The content it entered with, when that is no longer the display's;
  /// nullptr for the display's own content.
  const KinetextCopyContent* Outgoing = nullptr;
  /// Its left or top edge along the axis of motion, in device pixels.
  std::int64_t Along = 0;
};

/// Where the copies of a looped display stand while its content or its gap
/// changes under them. The copies on screen keep what they entered with,
/// and their places, until they leave; the changed content enters at the
/// seam behind the last of them, with the period of its own length and the
/// gap now set, and the loop goes on from there. The
/// place of the loop within its period moves with it, so that the display
/// never jumps. Positions are device pixels along the axis of motion.
class KinetextSeam {
 public:
  /// How the loop stands at a frame.
  struct Frame {
    TScrollDirection Direction = sdStatic;  ///< as shown
    double Progress = 0;                    ///< through the period
    int Width = 0;                          ///< of the display, logical pixels
    int Height = 0;
    int Gap = 0;
    double Ratio = 1;
    bool Moving = false;  ///< the display runs: changed content waits for the seam
    /// The stretch along the axis of motion that the frame holds, logical
    /// pixels from the display's left or top edge: copies outside it are
    /// not drawn.
    int PartFrom = 0;
    int PartTo = 0;
    /// The same loop, whatever the progress, the display's size and the
    /// gap: its copies can be followed from one frame to the other.
    bool SameLoop(const Frame& Other) const;
  };

  /// The copies that show at Now, the outgoing ones first. Content is the
  /// display's content at this frame: a different one than at the last
  /// frame is a change.
  std::vector<KinetextCopy> Place(const Frame& Now,
                                  const std::shared_ptr<const KinetextCopyContent>& Content);
  /// Forgets the loop: the next frame starts one afresh.
  void Reset();
  /// Outgoing contents still on screen.
  std::size_t Outgoing() const { return FRegions.size(); }

 private:
  // Copies of one outgoing content: Count of them (or without end) in front
  // of X, the slot behind its last one, Period apart.
  struct Region {
    std::shared_ptr<const KinetextCopyContent> Content;
    std::int64_t X = 0;
    std::int64_t Period = 1;
    std::int64_t Length = 0;
    std::int64_t Count = 0;
  };

  Frame FLast;
  bool FHaveLast = false;
  std::shared_ptr<const KinetextCopyContent> FContent;  // the display's, as of the last frame
  std::int64_t FShift = 0;                              // of the loop within its period
  std::int64_t FFront = 0;       // the display's content's front copy, while regions stand
  std::vector<Region> FRegions;  // oldest first
};
