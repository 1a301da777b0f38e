#pragma once

#include <Kinetext/Platform/kinetextplatformcontrols_export.h>

#include "tcanvas.h"
#include "tcolor.h"
#include "tcontrol.h"
#include "tpropinfo.h"

enum TShapeType : unsigned char {
  stRectangle,
  stSquare,
  stRoundRect,
  stRoundSquare,
  stEllipse,
  stCircle,
};

/// A geometric figure filled with Brush and outlined with Pen, drawn inside
/// the control's bounds (the outline included).
class KINETEXT_PLATFORMCONTROLS_EXPORT TShape : public TControl {
 public:
  /// Fill of the figure; a change repaints the shape.
  class TShapeBrush {
   public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    /// bsClear leaves the inside unpainted.
    TBrushStyle Style() const { return FStyle; }
    void SetStyle(TBrushStyle Value);

   private:
    friend class TShape;
    explicit TShapeBrush(TShape* Shape) : FShape(Shape) {}
    TShape* FShape;
    TColor FColor = clWhite;
    TBrushStyle FStyle = bsSolid;
  };

  /// Outline of the figure; a change repaints the shape.
  class TShapePen {
   public:
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    /// Pixels; 0 draws no outline.
    int Width() const { return FWidth; }
    void SetWidth(int Value);

   private:
    friend class TShape;
    explicit TShapePen(TShape* Shape) : FShape(Shape) {}
    TShape* FShape;
    TColor FColor = clBlack;
    int FWidth = 1;
  };

  explicit TShape(TComponent* AOwner, QWidget* AParent = nullptr);

  TShapeType Shape() const { return FShape; }
  void SetShape(TShapeType Value);
  TShapeBrush* Brush() { return &FBrush; }
  TShapePen* Pen() { return &FPen; }

  /// The published properties in stream order, with their stored defaults.
  /// Brush and pen attributes are listed by their dotted names
  /// ("Brush.Color", "Pen.Width"), as forms store them.
  static const TPropList& PublishedProperties();

 protected:
  const char* ClassName() const override { return "TShape"; }
  void paintEvent(QPaintEvent* Event) override;

 private:
  // The dotted properties of forms, as members the property list can name.
  TColor BrushColor() const { return FBrush.Color(); }
  void SetBrushColor(TColor Value) { FBrush.SetColor(Value); }
  TBrushStyle BrushStyle() const { return FBrush.Style(); }
  void SetBrushStyle(TBrushStyle Value) { FBrush.SetStyle(Value); }
  TColor PenColor() const { return FPen.Color(); }
  void SetPenColor(TColor Value) { FPen.SetColor(Value); }
  int PenWidth() const { return FPen.Width(); }
  void SetPenWidth(int Value) { FPen.SetWidth(Value); }

  TShapeType FShape = stRectangle;
  TShapeBrush FBrush{this};
  TShapePen FPen{this};
};
