#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/assets.h"

namespace gallows {

class AssetNode;

// Decoded sound: 16-bit samples, channels interleaved.
struct SampleBuffer {
  int sample_rate = 22050;
  int channels = 1;
  std::vector<int16_t> samples;

  size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  double seconds() const {
    return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0;
  }
};

// A sound of the catalog: read from a WAV file or synthesised from a small descriptor.
// The samples are shared, so a mixer may keep playing them after the catalog lets go.
class AudioClip : public Asset {
 public:
  static constexpr const char* kAssetKind = "sounds";

  std::shared_ptr<const SampleBuffer> samples;

  float length() const { return samples ? static_cast<float>(samples->seconds()) : 0.0f; }

  // Reads a catalog entry (format in docs/assets.md); WAV files are looked for in
  // `sounds_dir`. Throws AssetFormatError.
  static std::shared_ptr<AudioClip> from_json(const AssetNode& root, const std::string& sounds_dir);
};

}  // namespace gallows
