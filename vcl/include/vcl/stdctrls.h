// Labels, buttons, edit boxes, check boxes and group boxes.
#pragma once

#include "vcl/forms.h"

enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public TGraphicControl {
public:
  explicit TLabel(TComponent* AOwner);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout value);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool value);
  // Auto-size fits the caption; a right-aligned label keeps its right edge.
  void SetAutoSize(bool value) override;
  void Loaded() override;
  void Dispatch(TMessage& Message) override;

protected:
  void Paint() override;
  void AdjustBounds();

private:
  UINT DrawFlags() const;
  String DrawnText() const;
  // Defaults for a new label: left-aligned, not transparent, one line, at the top, and accelerator
  // characters shown.
  TAlignment FAlignment = taLeftJustify;
  bool FTransparent = false;
  bool FWordWrap = false;
  TTextLayout FLayout = tlTop;
  bool FShowAccelChar = true;
};

class TButton : public TWinControl {
public:
  explicit TButton(TComponent* AOwner);
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }
  void Click() override;
  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;

private:
  TModalResult FModalResult = mrNone;
};

class TEdit : public TWinControl {
public:
  explicit TEdit(TComponent* AOwner);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int value);
  char PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char value);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle value);
  void SelectAll();
  // Clearing goes through SetText with an empty text, so it takes the same path as any other text
  // change.
  void Clear() { SetText(""); }
  int SelStart() const;
  void SetSelStart(int value);
  int SelLength() const;
  void SetSelLength(int value);
  void Dispatch(TMessage& Message) override;

  TNotifyEvent OnChange;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

private:
  int FMaxLength = 0;
  char FPasswordChar = 0;
  bool FReadOnly = false;
  // A new edit box starts with a single border.
  TBorderStyle FBorderStyle = bsSingle;
};

class TCheckBox : public TWinControl {
public:
  explicit TCheckBox(TComponent* AOwner);
  bool Checked() const { return FChecked; }
  // Fires OnClick when the state changes, from code as from the user.
  void SetChecked(bool value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  void Dispatch(TMessage& Message) override;

protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;

private:
  bool FChecked = false;
  TAlignment FAlignment = taRightJustify;
};

class TGroupBox : public TCustomControl {
public:
  explicit TGroupBox(TComponent* AOwner);
  TRect ClientRect() const override;
  void Dispatch(TMessage& Message) override;

protected:
  void Paint() override;
};

class TRadioGroup : public TGroupBox {
public:
  explicit TRadioGroup(TComponent* AOwner);
  ~TRadioGroup() override;
  // Changes made through the returned list fire its OnChange at once, or once at EndUpdate while
  // updates are open.
  TStrings* Items() { return &FItems; }
  void SetItems(TStrings* value) { FItems.Assign(value); }
  int ItemIndex() const { return FItemIndex; }
  // Fires OnClick when the index changes; out-of-range values are clamped to -1 .. Count - 1.
  void SetItemIndex(int value);
  int Columns() const { return FColumns; }
  void SetColumns(int value);
  void SetEnabled(bool value) override;
  void Loaded() override;
  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(TMessage& Message) override;

private:
  // TGroupButton may call ButtonClicked and read the private state below.
  friend class TGroupButton;
  void ItemsChanged(TObject*);
  void ArrangeButtons();
  void ButtonClicked(int index);
  // The group owns this list by value; SetItems copies into it with Assign, so a null source
  // raises EConvertError and the caller keeps its own list.
  TStrings FItems;
  std::vector<TWinControl*> FButtons;
  // -1 is the low end of the clamping range, and a new group starts there.
  int FItemIndex = -1;
  int FColumns = 1;
};
