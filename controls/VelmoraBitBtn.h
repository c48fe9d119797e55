// The skinned button: its whole face is a bitmap from the asset folder BmpRgn beside the program
// (a leave bitmap, an enter bitmap while the mouse is over it, optional pressed and disabled
// pictures), its shape a window region from a region file. No caption, no frame.
#pragma once

#include <vcl/vcl.h>

class TVelmoraBitBtn : public TBitBtn {
public:
  explicit TVelmoraBitBtn(TComponent* AOwner);

  // File names without folder, looked up in AssetPath(); a given path is cut to its file part.
  const String& EnterGlyphFileName() const { return FEnterGlyphFileName; }
  void SetEnterGlyphFileName(const String& value);
  // Loads Glyph at once and sizes the button to it; "" clears Glyph and keeps the size.
  const String& LeaveGlyphFileName() const { return FLeaveGlyphFileName; }
  void SetLeaveGlyphFileName(const String& value);
  // Applied when the window is made.
  const String& RegionFileName() const { return FRegionFileName; }
  void SetRegionFileName(const String& value);
  TPicture* DisablePicture() { return &FDisablePicture; }
  void SetDisablePicture(TPicture* value) { FDisablePicture.Assign(value); }
  TPicture* DownPicture() { return &FDownPicture; }
  void SetDownPicture(TPicture* value) { FDownPicture.Assign(value); }
  // The program's folder + "BmpRgn\".
  const String& AssetPath() const { return FAssetPath; }

  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;

protected:
  void CreateHandle() override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void SetWindowRegion();
  void DrawItem(const DRAWITEMSTRUCT& item) override;
  void CMMouseEnter(TMessage& Message);
  void CMMouseLeave(TMessage& Message);
  void CMDrawItem(TMessage& Message);

  BEGIN_MESSAGE_MAP
    VCL_MESSAGE_HANDLER(CM_MOUSEENTER, TMessage, CMMouseEnter)
    VCL_MESSAGE_HANDLER(CM_MOUSELEAVE, TMessage, CMMouseLeave)
    VCL_MESSAGE_HANDLER(CN_DRAWITEM, TMessage, CMDrawItem)
  END_MESSAGE_MAP(TBitBtn)

private:
  void LoadGlyph(const String& fileName);
  void EraseBackground(HDC dc);
  String FEnterGlyphFileName;
  String FLeaveGlyphFileName;
  String FRegionFileName;
  TControlCanvas FDrawCanvas;
  String FAssetPath;
  TPicture FDisablePicture;
  TPicture FDownPicture;
};
