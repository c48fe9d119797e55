// Register maps of the chips the simulation plays. IOSetting.ini ships the same indexes
// (a test compares every key), so this is where a register's meaning is decided.
#include "SimChip.h"

namespace simchip {

namespace {

// Voltages from 0x20 in channel order, temperatures from 0x72 (0x7A and 0x7E are the
// alternative CPU sources detection may pick), fan control around 0x90, fan n's block at
// 0xA0 + 0x10 * (n - 1) in field order. 0x0A, 0x2C, 0x2D and 0x9C are chip specials.
constexpr IOData_t FullMap(uint16_t chipId) {
  IOData_t m = regmap::Defaults();
  m.mIC_ID = chipId;
  m.mHwMonitorPage = 4;
  m.mConfigRegister = 0x40;
  m.mCaseOpenEvent = 0x41;
  m.mCaseStatus = 0x42;
  m.mVcc3VR = 0x20;
  m.mVin1R = 0x21;
  m.mVin2R = 0x22;
  m.mVin3R = 0x23;
  m.mVin4R = 0x24;
  m.mVin5R = 0x25;
  m.mVin6R = 0x26;
  m.mVin7R = 0x27;
  m.mVin8R = 0x28;
  m.mVSB3VR = 0x29;
  m.mVBAT3VR = 0x2A;
  m.mCPUTRedModeDetect = 1;
  m.mTemperature1 = 0x72;
  m.mTemperature2 = 0x73;
  m.mTemperature3 = 0x74;
  m.mTemperature4 = 0x75;
  m.mFanTypeSelect = 0x90;
  m.mFan12Hystersis = 0x93;
  m.mFan34Hystersis = 0x94;
  m.mFanDutyRate = 0x95;
  m.mFanSpeedMode = 0x96;
  m.mFanFaultTime = 0x9F;
  m.mManualModeWay = 3;
  m.mFanTableMode = kFullFanTable;
  for (int n = 0; n < kFanCount; ++n) {
    uint8_t r = static_cast<uint8_t>(0xA0 + 0x10 * n);
    FanRegisters& f = m.mFan[n];
    f.Speed_MSB = r++;
    f.Speed_LSB = r++;
    f.ExpectSPD_MSB = r++;
    f.ExpectSPD_LSB = r++;
    f.FullSpeed_MSB = r++;
    f.FullSpeed_LSB = r++;
    f.Bound1Temperature = r++;
    f.Bound2Temperature = r++;
    f.Bound3Temperature = r++;
    f.Bound4Temperature = r++;
    f.SectionSP1 = r++;
    f.SectionSP2 = r++;
    f.SectionSP3 = r++;
    f.SectionSP4 = r++;
    f.SectionSP5 = r++;
    f.TemperatureMapping = r;
  }
  return m;
}

constexpr IOData_t Map0814() {
  IOData_t m = FullMap(0x0814);
  m.mHwMonitorPage = 0x0B;
  m.mCaseOpenEvent = 0;
  m.mVin7R = 0;
  m.mVin8R = 0;
  m.mTemperature4 = 0;
  m.mManualModeWay = 2;
  m.mFanTableMode = 23;
  return m;
}

constexpr IOData_t Map1010() {
  IOData_t m = FullMap(0x1010);
  m.mVin8R = 0;
  m.mManualModeWay = 2;
  return m;
}

constexpr IOData_t Map1210() {
  IOData_t m = FullMap(0x1210);
  m.mFanTableMode = 23;
  return m;
}

}  // namespace

// The default chip first.
const IOData_t kLayouts[] = {FullMap(kDefaultChip), FullMap(0x1001), Map0814(), Map1010(), Map1210()};
const int kLayoutCount = sizeof kLayouts / sizeof kLayouts[0];

const IOData_t* LayoutFor(uint16_t chipId) {
  for (const IOData_t& m : kLayouts) {
    if (m.mIC_ID == chipId) return &m;
  }
  return nullptr;
}

}  // namespace simchip
