// Controls: graphic ones painted by their parent, windowed ones owning an HWND.
#pragma once

#include <vector>

#include "vcl/graphics.h"

struct TMessage {
  UINT Msg;
  WPARAM WParam;
  LPARAM LParam;
  LRESULT Result;
};

// Control messages and notifications reflected from the parent, numbered as the VCL numbers them.
constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1, CM_PARENTFONTCHANGED = CM_BASE + 8,
               CM_PARENTCOLORCHANGED = CM_BASE + 9, CM_VISIBLECHANGED = CM_BASE + 11,
               CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13, CM_FONTCHANGED = CM_BASE + 14,
               CM_TEXTCHANGED = CM_BASE + 18, CM_MOUSEENTER = CM_BASE + 19, CM_MOUSELEAVE = CM_BASE + 20,
               CM_RELEASE = CM_BASE + 33;
constexpr UINT CN_BASE = 0xBC00;
constexpr UINT CN_COMMAND = CN_BASE + WM_COMMAND, CN_DRAWITEM = CN_BASE + WM_DRAWITEM,
               CN_HSCROLL = CN_BASE + WM_HSCROLL, CN_VSCROLL = CN_BASE + WM_VSCROLL, CN_NOTIFY = CN_BASE + WM_NOTIFY,
               CN_CTLCOLOREDIT = CN_BASE + WM_CTLCOLOREDIT, CN_CTLCOLORBTN = CN_BASE + WM_CTLCOLORBTN,
               CN_CTLCOLORSTATIC = CN_BASE + WM_CTLCOLORSTATIC;

// Message maps: inside a class body,
//   BEGIN_MESSAGE_MAP
//     VCL_MESSAGE_HANDLER(WM_SIZE, TMessage, WMSize)
//   END_MESSAGE_MAP(TForm)
// Listed messages go to their handler only; every other one to the base class's Dispatch.
#define BEGIN_MESSAGE_MAP                       \
 public:                                        \
  void Dispatch(TMessage& Message) override {   \
    switch (Message.Msg) {
#define VCL_MESSAGE_HANDLER(msg, type, method)  \
  case msg:                                     \
    method(*reinterpret_cast<type*>(&Message)); \
    break;
#define END_MESSAGE_MAP(base)                   \
  default:                                      \
    base::Dispatch(Message);                    \
    break;                                      \
    }                                           \
    }

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

enum TControlStyleItem { csAcceptsControls, csCaptureMouse, csClickEvents, csFramed, csSetCaption, csOpaque,
                         csDoubleClicks };
typedef Set<TControlStyleItem, csAcceptsControls, csDoubleClicks> TControlStyle;

struct TCreateParams {
  String Caption;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int X = 0, Y = 0, Width = 0, Height = 0;
  HWND WndParent = nullptr;
  UINT ClassStyle = CS_DBLCLKS;
  // The window class; a control over a system class names it in BaseClassName (CreateSubClass).
  String WinClassName;
  String BaseClassName;
};

class TWinControl;

class TControl : public TComponent {
public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* value);
  void SetParentComponent(TComponent* parent) override;
  bool HasParent() const override { return true; }

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  virtual int Width() const { return FWidth; }
  virtual int Height() const { return FHeight; }
  void SetLeft(int value) { SetBounds(value, FTop, Width(), Height()); }
  void SetTop(int value) { SetBounds(FLeft, value, Width(), Height()); }
  void SetWidth(int value) { SetBounds(FLeft, FTop, value, Height()); }
  void SetHeight(int value) { SetBounds(FLeft, FTop, Width(), value); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return Bounds(FLeft, FTop, Width(), Height()); }
  virtual TRect ClientRect() const { return TRect(0, 0, Width(), Height()); }
  int ClientWidth() const { return ClientRect().right; }
  int ClientHeight() const { return ClientRect().bottom; }
  virtual void SetClientWidth(int value) { SetWidth(value); }
  virtual void SetClientHeight(int value) { SetHeight(value); }
  // Bounds as the form file gave them, for layouts that add offsets to the designed place.
  int DesignLeft() const { return FDesign.left; }
  int DesignTop() const { return FDesign.top; }
  int DesignWidth() const { return FDesign.Width(); }
  int DesignHeight() const { return FDesign.Height(); }
  void RememberDesignBounds() { FDesign = BoundsRect(); }

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool value);

  String Caption() const { return GetText(); }
  void SetCaption(const String& value) { SetText(value); }
  String Text() const { return GetText(); }
  void SetText(const String& value);

  TFont* Font() { return &FFont; }
  void SetFont(TFont* value) { FFont.Assign(value); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  // The raw TColor; with no parent the control's own colour is answered.
  TColor Color() const { return FColor; }
  virtual void SetColor(TColor value);
  bool ParentColor() const { return FParentColor; }
  virtual void SetParentColor(bool value);

  const String& Hint() const { return FHint; }
  void SetHint(const String& value) { FHint = value; }
  // With ParentShowHint the parent's setting counts.
  bool ShowHint() const;
  void SetShowHint(bool value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value) { FParentShowHint = value; }

  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign value);
  bool AutoSize() const { return FAutoSize; }
  virtual void SetAutoSize(bool value);
  const TControlStyle& ControlStyle() const { return FControlStyle; }
  void SetControlStyle(const TControlStyle& value) { FControlStyle = value; }

  virtual void Invalidate();
  // Paints now rather than at the next paint message.
  virtual void Repaint();
  void Update();
  void Refresh() { Repaint(); }
  void BringToFront();
  void SendToBack();
  LRESULT Perform(UINT msg, WPARAM wParam, LPARAM lParam);
  TPoint ClientToScreen(const TPoint& p) const;
  TPoint ScreenToClient(const TPoint& p) const;
  virtual bool IsWindowed() const { return false; }

  virtual void WndProc(TMessage& Message);
  virtual void Dispatch(TMessage& Message);
  virtual void DefaultHandler(TMessage& Message);

  virtual void Click();
  virtual void DblClick();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

