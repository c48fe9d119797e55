/*
 * Implements the standard controls. The label draws itself on its parent and measures its text in
 * a shared memory DC to size itself when AutoSize is on. Button, edit and check box wrap native
 * Windows controls: they keep each property in a field, send it to the window if one exists, and
 * send it again in CreateWnd so values set earlier survive window creation and recreation. Native
 * notifications arrive in Dispatch as CN_COMMAND. The radio group rebuilds one TGroupButton per
 * string whenever Items changes, lays the buttons out in columns, and treats ItemIndex as the only
 * record of which one is checked.
 */
#include "vcl/stdctrls.h"

#include <algorithm>

#include "internal.h"

namespace {

// One memory DC, created on first use and kept for the life of the program, serves every
// measurement; a caller selecting a font must restore the previous object.
HDC MeasureDC() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

TEXTMETRICA FontMetrics(TFont* font) {
  HDC dc = MeasureDC();
  HGDIOBJ old = SelectObject(dc, font->Handle());
  TEXTMETRICA tm = {};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  return tm;
}

}  // namespace

// ---- TLabel

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FAutoSize = true;
  FControlStyle << csOpaque;
  FWidth = 65;
  FHeight = 17;
}

// Changes that can alter the text size (word wrap, accelerator prefix, AutoSize) re-measure;
// changes to appearance only repaint.
VCL_CHANGE_SETTER(TLabel, Alignment, TAlignment, Invalidate())

VCL_CHANGE_SETTER(TLabel, Transparent, bool, Invalidate())

VCL_CHANGE_SETTER(TLabel, WordWrap, bool, AdjustBounds(); Invalidate())

VCL_CHANGE_SETTER(TLabel, Layout, TTextLayout, Invalidate())

VCL_CHANGE_SETTER(TLabel, ShowAccelChar, bool, AdjustBounds(); Invalidate())

VCL_CHANGE_SETTER(TLabel, AutoSize, bool, AdjustBounds())

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  // Measuring is skipped while loading, so the label sizes itself once here with its final caption
  // and font.
  AdjustBounds();
}

void TLabel::Dispatch(TMessage& m) {
  // The size is updated before the base class handles the message.
  if (m.Msg == CM_TEXTCHANGED || m.Msg == CM_FONTCHANGED) AdjustBounds();
  TGraphicControl::Dispatch(m);
}

UINT TLabel::DrawFlags() const {
  // Indexed by FAlignment, so this assumes TAlignment's values 0, 1 and 2 mean left, right and
  // center.
  static const UINT align[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  UINT flags = DT_EXPANDTABS | align[FAlignment];
  if (FWordWrap) flags |= DT_WORDBREAK;
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  return flags;
}

// An empty caption still measures as one blank, so the label keeps a line's height.
String TLabel::DrawnText() const {
  String text = Caption();
  // With ShowAccelChar a lone "&" is only a prefix marker that draws nothing, so it also gets the
  // blank.
  if (text.IsEmpty() || (FShowAccelChar && text == "&")) text += " ";
  return text;
}

void TLabel::AdjustBounds() {
  if (!FAutoSize || FComponentState.Contains(csLoading)) return;
  HDC dc = MeasureDC();
  HGDIOBJ old = SelectObject(dc, FFont.Handle());
  // With word wrap the current width is kept and DT_CALCRECT works out only the height; otherwise
  // a width of 0 lets it report the single-line width.
  RECT r = {0, 0, FWordWrap ? Width() : 0, 0};
  String text = DrawnText();
  DrawTextA(dc, text.c_str(), text.Length(), &r, DrawFlags() | DT_CALCRECT);
  SelectObject(dc, old);
  int left = FLeft;
  // A right-justified label keeps its right edge: with Width 65 and text measuring 40, left moves
  // right by 25.
  if (!FWordWrap && FAlignment == taRightJustify) left += Width() - r.right;
  SetBounds(left, FTop, r.right, r.bottom);
}

void TLabel::Paint() {
  TCanvas* c = Canvas();
  TRect r = ClientRect();
  if (!FTransparent) {
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(Color());
    c->FillRect(r);
  }
  c->Brush()->SetStyle(bsClear);
  c->SetFont(&FFont);
  String text = DrawnText();
  HDC dc = c->Handle();
  c->TextExtent("");  // selects the font
  if (FLayout != tlTop) {
    RECT calc = r;
    DrawTextA(dc, text.c_str(), text.Length(), &calc, DrawFlags() | DT_CALCRECT);
    // The free height sets the shift: a 17-pixel client area with 13-pixel text gives 4, so bottom
    // layout moves the text down 4 and centered layout moves it down 2.
    int offset = r.Height() - (calc.bottom - calc.top);
    r.top += FLayout == tlBottom ? offset : offset / 2;
  }
  SetBkMode(dc, TRANSPARENT);
  // Disabled text is drawn twice, first as a highlight copy one pixel down and right, then in the
  // shadow color in place, which gives an embossed look.
  if (!Enabled()) {
    OffsetRect(&r, 1, 1);
    SetTextColor(dc, ColorToRGB(clBtnHighlight));
    DrawTextA(dc, text.c_str(), text.Length(), &r, DrawFlags());
    OffsetRect(&r, -1, -1);
    SetTextColor(dc, ColorToRGB(clBtnShadow));
  } else {
    SetTextColor(dc, ColorToRGB(FFont.Color()));
  }
  DrawTextA(dc, text.c_str(), text.Length(), &r, DrawFlags());
}

// ---- TButton

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle() << csSetCaption << csDoubleClicks;
  FWidth = 75;
  FHeight = 25;
  FTabStop = true;
}

