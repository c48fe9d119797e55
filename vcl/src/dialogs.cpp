/*
 * Routes the standard dialogs (message boxes, plain messages and the text input box) through one
 * replaceable dialog function. Each public entry point fills a TDialogRequest and passes it to
 * ShowDialog. ShowDialog calls the function installed with SetDialogFunction, or StandardDialog
 * when none is set. StandardDialog maps the message kinds onto MessageBoxA and builds the input
 * box from a dialog template that TemplateWriter writes in memory; InputDialogProc copies the
 * edited text back into the request's Value.
 */
#include "vcl/dialogs.h"

#include <vector>

#include "vcl/forms.h"

namespace {

// ---- the standard input dialog, built from an in-memory template

class TemplateWriter {
public:
  void Word(WORD w) { bytes_.push_back(w & 0xFF), bytes_.push_back(w >> 8); }
  void DWord(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
  void Short(short s) { Word(static_cast<WORD>(s)); }
  // With a length of -1, MultiByteToWideChar converts the terminating null too, so n counts it and
  // the string arrives terminated. When conversion fails, n is 0 and a single zero word stands in
  // for an empty string.
  void Text(const String& s) {
    wchar_t buf[512];
    int n = MultiByteToWideChar(CP_ACP, 0, s.c_str(), -1, buf, 512);
    for (int i = 0; i < n; ++i) Word(static_cast<WORD>(buf[i]));
    if (n == 0) Word(0);
  }
  void AlignDWord() {
    while (bytes_.size() % 4) bytes_.push_back(0);
  }
  // Each item starts on a DWORD boundary. It holds the style, the extended style, position and
  // size, and the control id. Then comes 0xFFFF followed by a predefined class atom in place of a
  // class name, then the title, and last a zero count of creation data.
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD atom, const String& text) {
    AlignDWord();
    DWord(style | WS_CHILD | WS_VISIBLE);
    DWord(0);
    Short(x), Short(y), Short(cx), Short(cy);
    Word(id);
    Word(0xFFFF), Word(atom);
    Text(text);
    Word(0);
  }
  const BYTE* Data() const { return bytes_.data(); }

private:
  std::vector<BYTE> bytes_;
};

const WORD kPromptId = 100, kEditId = 101;

INT_PTR CALLBACK InputDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  // This is null until WM_INITDIALOG stores the request; only the two cases below use it.
  auto* request = reinterpret_cast<TDialogRequest*>(GetWindowLongPtrA(dlg, DWLP_USER));
  switch (msg) {
    case WM_INITDIALOG:
      SetWindowLongPtrA(dlg, DWLP_USER, lParam);
      request = reinterpret_cast<TDialogRequest*>(lParam);
      SetDlgItemTextA(dlg, kEditId, request->Value.c_str());
      SendDlgItemMessageA(dlg, kEditId, EM_SETSEL, 0, -1);
      SetFocus(GetDlgItem(dlg, kEditId));
      // Returns FALSE because focus already went to the edit box; returning TRUE would let the
      // system move focus to the first tab stop.
      return FALSE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char buf[1024];
        GetDlgItemTextA(dlg, kEditId, buf, sizeof buf);
        request->Value = buf;
        EndDialog(dlg, mrOk);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dlg, mrCancel);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

int StandardInputBox(TDialogRequest& r) {
  TemplateWriter t;
  // The header holds the style, the extended style, an item count of 4 matching the four Item
  // calls, position and size in dialog units, no menu, the default class and the caption.
  // DS_SETFONT requires the point size and face name that follow.
  t.DWord(DS_MODALFRAME | DS_CENTER | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  t.DWord(0);
  t.Word(4);
  t.Short(0), t.Short(0), t.Short(180), t.Short(63);
  t.Word(0), t.Word(0);
  t.Text(r.Caption);
  t.Word(8);
  t.Text("MS Shell Dlg");
  t.Item(SS_LEFT, 7, 7, 166, 10, kPromptId, 0x0082, r.Text);
  t.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 20, 166, 12, kEditId, 0x0081, "");
  t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 66, 42, 50, 14, IDOK, 0x0080, "OK");
  t.Item(BS_PUSHBUTTON | WS_TABSTOP, 123, 42, 50, 14, IDCANCEL, 0x0080, "Cancel");
  INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<LPCDLGTEMPLATEA>(t.Data()),
                                           r.Owner, InputDialogProc, reinterpret_cast<LPARAM>(&r));
  // Any result other than mrOk counts as cancel, including a dialog closed another way or one that
  // failed.
  return result == mrOk ? mrOk : mrCancel;
}

