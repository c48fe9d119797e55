#include "SystemCalls.h"

namespace {

class WindowsSystemCalls : public SystemCalls {
 public:
  // --- Shutdown ---


  // --- Notification area, cursor and autostart ---


};

WindowsSystemCalls production;
SystemCalls* current = &production;

}  // namespace

SystemCalls& CurrentSystemCalls() { return *current; }

void SetSystemCalls(SystemCalls* calls) { current = calls ? calls : &production; }
