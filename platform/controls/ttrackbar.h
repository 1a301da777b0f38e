#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tpropinfo.h"
#include "tstdcontrol.h"

class QSlider;

/// Tick marks of a track bar: none, one every Frequency positions, or only
/// at the two ends.
enum TTickStyle : unsigned char { tsNone, tsAuto, tsManual };
enum TTrackBarOrientation : unsigned char { trHorizontal, trVertical };

/// A slider over the whole numbers Min..Max. OnChange is raised only by the
/// user (mouse, keys, wheel); Position, Min and Max set from code keep the
/// position inside Min..Max silently, without OnChange. Left, Up and PageUp
/// move towards Min, Right, Down and PageDown towards Max, Home and End to
/// the ends.
class KINETEXT_PLATFORMCONTROLS_EXPORT TTrackBar : public TStdControl {
 public:
  explicit TTrackBar(TComponent* AOwner, QWidget* AParent = nullptr);
  ~TTrackBar() override;

  int Min() const;
  /// A Min above Max raises Max to it.
  void SetMin(int Value);
  int Max() const;
  /// A Max below Min lowers Min to it.
  void SetMax(int Value);
  int Position() const;
  /// Clamped into Min..Max.
  void SetPosition(int Value);
  /// The step of PageUp, PageDown and of a click beside the thumb.
  int PageSize() const;
  void SetPageSize(int Value);
  /// The step of the arrow keys.
  int LineSize() const;
  void SetLineSize(int Value);
  /// Distance between tick marks under tsAuto.
  int Frequency() const { return FFrequency; }
  void SetFrequency(int Value);
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle Value);
  /// trVertical puts Min at the top.
  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation Value);

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TTrackBar"; }

 private:
  void ApplyTicks();
  void ValueChanged();

  QSlider* FSlider;
  int FFrequency = 1;
  TTickStyle FTickStyle = tsAuto;
  TTrackBarOrientation FOrientation = trHorizontal;
  /// Set when the user moves the thumb, until the value has followed.
  bool FUserAction = false;
  TNotifyEvent FOnChange;
};
