// The load with one of its driver requests lost: each request of the chip detection failing
// once, on every shipped chip at both configuration pairs. The chip is found after a traced
// retry, never as another chip or at another base, and the monitor's ports are open to the
// library; a request that keeps failing ends the load with its trace and no service.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Harness.h"

using hwtest::Harness;
using Lines = std::vector<std::string>;

namespace {

// Passes requests to the harness's transport except those `refuse` picks, which fail
// without reaching the chip.
class Saboteur : public hwlib::Transport {
 public:
  Saboteur(hwlib::Transport& inner, std::function<bool(DWORD, const PORT_COMMAND&)> refuse)
      : inner_(inner), refuse_(std::move(refuse)) {}
  HANDLE Open(const char* path) override { return inner_.Open(path); }
  BOOL Control(HANDLE device, DWORD code, PORT_COMMAND* record) override {
    return refuse_(code, *record) ? FALSE : inner_.Control(device, code, record);
  }
  void Close(HANDLE device) override { inner_.Close(device); }

 private:
  hwlib::Transport& inner_;
  std::function<bool(DWORD, const PORT_COMMAND&)> refuse_;
};

class ProbeFailure : public Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // A section for every chip, so that a wrong chip ID would load another chip's map.
    std::string map;
    for (int i = 0; i < simchip::kLayoutCount; ++i) {
      char section[160];
      // With the CPU sensor detection, whose register reads are tried again too.
      snprintf(section, sizeof section,
               "[%.4x]\r\nHWMonitorPage=%d\r\nVCC3V=%d\r\nCPUTRedModeDetect=1\r\nFan1TemperatureMapping=%d\r\n",
               simchip::kLayouts[i].mIC_ID, simchip::kLayouts[i].mHwMonitorPage, 0x20 + i,
               simchip::kLayouts[i].mFan[0].TemperatureMapping);
      map += section;
    }
    WriteMap(map);
  }
  // A fresh driver start with the chip as it comes up.
  void Fresh(const simchip::Scenario& s) {
    UseChip(s);
    transport_.guard.Reset();
    services_ = hwtest::FakeServices{};
    ClearRecords();
  }
  // Every shipped chip at both pairs: a fault-free load, then `run` with the chip, that load's
  // port log and the map it found.
  void ForEveryChip(const std::function<void(const simchip::Scenario&, const Lines&, const IOData_t&)>& run) {
    for (int layout = 0; layout < simchip::kLayoutCount; ++layout) {
      for (uint16_t configPort : {0x4E, 0x2E}) {
        simchip::Scenario s = simchip::DefaultScenario(simchip::kLayouts[layout].mIC_ID);
        s.configPort = configPort;
        SCOPED_TRACE(testing::Message() << std::hex << "chip " << s.chipId << " at " << configPort);
        Fresh(s);
        ASSERT_TRUE(Load());
        const IOData_t found = IOData;
        const Lines whole = PortLog();
        ASSERT_TRUE(Unload());
        run(s, whole, found);
      }
    }
  }
  bool Traced(const std::string& text) const {
    for (const std::string& l : StepTraces()) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(ProbeFailure, EachDetectionRequestFailingOnceIsRetriedAndFindsTheSameChip) {
  ForEveryChip([&](const simchip::Scenario& s, const Lines& whole, const IOData_t& found) {
    const size_t requests = whole.size();
    for (size_t k = 1; k <= requests; ++k) {
      SCOPED_TRACE(testing::Message() << "request " << k << " of " << requests);
      Fresh(s);
      chip().FailRequest(static_cast<uint32_t>(k));
      ASSERT_TRUE(Load());
      EXPECT_TRUE(Traced("request failed (try 1 of 3)"));
      EXPECT_FALSE(Traced("(try 2 of 3)"));
      EXPECT_EQ(IOData.mIC_ID, s.chipId);
      EXPECT_EQ(std::memcmp(&IOData, &found, sizeof found), 0);
      EXPECT_EQ(BaseAddress, 0x295u);
      EXPECT_FALSE(chip().InConfigMode());
      uint8_t v;
      EXPECT_TRUE(ReadHwm(0x20, &v));  // the driver serves the monitor's ports
      ASSERT_TRUE(Unload());
    }
  });
}

struct Refusal {
  const char* what;
  std::function<bool(DWORD, const PORT_COMMAND&, uint8_t index)> refuse;  // index: last one written to 0x4E
  const char* trace;
};

// A request that keeps failing: the load fails with its trace and leaves nothing behind.
TEST_F(ProbeFailure, ARequestThatKeepsFailingEndsTheLoadWithItsTrace) {
  const Refusal refusals[] = {
      {"vendor ID", [](DWORD code, const PORT_COMMAND& r, uint8_t i) { return code == harlox::kReadPort && r.IoPort == 0x4F && i == 0x24; },
       "VendorID not read at port 4e"},
      {"chip ID low byte",
       [](DWORD code, const PORT_COMMAND& r, uint8_t i) { return code == harlox::kReadPort && r.IoPort == 0x4F && i == 0x21; },
       "Chip ID not read"},
      {"device select",
       [](DWORD code, const PORT_COMMAND& r, uint8_t i) { return code == harlox::kWritePort && r.IoPort == 0x4F && i == 0x07; },
       "Hardware monitor base address not read"},
      {"base high byte",
       [](DWORD code, const PORT_COMMAND& r, uint8_t i) { return code == harlox::kReadPort && r.IoPort == 0x4F && i == 0x60; },
       "Hardware monitor base address not read"},
      {"base low byte index",
       [](DWORD code, const PORT_COMMAND& r, uint8_t) { return code == harlox::kWritePort && r.IoPort == 0x4E && r.OValue == 0x61; },
       "Hardware monitor base address not read"},
  };
  for (const Refusal& f : refusals) {
    SCOPED_TRACE(f.what);
    Fresh(simchip::DefaultScenario(simchip::kDefaultChip));
    uint8_t index = 0;
    Saboteur saboteur(transport_, [&](DWORD code, const PORT_COMMAND& r) {
      const bool refused = f.refuse(code, r, index);
      if (!refused && code == harlox::kWritePort && r.IoPort == 0x4E) index = static_cast<uint8_t>(r.OValue);
      return refused;
    });
    hwlib::SetSeams(hwlib::Seams{&saboteur, &trace_, &sleeper_, &services_, &bus_});
    EXPECT_FALSE(Load());
    EXPECT_TRUE(Traced(f.trace));
    EXPECT_TRUE(Traced("request failed (try 3 of 3)"));
    EXPECT_EQ(StepTraces().back(), "LPCInitialSetting False!!!");
    EXPECT_EQ(BaseAddress, 0u);
    EXPECT_FALSE(chip().InConfigMode());
    EXPECT_FALSE(services_.exists || services_.running);
    EXPECT_EQ(services_.openHandles, 0);
    hwlib::SetSeams(hwlib::Seams{&transport_, &trace_, &sleeper_, &services_, &bus_});
  }
}

// A request that fails with all its tries, each request of the load in turn, on every shipped
// chip at both pairs: whatever the load answers, chip 0x1210's variant register is locked again
// (unless the request is one of its close steps), and the chip is left in configuration mode
// only when its exit key could not be sent, which fails the load with its trace.
TEST_F(ProbeFailure, ARequestFailingWithAllItsTriesLeavesTheChipClosed) {
  ForEveryChip([&](const simchip::Scenario& s, const Lines& whole, const IOData_t&) {
    const uint16_t configPort = s.configPort;
    const size_t requests = whole.size();
    // The variant register's close steps (chip 0x1210): when they cannot be sent, nothing can
    // lock it.
    char index[16], data[16];
    snprintf(index, sizeof index, "w %x ", configPort);
    snprintf(data, sizeof data, "w %x ", configPort + 1);
    const Lines close = {std::string(index) + "fe", std::string(data) + "40", std::string(index) + "fd",
                         std::string(data) + "00"};
    const auto found = std::find_end(whole.begin(), whole.end(), close.begin(), close.end());
    const size_t closeAt = found == whole.end() ? 0 : static_cast<size_t>(found - whole.begin()) + 1;
    ASSERT_EQ(closeAt != 0, s.chipId == 0x1210);
    for (size_t k = 1; k <= requests; ++k) {
      SCOPED_TRACE(testing::Message() << std::dec << "request " << k << " of " << requests);
      Fresh(s);
      size_t n = 0;
      Saboteur saboteur(transport_, [&](DWORD, const PORT_COMMAND&) {
        ++n;
        return n >= k && n < k + 3;
      });
      hwlib::SetSeams(hwlib::Seams{&saboteur, &trace_, &sleeper_, &services_, &bus_});
      const BOOL loaded = Load();
      const bool closeLost = closeAt && k + 2 >= closeAt && k <= closeAt + 3;
      if (!closeLost) {
        EXPECT_FALSE(chip().VariantUnlocked());
      }
      const bool notLeft = Traced("Configuration mode not left at port");
      if (chip().InConfigMode()) {
        EXPECT_TRUE(notLeft);
      }
      if (notLeft) {
        EXPECT_FALSE(loaded);
      }
      if (loaded) {
        EXPECT_EQ(IOData.mIC_ID, s.chipId);
        EXPECT_EQ(BaseAddress, 0x295u);
        EXPECT_TRUE(Unload());
      } else {
        EXPECT_EQ(StepTraces().back(), "LPCInitialSetting False!!!");
        EXPECT_FALSE(services_.exists || services_.running);
      }
      hwlib::SetSeams(hwlib::Seams{&transport_, &trace_, &sleeper_, &services_, &bus_});
    }
  });
}

// The exit key tried three times and never sent: the load fails with its trace, like every
// other detection request that cannot be made.
TEST_F(ProbeFailure, AnExitKeyThatCannotBeSentFailsTheLoad) {
  for (int layout = 0; layout < simchip::kLayoutCount; ++layout) {
    const simchip::Scenario s = simchip::DefaultScenario(simchip::kLayouts[layout].mIC_ID);
    SCOPED_TRACE(testing::Message() << std::hex << "chip " << s.chipId);
    Fresh(s);
    Saboteur saboteur(transport_, [](DWORD code, const PORT_COMMAND& r) {
      return code == harlox::kWritePort && r.IoPort == 0x4E && r.OValue == 0xAA;
    });
    hwlib::SetSeams(hwlib::Seams{&saboteur, &trace_, &sleeper_, &services_, &bus_});
    EXPECT_FALSE(Load());
    EXPECT_TRUE(Traced("Configuration port 4e request failed (try 3 of 3)"));
    EXPECT_TRUE(Traced("Configuration mode not left at port 4e"));
    EXPECT_EQ(StepTraces().back(), "LPCInitialSetting False!!!");
    EXPECT_EQ(BaseAddress, 0u);
    EXPECT_FALSE(chip().VariantUnlocked());
    EXPECT_FALSE(services_.exists || services_.running);
    hwlib::SetSeams(hwlib::Seams{&transport_, &trace_, &sleeper_, &services_, &bus_});
  }
}

}  // namespace