void TButton::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, "BUTTON");
  p.Style |= BS_PUSHBUTTON | WS_TABSTOP;
}

void TButton::Click() {
  // A ModalResult other than mrNone closes the modal parent form before the click handler runs.
  if (TForm* form = GetParentForm(this))
    if (FModalResult != mrNone) form->SetModalResult(FModalResult);
  TWinControl::Click();
}

void TButton::Dispatch(TMessage& m) {
  if (m.Msg == CN_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
    Click();
    // Returning here keeps the base class from handling the same notification again.
    return;
  }
  TWinControl::Dispatch(m);
}

// ---- TEdit

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle() << csCaptureMouse << csSetCaption << csDoubleClicks;
  FColor = clWindow;
  FParentColor = false;
  FWidth = 121;
  FHeight = 21;
  FTabStop = true;
}

void TEdit::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, "EDIT");
  p.Style |= ES_AUTOHSCROLL | WS_TABSTOP;
  p.Style &= ~WS_CLIPCHILDREN;
  if (FPasswordChar) p.Style |= ES_PASSWORD;
  if (FReadOnly) p.Style |= ES_READONLY;
  if (FBorderStyle == bsSingle) p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::CreateWnd() {
  TWinControl::CreateWnd();
  // Sent after every window creation because a newly created or recreated window starts with the
  // control's default limit and password character.
  SendMessageA(Handle(), EM_LIMITTEXT, FMaxLength, 0);
  if (FPasswordChar) SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(FPasswordChar), 0);
}

void TEdit::SetMaxLength(int value) {
  // Negative values become 0, which EM_LIMITTEXT treats as the largest limit rather than as no
  // text allowed.
  FMaxLength = value < 0 ? 0 : value;
  if (HandleAllocated()) SendMessageA(Handle(), EM_LIMITTEXT, FMaxLength, 0);
}

void TEdit::SetPasswordChar(char value) {
  if (value == FPasswordChar) return;
  FPasswordChar = value;
  if (HandleAllocated()) {
    // Passed through unsigned char so characters above 127 are not sign-extended into a huge
    // WPARAM.
    SendMessageA(Handle(), EM_SETPASSWORDCHAR, static_cast<unsigned char>(value), 0);
    Invalidate();
  }
}

void TEdit::SetReadOnly(bool value) {
  FReadOnly = value;
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETREADONLY, value, 0);
}

VCL_CHANGE_SETTER(TEdit, BorderStyle, TBorderStyle, RecreateWnd())

void TEdit::SelectAll() {
  if (HandleAllocated()) SendMessageA(Handle(), EM_SETSEL, 0, -1);
}

