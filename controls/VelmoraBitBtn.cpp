#include "VelmoraBitBtn.h"

#include "RegionFile.h"

namespace {

// In the pressed face (the glyph shifted by one pixel) pixels of this colour show the background.
const TColor kPressedSeeThrough = 0x0101FF;

// The picture's bitmap when it holds one with pixels; the other kinds of picture are left alone.
TBitmap* BitmapOf(TPicture& picture) {
  auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic());
  return bitmap && !bitmap->Empty() ? bitmap : nullptr;
}

const TFormClassRegistration<TVelmoraBitBtn, TBitBtn> velmoraBitBtnClass(
    "TVelmoraBitBtn", [](TPropertyList<TVelmoraBitBtn>& p) {
      p.Property("EnterGlyphFileName", &TVelmoraBitBtn::SetEnterGlyphFileName)
          .Property("LeaveGlyphFileName", &TVelmoraBitBtn::SetLeaveGlyphFileName)
          .Property("RegionFileName", &TVelmoraBitBtn::SetRegionFileName)
          .Object("DisablePicture", &TVelmoraBitBtn::DisablePicture)
          .Object("DownPicture", &TVelmoraBitBtn::DownPicture)
          .Event("OnMouseEnter", &TVelmoraBitBtn::OnMouseEnter)
          .Event("OnMouseLeave", &TVelmoraBitBtn::OnMouseLeave);
    });

}  // namespace

TVelmoraBitBtn::TVelmoraBitBtn(TComponent* AOwner)
    : TBitBtn(AOwner), FAssetPath(ProgramFolder() + "BmpRgn\\") {
  SetSpacing(0);
  SetMargin(0);
}

void TVelmoraBitBtn::SetEnterGlyphFileName(const String& value) {
  if (value == FEnterGlyphFileName) return;
  FEnterGlyphFileName = ExtractFileName(value);
}

void TVelmoraBitBtn::SetRegionFileName(const String& value) {
  if (value == FRegionFileName) return;
  FRegionFileName = ExtractFileName(value);
}

// A form file sets this while it loads, so a placed button has its glyph and size before it has a window.
void TVelmoraBitBtn::SetLeaveGlyphFileName(const String& value) {
  if (value == FLeaveGlyphFileName) return;
  if (value.IsEmpty()) {
    FLeaveGlyphFileName = "";
    Glyph()->Assign(nullptr);
    return;
  }
  FLeaveGlyphFileName = ExtractFileName(value);
  LoadGlyph(FLeaveGlyphFileName);
  SetBounds(Left(), Top(), Glyph()->Width(), Glyph()->Height());
}

// Raises EFOpenError for a file that is not there; loading repaints the button.
void TVelmoraBitBtn::LoadGlyph(const String& fileName) { Glyph()->LoadFromFile(FAssetPath + fileName); }

void TVelmoraBitBtn::CreateHandle() {
  TBitBtn::CreateHandle();
  SetCaption("");
}

void TVelmoraBitBtn::CreateParams(TCreateParams& p) {
  TBitBtn::CreateParams(p);
  p.ExStyle |= WS_EX_TRANSPARENT;
}

// Every new window reloads the leave glyph and takes its shape, and with it its final size, from the region file.
void TVelmoraBitBtn::CreateWnd() {
  TBitBtn::CreateWnd();
  if (!FLeaveGlyphFileName.IsEmpty()) LoadGlyph(FLeaveGlyphFileName);
  if (!FRegionFileName.IsEmpty()) SetWindowRegion();
}

// The size is the right and bottom edge of the region's bounds, not their distance from left and
// top. A refused region sizes nothing: its bounds could put the button out of sight.
void TVelmoraBitBtn::SetWindowRegion() {
  TWindowRegion region = TWindowRegion::LoadFromFile(FAssetPath + FRegionFileName, Width(), Height());
  if (region.Handle()) SetBounds(Left(), Top(), region.Bounds().right, region.Bounds().bottom);
  region.ApplyTo(Handle());
}

// The hover bitmaps come from disk at every enter and leave; nothing is cached.
void TVelmoraBitBtn::CMMouseEnter(TMessage&) {
  if (!FEnterGlyphFileName.IsEmpty()) LoadGlyph(FEnterGlyphFileName);
  OnMouseEnter(this);
}

void TVelmoraBitBtn::CMMouseLeave(TMessage&) {
  if (!FLeaveGlyphFileName.IsEmpty()) LoadGlyph(FLeaveGlyphFileName);
  OnMouseLeave(this);
}

// Handled here so that the base button's own face is never drawn.
void TVelmoraBitBtn::CMDrawItem(TMessage& m) {
  DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam));
  m.Result = TRUE;
}

void TVelmoraBitBtn::EraseBackground(HDC dc) { SendMessageA(Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); }

// The whole Glyph is the face; glyph count, margin, spacing and layout play no part. Hover needs
// nothing here: the hover handlers swap Glyph itself.
void TVelmoraBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
  FDrawCanvas.SetHandle(item.hDC);
  struct Detach {
    TCanvas& canvas;
    ~Detach() { canvas.SetHandle(nullptr); }
  } detach{FDrawCanvas};
  bool pressed = item.itemState & ODS_SELECTED;
  if (!Enabled()) {
    if (TBitmap* picture = BitmapOf(FDisablePicture)) {
      EraseBackground(FDrawCanvas.Handle());
      FDrawCanvas.Draw(0, 0, picture);
    }
  } else if (!pressed) {
    FDrawCanvas.Draw(0, 0, Glyph());
  } else if (TBitmap* picture = BitmapOf(FDownPicture)) {
    EraseBackground(FDrawCanvas.Handle());
    FDrawCanvas.Draw(0, 0, picture);
  } else {
    TBitmap face;
    face.SetSize(Width(), Height());
    face.SetTransparent(true);
    face.SetTransparentColor(kPressedSeeThrough);
    if (!face.Empty()) face.Canvas()->Draw(0, 0, Glyph());
    EraseBackground(FDrawCanvas.Handle());
    FDrawCanvas.Draw(1, 1, &face);
  }
}