protected:
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual String GetText() const { return FText; }
  virtual void TextChanged();
  virtual void FontChanged(TObject* sender);
  // The parent changed its font or colour; controls that follow it copy it here.
  void ParentFontChanged();
  void ParentColorChanged();
  virtual void RequestAlign();
  void MouseMessage(TMessage& m);

  TFont FFont;
  TControlStyle FControlStyle;
  String FText;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
  TColor FColor = clWindow;
  bool FParentColor = true;
  bool FParentFont = true;
  bool FAutoSize = false;

private:
  friend class TWinControl;
  TWinControl* FParent = nullptr;
  TRect FDesign;
  String FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  TAlign FAlign = alNone;
  bool FClicked = false;
  bool FFollowingParent = false;
};

class TControlCanvas : public TCanvas {};

// A control without a window: its parent paints it (Paint) and routes mouse messages to it.
class TGraphicControl : public TControl {
public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  TCanvas* Canvas() { return &FCanvas; }
  // Paints onto dc, whose origin is the control's top-left corner.
  void PaintTo(HDC dc);

protected:
  virtual void Paint() {}

private:
  TControlCanvas FCanvas;
};

class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  HWND Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  void HandleNeeded() { Handle(); }
  bool IsWindowed() const override { return true; }

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int index) const { return FControls.at(index); }
  virtual void InsertControl(TControl* control);
  virtual void RemoveControl(TControl* control);
  // The topmost visible graphic child at p (client coordinates).
  TControl* ControlAtPos(const TPoint& p, bool allowDisabled) const;

  bool Focused() const;
  virtual void SetFocus();
  // Visible, enabled and able to take the focus, as far as the parents go.
  bool CanFocus() const;
  // Windowed descendants that take the focus with the Tab key, in tab order.
  std::vector<TWinControl*> TabList() const;
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int value) { FTabOrder = value; }
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value) { FTabStop = value; }

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool value) override;
  void SetEnabled(bool value) override;
  void Invalidate() override;
  void Repaint() override;
  void Dispatch(TMessage& Message) override;
  void WndProc(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  void RecreateWnd();

  // Background brush for the system controls' colour messages.
  HBRUSH BackgroundBrush();

  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

protected:
  virtual void CreateParams(TCreateParams& Params);
  virtual void CreateWnd();
  virtual void CreateHandle();
  virtual void DestroyWnd();
  void CreateSubClass(TCreateParams& Params, const char* ControlClassName);
  // Own-class windows paint here first (the background is filled already), then the graphic children.
  virtual void PaintWindow(HDC dc);
  void PaintControls(HDC dc);
  virtual void AlignControls();
  void RequestAlign() override;
  void TextChanged() override;
  String GetText() const override;
  virtual void UpdateBoundsFromWindow();
  virtual void KeyPress(char& key);
  bool OwnsPainting() const { return FDefWndProc == nullptr; }
  bool FTabStop = false;
  void FontChanged(TObject* sender) override;

private:
  friend LRESULT CALLBACK VclWndProc(HWND, UINT, WPARAM, LPARAM);
  friend class TApplication;
  void Attach(HWND hwnd);
  void Detach();
  void PaintMessage();
  bool Reflect(HWND child, TMessage& m);
  bool RouteMouse(TMessage& m);

  friend class TControl;
  std::vector<TControl*> FControls;
  HWND FHandle = nullptr;
  WNDPROC FDefWndProc = nullptr;
  TControl* FCaptureControl = nullptr;
  HBRUSH FBrush = nullptr;
  COLORREF FBrushColor = 0;
  int FTabOrder = -1;
  bool FAligning = false;
};

// A windowed control that paints itself through its Canvas.
class TCustomControl : public TWinControl {
public:
  explicit TCustomControl(TComponent* AOwner);
  TCanvas* Canvas() { return &FCanvas; }

protected:
  virtual void Paint() {}
  void PaintWindow(HDC dc) override;

private:
  TControlCanvas FCanvas;
};

// Finds our control behind a window handle (null for foreign windows).
TWinControl* FindControl(HWND hwnd);
// Keyboard state as a shift set, as mouse and key events report it.
TShiftState KeyboardShiftState();
