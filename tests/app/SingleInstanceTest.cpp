// A second start of Velmora.exe finds the running main window by class and title, asks it to
// restore itself with WM_SIZE (0, 0) and ends with exit code 0 without a window of its own,
// also when the running window is hidden in the tray or minimised.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

struct SizeMessage {
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<SizeMessage> Received;

LRESULT CALLBACK RunningWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SIZE && InSendMessage()) Received.push_back({wParam, lParam});
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

struct Search {
  DWORD process;
  bool found;
};

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == s->process) s->found = true;
  return TRUE;
}

// Any top-level window of the process, hidden ones included.
bool HasWindow(DWORD process) {
  Search s{process, false};
  EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

enum class Running { kHidden, kMinimised };

class SingleInstanceTest : public ::testing::TestWithParam<Running> {
protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = RunningWindowProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TMainForm";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, "TMainForm", "Velmora", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                              wc.hInstance, nullptr);
    ASSERT_NE(nullptr, window_);
    if (GetParam() == Running::kMinimised) ShowWindow(window_, SW_SHOWMINNOACTIVE);
    Received.clear();
  }
  void TearDown() override {
    DestroyWindow(window_);
    UnregisterClassA("TMainForm", GetModuleHandleA(nullptr));
  }
  HWND window_ = nullptr;
};

TEST_P(SingleInstanceTest, SecondStartAsksTheFirstToRestoreAndEnds) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi = {};
  std::string command = "\"" VELMORA_EXE "\"";
  ASSERT_TRUE(CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));

  // Answer the sent message while watching for any window of the second start.
  bool sawWindow = false;
  DWORD start = GetTickCount();
  while (MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, 20, QS_ALLINPUT) != WAIT_OBJECT_0 &&
         GetTickCount() - start < 20000) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    sawWindow = sawWindow || HasWindow(pi.dwProcessId);
  }
  DWORD exitCode = STILL_ACTIVE;
  GetExitCodeProcess(pi.hProcess, &exitCode);
  if (exitCode == STILL_ACTIVE) TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);

  EXPECT_EQ(0u, exitCode);
  EXPECT_FALSE(sawWindow);
  ASSERT_EQ(1u, Received.size());
  EXPECT_EQ(0u, Received[0].wParam);
  EXPECT_EQ(0, Received[0].lParam);
}

INSTANTIATE_TEST_SUITE_P(FirstInstance, SingleInstanceTest, ::testing::Values(Running::kHidden, Running::kMinimised),
                         [](const ::testing::TestParamInfo<Running>& info) {
                           return info.param == Running::kHidden ? "Hidden" : "Minimised";
                         });

}  // namespace
