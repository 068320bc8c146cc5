/*
 * Builds an AudioClip by one of three routes: a WAV file from the sounds folder, a rendered piece
 * of music, or a sound synthesised from a descriptor. from_json looks for "wav" first, then
 * "music", and reads anything else as a descriptor. Whichever route is taken, the clip ends up
 * holding finished samples. The loader is registered with the AssetLibrary during static
 * initialization, so nothing has to call it by hand.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/music.h"
#include "platform/audio/synth.h"
#include "platform/audio/wav_reader.h"
#include "platform/render/asset_reader.h"

namespace gallows {
namespace {

// The entry names a file next to it, never a path that could leave the sounds folder.
bool plain_wav_name(const std::string& name) {
  // The shortest name that passes is one character and the extension, as in "a.wav".
  if (name.size() < 5 || name.front() == '.') return false;
  if (name.find_first_of("/\\:") != std::string::npos) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f) return false;
  // Lowercased first, so "Hit.WAV" passes as well.
  std::string ext = name.substr(name.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return ext == ".wav";
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::from_json(const AssetNode& root,
                                                const std::string& sounds_dir) {
  auto clip = std::make_shared<AudioClip>();
  if (root.has("wav")) {
    root.allow_only({"wav", "volume"});
    const AssetNode wav = root["wav"];
    const std::string file = wav.text();
    if (!plain_wav_name(file)) wav.fail("expected the name of a .wav file in the sounds folder");
    auto buffer = std::make_shared<SampleBuffer>(
        read_wav_file((std::filesystem::path(sounds_dir) / file).string()));
    if (root.has("volume")) {
      const float volume = root["volume"].real();
      if (volume < 0 || volume > 1) root["volume"].fail("volume runs from 0 to 1");
      // The volume is worked into the samples once, at load: 20000 at 0.25 becomes 5000. A factor
      // of at most 1 keeps the result within 16 bits.
      for (int16_t& s : buffer->samples)
        s = static_cast<int16_t>(std::lround(static_cast<float>(s) * volume));
    }
    clip->samples = std::move(buffer);
    return clip;
  }
  if (root.has("music")) {
    // render_music checks the entry's keys itself.
    clip->samples = std::make_shared<SampleBuffer>(render_music(root));
    return clip;
  }
  root.allow_only({"length", "volume", "sampleRate", "tone", "noise", "envelope"});
  clip->samples = std::make_shared<SampleBuffer>(synthesise(read_synth_descriptor(root)));
  return clip;
}

namespace {

[[maybe_unused]] const bool registered = [] {
  AssetLibrary::instance().register_loader(
      AudioClip::kAssetKind, [](const std::filesystem::path& dir, const std::string& name) {
        const AssetDocument doc = AssetDocument::open(dir, AudioClip::kAssetKind, name);
        return std::shared_ptr<Asset>(
            AudioClip::from_json(doc.root(), (dir / AudioClip::kAssetKind).string()));
      });
  return true;
}();

}  // namespace
}  // namespace gallows
