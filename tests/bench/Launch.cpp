// The program started as a user starts it, against the platform's floors, in one run:
//   velmora_launch FOLDER FLOOR_EXE REQUESTS_FILE POLL_RATIO SECONDS
// FOLDER holds a staged Velmora.exe. Measures the request floor (velmora_floor requests) and the
// window floor (velmora_floor window), then Velmora.exe: start to visible window, CPU over
// SECONDS on screen, hidden by its close button and minimised, and private bytes; prints each
// figure with its ratio to its floor. It reports and never fails the run.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BenchCommon.h"

namespace {

constexpr UINT kTrayCallbackMessage = 0x8064;  // the main window's icon callback
constexpr int kStarts = 3;                     // start times: the median of three

std::string Normalised(std::string path) {
  for (char& c : path) c = c == '/' ? '\\' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (path.size() > 1 && path[1] == ':') path.erase(0, 2);
  return path;
}

// Wine reports no CPU times for another process: Linux does, in /proc/<pid>/stat of the process
// whose command line starts with the program's path. 0 when there is none.
int UnixPid(const std::string& exe) {
  const std::string wanted = Normalised(exe);
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA("Z:\\proc\\*", &entry);
  if (find == INVALID_HANDLE_VALUE) return 0;
  int found = 0;
  do {
    const int pid = std::atoi(entry.cFileName);
    if (pid <= 0) continue;
    std::ifstream in(std::string("Z:\\proc\\") + entry.cFileName + "\\cmdline", std::ios::binary);
    std::string first;
    std::getline(in, first, '\0');
    if (!first.empty() && Normalised(first) == wanted) found = pid;
  } while (!found && FindNextFileA(find, &entry));
  FindClose(find);
  return found;
}

// CPU time of a Linux process, in seconds: the sum of its threads' run times (nanoseconds, in
// /proc/<pid>/task/<tid>/schedstat).
double UnixCpuSeconds(int pid) {
  const std::string tasks = "Z:\\proc\\" + std::to_string(pid) + "\\task\\";
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA((tasks + "*").c_str(), &entry);
  if (find == INVALID_HANDLE_VALUE) return 0;
  double nanoseconds = 0;
  do {
    if (std::atoi(entry.cFileName) <= 0) continue;
    std::ifstream in(tasks + entry.cFileName + "\\schedstat");
    double run = 0;
    if (in >> run) nanoseconds += run;
  } while (FindNextFileA(find, &entry));
  FindClose(find);
  return nanoseconds / 1e9;
}

struct Process {
  HANDLE handle = nullptr;
  std::string exe;
  bool Start(const std::string& program, const std::string& arguments, const std::string& folder) {
    exe = program;
    const std::string commandLine = "\"" + program + "\"" + arguments;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi;
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &si, &pi))
      return false;
    CloseHandle(pi.hThread);
    handle = pi.hProcess;
    return true;
  }
  // Under Wine from Linux; elsewhere from Windows.
  double CpuSeconds() const {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(handle, &created, &exited, &kernel, &user);
    auto value = [](const FILETIME& t) { return (double(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
    if (const int pid = UnixPid(exe)) return UnixCpuSeconds(pid);
    return value(kernel) + value(user);
  }
  // CPU time over `seconds` as a percentage of one core.
  double CpuPercent(int seconds) const {
    const double from = CpuSeconds(), start = bench::NowSeconds();
    Sleep(DWORD(seconds) * 1000);
    return (CpuSeconds() - from) * 100.0 / (bench::NowSeconds() - start);
  }
  // Private bytes in MB; Wine leaves PrivateUsage at 0, the pagefile commit is the same figure there.
  double PrivateMB(const char** which) const {
    PROCESS_MEMORY_COUNTERS_EX m{};
    m.cb = sizeof m;
    GetProcessMemoryInfo(handle, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&m), sizeof m);
    *which = m.PrivateUsage ? "PrivateUsage" : "PagefileUsage";
    return double(m.PrivateUsage ? m.PrivateUsage : m.PagefileUsage) / (1024.0 * 1024.0);
  }
  bool WaitExit(DWORD ms) {
    bool gone = WaitForSingleObject(handle, ms) == WAIT_OBJECT_0;
    if (!gone) TerminateProcess(handle, 1);
    CloseHandle(handle);
    handle = nullptr;
    return gone;
  }
};

// The window shown and answering; nullptr when it did not come within `seconds`.
HWND WaitForWindow(const char* cls, const char* title, int seconds, const Process& p) {
  const double until = bench::NowSeconds() + seconds;
  while (bench::NowSeconds() < until) {
    HWND h = FindWindowA(cls, title);
    DWORD_PTR ignored;
    if (h && IsWindowVisible(h) && SendMessageTimeoutA(h, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored)) return h;
    if (WaitForSingleObject(p.handle, 0) == WAIT_OBJECT_0) return nullptr;
    Sleep(2);
  }
  return nullptr;
}

// Clicks the skinned button at (x, y) of the window's client area.
bool ClickAt(HWND main, int x, int y) {
  POINT at{x, y};
  ClientToScreen(main, &at);
  HWND button = WindowFromPoint(at);
  if (!button || button == main || GetAncestor(button, GA_ROOT) != main) return false;
  SendMessageA(button, BM_CLICK, 0, 0);
  return true;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

void Row(const char* figure, const std::string& measured, const std::string& floor, double ratio, const char* target) {
  char times[32] = "-";
  if (ratio > 0) std::snprintf(times, sizeof times, "%.2f x", ratio);
  std::printf("| %-38s | %-12s | %-12s | %-8s | %-24s |\n", figure, measured.c_str(), floor.c_str(), times, target);
}

std::string Fixed(double v, const char* unit, int decimals = 2) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f %s", decimals, v, unit);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: velmora_launch FOLDER FLOOR_EXE REQUESTS_FILE POLL_RATIO SECONDS\n");
    return 0;
  }
  const std::string folder = argv[1], floorExe = argv[2], requests = argv[3];
  const double pollRatio = std::atof(argv[4]);
  const int seconds = std::max(1, std::atoi(argv[5]));
  const std::string exe = folder + "\\Velmora.exe";

  // 1. The request floor: the poll's requests once a second, no window.
  double requestFloor = 0;
  bench::WaitHarloxGone();  // the last run's service may still be going
  {
    Process p;
    if (p.Start(floorExe, " requests " + Quoted(requests) + " " + std::to_string(seconds + 4) + " " +
                              Quoted(folder + "\\Harlox.SYS"),
                "")) {
      Sleep(2000);  // the driver service is up and the requests run
      requestFloor = p.CpuPercent(seconds);
      p.WaitExit(30000);
    }
    bench::WaitHarloxGone();
    std::printf("request floor:  %.2f %% of one core over %d s (the poll's requests once a second, no window)\n",
                requestFloor, seconds);
  }

  // 2. The window floor: a minimal window of the main window's class and size.
  std::vector<double> floorStarts;
  double floorMB = 0;
  const char* floorWhich = "";
  for (int i = 0; i < kStarts; ++i) {
    Process p;
    const double t0 = bench::NowSeconds();
    if (!p.Start(floorExe, " window", "")) break;
    HWND h = WaitForWindow("TMainForm", "Velmora floor", 30, p);
    if (h) floorStarts.push_back((bench::NowSeconds() - t0) * 1000.0);
    Sleep(1000);
    floorMB = p.PrivateMB(&floorWhich);
    if (h) PostMessageA(h, WM_CLOSE, 0, 0);
    p.WaitExit(10000);
  }
  const double floorStart = Median(floorStarts);
  std::printf("window floor:   start to visible %.0f ms (median of %zu), private bytes %.1f MB (%s)\n", floorStart,
              floorStarts.size(), floorMB, floorWhich);

  // 3. The program, started from its folder as a user starts it. The first start of a fresh
  //    folder measures the fans (about five seconds) and is not timed.
  std::vector<double> starts;
  double onScreen = 0, hidden = 0, minimised = 0, programMB = 0;
  const char* programWhich = "";
  const char* hiddenHow = "not measured";
  for (int i = 0; i <= kStarts; ++i) {
    Process p;
    const double t0 = bench::NowSeconds();
    if (!p.Start(exe, "", folder)) {
      std::printf("cannot start %s\n", exe.c_str());
      break;
    }
    HWND h = WaitForWindow("TMainForm", "Velmora", 120, p);
    if (!h) {
      std::printf("Velmora's window did not appear\n");
      p.WaitExit(1000);
      break;
    }
    if (i > 0) starts.push_back((bench::NowSeconds() - t0) * 1000.0);
    if (i == kStarts) {
      Sleep(3000);  // past the first polls
      onScreen = p.CpuPercent(seconds);
      programMB = p.PrivateMB(&programWhich);
      // Its close button: into the notification area (or the taskbar when the shell refuses).
      ClickAt(h, 808 + 11, 104 + 10);
      Sleep(500);
      hiddenHow = !IsWindowVisible(h) ? "hidden in the notification area" : IsIconic(h) ? "minimised (no tray)" : "still shown";
      Sleep(500);
      hidden = p.CpuPercent(seconds);
      // Back by the icon's double click, then its minimise button.
      if (!IsWindowVisible(h)) PostMessageA(h, kTrayCallbackMessage, 1006, WM_LBUTTONDBLCLK);
      if (IsIconic(h)) ShowWindow(h, SW_RESTORE);
      Sleep(1000);
      ClickAt(h, 784 + 11, 96 + 12);
      Sleep(1000);
      minimised = IsIconic(h) ? p.CpuPercent(seconds) : -1;
    }
    PostMessageA(h, WM_CLOSE, 0, 0);
    if (!p.WaitExit(30000)) std::printf("Velmora did not close within 30 s\n");
    bench::WaitHarloxGone();  // as a user's next start finds it
  }
  const double start = Median(starts);
  std::printf("program:        start to visible %.0f ms (median of %zu); close button: %s\n\n", start, starts.size(),
              hiddenHow);

  auto ratio = [](double a, double b) { return b > 0 && a >= 0 ? a / b : -1.0; };
  std::printf("| %-38s | %-12s | %-12s | %-8s | %-24s |\n", "figure", "measured", "floor", "ratio", "target");
  std::printf("|%s|%s|%s|%s|%s|\n", std::string(40, '-').c_str(), std::string(14, '-').c_str(),
              std::string(14, '-').c_str(), std::string(10, '-').c_str(), std::string(26, '-').c_str());
  const std::string cpuFloor = Fixed(requestFloor, "%");
  Row("CPU on screen", Fixed(onScreen, "%"), cpuFloor, ratio(onScreen, requestFloor), "<= 3 x request floor");
  Row("CPU hidden in the notification area", Fixed(hidden, "%"), cpuFloor, ratio(hidden, requestFloor),
      "<= 1.5 x request floor");
  Row("CPU minimised", minimised >= 0 ? Fixed(minimised, "%") : "-", cpuFloor, ratio(minimised, requestFloor),
      "<= 1.5 x request floor");
  Row("one full poll / (requests x request)", Fixed(pollRatio, "", 2), "1.00", pollRatio, "<= 1.10 x");
  Row("start to visible window", Fixed(start, "ms", 0), Fixed(floorStart, "ms", 0), ratio(start, floorStart),
      "<= 2 x window floor");
  Row((std::string("private bytes (") + programWhich + ")").c_str(), Fixed(programMB, "MB", 1), Fixed(floorMB, "MB", 1),
      ratio(programMB, floorMB), "<= 1.5 x window floor");
  return 0;
}
