/*
 * Wraps GDI fonts, pens, brushes, bitmaps and icons, and a canvas that draws with them. Each tool
 * builds its GDI handle only when first asked for it and drops it on any change, telling its owner
 * through OnChange. TCanvas listens to its three tools: Require selects each needed tool into the
 * device context before a drawing call, and ToolChanged puts the DC's own object back when a tool
 * changes. TBitmap owns an HBITMAP and draws through a private memory-DC canvas, TIcon owns an
 * HICON, and TPicture holds its own copy of one graphic and forwards its changes.
 */
#include "vcl/graphics.h"

#include <cstring>

#include "internal.h"

namespace {

// One entry of the name table that IdentToColor searches.
struct ColorName {
  const char* name;
  TColor color;
};

// Searched from the top by IdentToColor, so the first entry whose name matches wins.
const ColorName kColorNames[] = {
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clOlive", clOlive},
    {"clNavy", clNavy},
    {"clPurple", clPurple},
    {"clTeal", clTeal},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clLtGray", clLtGray},
    {"clDkGray", clDkGray},
    {"clMoneyGreen", clMoneyGreen},
    {"clSkyBlue", clSkyBlue},
    {"clCream", clCream},
    {"clMedGray", clMedGray},
    {"clScrollBar", clScrollBar},
    {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText},
    {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder},
    {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText},
    {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoText", clInfoText},
    {"clInfoBk", clInfoBk},
    {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption},
    {"clNone", clNone},
    {"clDefault", clDefault},
};

// Opens the file for reading only to test that it can be opened, then closes it at once; the
// loaders use this to report an unopenable file apart from an invalid image. Sharing read and
// write lets a file that another process holds open for writing still pass.
bool FileReadable(const String& fileName) {
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

}  // namespace

// A negative color carries a system color index in its low byte, which GetSysColor turns into RGB.
// Any other color keeps only its low 24 bits, so 0x0100FF00 becomes 0x00FF00.
COLORREF ColorToRGB(TColor color) {
  if (color < 0) return GetSysColor(color & 0xFF);
  return static_cast<COLORREF>(color) & 0xFFFFFF;
}

// Compares without regard to case; when no name matches, color is left as it was and false is
// returned.
bool IdentToColor(const String& ident, TColor& color) {
  for (const auto& c : kColorNames)
    if (SameText(ident, c.name)) {
      color = c.color;
      return true;
    }
  return false;
}

TGraphicsObject::~TGraphicsObject() {
  if (FHandle) DeleteObject(FHandle);
}

// The handle is cleared before OnChange so that the next Handle() call builds a fresh one. The old
// handle is deleted only after OnChange, so a canvas that still has it selected can first put its
// previous object back into the DC.
void TGraphicsObject::Changed() {
  HGDIOBJ old = FHandle;
  FHandle = nullptr;
  OnChange(this);
  if (old) DeleteObject(old);
}

// ---- TFont

TFont::TFont() = default;

VCL_CHANGE_SETTER(TFont, Name, const String&, Changed())
VCL_CHANGE_SETTER(TFont, Height, int, Changed())
VCL_CHANGE_SETTER(TFont, Color, TColor, Changed())
VCL_CHANGE_SETTER(TFont, Style, const TFontStyles&, Changed())
VCL_CHANGE_SETTER(TFont, Charset, int, Changed())
VCL_CHANGE_SETTER(TFont, Pitch, TFontPitch, Changed())
VCL_CHANGE_SETTER(TPen, Color, TColor, Changed())
VCL_CHANGE_SETTER(TPen, Width, int, Changed())
VCL_CHANGE_SETTER(TPen, Style, TPenStyle, Changed())
VCL_CHANGE_SETTER(TBrush, Color, TColor, Changed())
VCL_CHANGE_SETTER(TBrush, Style, TBrushStyle, Changed())

int TFont::Size() const { return -MulDiv(FHeight, 72, 96); }
// Sizes in points are converted through a fixed 96 pixels per inch, and a negative height asks for
// that character height: SetSize(9) stores -MulDiv(9, 96, 72) = -12, and Size() turns -12 back
// into 9.
void TFont::SetSize(int value) { SetHeight(-MulDiv(value, 96, 72)); }

// Builds the font from the stored fields on the first call after a change and caches it in FHandle
// until the next Changed(). Color is not part of LOGFONT; TCanvas::Require applies it with
// SetTextColor. lstrcpynA cuts the face name to LF_FACESIZE - 1 characters plus the terminator.
HFONT TFont::Handle() {
  if (!FHandle) {
    LOGFONTA lf = {};
    lf.lfHeight = FHeight;
    lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FStyle.Contains(fsItalic);
    lf.lfUnderline = FStyle.Contains(fsUnderline);
    lf.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    lf.lfCharSet = static_cast<BYTE>(FCharset);
    lf.lfPitchAndFamily = FPitch == fpFixed ? FIXED_PITCH : FPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    lstrcpynA(lf.lfFaceName, FName.c_str(), LF_FACESIZE);
    FHandle = CreateFontIndirectA(&lf);
  }
  return static_cast<HFONT>(FHandle);
}

// A source that is not a TFont goes to the base Assign. The fields are written directly rather
// than through the setters, so a real change makes one Changed() call instead of one per field.
void TFont::Assign(TPersistent* Source) {
  auto* f = dynamic_cast<TFont*>(Source);
  if (!f) return TPersistent::Assign(Source);
  // Painting assigns the same font over and over; only a real change makes a new handle.
  if (f == this || (FName == f->FName && FHeight == f->FHeight && FColor == f->FColor && FStyle == f->FStyle &&
                    FCharset == f->FCharset && FPitch == f->FPitch))
    return;
  FName = f->FName;
  FHeight = f->FHeight;
  FColor = f->FColor;
  FStyle = f->FStyle;
  FCharset = f->FCharset;
  FPitch = f->FPitch;
  Changed();
}

// ---- TPen, TBrush

HPEN TPen::Handle() {
  // FStyle is used as the index, so this table must keep the order of the TPenStyle values.
  if (!FHandle) {
    static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    FHandle = CreatePen(styles[FStyle], FWidth, ColorToRGB(FColor));
  }
  return static_cast<HPEN>(FHandle);
}

// Unlike TFont::Assign, this always calls Changed(), even when nothing differs.
void TPen::Assign(TPersistent* Source) {
  auto* p = dynamic_cast<TPen*>(Source);
  if (!p) return TPersistent::Assign(Source);
  FColor = p->FColor;
  FWidth = p->FWidth;
  FStyle = p->FStyle;
  Changed();
}

HBRUSH TBrush::Handle() {
  if (!FHandle) {
    // Read only for styles other than bsClear and bsSolid, which the first two branches handle,
    // and indexed by the TBrushStyle value.
    static const int hatches[] = {0, 0, HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
    if (FStyle == bsClear) FHandle = GetStockObject(NULL_BRUSH);
    else if (FStyle == bsSolid) FHandle = CreateSolidBrush(ColorToRGB(FColor));
    else FHandle = CreateHatchBrush(hatches[FStyle], ColorToRGB(FColor));
  }
  return static_cast<HBRUSH>(FHandle);
}

void TBrush::Assign(TPersistent* Source) {
  auto* b = dynamic_cast<TBrush*>(Source);
  if (!b) return TPersistent::Assign(Source);
  FColor = b->FColor;
  FStyle = b->FStyle;
  Changed();
}

// ---- TCanvas

TCanvas::TCanvas() {
  // All three tools report to one handler, which tells them apart by the sender.
  FFont.OnChange = TNotifyEvent(this, &TCanvas::ToolChanged);
  FPen.OnChange = TNotifyEvent(this, &TCanvas::ToolChanged);
  FBrush.OnChange = TNotifyEvent(this, &TCanvas::ToolChanged);
}

// Puts the DC's original objects back; the DC itself is not released here.
TCanvas::~TCanvas() { Deselect(); }

HDC TCanvas::Handle() {
  // CreateHandle is virtual and may leave FHandle null; Require then refuses to draw.
  if (!FHandle) CreateHandle();
  return FHandle;
}

void TCanvas::SetHandle(HDC dc) {
  // Before the canvas forgets the old DC, Deselect gives it back its original objects, so the
  // tools do not stay selected into it.
  if (dc == FHandle) return;
  Deselect();
  FHandle = dc;
}

void TCanvas::Deselect() {
  if (!FHandle) return;
  // Each saved original object goes back into the DC, then the mask is cleared so the next Require
  // selects every tool again.
  if (FOldFont) SelectObject(FHandle, FOldFont);
  if (FOldPen) SelectObject(FHandle, FOldPen);
  if (FOldBrush) SelectObject(FHandle, FOldBrush);
  FOldFont = FOldPen = FOldBrush = nullptr;
  FSelected = 0;
}

// A tool that changes is selected again before the next drawing with it.
void TCanvas::ToolChanged(TObject* sender) {
  // Runs inside TGraphicsObject::Changed while the tool's old handle still exists. It reselects
  // only the DC's original object for the tool that changed, so that handle is no longer in the DC
  // when it is deleted, and it clears the tool's bit so Require selects the new handle. A tool
  // that was not selected needs nothing.
  if (!FHandle) return;
  if (sender == &FFont && FOldFont) {
    SelectObject(FHandle, FOldFont);
    FOldFont = nullptr;
    FSelected &= ~NeedFont;
  } else if (sender == &FPen && FOldPen) {
    SelectObject(FHandle, FOldPen);
    FOldPen = nullptr;
    FSelected &= ~NeedPen;
  } else if (sender == &FBrush && FOldBrush) {
    SelectObject(FHandle, FOldBrush);
    FOldBrush = nullptr;
    FSelected &= ~NeedBrush;
  }
}

// what is a mask of NeedFont, NeedPen and NeedBrush. A requested tool that is not yet selected is
// selected, and the object it displaces is kept for Deselect or ToolChanged. Text color and
// background color and mode are set again on every call, because they are DC state and not part of
// any handle. For example, Require(NeedPen | NeedBrush) on a fresh canvas selects both, and a
// later Require(NeedPen) selects nothing.
void TCanvas::Require(int what) {
  HDC dc = Handle();
  if (!dc) throw EInvalidOperation("Canvas does not allow drawing");
  if ((what & NeedFont) && !(FSelected & NeedFont)) {
    FOldFont = SelectObject(dc, FFont.Handle());
    FSelected |= NeedFont;
  }
  if ((what & NeedPen) && !(FSelected & NeedPen)) {
    FOldPen = SelectObject(dc, FPen.Handle());
    FSelected |= NeedPen;
  }
  if ((what & NeedBrush) && !(FSelected & NeedBrush)) {
    FOldBrush = SelectObject(dc, FBrush.Handle());
    FSelected |= NeedBrush;
  }
  if (what & NeedFont) SetTextColor(dc, ColorToRGB(FFont.Color()));
  if (what & NeedBrush) {
    SetBkColor(dc, ColorToRGB(FBrush.Color()));
    // A clear brush makes text and hatch gaps leave the background untouched; any other style
    // paints it in the brush color.
    SetBkMode(dc, FBrush.Style() == bsClear ? TRANSPARENT : OPAQUE);
  }
}

void TCanvas::FillRect(const TRect& r) {
  Require(NeedBrush);
  // A clear brush fills nothing, so the call is skipped.
  if (FBrush.Style() != bsClear) ::FillRect(FHandle, &r, FBrush.Handle());
}

void TCanvas::FrameRect(const TRect& r) {
  // The border is drawn with the brush, not the pen.
  Require(NeedBrush);
  ::FrameRect(FHandle, &r, FBrush.Handle());
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  // The pen draws the outline and the brush fills the inside, so both must be selected.
  Require(NeedPen | NeedBrush);
  ::Rectangle(FHandle, x1, y1, x2, y2);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  Require(NeedPen | NeedBrush);
  ::RoundRect(FHandle, x1, y1, x2, y2, x3, y3);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Require(NeedPen | NeedBrush);
  ::Ellipse(FHandle, x1, y1, x2, y2);
}

void TCanvas::MoveTo(int x, int y) {
  Require(NeedPen);
  MoveToEx(FHandle, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  Require(NeedPen);
  ::LineTo(FHandle, x, y);
}

void TCanvas::TextOut(int x, int y, const String& text) {
  // The brush is needed for the background color and mode that Require sets, which decide whether
  // the text cell is painted behind the glyphs.
  Require(NeedFont | NeedBrush);
  ::TextOutA(FHandle, x, y, text.c_str(), text.Length());
}

void TCanvas::TextRect(const TRect& r, int x, int y, const String& text) {
  Require(NeedFont | NeedBrush);
  // Text is clipped to r, and r is filled with the brush color (set as background by Require) only
  // when the brush is not clear.
  UINT opts = ETO_CLIPPED | (FBrush.Style() != bsClear ? ETO_OPAQUE : 0);
  ExtTextOutA(FHandle, x, y, opts, &r, text.c_str(), text.Length(), nullptr);
}

TPoint TCanvas::TextExtent(const String& text) {
  Require(NeedFont);
  // Zeroed first, so a failed measurement returns 0 by 0.
  SIZE s = {0, 0};
  GetTextExtentPoint32A(FHandle, text.c_str(), text.Length(), &s);
  return TPoint(s.cx, s.cy);
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  // Draws at the graphic's own size; a null or empty graphic draws nothing.
  if (graphic && !graphic->Empty()) graphic->Draw(this, Bounds(x, y, graphic->Width(), graphic->Height()));
}

void TCanvas::StretchDraw(const TRect& r, TGraphic* graphic) {
  if (graphic && !graphic->Empty()) graphic->Draw(this, r);
}

// Equal sizes copy pixel for pixel with BitBlt, otherwise StretchBlt scales; both use FCopyMode as
// the raster operation. If either canvas has no DC, nothing is copied. source must not be null.
void TCanvas::CopyRect(const TRect& dest, TCanvas* source, const TRect& src) {
  HDC dc = Handle();
  HDC from = source->Handle();
  if (!dc || !from) return;
  if (dest.Width() == src.Width() && dest.Height() == src.Height())
    BitBlt(dc, dest.left, dest.top, dest.Width(), dest.Height(), from, src.left, src.top, FCopyMode);
  else
    StretchBlt(dc, dest.left, dest.top, dest.Width(), dest.Height(), from, src.left, src.top, src.Width(),
               src.Height(), FCopyMode);
}

TColor TCanvas::Pixels(int x, int y) {
  HDC dc = Handle();
  // GetPixel returns CLR_INVALID for a point outside the clip region; that case and a missing DC
  // both come back as clNone.
  COLORREF c = dc ? GetPixel(dc, x, y) : CLR_INVALID;
  return c == CLR_INVALID ? clNone : static_cast<TColor>(c);
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  // Without a DC the call does nothing.
  if (HDC dc = Handle()) SetPixel(dc, x, y, ColorToRGB(color));
}

// ---- TGraphic

VCL_CHANGE_SETTER(TGraphic, Transparent, bool, Changed())

void TGraphic::Changed() { OnChange(this); }

// ---- TBitmap

class TBitmap::TBitmapCanvas : public TCanvas {
public:
  // A canvas over a memory DC into which the owning bitmap's handle is selected.
  explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}
  ~TBitmapCanvas() override { Release(); }
  void Release() {
    // HandleAllocated is checked so that releasing does not create a DC only to destroy it.
    HDC dc = HandleAllocated() ? Handle() : nullptr;
    if (!dc) return;
    // SetHandle(nullptr) first lets Deselect restore the tool objects while the DC still exists;
    // then the bitmap is taken out and the DC deleted, so the bitmap can be freed or replaced
    // afterwards.
    SetHandle(nullptr);
    if (FOld) SelectObject(dc, FOld);
    FOld = nullptr;
    DeleteDC(dc);
  }

protected:
  void CreateHandle() override {
    // Without a bitmap no DC is made, so drawing on an empty bitmap's canvas throws in Require.
    if (!FBitmap->FHandle) return;
    HDC dc = CreateCompatibleDC(nullptr);
    FOld = SelectObject(dc, FBitmap->FHandle);
    SetHandle(dc);
  }

private:
  TBitmap* FBitmap;
  // The object the bitmap displaced in the memory DC, put back by Release.
  HGDIOBJ FOld = nullptr;
};

TBitmap::TBitmap() = default;

TBitmap::~TBitmap() {
  // The canvas DC is released first so the bitmap is no longer selected into it when it is
  // deleted.
  ReleaseCanvas();
  if (FHandle) DeleteObject(FHandle);
}

void TBitmap::ReleaseCanvas() {
  if (FCanvas) FCanvas->Release();
}

TCanvas* TBitmap::Canvas() {
  // Created once per bitmap on first use and reused after.
  if (!FCanvas) FCanvas = new TBitmapCanvas(this);
  return FCanvas;
}

void TBitmap::Adopt(HBITMAP bitmap) {
  // The canvas keeps its tools; only its device context follows the new bitmap.
  ReleaseCanvas();
  // Takes ownership of bitmap and frees the previous handle. Dimensions come from GetObjectA; a
  // null or unreadable handle gives 0 by 0. In automatic mode the transparent color goes back to
  // clDefault so it is read again from the new pixels. No change is announced; callers call
  // Changed().
  if (FHandle) DeleteObject(FHandle);
  FHandle = bitmap;
  BITMAP bm = {};
  if (bitmap && GetObjectA(bitmap, sizeof bm, &bm)) {
    FWidth = bm.bmWidth;
    FHeight = bm.bmHeight;
  } else {
    FWidth = FHeight = 0;
  }
  if (FTransparentMode == tmAuto) FTransparentColor = clDefault;
}

void TBitmap::SetHandle(HBITMAP bitmap) {
  // Passing the current handle does nothing; Adopt would otherwise delete the handle it is about
  // to keep.
  if (bitmap == FHandle) return;
  Adopt(bitmap);
  Changed();
}

// Negative sizes become 0, and if either side is 0 no bitmap is made but both sizes are still
// stored. A new 32-bit DIB is filled with 0xFF bytes, which is white, and the old image is copied
// into its top-left corner at its old size. Canvas()->Handle() opens a DC on the old bitmap for
// that copy; Adopt releases it.
void TBitmap::SetSize(int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  if (width == FWidth && height == FHeight) return;
  HBITMAP fresh = nullptr;
  if (width > 0 && height > 0) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    fresh = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!fresh) throw EOutOfResources("Out of system resources");
    // The byte count is computed in size_t: width × height × 4 bytes per 32-bit pixel.
    memset(bits, 0xFF, static_cast<size_t>(width) * height * 4);
    if (FHandle) {
      HDC to = CreateCompatibleDC(nullptr);
      HGDIOBJ oldTo = SelectObject(to, fresh);
      HDC from = Canvas()->Handle();
      BitBlt(to, 0, 0, FWidth, FHeight, from, 0, 0, SRCCOPY);
      SelectObject(to, oldTo);
      DeleteDC(to);
    }
  }
  // Saved because Adopt resets an automatic color; a fixed color is restored after it.
  TTransparentMode mode = FTransparentMode;
  TColor fixed = FTransparentColor;
  Adopt(fresh);
  // Width and height may be set one after the other: keep the one that is known so far.
  FWidth = width;
  FHeight = height;
  if (mode == tmFixed) FTransparentColor = fixed;
  Changed();
}

void TBitmap::LoadFromFile(const String& fileName) {
  // An unopenable file raises EFOpenError, an unreadable image EInvalidGraphic.
  if (!FileReadable(fileName)) throw EFOpenError(Format("Cannot open file %s", fileName.c_str()));
  HBITMAP b = static_cast<HBITMAP>(
      LoadImageA(nullptr, fileName.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (!b) throw EInvalidGraphic("Bitmap image is not valid");
  SetHandle(b);
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const String& name) {
  HBITMAP b = static_cast<HBITMAP>(LoadImageA(instance, name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!b) throw EInvalidGraphic(Format("Bitmap resource %s not found", name.c_str()));
  SetHandle(b);
}

void TBitmap::Assign(TPersistent* Source) {
  // A null source empties the bitmap.
  if (!Source) {
    SetHandle(nullptr);
    return;
  }
  auto* other = dynamic_cast<TBitmap*>(Source);
  if (!other) return TPersistent::Assign(Source);
  if (other == this) return;
  // The source's handle is duplicated so each bitmap owns its own. If the source has no handle, or
  // CopyImage fails, the result is an empty bitmap.
  HBITMAP copy = other->FHandle ? static_cast<HBITMAP>(CopyImage(other->FHandle, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))
                                : nullptr;
  FTransparent = other->FTransparent;
  FTransparentMode = other->FTransparentMode;
  Adopt(copy);
  // Copied after Adopt, which would otherwise have reset an automatic color.
  FTransparentColor = other->FTransparentColor;
  Changed();
}

TColor TBitmap::TransparentColor() {
  // clDefault means automatic: the color of the bottom-left pixel (0, FHeight - 1) with its top
  // byte cleared, or clNone for an empty bitmap. Reading it opens the canvas DC.
  if (FTransparentColor == clDefault) {
    if (Empty()) return clNone;
    return Canvas()->Pixels(0, FHeight - 1) & 0xFFFFFF;
  }
  return FTransparentColor;
}

void TBitmap::SetTransparentColor(TColor value) {
  FTransparentColor = value;
  // clDefault selects automatic mode, and any other color selects fixed mode.
  FTransparentMode = value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == FTransparentMode) return;
  FTransparentMode = value;
  if (value == tmAuto) FTransparentColor = clDefault;
  else if (FTransparentColor == clDefault) FTransparentColor = TransparentColor();
  Changed();
}

void TBitmap::Draw(TCanvas* canvas, const TRect& r) {
  if (Empty()) return;
  HDC dc = canvas->Handle();
  HDC src = Canvas()->Handle();
  // TransparentBlt scales into r and skips pixels of the transparent color; it does not use the
  // canvas CopyMode. Otherwise an equal size copies with BitBlt, and any other size scales with
  // StretchBlt in COLORONCOLOR mode, which drops rows and columns instead of blending them.
  if (FTransparent) {
    TransparentBlt(dc, r.left, r.top, r.Width(), r.Height(), src, 0, 0, FWidth, FHeight,
                   ColorToRGB(TransparentColor()));
  } else if (r.Width() == FWidth && r.Height() == FHeight) {
    BitBlt(dc, r.left, r.top, FWidth, FHeight, src, 0, 0, canvas->CopyMode());
  } else {
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, r.left, r.top, r.Width(), r.Height(), src, 0, 0, FWidth, FHeight, canvas->CopyMode());
  }
}

// ---- TIcon

TIcon::~TIcon() {
  if (FHandle) DestroyIcon(FHandle);
}

void TIcon::SetHandle(HICON icon) {
  if (icon == FHandle) return;
  // Takes ownership of icon and destroys the previous one. The size is read from the mask bitmap.
  // GetIconInfo makes its bitmaps for the caller, so they are deleted here.
  if (FHandle) DestroyIcon(FHandle);
  FHandle = icon;
  FWidth = FHeight = 0;
  ICONINFO info;
  if (icon && GetIconInfo(icon, &info)) {
    BITMAP bm = {};
    GetObjectA(info.hbmMask, sizeof bm, &bm);
    FWidth = bm.bmWidth;
    // A monochrome icon has no color bitmap, and its mask stacks two halves, so a 32×64 mask means
    // a 32×32 icon.
    FHeight = info.hbmColor ? bm.bmHeight : bm.bmHeight / 2;
    if (info.hbmColor) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
  Changed();
}

void TIcon::LoadFromFile(const String& fileName) {
  // Reports an unopenable file apart from an invalid icon.
  if (!FileReadable(fileName)) throw EFOpenError(Format("Cannot open file %s", fileName.c_str()));
  HICON i = static_cast<HICON>(LoadImageA(nullptr, fileName.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
  if (!i) throw EInvalidGraphic("Icon image is not valid");
  SetHandle(i);
}

void TIcon::LoadFromResourceName(HINSTANCE instance, const String& name) {
  HICON i = static_cast<HICON>(LoadImageA(instance, name.c_str(), IMAGE_ICON, 0, 0, 0));
  if (!i) throw EInvalidGraphic(Format("Icon resource %s not found", name.c_str()));
  SetHandle(i);
}

void TIcon::Assign(TPersistent* Source) {
  if (!Source) return SetHandle(nullptr);
  auto* other = dynamic_cast<TIcon*>(Source);
  if (!other) return TPersistent::Assign(Source);
  // CopyIcon gives this icon its own handle, so destroying one icon leaves the other intact.
  if (other != this) SetHandle(other->FHandle ? CopyIcon(other->FHandle) : nullptr);
}

void TIcon::Draw(TCanvas* canvas, const TRect& r) {
  // The icon is drawn scaled to r.
  if (FHandle) DrawIconEx(canvas->Handle(), r.left, r.top, FHandle, r.Width(), r.Height(), 0, nullptr, DI_NORMAL);
}

// ---- TPicture

TPicture::TPicture() = default;
// The picture owns FGraphic and deletes it with itself.
TPicture::~TPicture() { delete FGraphic; }

// Frees the current graphic, takes ownership of the new one and forwards its changes. It does not
// fire OnChange itself.
void TPicture::Replace(TGraphic* graphic) {
  delete FGraphic;
  FGraphic = graphic;
  if (FGraphic) FGraphic->OnChange = TNotifyEvent(this, &TPicture::GraphicChanged);
}

void TPicture::GraphicChanged(TObject*) { OnChange(this); }

void TPicture::SetGraphic(TGraphic* value) {
  if (!value) {
    Replace(nullptr);
  } else {
    // The picture never keeps value itself; it stores a copy made through Assign. Icons are copied
    // into a TIcon and every other graphic into a TBitmap. The caller keeps ownership of value.
    TGraphic* copy = dynamic_cast<TIcon*>(value) ? static_cast<TGraphic*>(new TIcon) : new TBitmap;
    copy->Assign(value);
    Replace(copy);
  }
  OnChange(this);
}

TBitmap* TPicture::Bitmap() {
  // Asking for the bitmap replaces any other graphic, such as an icon, with an empty TBitmap and
  // fires no OnChange; Icon() does the same the other way round.
  if (!dynamic_cast<TBitmap*>(FGraphic)) Replace(new TBitmap);
  return static_cast<TBitmap*>(FGraphic);
}

TIcon* TPicture::Icon() {
  if (!dynamic_cast<TIcon*>(FGraphic)) Replace(new TIcon);
  return static_cast<TIcon*>(FGraphic);
}

void TPicture::LoadFromFile(const String& fileName) {
  // The type is chosen by extension without regard to case, so "Logo.BMP" yields ".bmp".
  String ext = ExtractFileExt(fileName).LowerCase();
  TGraphic* g;
  if (ext == ".bmp") g = new TBitmap;
  else if (ext == ".ico") g = new TIcon;
  else throw EInvalidGraphic(Format("Unknown picture file extension (%s)", ext.c_str()));
  // On a failed load the new graphic is freed and the error passed on, and the current graphic
  // stays.
  try {
    g->LoadFromFile(fileName);
  } catch (...) {
    delete g;
    throw;
  }
  Replace(g);
  OnChange(this);
}

void TPicture::LoadFromResourceName(HINSTANCE instance, const String& name) {
  TGraphic* g;
  // The bitmap resource type is tried before the icon group type, so a name that exists as both
  // loads as a bitmap.
  if (FindResourceA(instance, name.c_str(), MAKEINTRESOURCEA(2) /* RT_BITMAP */)) g = new TBitmap;
  else if (FindResourceA(instance, name.c_str(), MAKEINTRESOURCEA(14) /* RT_GROUP_ICON */)) g = new TIcon;
  else throw EInvalidGraphic(Format("Picture resource %s not found", name.c_str()));
  try {
    g->LoadFromResourceName(instance, name);
  } catch (...) {
    delete g;
    throw;
  }
  Replace(g);
  OnChange(this);
}

void TPicture::Assign(TPersistent* Source) {
  // A picture source copies its graphic, a graphic source is copied directly, and null empties the
  // picture.
  if (!Source) return SetGraphic(nullptr);
  if (auto* p = dynamic_cast<TPicture*>(Source)) {
    if (p != this) SetGraphic(p->FGraphic);
    return;
  }
  if (auto* g = dynamic_cast<TGraphic*>(Source)) return SetGraphic(g);
  TPersistent::Assign(Source);
}

// Folder of the running program's path as given by ParamStr0.
String ProgramFolder() { return ExtractFilePath(ParamStr0()); }
HINSTANCE ProgramInstance() { return GetModuleHandleA(nullptr); }
