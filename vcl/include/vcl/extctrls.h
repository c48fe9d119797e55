// Images, bevels, shapes, panels, notebooks, paint boxes and timers.
#pragma once

#include "vcl/stdctrls.h"

// Declares controls that their parent paints through Paint (image, bevel, shape, paint box),
// windowed controls that paint through their own canvas (panel, notebook and its pages), and a
// timer component with no control at all. The picture, pen and brush setters copy the given object
// into one the control already holds, rather than keeping the caller's pointer. A notebook keeps
// its page controls in page order next to a string list of their names. A page index set during
// loading is applied later. A timer keeps whether it is actually running apart from its Enabled
// setting.
class TImage : public TGraphicControl {
public:
  explicit TImage(TComponent* AOwner);
  ~TImage() override;
  TPicture* Picture() { return FPicture; }
  // Assign copies the contents of value into the picture the image owns, so the caller keeps
  // ownership of value. A source that a picture cannot take raises EConvertError.
  void SetPicture(TPicture* value) { FPicture->Assign(value); }
  bool Stretch() const { return FStretch; }
  void SetStretch(bool value);
  bool Center() const { return FCenter; }
  void SetCenter(bool value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  void SetAutoSize(bool value) override;

protected:
  void Paint() override;

private:
  void PictureChanged(TObject*);
  TPicture* FPicture;
  bool FStretch = false;
  bool FCenter = false;
  bool FTransparent = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

class TBevel : public TGraphicControl {
public:
  explicit TBevel(TComponent* AOwner);
  TBevelShape Shape() const { return FShape; }
  void SetShape(TBevelShape value);
  TBevelStyle Style() const { return FStyle; }
  void SetStyle(TBevelStyle value);

protected:
  void Paint() override;

private:
  TBevelShape FShape = bsBox;
  TBevelStyle FStyle = bsLowered;
};

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
public:
  explicit TShape(TComponent* AOwner);
  TShapeType Shape() const { return FShape; }
  void SetShape(TShapeType value);
  TPen* Pen() { return &FPen; }
  void SetPen(TPen* value) { FPen.Assign(value); }
  TBrush* Brush() { return &FBrush; }
  void SetBrush(TBrush* value) { FBrush.Assign(value); }

protected:
  void Paint() override;

private:
  // The TObject* parameter makes this member fit a TNotifyEvent. Changing the pen or the brush can
  // therefore simply trigger a repaint.
  void StyleChanged(TObject*) { Invalidate(); }
  TShapeType FShape = stRectangle;
  TPen FPen;
  TBrush FBrush;
};

class TPaintBox : public TGraphicControl {
public:
  explicit TPaintBox(TComponent* AOwner);
  TNotifyEvent OnPaint;

protected:
  // TEvent's call operator does nothing when no handler is assigned, so a paint box without
  // OnPaint paints nothing and does not fail.
  void Paint() override { OnPaint(this); }
};

enum TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TCustomControl {
public:
  explicit TPanel(TComponent* AOwner);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel value);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);

protected:
  void Paint() override;

private:
  TPanelBevel FBevelInner = bvNone;
  // A new panel shows one raised outer bevel, one pixel wide, with no inner bevel or border, and a
  // centred caption.
  TPanelBevel FBevelOuter = bvRaised;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TAlignment FAlignment = taCenter;
};

// One page of a notebook; its Caption is the page's name.
class TPage : public TCustomControl {
public:
  explicit TPage(TComponent* AOwner);
  void SetParent(TWinControl* value) override;
};

class TNotebook : public TCustomControl {
public:
  explicit TNotebook(TComponent* AOwner);
  // Page names, in page order.
  TStrings* Pages();
  int PageCount() const { return static_cast<int>(FPages.size()); }
  TPage* Page(int index) const { return FPages.at(index); }
  int PageIndex() const { return FPageIndex; }
  // Shows that page; fires OnPageChanged on a change. Set while loading, it takes effect once the pages exist.
  void SetPageIndex(int value);
  String ActivePage() const;
  void SetActivePage(const String& name);
  void InsertControl(TControl* control) override;
  void RemoveControl(TControl* control) override;
  void SetBounds(int left, int top, int width, int height) override;
  void Loaded() override;

  TNotifyEvent OnPageChanged;

private:
  void ShowPage();
  // These two lists are kept side by side: entry i of FPageNames names FPages[i].
  std::vector<TPage*> FPages;
  TStrings FPageNames;
  // This value may point past the existing pages while loading. It is applied once the pages
  // exist.
  int FPageIndex = 0;
};

// Interval 0 or Enabled false: it never fires. Setting an unchanged Enabled or Interval does not restart it.
class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* AOwner);
  ~TTimer() override;
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value);
  unsigned Interval() const { return FInterval; }
  void SetInterval(unsigned value);
  void Loaded() override;

  TNotifyEvent OnTimer;

private:
  // The window procedure that receives timer messages is a friend so that it can reach the private
  // Fire and FId.
  friend LRESULT CALLBACK TimerWndProc(HWND, UINT, WPARAM, LPARAM);
  void Update();
  void Fire();
  bool FEnabled = true;
  unsigned FInterval = 1000;
  UINT_PTR FId;
  // This is true while a system timer is actually set. FEnabled only records what was asked for,
  // and an Interval of 0 keeps the timer stopped even when it is enabled.
  bool FRunning = false;
};
