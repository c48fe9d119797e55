// Handlers run only on real changes; timers fire only when they should.
#include <gtest/gtest.h>

#include <vcl/vcl.h>
#include "support/Pump.h"

namespace {

// Makes one control with no owner and frees it when the test ends, since no owner is there to free
// it.
template <class T>
struct Owned {
  T* c = new T(nullptr);
  ~Owned() { c->Free(); }
  T* operator->() { return c; }
};

TEST(ChangeEventTest, CheckedFiresOnClickOnlyOnAChange) {
  Owned<TCheckBox> box;
  int clicks = 0;
  box->OnClick = [&](TObject*) { ++clicks; };
  // Setting false on a fresh box fires nothing, so the box starts unchecked.
  box->SetChecked(false);
  EXPECT_EQ(0, clicks);
  box->SetChecked(true);
  // The second true changes nothing, so the count stays at one.
  box->SetChecked(true);
  EXPECT_EQ(1, clicks);
  box->SetChecked(false);
  EXPECT_EQ(2, clicks);
}

TEST(ChangeEventTest, ItemIndexFiresOnClickOnlyOnAChangeAfterClamping) {
  Owned<TRadioGroup> group;
  group->Items()->SetList({"a", "b", "c"});
  int clicks = 0;
  group->OnClick = [&](TObject*) { ++clicks; };
  group->SetItemIndex(1);
  group->SetItemIndex(1);
  EXPECT_EQ(1, clicks);
  // Seven is clamped to the last index, two for three items; nine then clamps to two again, which
  // is no change and no click.
  group->SetItemIndex(7);
  EXPECT_EQ(2, group->ItemIndex());
  EXPECT_EQ(2, clicks);
  group->SetItemIndex(9);
  EXPECT_EQ(2, clicks);
  // Any negative index becomes -1, no selection, and that is a change from two.
  group->SetItemIndex(-5);
  EXPECT_EQ(-1, group->ItemIndex());
  EXPECT_EQ(3, clicks);
}

TEST(ChangeEventTest, PositionFiresOnChangeOnlyOnAChangeAfterClamping) {
  Owned<TTrackBar> bar;
  bar->SetMax(12);
  int changes = 0;
  bar->OnChange = [&](TObject*) { ++changes; };
  bar->SetPosition(6);
  bar->SetPosition(6);
  EXPECT_EQ(1, changes);
  // Twenty is clamped to Max, 12; fifteen clamps to 12 as well, so it fires nothing.
  bar->SetPosition(20);
  EXPECT_EQ(12, bar->Position());
  EXPECT_EQ(2, changes);
  bar->SetPosition(15);
  EXPECT_EQ(2, changes);
  // Lowering Max below the position pulls the position down with it, and that counts as a change.
  bar->SetMax(10);
  EXPECT_EQ(10, bar->Position());
  EXPECT_EQ(3, changes);
}

// Gives Closure a member function to bind in the event test.
struct Ticks {
  int count = 0;
  void Tick(TObject*) { ++count; }
};

// A subclass whose own SetColor means "a colour chosen on purpose" and drops ParentColor.
class TOwnColorControl : public TGraphicControl {
public:
  explicit TOwnColorControl(TComponent* owner) : TGraphicControl(owner) {}
  int ownSets = 0;
  // Counts its calls and drops ParentColor, so the test can tell whether following the parent's
  // colour goes through this override.
  void SetColor(TColor value) override {
    ++ownSets;
    FParentColor = false;
    FColor = value;
  }
};

TEST(ChangeEventTest, FollowingTheParentsColourBypassesASubclassesOwnColourSetter) {
  Owned<TPanel> panel;
  panel->SetColor(clNavy);
  auto* c = new TOwnColorControl(nullptr);
  // Taking a parent gives the control the panel's navy, with ownSets still zero.
  c->SetParent(panel.c);
  EXPECT_EQ(clNavy, c->Color());
  panel->SetColor(clMaroon);
  EXPECT_EQ(clMaroon, c->Color());
  EXPECT_TRUE(c->ParentColor());
  EXPECT_EQ(0, c->ownSets);
  c->SetColor(clLime);
  EXPECT_FALSE(c->ParentColor());
  // Turning ParentColor back on takes the panel's current maroon, not the lime set before.
  c->SetParentColor(true);
  EXPECT_EQ(clMaroon, c->Color());
  EXPECT_TRUE(c->ParentColor());
}

TEST(EventTest, AClosureBindsAMemberAndComparesWithNull) {
  TNotifyEvent e;
  EXPECT_TRUE(e == nullptr);
  EXPECT_FALSE(e);
  // Calling an event with no target is a no-op.
  e(nullptr);  // an empty event does nothing
  Ticks t;
  e = Closure(&t, &Ticks::Tick);
  EXPECT_TRUE(e != nullptr);
  e(nullptr);
  e(nullptr);
  EXPECT_EQ(2, t.count);
  e = nullptr;
  EXPECT_TRUE(e == NULL);
}

TEST(TimerTest, IntervalZeroOrDisabledNeverFires) {
  Owned<TTimer> zero, off;
  int ticks = 0;
  zero->SetInterval(0);
  zero->OnTimer = [&](TObject*) { ++ticks; };
  off->SetInterval(20);
  off->SetEnabled(false);
  off->OnTimer = [&](TObject*) { ++ticks; };
  // Two hundred ms spans ten of the disabled timer's 20 ms intervals, so any firing would show.
  Pump(200);
  EXPECT_EQ(0, ticks);
}

TEST(TimerTest, FiresRepeatedlyAndStopsWhenDisabled) {
  Owned<TTimer> timer;
  int ticks = 0;
  timer->SetInterval(20);
  timer->OnTimer = [&](TObject*) {
    // Disabling from inside the third tick must stop the rest; 400 ms would allow about twenty.
    if (++ticks == 3) timer->SetEnabled(false);
  };
  Pump(400);
  EXPECT_EQ(3, ticks);
}

TEST(TimerTest, SettingAnUnchangedEnabledDoesNotRestartTheInterval) {
  Owned<TTimer> timer;
  DWORD start = GetTickCount(), firstTick = 0;
  timer->SetInterval(500);
  timer->OnTimer = [&](TObject*) {
    if (!firstTick) firstTick = GetTickCount() - start;
  };
  Pump(350);
  // Enabling a timer already enabled, and setting the same interval, must leave its countdown
  // running.
  timer->SetEnabled(true);
  timer->SetInterval(500);
  Pump(600);
  ASSERT_NE(0u, firstTick);
  // A restart at 350 ms would put the first tick at 850 ms or later.
  EXPECT_LT(firstTick, 800u);
}

}  // namespace
