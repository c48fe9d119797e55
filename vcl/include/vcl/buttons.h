// Speed buttons and bitmap buttons.
#pragma once

#include "vcl/stdctrls.h"

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };

// Glyph, NumGlyphs, Margin, Spacing and Layout as the two buttons share them.
class TGlyphSettings {
public:
  TBitmap* Glyph() { return &FGlyph; }
  int NumGlyphs() const { return FNumGlyphs; }
  int Margin() const { return FMargin; }
  int Spacing() const { return FSpacing; }
  TButtonLayout Layout() const { return FLayout; }

protected:
  // Draws glyph and caption into r the way a button lays them out; state picks the glyph image
  // (0 up, 1 disabled, 2 down).
  void DrawFace(TCanvas* canvas, const TRect& r, const String& caption, int state, bool enabled);
  TBitmap FGlyph;
  int FNumGlyphs = 1;
  int FMargin = -1;
  int FSpacing = 4;
  TButtonLayout FLayout = blGlyphLeft;
};

class TSpeedButton : public TGraphicControl, public TGlyphSettings {
public:
  explicit TSpeedButton(TComponent* AOwner);
  void SetGlyph(TBitmap* value) { FGlyph.Assign(value); }
  void SetNumGlyphs(int value);
  void SetMargin(int value);
  void SetSpacing(int value);
  void SetLayout(TButtonLayout value);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  void Dispatch(TMessage& Message) override;

protected:
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
  void GlyphChanged(TObject*) { Invalidate(); }
  bool FFlat = false;
  bool FTransparent = true;
  bool FPressed = false;
  bool FMouseInControl = false;
};

// An owner-drawn push button: glyph and caption, the caption in the font's colour.
class TBitBtn : public TButton, public TGlyphSettings {
public:
  explicit TBitBtn(TComponent* AOwner);
  void SetGlyph(TBitmap* value) { FGlyph.Assign(value); }
  void SetNumGlyphs(int value);
  void SetMargin(int value);
  void SetSpacing(int value);
  void SetLayout(TButtonLayout value);
  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  virtual void DrawItem(const DRAWITEMSTRUCT& item);

private:
  void GlyphChanged(TObject*) { Invalidate(); }
  TControlCanvas FDrawCanvas;
};
