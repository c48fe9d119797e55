#include "sound.h"

#include <cmath>

namespace sound {

std::vector<int16_t> warning() {
    struct Tone {
        double freq, seconds;
    };
    // Silence after the second tone keeps repeated plays apart.
    const Tone tones[] = {{1480, 0.30}, {0, 0.06}, {988, 0.30}, {0, 0.20}};
    const double kPi = 3.14159265358979;
    const double fade = 0.008;  // seconds of attack and release: no clicks
    std::vector<int16_t> out;
    for (const Tone& t : tones) {
        int n = static_cast<int>(t.seconds * kSampleRate);
        for (int i = 0; i < n; ++i) {
            double s = 0;
            if (t.freq > 0) {
                double time = static_cast<double>(i) / kSampleRate;
                double env = std::fmin(1.0, std::fmin(time, t.seconds - time) / fade);
                // A touch of the third harmonic gives the beep an alarm-like edge.
                s = env * (0.8 * std::sin(2 * kPi * t.freq * time) + 0.15 * std::sin(6 * kPi * t.freq * time));
            }
            out.push_back(static_cast<int16_t>(std::lround(s * 0.7 * 32767)));
        }
    }
    return out;
}

}  // namespace sound
