// The platform's floors the program is measured against, each a bare process:
//   velmora_floor requests FILE SECONDS SYS  once a second, the driver requests one poll makes (FILE:
//                                         "port value write" per line, as the poll bench wrote
//                                         them), the ISA bus lock taken around each
//                                         index/data pair (the library takes it once a call,
//                                         which in a poll covers one or two pairs); no window
//   velmora_floor window                  a minimal window of the main window's class and size,
//                                         until it is closed
// SYS is the driver file the request floor puts up as the "Harlox" service for its run.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "BenchCommon.h"
#include "BusFloor.h"
#include "SimHost.h"

namespace {

struct Request {
  uint32_t port;
  uint8_t value;
  bool write;
};

int Requests(const char* file, int seconds, const std::string& sys) {
  std::vector<Request> requests;
  std::ifstream in(file);
  for (Request r{}; in >> r.port;) {
    unsigned value = 0, write = 0;
    in >> value >> write;
    r.value = static_cast<uint8_t>(value);
    r.write = write != 0;
    requests.push_back(r);
  }
  if (requests.empty() || !bench::StartHarlox(sys)) {
    std::fprintf(stderr, "velmora_floor: no requests, or the driver did not start\n");
    return 1;
  }
  int rc = 0;
  {
    simhost::Device device;
    BusFloor bus;
    if (!device.IsOpen() || !bus.IsOpen()) {
      std::fprintf(stderr, "velmora_floor: cannot open the driver or the mutex\n");
      rc = 1;
    }
    const DWORD start = GetTickCount();
    for (DWORD second = 1; rc == 0 && GetTickCount() - start < DWORD(seconds) * 1000; ++second) {
      for (size_t i = 0; i < requests.size();) {
        // An index write and the data access after it form one pair under the lock.
        size_t n = requests[i].write && i + 1 < requests.size() && requests[i + 1].port == requests[i].port + 1 ? 2 : 1;
        bus.Around([&] {
          for (size_t k = i; k < i + n; ++k) {
            uint8_t value = requests[k].value;
            if (requests[k].write) device.WritePort(requests[k].port, value);
            else device.ReadPort(requests[k].port, &value);
          }
          return true;
        });
        i += n;
      }
      const DWORD due = start + second * 1000, now = GetTickCount();
      if (due > now) Sleep(due - now);
    }
  }
  bench::StopHarlox();
  return rc;
}

LRESULT CALLBACK FloorWindowProc(HWND h, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      FillRect(dc, &ps.rcPaint, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
      EndPaint(h, &ps);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(h, message, w, l);
}

// The main window's class name and client size, no frame (its border style is none), centred.
int Window() {
  WNDCLASSA c = {};
  c.lpfnWndProc = FloorWindowProc;
  c.hInstance = GetModuleHandleA(nullptr);
  c.hCursor = LoadCursor(nullptr, IDC_ARROW);
  c.lpszClassName = "TMainForm";
  RegisterClassA(&c);
  const int w = 878, h = 470;
  HWND window = CreateWindowExA(0, "TMainForm", "Velmora floor", WS_POPUP, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                                (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, nullptr, nullptr, c.hInstance, nullptr);
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "requests") return Requests(argv[2], std::atoi(argv[3]), argv[4]);
  if (argc == 2 && std::string(argv[1]) == "window") return Window();
  std::fprintf(stderr, "usage: velmora_floor requests FILE SECONDS HARLOX.SYS | velmora_floor window\n");
  return 2;
}
