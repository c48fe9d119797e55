// The dispatch core behind the C glue, built once per backend.
#include "DriverCore.h"

#include "Dispatch.h"
#include "PortGuard.h"

#ifdef HARLOX_SIM
#include "SimChip.h"
#include "SimControl.h"
#endif

namespace {

// Shared by every request and reset only by HarloxCoreStart; the caller's serialisation keeps its
// learned state consistent.
harlox::PortGuard g_guard;

#ifdef HARLOX_SIM
simchip::Chip g_chip;

struct Backend {
  bool In(uint16_t port, uint8_t* value) { return g_chip.In(port, value); }
  bool Out(uint16_t port, uint8_t value) { return g_chip.Out(port, value); }
};

// Starts from the default scenario of ChipId, or of kDefaultChip when ChipId is unset, and
// overrides only the fields whose has-flag is set. Fan speeds are clamped to 16 bits: 70000
// becomes 0xFFFF, not 4464.
simchip::Scenario ScenarioOf(const HarloxStartValues& v) {
  simchip::Scenario s = simchip::DefaultScenario(v.hasChipId ? static_cast<uint16_t>(v.ChipId) : simchip::kDefaultChip);
  if (v.hasVendorId) s.vendorId = static_cast<uint16_t>(v.VendorId);
  if (v.hasConfigPort) s.configPort = static_cast<uint16_t>(v.ConfigPort);
  if (v.hasHwmBase) s.hwmBase = static_cast<uint16_t>(v.HwmBase);
  if (v.hasHwmPage) s.hwmPage = static_cast<uint8_t>(v.HwmPage);
  if (v.hasReg2C) s.reg2C = static_cast<uint8_t>(v.Reg2C);
  if (v.hasVariant) s.variant = static_cast<uint8_t>(v.Variant);
  if (v.hasDemo) s.demo = v.Demo != 0;
  const uint8_t hasRpm[kFanCount] = {v.hasFan1Rpm, v.hasFan2Rpm, v.hasFan3Rpm};
  const uint32_t rpm[kFanCount] = {v.Fan1Rpm, v.Fan2Rpm, v.Fan3Rpm};
  for (int n = 0; n < kFanCount; ++n) {
    if (hasRpm[n]) s.fanRpm[n] = static_cast<uint16_t>(rpm[n] > 0xFFFF ? 0xFFFF : rpm[n]);
  }
  return s;
}
#else
// The glue's port calls report nothing, so this build never yields kPortFailed.
struct Backend {
  bool In(uint16_t port, uint8_t* value) {
    HarloxPortIn(port, value);
    return true;
  }
  bool Out(uint16_t port, uint8_t value) {
    HarloxPortOut(port, value);
    return true;
  }
};
#endif

}  // namespace

// Clears the guard's learned ports and speaker state; the simulated chip is rebuilt and its
// optional failures are armed.
extern "C" void HarloxCoreStart(const HarloxStartValues* start) {
  g_guard.Reset();
#ifdef HARLOX_SIM
  g_chip.Reset(ScenarioOf(*start));
  if (start->hasFailRequest) g_chip.FailRequest(start->FailRequest);
  if (start->hasFailPort) g_chip.FailPort(static_cast<uint16_t>(start->FailPort));
#else
  (void)start;
#endif
}

extern "C" HarloxResult HarloxCoreControl(uint32_t code, void* buffer, uint32_t inLength, uint32_t outLength,
                                          uint32_t* replyLength) {
  Backend backend;
#ifdef HARLOX_SIM
  g_chip.Tick(HarloxClockMs());
#endif
  harlox::Result r = harlox::HandlePortRequest(g_guard, backend, code, buffer, inLength, outLength, replyLength);
#ifdef HARLOX_SIM
  // Codes the port dispatcher rejects fall through to the simulator's own control codes.
  if (r == harlox::Result::kUnknownCode) {
    r = harlox::sim::HandleSimControl(g_chip, code, buffer, inLength, outLength, replyLength);
  }
#endif
  // The cast relies on both enums listing their results in the same order.
  return static_cast<HarloxResult>(r);
}
