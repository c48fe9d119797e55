#include "FanDrive.h"

#include "FanUnits.h"
#include "SharedRecords.h"
#include "UMainForm.h"

namespace fandrive {

FanDrive Fans[3];
ResendBackoff Backoff;

bool Note(int fan, const std::optional<int>& result) {
  if (Refused(result) && fan >= 1 && fan <= 3) Fans[fan - 1].Lost = true;
  return Answered(result);
}

namespace {

// The expected value of `percent` in the fan's present unit. Without a measured maximum the
// speed unit has nothing to convert from: none.
std::optional<unsigned> HeldValue(int fan, int percent, int fanMode) {
  if (fanMode & fanunits::UnitBit(fan)) return static_cast<unsigned>(fanunits::PercentToDuty(percent));
  const int max = NowSetting.Channel[fan - 1].Fan.MaxRpm;
  if (max <= 0) return std::nullopt;
  const int rpm = fanunits::PercentToRpm(percent, max);
  return rpm > 0 ? static_cast<unsigned>(fanunits::ClampCount(1500000 / rpm)) : 0xFFFFu;
}

}  // namespace

bool Hold(int fan, int percent, LibOperation* op) {
  if (fan < 1 || fan > 3) return false;
  FanDrive& d = Fans[fan - 1];
  d.Held = true;
  d.HeldPercent = percent;
  // The manual mode below replaces whatever the stop-RPM step left.
  StopRpmState[fan - 1] = 0;
  if (!Note(fan, Call(op, lib::SetLPCFanSpeedMode, fan, 4))) return false;
  if (percent != kFullSpeed) {
    int mode = 0;
    std::optional<int> read = Call(op, lib::GetFanMode, &mode);
    std::optional<unsigned> value;
    if (Answered(read)) value = HeldValue(fan, percent, mode);
    if (value) return Note(fan, Call(op, lib::SetLPCFanExpectSpeed, fan, *value));
    // The fan is in manual mode now: never leave it at whatever expected value it had.
    Note(fan, read);
    Note(fan, Call(op, lib::SetLPCFanSpeed, fan));
    return false;
  }
  return Note(fan, Call(op, lib::SetLPCFanSpeed, fan));
}

bool RunOnTable(int fan, int mode, LibOperation* op) {
  if (fan < 1 || fan > 3) return false;
  FanDrive& d = Fans[fan - 1];
  d.Held = false;
  d.TableMode = mode;
  return Note(fan, Call(op, lib::SetLPCFanSpeedMode, fan, mode));
}

}  // namespace fandrive
