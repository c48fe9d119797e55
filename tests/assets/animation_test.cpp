// The fan animations open and play in the animation common control, as the main window's
// TAnimate controls use them (stopped on frame 3).
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include "asset_files.h"

TEST(FanAnimations, OpenAndPlayInTheAnimationControl) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_ANIMATE_CLASS};
    ASSERT_TRUE(InitCommonControlsEx(&icc));
    HWND parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    HWND anim = CreateWindowExA(0, ANIMATE_CLASSA, "", WS_CHILD | WS_VISIBLE, 0, 0, 62, 62, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(anim, nullptr);
    for (const char* name : {"MaxFan.avi", "TurboFan.avi", "NormalFan.avi", "SilentFan.avi"}) {
        SCOPED_TRACE(name);
        std::string path = stageDir() + "AVI\\" + name;
        ASSERT_TRUE(SendMessageA(anim, ACM_OPENA, 0, reinterpret_cast<LPARAM>(path.c_str())));
        EXPECT_TRUE(Animate_Seek(anim, 3));
        EXPECT_TRUE(Animate_Play(anim, 0, -1, -1));
        EXPECT_TRUE(Animate_Stop(anim));
        Animate_Close(anim);
    }
    DestroyWindow(parent);
}
