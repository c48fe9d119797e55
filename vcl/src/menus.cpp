/*
 * Builds a native popup menu from a tree of menu items and runs the click of whichever command is
 * chosen. Each TMenuItem keeps its children and a back pointer to its parent, and Add, Remove and
 * the destructor keep both sides in step. TPopupMenu::Popup turns its root item into an HMENU and
 * numbers the leaf commands from 1 into a list. Either the function set through SetPopupFunction
 * picks an item from that list, or TrackPopupMenu returns an id that is mapped back to it. The
 * owner window is the form holding the popup component, or else the application window.
 */
#include "vcl/menus.h"

#include <algorithm>

#include "vcl/forms.h"

namespace {

TPopupFunction& CurrentPopup() {
  // Never destroyed, like the dialog function.
  static auto& current = *new TPopupFunction;
  return current;
}

}  // namespace

// Returns the function it replaces so the caller can put it back later; while the stored function
// is empty, Popup shows the native menu.
TPopupFunction SetPopupFunction(TPopupFunction function) {
  TPopupFunction old = CurrentPopup();
  CurrentPopup() = std::move(function);
  return old;
}

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

// Unlinks both ways so neither the parent nor the children keep a pointer to this item; the
// children themselves are not deleted here.
TMenuItem::~TMenuItem() {
  if (FParent) FParent->Remove(this);
  for (TMenuItem* item : FItems) item->FParent = nullptr;
}

void TMenuItem::Add(TMenuItem* item) {
  // An item can appear in only one list, so it is first taken out of its current parent; re-adding
  // an item that is already here moves it to the end.
  if (item->FParent) item->FParent->Remove(item);
  FItems.push_back(item);
  item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* item) {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  // An item that is not a child is ignored.
  if (it == FItems.end()) return;
  FItems.erase(it);
  item->FParent = nullptr;
}

void TMenuItem::Click() {
  if (FEnabled) OnClick(this);
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (auto* menu = dynamic_cast<TPopupMenu*>(parent)) menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(parent)) item->Add(this);
}

// Recursive. A leaf's id is the list size after pushing it, so ids run 1, 2, … in depth-first
// order and 0 is never handed out. Items A, B(B1, B2), C give A=1, B1=2, B2=3, C=4.
HMENU TMenuItem::BuildMenu(std::vector<TMenuItem*>& commands) const {
  HMENU menu = CreatePopupMenu();
  for (TMenuItem* item : FItems) {
    if (!item->FVisible) continue;
    UINT flags = (item->FEnabled ? MF_ENABLED : MF_GRAYED) | (item->FChecked ? MF_CHECKED : 0);
    if (item->FCaption == "-") {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    } else if (!item->FItems.empty()) {
      AppendMenuA(menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(item->BuildMenu(commands)), item->FCaption.c_str());
    } else {
      commands.push_back(item);
      AppendMenuA(menu, flags | MF_STRING, commands.size(), item->FCaption.c_str());
    }
  }
  return menu;
}

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {}

void TPopupMenu::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == FPopupComponent) FPopupComponent = nullptr;
  // The root item is owned by this menu, so when it goes away the pointer is cleared and Popup
  // returns early.
  if (operation == opRemove && component == FItems) FItems = nullptr;
}

void TPopupMenu::Popup(int x, int y) {
  if (!FItems) return;
  std::vector<TMenuItem*> commands;
  HMENU menu = FItems->BuildMenu(commands);
  HWND owner = nullptr;
  if (auto* control = dynamic_cast<TControl*>(FPopupComponent))
    if (TForm* form = GetParentForm(control)) owner = form->Handle();
  if (!owner) owner = Application->Handle();
  TMenuItem* chosen = nullptr;
  if (TPopupFunction choose = CurrentPopup()) {
    // The custom chooser gets only the command list, so the native menu is no longer needed.
    DestroyMenu(menu);
    TPopupRequest request{this, x, y, owner, commands};
    chosen = choose(request);
  } else {
    UINT id = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
    DestroyMenu(menu);
    // Lets the menu close properly when it was opened from the notification area.
    PostMessageA(owner, WM_NULL, 0, 0);
    // An id of 0 means the menu was dismissed; id n was given to commands[n - 1].
    if (id > 0 && id <= commands.size()) chosen = commands[id - 1];
  }
  if (chosen) chosen->Click();
}
