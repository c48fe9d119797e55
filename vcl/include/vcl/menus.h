// Pop-up menus.
#pragma once

#include <functional>
#include <vector>

#include "vcl/controls.h"

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;
  const String& Caption() const { return FCaption; }
  void SetCaption(const String& value) { FCaption = value; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool value) { FVisible = value; }
  bool Checked() const { return FChecked; }
  void SetChecked(bool value) { FChecked = value; }
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int index) const { return FItems.at(index); }
  TMenuItem* Parent() const { return FParent; }
  void Add(TMenuItem* item);
  void Remove(TMenuItem* item);
  virtual void Click();
  void SetParentComponent(TComponent* parent) override;
  bool HasParent() const override { return true; }

  TNotifyEvent OnClick;

private:
  friend class TPopupMenu;
  HMENU BuildMenu(std::vector<TMenuItem*>& commands) const;
  String FCaption;
  bool FEnabled = true, FVisible = true, FChecked = false;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
};

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* AOwner);
  TMenuItem* Items() { return FItems; }
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* value) { FPopupComponent = value; }
  // Shows the menu at screen point (x, y) and runs the chosen item's OnClick.
  void Popup(int x, int y);

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  TMenuItem* FItems;
  TComponent* FPopupComponent = nullptr;
};

// What a pop-up menu offers, and where. The choice goes through one replaceable function, so
// tests pick an item instead of blocking in the menu's own loop.
struct TPopupRequest {
  TPopupMenu* Menu;
  int X, Y;                       // screen point
  HWND Owner;                     // the window that owns the menu
  std::vector<TMenuItem*> Items;  // the visible command items, in menu order
};
// Answers the chosen item, or nullptr when the menu was dismissed.
typedef std::function<TMenuItem*(TPopupRequest&)> TPopupFunction;

// Replaces the pop-up choice; returns the one in place before. An empty function restores the
// standard menu (TrackPopupMenu).
TPopupFunction SetPopupFunction(TPopupFunction function);
