#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace gallows {

// Decodes an uncompressed PCM WAV file (8 or 16 bits, mono or stereo) into 16-bit
// samples. `origin` names the file in errors. Throws AssetFormatError.
SampleBuffer decode_wav(const std::vector<uint8_t>& bytes, const std::string& origin);
SampleBuffer read_wav_file(const std::string& file);

}  // namespace gallows
