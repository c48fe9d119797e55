// What the program last asked of each fan, and the two ways of driving one: on its table in a
// unit, or held by hand at a speed. Every mode change of a fan goes through here, so a step the
// chip did not take (a call answering 0) is noted and the poll can send the whole setting again.
#pragma once

#include <optional>
#include <utility>

#include "Binding.h"

namespace fandrive {

// A held fan's speed when none was chosen: the chip's own full speed.
constexpr int kFullSpeed = -1;

struct FanDrive {
  bool Held;        // manual: at HeldPercent of the fan's maximum, or full speed
  int HeldPercent;  // kFullSpeed or 0..100
  int TableMode;    // the table's unit while not held: 0 speed, 1 duty
  bool Lost;        // a step answered 0: the chip may not run what is noted here
};
extern FanDrive Fans[3];

// Re-sends the chip refused again, in a row: the poll waits longer after each, up to about a
// minute, and the user is told once.
struct ResendBackoff {
  int Failures;  // re-sends in a row after which a fan was still lost
  int Wait;      // polls to let pass before the next re-send
  bool Told;
};
extern ResendBackoff Backoff;

// Mode 4, which the library resolves to the manual unit the chip runs full speed in, then the
// expected value in the unit the fan is now in: the library's full speed, or `percent` of the
// fan's maximum. True when every call answered 1. The stop-RPM state starts afresh.
bool Hold(int fan, int percent, LibOperation* op = nullptr);
inline bool RunAtFullSpeed(int fan, LibOperation* op = nullptr) { return Hold(fan, kFullSpeed, op); }
// The chip's table in `mode`'s unit (0 speed, 1 duty). The table itself is sent by the caller.
// The stop-RPM state is the caller's.
bool RunOnTable(int fan, int mode, LibOperation* op = nullptr);

// A call that ran and answered 1 worked; one that answered anything else failed. A skipped
// call (no library, no such export) is neither.
inline bool Answered(const std::optional<int>& r) { return r && *r == 1; }
inline bool Refused(const std::optional<int>& r) { return r && *r != 1; }

// Notes that `fan`'s setting may not have reached the chip when `result` is a refusal; gives
// back whether the call worked.
bool Note(int fan, const std::optional<int>& result);

// Through the operation when one is given (a missing export is then reported), else silently.
template <class... P, class... A>
std::optional<int> Call(LibOperation* op, const LibExport<P...>& fn, A&&... args) {
  return op ? op->Call(fn, std::forward<A>(args)...) : LibCall(fn, std::forward<A>(args)...);
}

}  // namespace fandrive