int TEdit::SelStart() const {
  DWORD start = 0;
  // EM_GETSEL writes the start through the WPARAM pointer; without a window the result is 0.
  if (HandleAllocated()) SendMessageA(const_cast<TEdit*>(this)->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

void TEdit::SetSelStart(int value) { SendMessageA(Handle(), EM_SETSEL, value, value); }

int TEdit::SelLength() const {
  DWORD start = 0, end = 0;
  if (HandleAllocated())
    SendMessageA(const_cast<TEdit*>(this)->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
  // A selection from 3 to 7 gives 4; without a window both ends stay 0.
  return static_cast<int>(end - start);
}

void TEdit::SetSelLength(int value) {
  int start = SelStart();
  // The end is counted from the current start, so a negative length ends the selection before the
  // start.
  SendMessageA(Handle(), EM_SETSEL, start, start + value);
}

void TEdit::Dispatch(TMessage& m) {
  if (m.Msg == CN_COMMAND && HIWORD(m.WParam) == EN_CHANGE) {
    OnChange(this);
    return;
  }
  TWinControl::Dispatch(m);
}

// ---- TCheckBox

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = TControlStyle() << csSetCaption << csDoubleClicks;
  FWidth = 97;
  FHeight = 17;
  FTabStop = true;
}

void TCheckBox::CreateParams(TCreateParams& p) {
  TWinControl::CreateParams(p);
  CreateSubClass(p, "BUTTON");
  p.Style |= BS_CHECKBOX | WS_TABSTOP;
  if (FAlignment == taLeftJustify) p.Style |= BS_LEFTTEXT;
}

void TCheckBox::CreateWnd() {
  TWinControl::CreateWnd();
  SendMessageA(Handle(), BM_SETCHECK, FChecked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TCheckBox::SetChecked(bool value) {
  if (value == FChecked) return;
  FChecked = value;
  if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, value ? BST_CHECKED : BST_UNCHECKED, 0);
  // Every change made after loading calls Click, whether it comes from code or from the user.
  if (!FComponentState.Contains(csLoading)) Click();
}

VCL_CHANGE_SETTER(TCheckBox, Alignment, TAlignment, RecreateWnd())

void TCheckBox::Dispatch(TMessage& m) {
  if (m.Msg == CN_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
    // BS_CHECKBOX does not toggle by itself, so a user click flips the state here; SetChecked then
    // updates the window and calls Click.
    SetChecked(!FChecked);
    return;
  }
  TWinControl::Dispatch(m);
}

// ---- TGroupBox

TGroupBox::TGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle << csAcceptsControls;
  FWidth = 185;
  FHeight = 105;
}

// The client area is the whole box, caption strip included, so child positions count from the
// outer corner.
TRect TGroupBox::ClientRect() const { return TRect(0, 0, Width(), Height()); }

void TGroupBox::Dispatch(TMessage& m) {
  if (m.Msg == CM_TEXTCHANGED) Invalidate();
  TCustomControl::Dispatch(m);
}

void TGroupBox::Paint() {
  TCanvas* c = Canvas();
  c->SetFont(&FFont);
  int th = c->TextHeight("0");
  // The frame starts half a text line down so its top edge runs through the middle of the caption.
  TRect r(0, th / 2 - 1, Width(), Height());
  DrawEdge(c->Handle(), &r, EDGE_ETCHED, BF_RECT);
  if (!Caption().IsEmpty()) {
    c->Brush()->SetColor(Color());
    c->Brush()->SetStyle(bsSolid);
    String text = Caption();
    // The caption starts 8 pixels in; DT_CALCRECT widens the empty rectangle to the text's width.
    RECT tr = {8, 0, 8, th};
    HDC dc = c->Handle();
    c->TextExtent("");
    DrawTextA(dc, text.c_str(), text.Length(), &tr, DT_CALCRECT | DT_SINGLELINE);
    // The filled area reaches one pixel further left and two further right than the text, hiding
    // the frame line behind it; the left edge is moved back before drawing.
    tr.right += 2;
    tr.left -= 1;
    c->FillRect(tr);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Enabled() ? FFont.Color() : clGrayText));
    tr.left += 1;
    DrawTextA(dc, text.c_str(), text.Length(), &tr, DT_SINGLELINE);
  }
}

// ---- TRadioGroup

// One radio button of a radio group; the group owns and places it.
class TGroupButton : public TWinControl {
public:
  // The group is both the owner and the parent of each button.
  TGroupButton(TRadioGroup* group, const String& caption) : TWinControl(group), FGroup(group) {
    FControlStyle = TControlStyle() << csSetCaption << csDoubleClicks;
    FText = caption;
    SetParent(group);
  }
  void SetCheckedState(bool checked) {
    if (HandleAllocated()) SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  void Dispatch(TMessage& m) override {
    if (m.Msg == CN_COMMAND && HIWORD(m.WParam) == BN_CLICKED) {
      auto it = std::find(FGroup->FButtons.begin(), FGroup->FButtons.end(), this);
      // A button's place in the group's list is its item index; a button no longer listed is
      // ignored.
      if (it != FGroup->FButtons.end()) FGroup->ButtonClicked(static_cast<int>(it - FGroup->FButtons.begin()));
      return;
    }
    TWinControl::Dispatch(m);
  }

protected:
  void CreateParams(TCreateParams& p) override {
    TWinControl::CreateParams(p);
    CreateSubClass(p, "BUTTON");
    p.WinClassName = "TGroupButton";
    p.Style |= BS_RADIOBUTTON;
  }
  void CreateWnd() override {
    TWinControl::CreateWnd();
    auto it = std::find(FGroup->FButtons.begin(), FGroup->FButtons.end(), this);
    // A new window takes its checked state from the group's ItemIndex, since a state set before
    // the window existed went nowhere.
    SetCheckedState(it != FGroup->FButtons.end() && it - FGroup->FButtons.begin() == FGroup->FItemIndex);
  }

private:
  TRadioGroup* FGroup;
};

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner) {
  // Any change to Items rebuilds every button.
  FItems.OnChange = TNotifyEvent(this, &TRadioGroup::ItemsChanged);
}

