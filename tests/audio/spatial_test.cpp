// Sounds in the world: how loud and from which side the listener hears them, and sources
// that follow the main camera as it moves.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/spatial.h"
#include "platform/audio/synth.h"
#include "platform/render/camera.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

TEST(SpatialMix, LoudnessFallsWithDistanceAndThePanFollowsTheSide) {
  // Listener at the origin with +X on its right; minimum 2 m, maximum 20 m.
  struct Case {
    const char* what;
    Vec3 source;
    // The result must lie between these bounds, and a row with equal bounds asks for one exact
    // value.
    float gain_low, gain_high, pan_low, pan_high;
  };
  const Case cases[] = {
      {"within the minimum: full, ahead: the middle", {0, 0, 1.5f}, 1, 1, 0, 0},
      {"just past the minimum", {0, 0, 2.5f}, 0.7f, 0.85f, 0, 0},
      {"half way out", {0, 0, 10}, 0.1f, 0.2f, 0, 0},
      {"at the maximum: silent", {0, 0, 20}, 0, 0, 0, 0},
      {"beyond it: silent", {0, 0, 50}, 0, 0, 0, 0},
      {"straight right", {8, 0, 0}, 0.1f, 0.3f, kFullSidePan, kFullSidePan},
      {"straight left", {-8, 0, 0}, 0.1f, 0.3f, -kFullSidePan, -kFullSidePan},
      {"ahead and to the right", {5, 0, 5}, 0.1f, 0.3f, 0.55f, 0.65f},
      {"right above: no side", {0, 6, 0}, 0.2f, 0.4f, 0, 0},
      {"beside but close: nearly the middle", {0.5f, 0, 0}, 1, 1, 0.15f, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The arguments are the source, the listener's position, the listener's right-hand direction,
    // and the minimum and maximum distances.
    const SpatialMix mix = spatial_mix(c.source, {0, 0, 0}, {1, 0, 0}, 2, 20);
    // The small slack lets rows with equal bounds pass despite float rounding.
    EXPECT_GE(mix.gain, c.gain_low - 1e-5f);
    EXPECT_LE(mix.gain, c.gain_high + 1e-5f);
    EXPECT_GE(mix.pan, c.pan_low - 1e-5f);
    EXPECT_LE(mix.pan, c.pan_high + 1e-5f);
  }
  // Farther is never louder.
  float last = 2;
  // Runs from the listener to 5 m beyond the maximum, so it crosses both distance limits. `last`
  // starts at 2, above the full gain of 1, so the first comparison passes.
  for (float z = 0; z <= 25; z += 0.5f) {
    const float gain = spatial_mix({0, 0, z}, {0, 0, 0}, {1, 0, 0}, 2, 20).gain;
    EXPECT_LE(gain, last) << "at " << z << " m";
    last = gain;
  }
  // Turned round, right and left swap.
  EXPECT_LT(spatial_mix({8, 0, 0}, {0, 0, 0}, {-1, 0, 0}, 2, 20).pan, 0);
}

// A mixer that remembers what each voice was last told.
class WatchingMixer : public NullMixer {
 public:
  // The base mixer hands out the id, so the settings can only be recorded after it has started the
  // voice.
  VoiceId play(std::shared_ptr<const SampleBuffer> samples, double offset,
               const VoiceSettings& settings) override {
    const VoiceId id = NullMixer::play(std::move(samples), offset, settings);
    told[id] = settings;
    return id;
  }
  void update(VoiceId voice, const VoiceSettings& settings) override {
    NullMixer::update(voice, settings);
    told[voice] = settings;
  }
  // Entries are not removed when a voice ends, so the last settings can still be read afterwards.
  std::map<VoiceId, VoiceSettings> told;
};

class SpatialSourceTest : public MediaTest {
 protected:
  SpatialSourceTest() {
    add_tone_clip("hum", 1);
    auto watching = std::make_unique<WatchingMixer>();
    // The audio system takes ownership on the next line. This plain pointer is kept for reading
    // and is good only while that mixer stays installed.
    mixer = watching.get();
    engine.subsystem<AudioSystem>()->set_mixer(std::move(watching));

    listener = engine.create_object("Main Camera");
    listener->set_tag("MainCamera");
    listener->add_component<Camera>();
    GameObject* o = engine.create_object("Alarm");
    o->transform().set_position({10, 0, 0});
    source = o->add_component<AudioSource>();
    source->clip = AssetRef<AudioClip>("hum");
    source->play_on_awake = false;
    // Looping keeps the one-second clip sounding through the longer runs of frames below.
    source->set_loop(true);
    source->set_volume(0.8f);
    source->set_min_distance(1);
    source->set_max_distance(40);
  }
  // Gives the settings last recorded for the voice with the highest id. If nothing was played it
  // fails the test and returns default settings rather than reading an empty map.
  VoiceSettings heard() const {
    EXPECT_FALSE(mixer->told.empty());
    return mixer->told.empty() ? VoiceSettings{} : mixer->told.rbegin()->second;
  }

  WatchingMixer* mixer = nullptr;
  GameObject* listener = nullptr;
  AudioSource* source = nullptr;
};

TEST_F(SpatialSourceTest, ASpatialSourceStartsAsHeardAndFollowsTheListenerAsItMoves) {
  source->set_spatial_blend(1);
  source->Play();
  // Read before any frame has run, so the distance must already be worked out inside Play().
  const VoiceSettings at_start = heard();
  EXPECT_LT(at_start.volume, 0.1f) << "10 m off: quiet from its very first frame";
  EXPECT_GT(at_start.pan, 0.5f) << "on the listener's right";

  // The source stays at x = 10, so it is now 2 m away on the left instead of 10 m away on the
  // right.
  listener->transform().set_position({12, 0, 0});  // walked past it
  frames(1);
  EXPECT_GT(heard().volume, at_start.volume * 3) << "nearer is louder";
  EXPECT_LT(heard().pan, -0.5f) << "now on the left";

  // Half a metre is inside the minimum distance of 1, so distance takes nothing off the 0.8.
  listener->transform().set_position({10, 0, 0.5f});
  frames(1);
  EXPECT_FLOAT_EQ(heard().volume, 0.8f) << "within the minimum: the source's own volume";
}

TEST_F(SpatialSourceTest, AFlatSourceIsHeardTheSameEverywhereAndTheBlendMixesBoth) {
  source->Play();
  EXPECT_FLOAT_EQ(heard().volume, 0.8f);
  EXPECT_FLOAT_EQ(heard().pan, 0);
  source->set_pan_stereo(-0.5f);
  // No frame runs between the setter and this check, so the change must reach the playing voice at
  // once.
  EXPECT_FLOAT_EQ(heard().pan, -0.5f) << "a flat source keeps the pan it was given";

  // With the flat pan back at 0, whatever pan is heard next comes from the spatial half alone.
  source->set_pan_stereo(0);
  source->set_spatial_blend(0.5f);
  frames(1);
  const float spatial_gain = spatial_mix({10, 0, 0}, {0, 0, 0}, {1, 0, 0}, 1, 40).gain;
  // At a blend of 0.5, half the gain is the flat 1 and half is the spatial gain for 10 m, all
  // scaled by the source's volume of 0.8.
  EXPECT_NEAR(heard().volume, 0.8f * (0.5f + 0.5f * spatial_gain), 1e-4f);
  EXPECT_NEAR(heard().pan, 0.5f * kFullSidePan, 1e-4f);
}

TEST_F(SpatialSourceTest, WithoutAMainCameraASpatialSourcePlaysFlatAndFindsTheNextCamera) {
  listener->set_active(false);
  source->set_spatial_blend(1);
  source->Play();
  EXPECT_FLOAT_EQ(heard().volume, 0.8f) << "no listener: heard as if beside it";
  frames(40);  // the camera is looked for again after half a second
  // The first camera keeps its tag but is switched off, so the search has to pass over it and
  // settle on this one.
  GameObject* next = engine.create_object("Second Camera");
  next->set_tag("MainCamera");
  next->add_component<Camera>();
  frames(40);
  EXPECT_LT(heard().volume, 0.1f) << "the new camera hears it from 10 m";
}

}  // namespace
}  // namespace gallows::testing
