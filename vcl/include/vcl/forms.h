// Forms and the application object.
#pragma once

#include <new>

#include "vcl/controls.h"
#include "vcl/dialogs.h"

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
typedef Set<TBorderIcon, biSystemMenu, biHelp> TBorderIcons;
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
typedef TFormBorderStyle TBorderStyle;

class TForm : public TCustomControl {
public:
  explicit TForm(TComponent* AOwner);
  ~TForm() override;

  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  const TBorderIcons& BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(const TBorderIcons& value);
  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  // Kept for form files written by designers; positions and sizes are never rescaled.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
  void SetTextHeight(int) {}

  int Width() const override;
  int Height() const override;
  TRect ClientRect() const override { return TRect(0, 0, FClientWidth, FClientHeight); }
  void SetClientWidth(int value) override;
  void SetClientHeight(int value) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool value) override;

  void Show();
  void Hide() { SetVisible(false); }
  // Runs OnCloseQuery and OnClose; the main form's close ends the application.
  void Close();
  bool CloseQuery();
  // Shows the form with the program's other windows disabled until ModalResult is set.
  int ShowModal();
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  // Frees the form once the message being handled is done.
  void Release();

  // Fires OnCreate (and shows a form that its form file made visible); called by the creating code.
  void AfterConstruction();
  void BeforeDestruction() override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  TNotifyEvent OnDestroy;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void UpdateBoundsFromWindow() override;
  void Dispatch(TMessage& Message) override;

private:
  SIZE FrameExtra() const;
  void StyleOf(DWORD& style, DWORD& exStyle) const;
  void PlaceForFirstShow();
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons;
  TPosition FPosition = poDesigned;
  int FPixelsPerInch = 96;
  int FClientWidth = 0, FClientHeight = 0;
  TModalResult FModalResult = mrNone;
  bool FModal = false;
  bool FPlaced = false;
  bool FCreated = false;
  bool FDestroyed = false;
};

// The form a control lies on, or null.
TForm* GetParentForm(TControl* control);

class TApplication : public TComponent {
public:
  TApplication();
  ~TApplication() override;

  void Initialize() {}
  const String& Title() const { return FTitle; }
  void SetTitle(const String& value);
  // A hidden window that owns the forms.
  HWND Handle();
  TForm* MainForm() const { return FMainForm; }
  String ExeName() const { return ParamStr0(); }
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value) { FShowHint = value; }

  // Creates a form owned by the application; *reference is set before the form's constructor
  // runs, so handlers may use the form variable. The first form made becomes the main form.
  template <class T>
  void CreateForm(T** reference);
  // Shows the main form and handles messages until Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  void ProcessMessages();
  void HandleMessage();
  void Minimize();
  void Restore();
  int MessageBox(const char* text, const char* caption, int flags);
  // Call from inside a catch block: shows the exception being handled.
  void HandleException(TObject* Sender);
  void ShowException(const Exception* E);

  // For the controls: which control the mouse is over, and hints.
  void SetMouseControl(TControl* control, HWND hwnd);
  void MouseLeftWindow(TWinControl* owner);
  void ControlDestroyed(TControl* control);
  void CancelHint();
  TControl* MouseControl() const { return FMouseControl; }

private:
  static LRESULT CALLBACK AppWndProc(HWND, UINT, WPARAM, LPARAM);
  bool ProcessMessage();
  bool TabTo(TWinControl* from, bool forward);
  void ShowHintNow();
  void Forget(TForm* form);
  friend class TForm;
  String FTitle;
  HWND FHandle = nullptr;
  HWND FHintWindow = nullptr;
  TForm* FMainForm = nullptr;
  TControl* FMouseControl = nullptr;
  HWND FTrackedWindow = nullptr;
  TControl* FHintControl = nullptr;
  bool FTerminated = false;
  bool FShowHint = true;
};

template <class T>
void TApplication::CreateForm(T** reference) {
  void* memory = ::operator new(sizeof(T));
  *reference = static_cast<T*>(memory);
  T* form;
  try {
    form = new (memory) T(this);
  } catch (...) {
    *reference = nullptr;
    ::operator delete(memory);
    throw;
  }
  if (!FMainForm) FMainForm = form;
  form->AfterConstruction();
}

// Creates a form with any owner and runs its OnCreate; use it (or Application->CreateForm) for every form.
template <class T>
T* CreateForm(TComponent* owner) {
  T* form = new T(owner);
  form->AfterConstruction();
  return form;
}

// The application object, made on first use and gone before the program's own globals.
class TApplicationRef {
public:
  TApplication* operator->() const { return Get(); }
  operator TApplication*() const { return Get(); }
  static TApplication* Get();
};
extern const TApplicationRef Application;
