// The alarm sound.
#pragma once

#include <cstdint>
#include <vector>

namespace sound {

constexpr int kSampleRate = 22050;

// Two short beeps, high then low, under a second: the alarm timer plays it once a second.
std::vector<int16_t> warning();

}  // namespace sound
