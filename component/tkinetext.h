#pragma once

#include <Kinetext/kinetext_export.h>

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <concepts>

#include <Kinetext/Platform/tpropinfo.h>
#include "tcustomkinetext.h"

/// A Qt widget that is no component: the parent a plain Qt program gives.
template <class W>
concept PlainQtWidget = std::derived_from<W, QWidget> && !std::derived_from<W, TComponent>;

/// The display control as forms use it: publishes the run-time properties
/// and all events, and raises OnDrawGlyph and OnDrawTextLine.
///
/// The published properties are also Qt properties under the same names, so
/// that setProperty, .ui files and Designer's property editor reach the same
/// setters with the same guards. Where the published type is one of the
/// component model's own (colour, font, lines, glyph), the Qt property uses
/// the matching Qt type and converts. The stepping events are also signals.
///
/// \image html general.gif "A display with a glyph and raised text, passing from right to left"
class KINETEXT_EXPORT TKinetext : public TCustomKinetext {
  Q_OBJECT
  Q_PROPERTY(Kinetext::TScrollDirection ScrollDirection READ ScrollDirection WRITE
                 SetQtScrollDirection NOTIFY scrollDirectionChanged)
  Q_PROPERTY(Kinetext::TTextAlignment TextAlignment READ TextAlignment WRITE SetQtTextAlignment
                 NOTIFY textAlignmentChanged)
  Q_PROPERTY(QPixmap Glyph READ QtGlyph WRITE SetQtGlyph NOTIFY glyphChanged)
  Q_PROPERTY(Kinetext::TGlyphLayout GlyphLayout READ GlyphLayout WRITE SetQtGlyphLayout NOTIFY
                 glyphLayoutChanged)
  Q_PROPERTY(
      Kinetext::TTextStyle TextStyle READ TextStyle WRITE SetQtTextStyle NOTIFY textStyleChanged)
  Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing NOTIFY spacingChanged)
  Q_PROPERTY(int Steps READ Steps WRITE SetSteps NOTIFY stepsChanged)
  Q_PROPERTY(
      Kinetext::TTopObject TopObject READ TopObject WRITE SetQtTopObject NOTIFY topObjectChanged)
  Q_PROPERTY(int Interval READ Interval WRITE SetInterval NOTIFY intervalChanged)
  Q_PROPERTY(QColor Color READ QtColor WRITE SetQtColor NOTIFY colorChanged)
  Q_PROPERTY(bool Continuous READ Continuous WRITE SetContinuous NOTIFY continuousChanged)
  Q_PROPERTY(bool GlyphTransparent READ GlyphTransparent WRITE SetGlyphTransparent NOTIFY
                 glyphTransparentChanged)
  Q_PROPERTY(QFont Font READ QtFont WRITE SetQtFont NOTIFY fontChanged)
  Q_PROPERTY(QColor FontColor READ QtFontColor WRITE SetQtFontColor NOTIFY fontColorChanged)
  Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled NOTIFY enabledChanged)
  Q_PROPERTY(int CurrentStep READ CurrentStep WRITE SetCurrentStep NOTIFY currentStepChanged)
  Q_PROPERTY(int Depth READ Depth WRITE SetDepth NOTIFY depthChanged)
  Q_PROPERTY(QStringList Items READ QtItems WRITE SetQtItems NOTIFY itemsChanged)
  Q_PROPERTY(
      int PausePosition READ PausePosition WRITE SetPausePosition NOTIFY pausePositionChanged)
  Q_PROPERTY(int PauseTime READ PauseTime WRITE SetPauseTime NOTIFY pauseTimeChanged)
  Q_PROPERTY(double Speed READ Speed WRITE SetSpeed NOTIFY speedChanged)
  Q_PROPERTY(bool Paused READ Paused WRITE SetPaused NOTIFY pausedChanged)
  Q_PROPERTY(bool PauseOnHover READ PauseOnHover WRITE SetPauseOnHover NOTIFY pauseOnHoverChanged)
  Q_PROPERTY(bool OverflowOnly READ OverflowOnly WRITE SetOverflowOnly NOTIFY overflowOnlyChanged)
  Q_PROPERTY(bool Overflowing READ Overflowing NOTIFY overflowingChanged)
  Q_PROPERTY(int FadeWidth READ FadeWidth WRITE SetFadeWidth NOTIFY fadeWidthChanged)
  Q_PROPERTY(bool RespectReducedMotion READ RespectReducedMotion WRITE SetRespectReducedMotion
                 NOTIFY respectReducedMotionChanged)
  Q_PROPERTY(bool ReducedMotion READ ReducedMotion NOTIFY reducedMotionChanged)
  Q_PROPERTY(int Gap READ Gap WRITE SetGap NOTIFY gapChanged)

 public:
  /// A stopped display with no lines, owned by AOwner (which frees it) and
  /// shown inside AParent, as a form reader makes one.
  explicit TKinetext(TComponent* AOwner, QWidget* AParent = nullptr);
  /// A display without an owner inside a plain Qt widget, as Qt code and
  /// uic-generated code make one: new TKinetext(parentWidget).
  template <PlainQtWidget W>
  explicit TKinetext(W* AParent) : TKinetext(static_cast<TComponent*>(nullptr), AParent) {}

  /// @{
  /// Published here: the run-time properties and the stepping events of
  /// TCustomKinetext (Enabled, CurrentStep, Depth, Items, PausePosition,
  /// PauseTime, OnBeforeFirstStep, OnStep and OnAfterLastStep).
  using TCustomKinetext::CurrentStep;
  using TCustomKinetext::Depth;
  using TCustomKinetext::Enabled;
  using TCustomKinetext::Items;
  using TCustomKinetext::OnAfterLastStep;
  using TCustomKinetext::OnBeforeFirstStep;
  using TCustomKinetext::OnStep;
  using TCustomKinetext::PausePosition;
  using TCustomKinetext::PauseTime;
  using TCustomKinetext::SetCurrentStep;
  using TCustomKinetext::SetDepth;
  using TCustomKinetext::SetEnabled;
  using TCustomKinetext::SetItems;
  using TCustomKinetext::SetOnAfterLastStep;
  using TCustomKinetext::SetOnBeforeFirstStep;
  using TCustomKinetext::SetOnStep;
  using TCustomKinetext::SetPausePosition;
  using TCustomKinetext::SetPauseTime;
  /// @}

  /// @{
  /// Raised once per composed frame that has a glyph, with the frame's own
  /// copy of the glyph: the handler may draw on it, the stored Glyph stays
  /// as it is. PercentDone tells how far the glyph has come across the
  /// display.
  /// \image html hook-glyph.png "A handler that fills the glyph's copy from the bottom as the pass
  /// goes on"
  const TDrawGlyphEvent& OnDrawGlyph() const { return FOnDrawGlyph; }
  void SetOnDrawGlyph(TDrawGlyphEvent Value) { FOnDrawGlyph = std::move(Value); }
  /// @}
  /// @{
  /// Raised once per line per composed frame, before the line is drawn: the
  /// handler may change the line's text and its font (face, size, style,
  /// colour) for this frame only. PercentDone tells how far the line has
  /// come across the display.
  /// \image html hook-textline.png "A handler that gives each line its own colour and the middle
  /// one a larger size"
  const TDrawTextLineEvent& OnDrawTextLine() const { return FOnDrawTextLine; }
  void SetOnDrawTextLine(TDrawTextLineEvent Value) { FOnDrawTextLine = std::move(Value); }
  /// @}

  // The Qt faces of the published properties; each write goes through the
  // published setter.

  /// @{
  /// Enumerations as Qt tools write them: a value that is none of the
  /// enumeration's (a .ui file hands -1 for an unknown identifier) is
  /// reported with a warning and changes nothing.
  void SetQtScrollDirection(TScrollDirection Value);
  void SetQtTextAlignment(TTextAlignment Value);
  void SetQtGlyphLayout(TGlyphLayout Value);
  void SetQtTextStyle(TTextStyle Value);
  void SetQtTopObject(TTopObject Value);
  /// @}

  /// @{
  /// The glyph's pixels; a null pixmap empties the glyph.
  QPixmap QtGlyph() const;
  void SetQtGlyph(const QPixmap& Value);
  /// @}
  /// @{
  /// The background colour as it is drawn (system colours resolved); an
  /// invalid colour is ignored, and alpha is dropped.
  QColor QtColor() const;
  void SetQtColor(const QColor& Value);
  /// @}
  /// @{
  /// Face, size in points and style of Font. The font's colour is not part
  /// of a QFont: it stays as it is and is FontColor.
  QFont QtFont() const;
  void SetQtFont(const QFont& Value);
  /// @}
  /// @{
  /// Font's colour as it is drawn; an invalid colour is ignored.
  QColor QtFontColor() const;
  void SetQtFontColor(const QColor& Value);
  /// @}
  /// @{
  /// The lines of Items.
  QStringList QtItems() const;
  void SetQtItems(const QStringList& Value);
  /// @}

  /// The published properties in stream order, with their stored defaults.
  static const TPropList& PublishedProperties();

 Q_SIGNALS:
  /// Raised with OnBeforeFirstStep, after its handler.
  void beforeFirstStep();
  /// Raised with OnStep, after its handler.
  void stepped();
  /// Raised with OnAfterLastStep, after its handler (the timer is off).
  void afterLastStep();

  /// @{
  /// The Qt property of the same name changed, set from code, by a form or
  /// by stepping; raised once the change is complete.
  void scrollDirectionChanged();
  void textAlignmentChanged();
  void glyphChanged();
  void glyphLayoutChanged();
  void textStyleChanged();
  void spacingChanged();
  void stepsChanged();
  void topObjectChanged();
  void intervalChanged();
  void colorChanged();
  void continuousChanged();
  void glyphTransparentChanged();
  void fontChanged();
  void fontColorChanged();
  void enabledChanged();
  void currentStepChanged();
  void depthChanged();
  void itemsChanged();
  void pausePositionChanged();
  void pauseTimeChanged();
  void speedChanged();
  void pausedChanged();
  void pauseOnHoverChanged();
  void overflowOnlyChanged();
  void overflowingChanged();
  void fadeWidthChanged();
  void respectReducedMotionChanged();
  void reducedMotionChanged();
  void gapChanged();
  /// @}

 protected:
  /// The class's name in form descriptions and error messages.
  const char* ClassName() const override { return "TKinetext"; }
  /// @{
  /// Raise the event's handler, then its signal.
  void DoBeforeFirstStep() override;
  void DoStep() override;
  void DoAfterLastStep() override;
  /// @}
  /// Raises the Qt property's change signal.
  void DoChanged(KinetextProperty Property) override;
  /// Raises OnDrawGlyph.
  void DoDrawGlyph(TBitmap* Glyph, double PercentDone) override;
  /// Raises OnDrawTextLine.
  void DoDrawTextLine(QString& LineText, TFont* LineFont, TTextStyle TextStyle, int LineIndex,
                      double PercentDone) override;

 private:
  TDrawGlyphEvent FOnDrawGlyph;
  TDrawTextLineEvent FOnDrawTextLine;
};
