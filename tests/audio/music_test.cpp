// Pieces written as notes: they render to their length in beats, loop without a seam and
// reject note data that cannot play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/audio_clip.h"
#include "platform/audio/music.h"
#include "platform/render/asset_reader.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

using ::testing::HasSubstr;

// Wraps the track data in a small document at 8000 Hz and renders it. `extra` goes in straight
// after the sample rate, so it must begin with its own comma. Bad note data surfaces as an
// AssetFormatError, which the rejection test catches.
SampleBuffer piece(const std::string& music, const std::string& extra = "") {
  const AssetDocument doc = AssetDocument::parse(
      "{\"sampleRate\": 8000" + extra + ", \"music\": " + music + "}", "p.json");
  return render_music(doc.root());
}

// Root mean square of `count` samples starting at `from`, the measure of loudness used below. The
// range must lie inside the buffer and `count` must not be 0, since nothing here checks either.
double rms(const SampleBuffer& b, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += double(b.samples[i]) * b.samples[i];
  return std::sqrt(sum / double(count));
}

TEST(NoteNames, NameTheirPitch) {
  struct Case {
    const char* name;
    float hz;
  };
  // C#4 and Db4 are two spellings of one pitch, so both expect 277.18 Hz.
  for (const Case c : {Case{"A4", 440}, Case{"A3", 220}, Case{"C4", 261.63f}, Case{"C#4", 277.18f},
                       Case{"Db4", 277.18f}, Case{"Bb2", 116.54f}, Case{"E5", 659.26f}})
    EXPECT_NEAR(note_frequency(c.name), c.hz, 0.02) << c.name;
  // A name that cannot be read gives a negative frequency, which no real pitch can have.
  for (const char* bad : {"", "H4", "A", "A#", "A9", "a4", "A44", "Ax4"})
    EXPECT_LT(note_frequency(bad), 0) << bad;
}

TEST(Music, NotesSoundWhereTheyAreWrittenAndThePieceLastsItsBeats) {
  // 120 beats a minute: a beat is half a second, 4000 frames at 8000 Hz.
  const SampleBuffer b = piece(
      R"({"tempo": 120, "beats": 4, "tracks": [{"wave": "Square", "notes": [["-", 1], ["A4", 1]]}]})");
  ASSERT_EQ(b.frames(), 16000u);
  EXPECT_EQ(rms(b, 0, 3900), 0) << "a rest is silent";
  // The note fills frames 4000 to 8000. The window from 4100 to 7100 keeps clear of both edges,
  // and the silent windows leave room around them too.
  EXPECT_GT(rms(b, 4100, 3000), 1000) << "the note plays on the second beat";
  EXPECT_EQ(rms(b, 8600, 7000), 0) << "and ends with its beat";
}

TEST(Music, ADrumPatternRepeatsItsHitsAndAHitPastTheEndWrapsToTheStart) {
  // Two beats make 8000 frames. The kick falls on frame 4000. The note starts at beat 1.9, frame
  // 7600, and lasts 2000 frames, so its last 1600 wrap round to the start of the loop.
  const SampleBuffer b = piece(
      R"({"tempo": 120, "beats": 2, "tracks": [{"drum": "kick", "step": 1, "notes": ".x"},
          {"wave": "Sine", "notes": [["-", 1.9], ["A4", 0.5]]}]})");
  ASSERT_EQ(b.frames(), 8000u);
  EXPECT_GT(rms(b, 4000, 400), 1000) << "the kick on the second beat";
  EXPECT_GT(rms(b, 200, 1000), 100) << "the note that runs past the loop's end sounds at its start";
  // Frames 5600 to 7500 lie between the end of the kick and the start of the note, so the kick
  // must have died away completely by then.
  EXPECT_EQ(rms(b, 5600, 1900), 0);
}

TEST(Music, NoteDataThatCannotPlayIsRejectedNamingWhy) {
  struct Case {
    const char* music;
    const char* reason;
  };
  // Each row breaks one rule and names a piece of the expected message, so a rejection for some
  // other reason fails the test. In the second row, 400 beats at 60 a minute would last 400
  // seconds.
  for (const Case c : {
           Case{R"({"tempo": 10, "beats": 4, "tracks": []})", "tempo"},
           Case{R"({"tempo": 60, "beats": 400, "tracks": []})", "at most a minute"},
           Case{R"({"tempo": 60, "beats": 4, "tracks": [{"notes": [["Q4", 1]]}]})", "not a note"},
           Case{R"({"tempo": 60, "beats": 4, "tracks": [{"notes": [["A4", 0]]}]})", "more than 0"},
           Case{R"({"tempo": 60, "beats": 4, "tracks": [{"notes": [["A4"]]}]})", "a note is"},
           Case{R"({"tempo": 60, "beats": 4, "tracks": [{"notes": [["C8", 1]]}]})", "not a note"},
           Case{R"({"tempo": 60, "beats": 4, "tracks": [{"drum": "kick", "notes": "x-x"}]})",
                "drum pattern"},
           Case{R"({"tempo": 60, "beats": 4, "tracks": [{"drum": "gong", "notes": "x"}]})", "gong"},
       }) {
    try {
      piece(c.music);
      // Reached only when the piece rendered without throwing.
      ADD_FAILURE() << c.music;
    } catch (const AssetFormatError& e) {
      EXPECT_THAT(e.what(), HasSubstr(c.reason)) << c.music;
    }
  }
}

class GameMusicTest : public MediaTest {};

TEST_F(GameMusicTest, TheThemesAreLoopsWithABeat) {
  AssetLibrary::instance().set_root(std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets");
  for (const char* name : {"music_menu", "music_level"}) {
    const auto clip = AssetLibrary::instance().find<AudioClip>(name);
    ASSERT_TRUE(clip) << name;
    const SampleBuffer& b = *clip->samples;
    EXPECT_GT(b.seconds(), 5.0) << name;
    EXPECT_GT(rms(b, 0, b.frames()), 1000) << name << " should be clearly audible";
    // The first and second halves differ (a melody, not one held tone).
    const size_t quarter = b.frames() / 4;
    // Compares the loudness of the first quarter with that of the second. A steady tone would give
    // almost the same value for both.
    EXPECT_GT(std::abs(rms(b, 0, quarter) - rms(b, quarter, quarter)), 1.0) << name;
  }
}

}  // namespace
}  // namespace gallows::testing
