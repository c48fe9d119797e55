// Colours, fonts, pens, brushes, canvases and pictures over GDI.
#pragma once

#include "vcl/classes.h"

// 0x00BBGGRR, or a system colour 0x80000000 | COLOR_xxx. Kept raw; resolved only when painting.
typedef int32_t TColor;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF,
                 clLtGray = 0xC0C0C0, clDkGray = 0x808080, clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6,
                 clCream = 0xF0FBFF, clMedGray = 0xA4A0A0;
constexpr TColor clSystemColor = static_cast<TColor>(0x80000000u);
constexpr TColor clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1,
                 clActiveCaption = clSystemColor | 2, clInactiveCaption = clSystemColor | 3,
                 clMenu = clSystemColor | 4, clWindow = clSystemColor | 5, clWindowFrame = clSystemColor | 6,
                 clMenuText = clSystemColor | 7, clWindowText = clSystemColor | 8,
                 clCaptionText = clSystemColor | 9, clActiveBorder = clSystemColor | 10,
                 clInactiveBorder = clSystemColor | 11, clAppWorkSpace = clSystemColor | 12,
                 clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14,
                 clBtnFace = clSystemColor | 15, clBtnShadow = clSystemColor | 16, clGrayText = clSystemColor | 17,
                 clBtnText = clSystemColor | 18, clInactiveCaptionText = clSystemColor | 19,
                 clBtnHighlight = clSystemColor | 20, cl3DDkShadow = clSystemColor | 21,
                 cl3DLight = clSystemColor | 22, clInfoText = clSystemColor | 23, clInfoBk = clSystemColor | 24,
                 clGradientActiveCaption = clSystemColor | 27, clGradientInactiveCaption = clSystemColor | 28;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

// The RGB value to paint with: system colours through GetSysColor.
COLORREF ColorToRGB(TColor color);
// Colour names of the form files ("clLime"); false for an unknown name.
bool IdentToColor(const String& ident, TColor& color);

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
typedef Set<TFontStyle, fsBold, fsStrikeOut> TFontStyles;
enum TFontPitch { fpDefault, fpVariable, fpFixed };

// Base of the drawing tools: OnChange fires after every change.
class TGraphicsObject : public TPersistent {
public:
  ~TGraphicsObject() override;
  TNotifyEvent OnChange;

protected:
  // Drops the GDI handle and reports the change; the handle is deleted only after the listeners
  // (canvases) had the chance to select it out of their device contexts.
  void Changed();
  HGDIOBJ FHandle = nullptr;
};

