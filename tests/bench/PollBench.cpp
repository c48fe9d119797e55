// The program's start and poll on the staged Velmora.dll and the simulated Harlox.SYS, inside
// this process: where the start's time goes, step by step, and one full poll with every channel
// enabled against the driver requests it makes.
// Usage: velmora_poll_bench STAGE REQUESTS_FILE RATIO_FILE
// The staged files are copied beside this program, which stands in for Velmora.exe. The poll's
// requests are written to REQUESTS_FILE ("port value write" per line) for the request floor, the
// poll's ratio to RATIO_FILE.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "BenchCommon.h"
#include "Binding.h"
#include "BusFloor.h"
#include "RegionFile.h"
#include "SettingsFile.h"
#include "SimHost.h"
#include "UAboutForm.h"
#include "UMainForm.h"
#include "USaveLoadForm.h"
#include "USetingDialogform.h"
#include "support/CopyOver.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRequestSamples = 2000;
constexpr int kPollSamples = 50;

template <class F>
double MedianMicros(int samples, F call) {
  std::vector<double> times;
  for (int i = 0; i < samples; ++i) {
    const double from = bench::NowSeconds();
    call();
    times.push_back((bench::NowSeconds() - from) * 1e6);
  }
  std::nth_element(times.begin(), times.begin() + samples / 2, times.end());
  return times[samples / 2];
}

template <class F>
double Millis(F step) {
  const double from = bench::NowSeconds();
  step();
  return (bench::NowSeconds() - from) * 1000.0;
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "velmora_poll_bench: %s\n", what.c_str());
  return 1;
}

void Step(const char* what, double ms) { std::printf("  %-58s %7.1f ms\n", what, ms); }

void Poll() {
  MainForm->StampTimerTimer(MainForm->StampTimer);
  MainForm->StampTimer->SetEnabled(false);
}

// The start as the program makes it, each step timed; the parts inside a step timed apart.
bool TimedStart(const fs::path& here) {
  std::printf("start-up, step by step (in this process):\n");
  const std::string sys = (here / "Harlox.SYS").string();
  Step("driver service install + start (service manager alone)", Millis([&] { bench::StartHarlox(sys); }));
  Step("driver service stop + delete (service manager alone)", Millis([] { bench::StopHarlox(); }));
  HMODULE dll = nullptr;
  Step("library load (service install + start, device, chip detection)",
       Millis([&] { dll = LoadLibraryA((here / "Velmora.dll").string().c_str()); }));
  // The fans measured once, as the first start of a folder does; this start restores the counts.
  using Measure = int(__cdecl*)(uint16_t*, uint16_t*, uint16_t*);
  auto measure = dll ? reinterpret_cast<Measure>(reinterpret_cast<void*>(GetProcAddress(dll, "ResetFanMaxCount"))) : nullptr;
  uint16_t count[3] = {};
  if (measure && measure(&count[0], &count[1], &count[2]) == 1) {
    TSettingsFile ini((here / "Velmora.ini").string().c_str());
    for (int fan = 1; fan <= 3; ++fan) ini.WriteInt(FanTableSection(fan), "MaxFanSpeedValue", count[fan - 1]);
  }
  Step("library unload (service stop + delete)", Millis([&] {
         if (dll) FreeLibrary(dll);
       }));

  // Application->CreateForm, its two halves timed apart.
  void* memory = ::operator new(sizeof(TMainForm));
  MainForm = static_cast<TMainForm*>(memory);
  Step("constructor: form file, controls, clips' headers, sound", Millis([&] { new (memory) TMainForm(Application); }));
  Step("FormCreate: region, library load, settings, layout, fan modes", Millis([] { MainForm->AfterConstruction(); }));
  if (!LibHandle) return false;
  Step("the setting dialog, profile-slot and about windows made", Millis([] {
         Application->CreateForm(&SettingDialogForm);
         Application->CreateForm(&SaveLoadForm);
         Application->CreateForm(&AboutForm);
       }));
  Step("show, first paint", Millis([] {
         MainForm->Show();
         UpdateWindow(MainForm->Handle());
         Application->ProcessMessages();
       }));
  Step("first poll", Millis([] { Poll(); }));
  std::printf("  of these, measured again on the running window:\n");
  Step("  the window region (read + applied)",
       Millis([] { TWindowRegion::LoadFromFile(RgnPath, MainForm->Width(), MainForm->Height()).ApplyTo(MainForm->Handle()); }));
  Step("  the three fan clips (opened)", Millis([] {
         for (TAnimate* clip : {MainForm->Fan1Animate, MainForm->Fan2Animate, MainForm->Fan3Animate}) {
           String file = clip->FileName();
           clip->SetFileName("");
           clip->SetFileName(file);
         }
       }));
  return true;
}

