// How much one full reading set costs against the driver requests it is made of: the
// staged Velmora.dll through the real service manager and the simulated Harlox.SYS.
// Usage: velmora_bench [staged folder]; without one, VELMORA_STAGE.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BusFloor.h"
#include "Exports.h"
#include "SimHost.h"

namespace {

// The single request is timed ten times as often as the full set, which is itself made of many
// requests.
constexpr int kRequestSamples = 2000;
constexpr int kSetSamples = 200;

// Looks up an export by name and casts it to the type of the declaration of the same name; it is
// nullptr when the DLL lacks that export.
#define BENCH_EXPORT(dll, name) reinterpret_cast<decltype(&name)>(reinterpret_cast<void*>(GetProcAddress(dll, #name)))

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Median time of one call, in microseconds.
double MedianMicros(int samples, const std::function<bool()>& call) {
  std::vector<double> times;
  times.reserve(samples);
  for (int i = 0; i < samples; ++i) {
    LARGE_INTEGER from, to;
    QueryPerformanceCounter(&from);
    const bool ok = call();
    QueryPerformanceCounter(&to);
    if (!ok) return -1;
    times.push_back(Seconds(from, to) * 1e6);
  }
  std::nth_element(times.begin(), times.begin() + samples / 2, times.end());
  return times[samples / 2];
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "velmora_bench: %s\n", what.c_str());
  return 1;
}

int Run(HMODULE dll) {
  simhost::Device device;
  if (!device.IsOpen()) return Fail("cannot open \\\\.\\Harlox, error " + std::to_string(GetLastError()));
  auto fan = BENCH_EXPORT(dll, GetLPCFanSpeed);
  auto temperature = BENCH_EXPORT(dll, GetLPCTemperatureValue);
  auto vcc = BENCH_EXPORT(dll, GetLPC3VccVoltage);
  auto vin = BENCH_EXPORT(dll, GetLPCVinVoltage);
  auto vsb = BENCH_EXPORT(dll, GetLPCVsbVoltage);
  auto vbat = BENCH_EXPORT(dll, GetLPCVbatVoltage);
  if (!fan || !temperature || !vcc || !vin || !vsb || !vbat) return Fail("an export is missing");

  // What the program reads on every poll: fans 1 to 3, temperatures 1 to 3, eleven voltages.
  auto readingSet = [&] {
    bool ok = true;
    int rpm;
    uint8_t t;
    float v;
    // ok comes last in each expression, so one failed read does not skip the reads of the later
    // channels.
    for (int n = 1; n <= 3; ++n) ok = fan(n, &rpm) == 1 && temperature(n, &t) == 1 && ok;
    ok = vcc(&v) == 1 && vsb(&v) == 1 && vbat(&v) == 1 && ok;
    for (int n = 1; n <= 8; ++n) ok = vin(n, &v) == 1 && ok;
    return ok;
  };
  std::vector<simchip::LogEntry> log;
  // The log is cleared, one set is read, and the log is fetched, so its length is the number of
  // driver requests in one reading set.
  if (!device.ClearLog() || !readingSet() || !device.ReadLog(&log)) return Fail("the reading set failed");
  const size_t requests = log.size();

  uint8_t value;
  BusFloor bus;
  // The floor for one request: a single port read, taken under the same bus lock the library holds
  // around a call.
  const double request =
      MedianMicros(kRequestSamples, [&] { return bus.Around([&] { return device.ReadPort(0x61, &value); }); });
  const double set = MedianMicros(kSetSamples, readingSet);
  if (request < 0 || set < 0) return Fail("a driver request failed while measuring");
  std::printf("one driver request under the bus lock: %.1f us (median of %d)\n", request, kRequestSamples);
  std::printf("one reading set:    %.1f us (median of %d), %zu driver requests\n", set, kSetSamples, requests);
  // For example, a 500 us set made of 50 requests at 8 us each gives 500 / 400 = 1.25.
  std::printf("ratio set / (%zu x request): %.2f\n", requests, set / (double(requests) * request));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // A folder on the command line takes precedence over VELMORA_STAGE.
  const char* stage = argc > 1 ? argv[1] : std::getenv("VELMORA_STAGE");
  if (!stage) return Fail("usage: velmora_bench <staged Velmora folder> (or set VELMORA_STAGE)");
  // The simulated device's start scenario is stored before the DLL loads and is cleared once the
  // run is over, on success and on failure alike.
  simhost::StartScenario scenario;  // the default chip, no drift
  std::string error = simhost::StoreStartScenario(scenario);
  if (!error.empty()) return Fail(error);
  const std::string path = std::string(stage) + "\\Velmora.dll";
  HMODULE dll = LoadLibraryA(path.c_str());
  int rc = dll ? Run(dll) : Fail("cannot load " + path + ", error " + std::to_string(GetLastError()));
  if (dll) FreeLibrary(dll);
  simhost::ClearStartScenario();
  return rc;
}