// Picks the closest MessageBox button set. Yes with No gives Yes/No, or Yes/No/Cancel when Cancel
// is present. Abort, Retry or Ignore give Abort/Retry/Ignore when Abort is present, otherwise
// Retry/Cancel. Cancel gives OK/Cancel only together with OK. For example, {mbRetry} yields
// MB_RETRYCANCEL and {mbCancel} alone yields MB_OK.
UINT MessageDlgFlags(const TDialogRequest& r) {
  // Follows the order of MessageDlg's captions table; the last entry adds no icon.
  static const UINT icons[] = {MB_ICONWARNING, MB_ICONERROR, MB_ICONINFORMATION, MB_ICONQUESTION, 0};
  const TMsgDlgButtons& b = r.Buttons;
  UINT buttons = MB_OK;
  if (b.Contains(mbYes) && b.Contains(mbNo)) buttons = b.Contains(mbCancel) ? MB_YESNOCANCEL : MB_YESNO;
  else if (b.Contains(mbAbort) || b.Contains(mbRetry) || b.Contains(mbIgnore))
    buttons = b.Contains(mbAbort) ? MB_ABORTRETRYIGNORE : MB_RETRYCANCEL;
  else if (b.Contains(mbCancel)) buttons = b.Contains(mbOK) ? MB_OKCANCEL : MB_OK;
  return buttons | icons[r.DlgType];
}

int StandardDialog(TDialogRequest& r) {
  switch (r.Kind) {
    case TDialogKind::InputBox:
      return StandardInputBox(r);
    case TDialogKind::MessageDlg:
      return MessageBoxA(r.Owner, r.Text.c_str(), r.Caption.c_str(), MessageDlgFlags(r));
    case TDialogKind::ShowMessage:
      MessageBoxA(r.Owner, r.Text.c_str(), r.Caption.c_str(), MB_OK);
      return mrOk;
    // MessageBoxCall and any other kind pass the caller's flags through unchanged.
    default:
      return MessageBoxA(r.Owner, r.Text.c_str(), r.Caption.c_str(), r.Flags);
  }
}

TDialogFunction& CurrentDialog() {
  // Never destroyed: exit-time handlers may still show messages.
  static auto& current = *new TDialogFunction;
  return current;
}

String AppTitle() {
  String t = Application->Title();
  // When the application title is empty, the program's file name is used instead.
  return t.IsEmpty() ? ExtractFileName(ParamStr0()) : t;
}

}  // namespace

// Returns the previous function so a caller can put it back later.
TDialogFunction SetDialogFunction(TDialogFunction function) {
  TDialogFunction old = CurrentDialog();
  CurrentDialog() = std::move(function);
  return old;
}

int ShowDialog(TDialogRequest& request) {
  // Copied before the call, so a dialog function that replaces itself keeps running on its own
  // copy.
  TDialogFunction f = CurrentDialog();
  return f ? f(request) : StandardDialog(request);
}

void ShowMessage(const String& message) {
  TDialogRequest r;
  r.Kind = TDialogKind::ShowMessage;
  r.Caption = AppTitle();
  r.Text = message;
  r.Flags = MB_OK;
  r.Owner = GetActiveWindow();
  ShowDialog(r);
}

int MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
  static const char* const captions[] = {"Warning", "Error", "Information", "Confirm", nullptr};
  TDialogRequest r;
  r.Kind = TDialogKind::MessageDlg;
  // The last message type has no fixed caption and uses the application title.
  r.Caption = captions[type] ? String(captions[type]) : AppTitle();
  r.Text = message;
  r.DlgType = type;
  r.Buttons = buttons;
  r.Owner = GetActiveWindow();
  // Flags are filled in so that an installed dialog function sees the same MessageBox flags the
  // standard path would use.
  r.Flags = MessageDlgFlags(r);
  return ShowDialog(r);
}

bool InputQuery(const String& caption, const String& prompt, String& value) {
  TDialogRequest r;
  r.Kind = TDialogKind::InputBox;
  r.Caption = caption;
  r.Text = prompt;
  r.Value = value;
  r.Owner = GetActiveWindow();
  // value is left untouched unless the dialog ends with mrOk.
  if (ShowDialog(r) != mrOk) return false;
  value = r.Value;
  return true;
}

String InputBox(const String& caption, const String& prompt, const String& defaultValue) {
  String value = defaultValue;
  return InputQuery(caption, prompt, value) ? value : defaultValue;
}

int VclMessageBox(HWND owner, const char* text, const char* caption, UINT flags) {
  TDialogRequest r;
  r.Kind = TDialogKind::MessageBoxCall;
  r.Text = text;
  r.Caption = caption ? String(caption) : String("Error");
  r.Flags = flags;
  r.Owner = owner;
  return ShowDialog(r);
}