class TFont : public TGraphicsObject {
public:
  TFont();
  const String& Name() const { return FName; }
  void SetName(const String& value);
  int Height() const { return FHeight; }
  void SetHeight(int value);
  // Points at 96 pixels per inch.
  int Size() const;
  void SetSize(int value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  const TFontStyles& Style() const { return FStyle; }
  void SetStyle(const TFontStyles& value);
  int Charset() const { return FCharset; }
  void SetCharset(int value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch value);
  HFONT Handle();
  void Assign(TPersistent* Source) override;

private:
  String FName = "MS Sans Serif";
  int FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
  int FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

class TPen : public TGraphicsObject {
public:
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  int Width() const { return FWidth; }
  void SetWidth(int value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle value);
  HPEN Handle();
  void Assign(TPersistent* Source) override;

private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TBrush : public TGraphicsObject {
public:
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle value);
  HBRUSH Handle();
  void Assign(TPersistent* Source) override;

private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

class TGraphic;

// Drawing surface over a device context that someone else owns (a paint DC, a bitmap's memory DC).
class TCanvas : public TPersistent {
public:
  TCanvas();
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  HDC Handle();
  // Attaches a device context (0 detaches); the caller keeps owning it.
  void SetHandle(HDC dc);
  bool HandleAllocated() const { return FHandle != nullptr; }
  TFont* Font() { return &FFont; }
  TPen* Pen() { return &FPen; }
  TBrush* Brush() { return &FBrush; }
  void SetFont(TFont* value) { FFont.Assign(value); }
  int CopyMode() const { return FCopyMode; }
  void SetCopyMode(int value) { FCopyMode = value; }

  void FillRect(const TRect& r);
  void FrameRect(const TRect& r);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.left, r.top, r.right, r.bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  void Ellipse(int x1, int y1, int x2, int y2);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void TextOut(int x, int y, const String& text);
  void TextRect(const TRect& r, int x, int y, const String& text);
  TPoint TextExtent(const String& text);
  int TextWidth(const String& text) { return TextExtent(text).x; }
  int TextHeight(const String& text) { return TextExtent(text).y; }
  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& r, TGraphic* graphic);
  void CopyRect(const TRect& dest, TCanvas* source, const TRect& src);
  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

protected:
  // Canvases that make their own device context on demand override this.
  virtual void CreateHandle() {}

private:
  enum { NeedFont = 1, NeedPen = 2, NeedBrush = 4 };
  void Require(int what);
  void Deselect();
  void ToolChanged(TObject*);
  HDC FHandle = nullptr;
  HGDIOBJ FOldFont = nullptr, FOldPen = nullptr, FOldBrush = nullptr;
  int FSelected = 0;
  int FCopyMode = SRCCOPY;
  TFont FFont;
  TPen FPen;
  TBrush FBrush;
};

class TGraphic : public TPersistent {
public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  virtual void SetWidth(int) {}
  virtual void SetHeight(int) {}
  virtual void LoadFromFile(const String& fileName) = 0;
  // Loads a resource of the program by name; raises EInvalidGraphic when there is none.
  virtual void LoadFromResourceName(HINSTANCE instance, const String& name) = 0;
  virtual void Draw(TCanvas* canvas, const TRect& r) = 0;
  bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool value);
  TNotifyEvent OnChange;

protected:
  void Changed();
  bool FTransparent = false;
};

enum TTransparentMode { tmAuto, tmFixed };

class TBitmap : public TGraphic {
public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  bool Empty() const override { return !FHandle; }
  // Resizing keeps the picture's top-left part.
  void SetWidth(int value) override { SetSize(value, FHeight); }
  void SetHeight(int value) override { SetSize(FWidth, value); }
  void SetSize(int width, int height);
  HBITMAP Handle() const { return FHandle; }
  // Takes ownership of the bitmap handle.
  void SetHandle(HBITMAP bitmap);
  TCanvas* Canvas();
  // Raises EFOpenError "Cannot open file %s" for a missing file, EInvalidGraphic for a bad one.
  void LoadFromFile(const String& fileName) override;
  void LoadFromResourceName(HINSTANCE instance, const String& name) override;
  void Assign(TPersistent* Source) override;
  void Draw(TCanvas* canvas, const TRect& r) override;
  // The colour drawn as see-through while Transparent: the bottom-left pixel unless fixed.
  TColor TransparentColor();
  void SetTransparentColor(TColor value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value);

private:
  class TBitmapCanvas;
  void ReleaseCanvas();
  void Adopt(HBITMAP bitmap);
  HBITMAP FHandle = nullptr;
  int FWidth = 0, FHeight = 0;
  TBitmapCanvas* FCanvas = nullptr;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
};

class TIcon : public TGraphic {
public:
  ~TIcon() override;
  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  bool Empty() const override { return !FHandle; }
  HICON Handle() const { return FHandle; }
  // Takes ownership of the icon handle.
  void SetHandle(HICON icon);
  void LoadFromFile(const String& fileName) override;
  void LoadFromResourceName(HINSTANCE instance, const String& name) override;
  void Assign(TPersistent* Source) override;
  void Draw(TCanvas* canvas, const TRect& r) override;

private:
  HICON FHandle = nullptr;
  int FWidth = 0, FHeight = 0;
};

// Holds one graphic (bitmap or icon).
class TPicture : public TPersistent {
public:
  TPicture();
  ~TPicture() override;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  TGraphic* Graphic() const { return FGraphic; }
  void SetGraphic(TGraphic* value);
  // The picture as a bitmap/icon; replaces another kind of graphic by an empty one.
  TBitmap* Bitmap();
  TIcon* Icon();
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }
  // By extension: .bmp or .ico.
  void LoadFromFile(const String& fileName);
  // A BITMAP resource of the program, else an ICON resource of that name.
  void LoadFromResourceName(HINSTANCE instance, const String& name);
  void Assign(TPersistent* Source) override;
  TNotifyEvent OnChange;

private:
  void Replace(TGraphic* graphic);
  void GraphicChanged(TObject*);
  TGraphic* FGraphic = nullptr;
};

// Where the form files' picture names point: the program file's folder and module.
String ProgramFolder();
HINSTANCE ProgramInstance();
