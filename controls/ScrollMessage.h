// The scrolling message strip: one line of text on the control's colour, or a bitmap tiled until it
// covers the control, moved with wrap-around on the strip's own timer (1 pixel every 50 ms by default).
#pragma once

#include <vcl/vcl.h>

enum TScrollDirection { sdHorizontal, sdVertical };

class TScrollMessage : public TGraphicControl {
public:
  explicit TScrollMessage(TComponent* AOwner);

  void Loaded() override;

  // While ParentColor holds, the parent's colour (when there is a parent) becomes Color.
  TColor Color();
  // Clears ParentColor and renders the text again.
  void SetColor(TColor value) override;
  void SetParentColor(bool value) override;

  const String& Text() const { return FText; }
  // Always stores and renders, also an equal text.
  void SetText(const String& value);
  TBitmap* Bitmap() { return &FBitmap; }
  void SetBitmap(TBitmap* value);
  void SetAutoSize(bool value) override;
  TScrollDirection ScrollDirection() const { return FScrollDirection; }
  void SetScrollDirection(TScrollDirection value);
  int ScrollInterval() const { return FScrollInterval; }
  void SetScrollInterval(int value);
  int ScrollStep() const { return FScrollStep; }
  void SetScrollStep(int value) { FScrollStep = value; }
  bool ScrollInverse() const { return FScrollInverse; }
  void SetScrollInverse(bool value) { FScrollInverse = value; }
  // Enabled and Pause only switch the scroll timer, and the later change decides; the control
  // itself stays enabled.
  bool Enabled() const { return FScrollEnabled; }
  void SetEnabled(bool value) override;
  bool Pause() const { return FPause; }
  void SetPause(bool value);
  bool ParentCenter() const { return FParentCenter; }
  // Set to true, centres the control once in its parent's client area.
  void SetParentCenter(bool value);
  int TextWindowLeft() const { return FTextWindowLeft; }
  void SetTextWindowLeft(int value);
  int TextWindowTop() const { return FTextWindowTop; }
  void SetTextWindowTop(int value);
  bool TextToCenter() const { return FTextToCenter; }
  // Recomputes the centred text position whatever the value; renders nothing.
  void SetTextToCenter(bool value);

protected:
  void Paint() override;
  void CMFontChanged(TMessage& Message);

  BEGIN_MESSAGE_MAP
    VCL_MESSAGE_HANDLER(CM_FONTCHANGED, TMessage, CMFontChanged)
  END_MESSAGE_MAP(TGraphicControl)

private:
  void MoveImage(TObject* Sender);
  void SetTextWindowOffset(int& offset, int value);
  void SetTextBitmap();
  void IniTextMemoryBmp();
  void IniMemoryBmp();
  // Puts the memory bitmap's picture into the bounds, unless the control is aligned.
  void SizeToPicture(const TBitmap& picture);
  int FTextWindowLeft = 10;
  int FTextWindowTop = 10;
  bool FTextToCenter = true;
  TBitmap FBitmap;
  TBitmap FTextBitmap;
  TTimer* FTimer;
  int FOffsetX = 0, FOffsetY = 0;
  int FTileWidth = 0, FTileHeight = 0;
  TScrollDirection FScrollDirection = sdHorizontal;
  int FScrollInterval = 50;
  int FScrollStep = 1;
  bool FScrollInverse = false;
  bool FScrollEnabled = true;
  TBitmap FMemoryBmp;
  bool FBitmapMode = false;
  bool FTextMode = false;
  bool FParentCenter = false;
  bool FPause = false;
};
