// Case-open warning window: a blinking warning, the shutdown, and Ignore and Disable behind the
// password.
#pragma once

#include <vcl/vcl.h>

#include <memory>
#include <type_traits>

class TCaseOpenForm : public TForm {
public:
  explicit TCaseOpenForm(TComponent* Owner);
  ~TCaseOpenForm() override;

  // Bound by name from forms/CaseOpenForm.dfm.
  TLabel* WarningWord;
  TButton* Ignore;
  TLabel* Label1;
  TButton* PowerOff;
  TLabel* Label3;
  TButton* Disable;
  TLabel* Label2;
  TTimer* MessageTime;
  TTimer* CloseFormTime;

  void FormClose(TObject* Sender, TCloseAction& Action);
  void IgnoreClick(TObject* Sender);
  void PowerOffClick(TObject* Sender);
  void DisableClick(TObject* Sender);
  void MessageTimeTimer(TObject* Sender);
  void CloseFormTimeTimer(TObject* Sender);

private:
  // Opens the password window, or takes the open one, for this action.
  void AskPassword(int action);

  struct FreeLibraryDeleter {
    void operator()(HMODULE module) const { FreeLibrary(module); }
  };
  // The window's own reference on the library; the program's LibHandle is not touched.
  std::unique_ptr<std::remove_pointer_t<HMODULE>, FreeLibraryDeleter> FLibrary;
};

// The action that waits for the password, set by the last Ignore or Disable click.
constexpr int kCaseOpenActionIgnore = 1;
constexpr int kCaseOpenActionDisable = 2;

// This program's open warning window, null when none is open: only this one keeps the watch
// from opening another.
extern TCaseOpenForm* CaseOpenForm;
extern int CaseOpenAction;
// Set by a right password; the warning window closes at its next tick and clears it.
extern bool CaseOpenCloseRequest;
// Blink phase of the warning text, kept from one warning window to the next.
extern bool WarningBlink;
