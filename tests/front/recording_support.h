#pragma once

// Runs a scenario headless with `--audio-out` and hands back what was recorded, with the
// measures the sound tests read from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "app/automation/scenario_runner.h"
#include "app/front/audio/mix_recording.h"
#include "app/paths.h"
#include "platform/audio/wav_reader.h"
#include "platform/core/log.h"

namespace gallows::front::recording {

enum class Channel { kBoth, kLeft, kRight };

inline std::filesystem::path temp_wav(const std::string& name) {
  return std::filesystem::path(::testing::TempDir()) / ("gallows_" + name + ".wav");
}

// The scenario's recording; the run itself must end "ok".
inline SampleBuffer record(const Value& scenario, const std::string& name) {
  const std::filesystem::path file = temp_wav(name);
  ScenarioOptions options;
  options.assets_dir = default_assets_dir();
  options.prepare = [&file](Engine& engine) { record_headless_audio(engine, file); };
  log::set_console(false);
  const Value out = run_scenario(scenario, options);
  log::set_console(true);
  EXPECT_EQ(out.at("result"), "ok") << out.dump();
  SampleBuffer wav = read_wav_file(file.string());
  std::filesystem::remove(file);
  return wav;
}

// The RMS of `seconds` of a stereo recording from `from` (both sides, or one).
inline double rms_between(const SampleBuffer& wav, double from, double seconds,
                          Channel channel = Channel::kBoth) {
  const auto first = static_cast<size_t>(from * wav.sample_rate);
  const size_t last =
      std::min(wav.frames(), first + static_cast<size_t>(seconds * wav.sample_rate));
  double sum = 0;
  size_t count = 0;
  for (size_t frame = first; frame < last; ++frame) {
    for (size_t side = 0; side < 2; ++side) {
      if ((channel == Channel::kLeft && side == 1) || (channel == Channel::kRight && side == 0))
        continue;
      const double s = wav.samples[frame * 2 + side];
      sum += s * s;
      ++count;
    }
  }
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0;
}

inline double rms(const SampleBuffer& wav) {
  return rms_between(wav, 0, wav.seconds());
}

// The loudest sample between two times, either side.
inline int peak_between(const SampleBuffer& wav, double from, double seconds) {
  const auto first = static_cast<size_t>(from * wav.sample_rate) * 2;
  const size_t last =
      std::min(wav.samples.size(), first + static_cast<size_t>(seconds * wav.sample_rate) * 2);
  int peak = 0;
  for (size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(int{wav.samples[i]}));
  return peak;
}

// How alike two stretches of a recording are: the correlation of their samples, 1 for the
// same sound, about 0 for unrelated ones.
inline double correlation(const SampleBuffer& wav, double a, double b, double seconds) {
  const auto fa = static_cast<size_t>(a * wav.sample_rate) * 2;
  const auto fb = static_cast<size_t>(b * wav.sample_rate) * 2;
  const auto n = static_cast<size_t>(seconds * wav.sample_rate) * 2;
  if (fa + n > wav.samples.size() || fb + n > wav.samples.size()) return 0;
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < n; ++i) {
    const double x = wav.samples[fa + i], y = wav.samples[fb + i];
    ab += x * y;
    aa += x * x;
    bb += y * y;
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

}  // namespace gallows::front::recording