// Cleared so a change to FItems while it is being destroyed no longer reaches ItemsChanged.
TRadioGroup::~TRadioGroup() { FItems.OnChange = nullptr; }

void TRadioGroup::ItemsChanged(TObject*) {
  // All old buttons are freed and new ones made even when one string changes; each new button
  // takes the group's enabled state.
  for (TWinControl* b : FButtons) b->Free();
  FButtons.clear();
  for (int i = 0; i < FItems.Count(); ++i) {
    auto* b = new TGroupButton(this, FItems.Strings(i));
    b->SetEnabled(Enabled());
    FButtons.push_back(b);
  }
  // While loading, ItemIndex is left for Loaded to clamp, since the items may not all be read yet.
  // Otherwise an index past the end drops to the last item: 4 with three items becomes 2, and with
  // no items it becomes -1.
  if (!FComponentState.Contains(csLoading) && FItemIndex >= FItems.Count()) FItemIndex = FItems.Count() - 1;
  ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
  if (FButtons.empty()) return;
  int columns = std::max(1, FColumns);
  // Buttons fill columns top to bottom: five buttons in two columns give three per column, so
  // buttons 0 to 2 form the first column and buttons 3 and 4 the second.
  int perColumn = (static_cast<int>(FButtons.size()) + columns - 1) / columns;
  int buttonWidth = (Width() - 10) / columns;
  int textHeight = FontMetrics(&FFont).tmHeight;
  int space = Height() - textHeight - 5;
  int buttonHeight = space / perColumn;
  // The rows share the height below the caption, and the leftover pixels are split above and
  // below. With Height 105 and text height 16, space is 84; three rows give 28 each and a top
  // margin of 17.
  int topMargin = textHeight + 1 + (space % perColumn) / 2;
  for (size_t i = 0; i < FButtons.size(); ++i) {
    int col = static_cast<int>(i) / perColumn, row = static_cast<int>(i) % perColumn;
    FButtons[i]->SetBounds(col * buttonWidth + 8, row * buttonHeight + topMargin, buttonWidth, buttonHeight);
    // Each layout pass also refreshes the check marks from FItemIndex.
    static_cast<TGroupButton*>(FButtons[i])->SetCheckedState(static_cast<int>(i) == FItemIndex);
  }
}

void TRadioGroup::SetItemIndex(int value) {
  // While loading, the value is stored unclamped and without a Click; Loaded clamps it.
  if (FComponentState.Contains(csLoading)) {
    FItemIndex = value;
    return;
  }
  // Clamped to -1 through Count - 1, where -1 means no button is checked; Click fires only on a
  // real change.
  value = std::max(-1, std::min(value, FItems.Count() - 1));
  if (value == FItemIndex) return;
  FItemIndex = value;
  for (size_t i = 0; i < FButtons.size(); ++i)
    static_cast<TGroupButton*>(FButtons[i])->SetCheckedState(static_cast<int>(i) == value);
  Click();
}

void TRadioGroup::ButtonClicked(int index) {
  // A disabled group ignores clicks on its buttons.
  if (Enabled()) SetItemIndex(index);
}

void TRadioGroup::SetColumns(int value) {
  // The column count is kept between 1 and 16.
  value = std::max(1, std::min(value, 16));
  if (value == FColumns) return;
  FColumns = value;
  ArrangeButtons();
}

void TRadioGroup::SetEnabled(bool value) {
  TGroupBox::SetEnabled(value);
  for (TWinControl* b : FButtons) b->SetEnabled(value);
}

void TRadioGroup::Loaded() {
  TGroupBox::Loaded();
  // The final clamp and layout happen once all properties have been read.
  FItemIndex = std::max(-1, std::min(FItemIndex, FItems.Count() - 1));
  ArrangeButtons();
}

void TRadioGroup::SetBounds(int left, int top, int width, int height) {
  // Compared before the base call, because after it Width() and Height() already return the new
  // size; a move alone does not re-lay out the buttons.
  bool resized = width != Width() || height != Height();
  TGroupBox::SetBounds(left, top, width, height);
  if (resized) ArrangeButtons();
}

void TRadioGroup::Dispatch(TMessage& m) {
  TGroupBox::Dispatch(m);
  // The buttons are re-laid out after the base class has handled the font change.
  if (m.Msg == CM_FONTCHANGED) ArrangeButtons();
}
