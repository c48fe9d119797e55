// The program's poll on the staged Velmora.dll and the simulated Harlox.SYS: one full poll
// with every channel enabled against the driver requests it makes, then the main window left
// polling for a minute with its own CPU time and private bytes.
// Usage: velmora_poll_bench [staged folder] [seconds]; without a folder, VELMORA_STAGE.
// The staged files are copied beside this program, which stands in for Velmora.exe.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Binding.h"
#include "BusFloor.h"
#include "SettingsFile.h"
#include "SimHost.h"
#include "UMainForm.h"
#include "support/CopyOver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRequestSamples = 2000;
constexpr int kPollSamples = 50;

double Micros(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(to.QuadPart - from.QuadPart) * 1e6 / double(frequency.QuadPart);
}

template <class F>
double MedianMicros(int samples, F call) {
  std::vector<double> times;
  for (int i = 0; i < samples; ++i) {
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    call();
    QueryPerformanceCounter(&to);
    times.push_back(Micros(from, to));
  }
  std::nth_element(times.begin(), times.begin() + samples / 2, times.end());
  return times[samples / 2];
}

double CpuSeconds() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto value = [](const FILETIME& t) { return (double(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
  return value(kernel) + value(user);
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "velmora_poll_bench: %s\n", what.c_str());
  return 1;
}

int Run(int seconds) {
  simhost::Device device;
  if (!device.IsOpen()) return Fail("cannot open \\\\.\\Harlox");
  TMainForm* form = MainForm;
  form->StampTimer->SetEnabled(false);

  std::vector<simchip::LogEntry> log;
  if (!device.ClearLog()) return Fail("cannot clear the driver's log");
  form->StampTimerTimer(form->StampTimer);
  form->StampTimer->SetEnabled(false);
  if (!device.ReadLog(&log)) return Fail("cannot read the driver's log");
  const size_t requests = log.size();

  uint8_t value;
  BusFloor bus;
  const double request =
      MedianMicros(kRequestSamples, [&] { bus.Around([&] { return device.ReadPort(0x61, &value); }); });
  const double poll = MedianMicros(kPollSamples, [&] {
    form->StampTimerTimer(form->StampTimer);
    form->StampTimer->SetEnabled(false);
  });
  std::printf("one driver request under the bus lock: %.1f us (median of %d)\n", request, kRequestSamples);
  std::printf("one full poll:      %.1f us (median of %d), %zu driver requests\n", poll, kPollSamples, requests);
  std::printf("ratio poll / (%zu x request): %.2f (target: at most 1.10)\n", requests,
              poll / (double(requests) * request));

  // The running program: its timers as they are at run time.
  const double cpuFrom = CpuSeconds();
  const DWORD start = GetTickCount();
  form->StampTimer->SetEnabled(true);
  while (GetTickCount() - start < DWORD(seconds) * 1000) {
    Application->ProcessMessages();
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
  }
  const double cpu = CpuSeconds() - cpuFrom;
  const double wall = (GetTickCount() - start) / 1000.0;
  PROCESS_MEMORY_COUNTERS_EX memory{};
  memory.cb = sizeof memory;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
  std::printf("polling for %.0f s:  CPU %.2f %% of one core (target: below 0.5 %%)\n", wall, cpu * 100.0 / wall);
  // Some systems leave PrivateUsage at 0; the pagefile commit is the same figure there.
  const SIZE_T priv = memory.PrivateUsage ? memory.PrivateUsage : memory.PagefileUsage;
  std::printf("private bytes:      %.1f MB (target: below 10 MB)\n", double(priv) / (1024.0 * 1024.0));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* stage = argc > 1 ? argv[1] : std::getenv("VELMORA_STAGE");
  if (!stage) return Fail("usage: velmora_poll_bench <staged Velmora folder> [seconds]");
  const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 60;
  const fs::path here = fs::path(ParamStr0().c_str()).parent_path();
  for (const char* item : {"Velmora.dll", "Harlox.SYS", "Velmora.ini", "IOSetting", "BmpRgn", "AVI", "Sound"})
    if (!CopyOver(fs::path(stage) / item, here / item)) return Fail(std::string("cannot copy ") + item);

  simhost::StartScenario scenario;  // the default chip, no drift
  std::string error = simhost::StoreStartScenario(scenario);
  if (!error.empty()) return Fail(error);
  {
    // Every fan and temperature channel on, the fans measured once; the chip enables its voltages.
    TSettingsFile ini((here / "Velmora.ini").string().c_str());
    for (int k = 1; k <= 3; ++k) {
      ini.WriteInt("Fan_Enable", Format("Fan%d", k), 1);
      ini.WriteInt("Temperature_Enable", Format("Temperature%d", k), 1);
    }
    ini.WriteInt("Special_Function", "ResetFanMaxCount", 1);
  }

  Application->SetTitle("Velmora");
  Application->CreateForm(&MainForm);
  int rc = 1;
  if (MainForm && LibHandle) {
    MainForm->Show();
    rc = Run(seconds);
    TCloseAction action = caFree;
    MainForm->FormClose(MainForm, action);
  } else {
    Fail("the main window could not load the library");
  }
  if (MainForm) MainForm->Free();
  MainForm = nullptr;
  simhost::ClearStartScenario();
  return rc;
}