int MeasurePoll(const char* requestsFile, const char* ratioFile) {
  simhost::Device device;
  if (!device.IsOpen()) return Fail("cannot open \\\\.\\Harlox");
  std::vector<simchip::LogEntry> log;
  if (!device.ClearLog()) return Fail("cannot clear the driver's log");
  Poll();
  if (!device.ReadLog(&log)) return Fail("cannot read the driver's log");
  const size_t requests = log.size();
  std::ofstream out(requestsFile);
  for (const simchip::LogEntry& e : log)
    out << e.port << ' ' << unsigned(e.value) << ' ' << ((e.flags & simchip::LogEntry::kWrite) ? 1 : 0) << '\n';

  uint8_t value;
  // Bare requests take the ISA bus lock as the library does, once for each index/data pair.
  BusFloor bus;
  const auto pair = [&] { return device.ReadPort(0x61, &value) && device.ReadPort(0x61, &value); };
  const double request = MedianMicros(kRequestSamples, [&] { bus.Around(pair); }) / 2;
  const double poll = MedianMicros(kPollSamples, [] { Poll(); });
  // Each poll against as many bare requests made right after it, so that a machine whose load
  // changes while it measures moves both sides alike.
  std::vector<double> ratios;
  for (int i = 0; i < kPollSamples; ++i) {
    const double polled = MedianMicros(1, [] { Poll(); });
    const double requested = MedianMicros(1, [&] {
      for (size_t k = 0; k < requests; k += 2) bus.Around(pair);
    });
    ratios.push_back(polled / requested);
  }
  std::nth_element(ratios.begin(), ratios.begin() + kPollSamples / 2, ratios.end());
  const double ratio = ratios[kPollSamples / 2];
  std::printf("\none driver request under the bus lock: %.1f us (median of %d)\n", request, kRequestSamples);
  std::printf("one full poll:      %.1f us (median of %d), %zu driver requests\n", poll, kPollSamples, requests);
  std::printf("ratio poll / (%zu x request): %.2f (median of %d polls, each against %zu requests made right "
              "after it; target: at most 1.10)\n",
              requests, ratio, kPollSamples, requests);
  std::ofstream(ratioFile) << ratio << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: velmora_poll_bench STAGE REQUESTS_FILE RATIO_FILE");
  const char* stage = argv[1];
  const fs::path here = fs::path(ParamStr0().c_str()).parent_path();
  for (const char* item : {"Velmora.dll", "Harlox.SYS", "Velmora.ini", "IOSetting", "BmpRgn", "AVI", "Sound"})
    if (!CopyOver(fs::path(stage) / item, here / item)) return Fail(std::string("cannot copy ") + item);

  simhost::StartScenario scenario;  // the default chip, no drift
  std::string error = simhost::StoreStartScenario(scenario);
  if (!error.empty()) return Fail(error);
  {
    // Every fan and temperature channel on; the chip enables its voltages.
    TSettingsFile ini((here / "Velmora.ini").string().c_str());
    for (int k = 1; k <= 3; ++k) {
      ini.WriteInt("Fan_Enable", Format("Fan%d", k), 1);
      ini.WriteInt("Temperature_Enable", Format("Temperature%d", k), 1);
    }
    ini.WriteInt("Special_Function", "ResetFanMaxCount", 0);
  }

  Application->SetTitle("Velmora");
  int rc = 1;
  if (TimedStart(here)) {
    // The poll as it runs some seconds after a change: the settings file has settled.
    Sleep(2100);
    rc = MeasurePoll(argv[2], argv[3]);
  } else {
    Fail("the main window could not load the library");
  }
  auto drop = [](auto*& form) {
    if (form) form->Free();
    form = nullptr;
  };
  drop(AboutForm);
  drop(SaveLoadForm);
  drop(SettingDialogForm);
  if (MainForm) {
    TCloseAction action = caFree;
    MainForm->FormClose(MainForm, action);
    MainForm->Free();
  }
  MainForm = nullptr;
  simhost::ClearStartScenario();
  return rc;
}
