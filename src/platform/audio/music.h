#pragma once

#include "platform/audio/audio_clip.h"

namespace gallows {

class AssetNode;

// A short looping piece written as notes: a tempo, a length in beats and tracks, each a
// list of [notes, beats] pairs ("C4", "A#3 C4 E4" for a chord, "-" for a rest) played on
// one waveform, or a drum pattern ("x.x." steps of `step` beats on "kick", "snare" or
// "hat"). Rendered once, when the clip loads, by the synthesiser. Throws AssetFormatError.
SampleBuffer render_music(const AssetNode& root);

// The frequency of a note name such as "A4" (440 Hz), "C#3" or "Bb2"; below 0 when the
// name is not a note.
float note_frequency(std::string_view name);

}  // namespace gallows
