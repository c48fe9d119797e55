// The hardware monitor's behaviour: fans that follow their mode, expected value, duty rate
// and table against their mapped temperature, with some inertia; temperatures and
// voltages from the scenario, drifting in the demo; the case-open latch.
#include "SimChip.h"

namespace simchip {

namespace {

using regmap::kCountPerRpm;
using regmap::kNoFanMark;
using regmap::kStoppedCount;

constexpr uint32_t kStepMs = 50;
// After a long pause everything has settled well within this many steps.
constexpr uint32_t kMaxSteps = 400;
constexpr uint32_t kDriftEverySteps = 20;
constexpr int kDriftLimit = 4;  // degrees either side of the scenario's value
// How far a fan closes the gap to its target in one step: 1/16 of it at duty-rate code 0
// up to 1/2 at code 3 (the rate the calibration selects).
constexpr int kLagDivisor[4] = {16, 8, 4, 2};
// Fixed sources a fan's temperature mapping may select besides the three channels.
constexpr uint8_t kCpuSourceBit7 = 0x7A;
constexpr uint8_t kCpuSourceZero = 0x7E;

// Power-on contents of the registers the BIOS leaves set up.
constexpr uint8_t kConfigStart = 0x01;
constexpr uint8_t kHysteresis = 0x33;
constexpr uint8_t kAllFansDutyTable = 0x15;
constexpr uint8_t kFaultTime = 0x85;
constexpr uint8_t kExpectedDuty = 0x80;
constexpr uint8_t kBounds[regmap::kBoundCount] = {70, 60, 50, 40};
constexpr uint8_t kSectionDuties[regmap::kSectionCount] = {255, 204, 153, 102, 51};
constexpr uint8_t kAbsentSensor = 0xFF;

uint16_t CountOf(uint32_t rpm) {
  if (rpm == 0) return kStoppedCount;
  uint32_t count = (kCountPerRpm + rpm / 2) / rpm;
  return static_cast<uint16_t>(count < kStoppedCount ? count : kStoppedCount);
}

uint16_t FullCountOf(uint16_t fullRpm) { return fullRpm ? CountOf(fullRpm) : kNoFanMark; }

}  // namespace

void Chip::PowerOn() {
  for (uint16_t& r : rpm_) r = 0;
  for (int8_t& d : drift_) d = 0;
  if (!layout_) return;
  const IOData_t& m = *layout_;
  auto set = [this](uint8_t index, uint8_t value) {
    if (index) hwm_[index] = value;
  };
  set(m.mConfigRegister, kConfigStart);
  set(m.mFan12Hystersis, kHysteresis);
  set(m.mFan34Hystersis, kHysteresis);
  set(m.mFanSpeedMode, kAllFansDutyTable);
  set(m.mFanFaultTime, kFaultTime);
  hwm_[kCpuSourceBit7] = kAbsentSensor;
  hwm_[kCpuSourceZero] = kAbsentSensor;
  for (int c = 0; c < regmap::kVoltageCount; ++c) set(m.*regmap::kVoltageFields[c], scenario_.voltage[c]);
  for (int c = 1; c <= regmap::kTemperatureCount; ++c) PublishTemperature(c);
  for (int n = 0; n < kFanCount; ++n) {
    const FanRegisters& f = m.mFan[n];
    set(f.ExpectSPD_LSB, kExpectedDuty);
    const uint16_t full = FullCountOf(scenario_.fanRpm[n]);
    set(f.FullSpeed_MSB, static_cast<uint8_t>(full >> 8));
    set(f.FullSpeed_LSB, static_cast<uint8_t>(full));
    for (int b = 0; b < regmap::kBoundCount; ++b) set(f.*regmap::kBoundFields[b], kBounds[b]);
    for (int s = 0; s < regmap::kSectionCount; ++s) set(f.*regmap::kSectionFields[s], kSectionDuties[s]);
    set(f.TemperatureMapping, static_cast<uint8_t>(n + 1));
  }
  // Fans come up already at speed.
  for (int n = 1; n <= kFanCount; ++n) rpm_[n - 1] = static_cast<uint16_t>(TargetRpm(n));
  PublishCounts();
}

void Chip::Tick(uint32_t nowMs) {
  if (!clockSet_) {
    clockSet_ = true;
    clockMs_ = nowMs;
    return;
  }
  pendingMs_ += nowMs - clockMs_;
  clockMs_ = nowMs;
  uint32_t steps = pendingMs_ / kStepMs;
  pendingMs_ %= kStepMs;
  if (steps > kMaxSteps) steps = kMaxSteps;
  while (steps--) Step();
}

void Chip::Step() {
  if (!layout_) return;
  ++steps_;
  if (scenario_.demo && steps_ % kDriftEverySteps == 0) {
    for (int c = 0; c < regmap::kTemperatureCount; ++c) {
      // A bounded random walk: a degree up or down now and then.
      int move = static_cast<int>(Random() % 5) - 2;
      move = move > 1 ? 1 : (move < -1 ? -1 : 0);
      int d = drift_[c] + move;
      if (d >= -kDriftLimit && d <= kDriftLimit) drift_[c] = static_cast<int8_t>(d);
      PublishTemperature(c + 1);
    }
  }
  const uint8_t dutyRate = layout_->mFanDutyRate ? hwm_[layout_->mFanDutyRate] : 0;
  for (int n = 1; n <= kFanCount; ++n) {
    const int target = static_cast<int>(TargetRpm(n));
    const int now = rpm_[n - 1];
    const int step = (target - now) / kLagDivisor[(dutyRate >> regmap::FanFieldShift(n)) & 0x03];
    rpm_[n - 1] = static_cast<uint16_t>(step ? now + step : target);
  }
  PublishCounts();
}

uint32_t Chip::TargetRpm(int fan) const {
  const uint32_t full = scenario_.fanRpm[fan - 1];
  if (!full) return 0;
  const FanRegisters& f = layout_->mFan[fan - 1];
  const uint8_t field = static_cast<uint8_t>(hwm_[layout_->mFanSpeedMode] >> regmap::FanFieldShift(fan));
  const bool duty = field & regmap::kUnitBit;
  uint8_t value;
  if (field & regmap::kManualBit) {
    if (duty) return full * hwm_[f.ExpectSPD_LSB] / 255;
    // Speed unit: the chip holds the fan at the expected count.
    const uint32_t expected = static_cast<uint32_t>(hwm_[f.ExpectSPD_MSB] << 8) | hwm_[f.ExpectSPD_LSB];
    if (expected >= kStoppedCount) return 0;
    if (expected == 0) return full;
    const uint32_t rpm = kCountPerRpm / expected;
    return rpm < full ? rpm : full;
  }
  // The table: section k runs while the temperature is below boundary k and at or above
  // the next one; hotter than the first boundary runs the first section.
  const int8_t t = MappedTemperature(fan);
  const int bounds = regmap::BoundsUsed(layout_->mFanTableMode);
  int section = 0;
  while (section < bounds && t < static_cast<int8_t>(hwm_[f.*regmap::kBoundFields[section]])) ++section;
  value = hwm_[f.*regmap::kSectionFields[section]];
  if (duty) return full * value / 255;
  return value == 0xFF ? 0 : full * 32 / (value + 32u);
}

int8_t Chip::MappedTemperature(int fan) const {
  const uint8_t mapping = hwm_[layout_->mFan[fan - 1].TemperatureMapping];
  uint8_t source;
  if (mapping & 0x80) {
    source = kCpuSourceBit7;
  } else if ((mapping & 0x03) == 0) {
    source = kCpuSourceZero;
  } else {
    source = layout_->*regmap::kTemperatureFields[(mapping & 0x03) - 1];
  }
  return static_cast<int8_t>(source ? hwm_[source] : 0);
}

void Chip::PublishCounts() {
  for (int n = 0; n < kFanCount; ++n) {
    const FanRegisters& f = layout_->mFan[n];
    uint16_t count = CountOf(rpm_[n]);
    if (scenario_.demo && count < kStoppedCount) {
      // A real tachometer never reads the same twice: up to half a percent either way.
      int spread = count / 200;
      if (spread) count = static_cast<uint16_t>(count + static_cast<int>(Random() % (2 * spread + 1)) - spread);
    }
    if (f.Speed_MSB) hwm_[f.Speed_MSB] = static_cast<uint8_t>(count >> 8);
    if (f.Speed_LSB) hwm_[f.Speed_LSB] = static_cast<uint8_t>(count);
  }
}

void Chip::PublishTemperature(int channel) {
  const uint8_t index = layout_->*regmap::kTemperatureFields[channel - 1];
  if (index) hwm_[index] = static_cast<uint8_t>(scenario_.temperature[channel - 1] + drift_[channel - 1]);
}

uint32_t Chip::Random() {
  random_ = random_ * 1664525u + 1013904223u;
  return random_ >> 16;
}

void Chip::WriteHwm(uint8_t value) {
  if (layout_ && layout_->mCaseStatus && hwmIndex_ == layout_->mCaseStatus) {
    // Bit 0 is the intrusion latch: writing 1 clears it, writing 0 leaves it.
    const uint8_t latch = (value & 0x01) ? 0 : (hwm_[hwmIndex_] & 0x01);
    hwm_[hwmIndex_] = static_cast<uint8_t>((value & 0xFE) | latch);
    return;
  }
  hwm_[hwmIndex_] = value;
}

void Chip::SetTemperature(int channel, uint8_t degrees) {
  if (channel < 1 || channel > regmap::kTemperatureCount) return;
  scenario_.temperature[channel - 1] = degrees;
  if (layout_) PublishTemperature(channel);
}

void Chip::SetVoltage(int channel, uint8_t value) {
  if (channel < 0 || channel >= regmap::kVoltageCount) return;
  scenario_.voltage[channel] = value;
  if (layout_ && layout_->*regmap::kVoltageFields[channel]) hwm_[layout_->*regmap::kVoltageFields[channel]] = value;
}

void Chip::SetFan(int fan, uint16_t fullRpm) {
  if (fan < 1 || fan > kFanCount) return;
  scenario_.fanRpm[fan - 1] = fullRpm;
  if (!fullRpm) rpm_[fan - 1] = 0;  // no fan, nothing to run down
  if (layout_) PublishCounts();
}

void Chip::OpenCase() {
  if (layout_ && layout_->mCaseStatus) hwm_[layout_->mCaseStatus] |= 0x01;
}

bool Chip::CaseBeeping() const {
  if (!layout_ || !layout_->mCaseStatus || !layout_->mCaseOpenEvent) return false;
  return (hwm_[layout_->mCaseStatus] & 0x01) && (hwm_[layout_->mCaseOpenEvent] & 0x40);
}

}  // namespace simchip
