// Every message box and input box of the program goes through one replaceable dialog function,
// so tests record the texts and give answers instead of blocking.
#pragma once

#include <functional>

#include "vcl/sysutils.h"

#include <windows.h>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
typedef Set<TMsgDlgBtn, mbYes, mbHelp> TMsgDlgButtons;

typedef int TModalResult;
constexpr TModalResult mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL, mrAbort = IDABORT, mrRetry = IDRETRY,
                       mrIgnore = IDIGNORE, mrYes = IDYES, mrNo = IDNO, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10;

enum class TDialogKind {
  ShowMessage,  // ShowMessage: Text, caption = application title; answer mrOk
  MessageDlg,   // MessageDlg: DlgType and Buttons; answer an mrXxx value
  MessageBoxCall,  // MessageBox and Application->MessageBox: Flags (MB_xxx); answer an IDxxx value
  InputBox,     // InputBox: Text is the prompt, Value the text (set it to answer); answer mrOk or mrCancel
  Exception     // the application's exception display: Text is the message; answer ignored
};

struct TDialogRequest {
  TDialogKind Kind;
  String Caption;
  String Text;
  UINT Flags = 0;
  TMsgDlgType DlgType = mtCustom;
  TMsgDlgButtons Buttons;
  String Value;
  HWND Owner = nullptr;
};

typedef std::function<int(TDialogRequest&)> TDialogFunction;

// Replaces the dialog function; returns the one in place before. An empty function restores the
// standard dialogs (Windows message boxes and a small input dialog).
TDialogFunction SetDialogFunction(TDialogFunction function);
int ShowDialog(TDialogRequest& request);

void ShowMessage(const String& message);
int MessageDlg(const String& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
// Answers the typed text, or default when cancelled.
String InputBox(const String& caption, const String& prompt, const String& defaultValue);
bool InputQuery(const String& caption, const String& prompt, String& value);
int VclMessageBox(HWND owner, const char* text, const char* caption, UINT flags);

// The program's MessageBox calls (and Application->MessageBox) reach the dialog function too.
#undef MessageBox
#define MessageBox VclMessageBox
