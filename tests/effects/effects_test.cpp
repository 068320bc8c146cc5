/*
 * Runs the visual effect components in a small engine and checks them by stepping frames and
 * reading the resulting colours, positions, flags and labels. Tests create bare objects, add the
 * component, set its fields, run a frame or more so it can start, and then cause the event it
 * waits for, such as a button press, a collision or a changed static. Times are given in frames,
 * at 60 to the second, so expected values follow from frame counts. Tolerances mostly allow for
 * about one frame of difference.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine_fixture.h"
#include "effects/character_fades.h"
#include "effects/lights.h"
#include "effects/movers.h"
#include "effects/particles.h"
#include "effects/show_fps.h"
#include "effects/small_behaviours.h"
#include "platform/data/assets.h"
#include "platform/input/input.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/labels.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "progress/pattren_match.h"

namespace gallows::testing {
namespace {

class EffectsTest : public EngineTest {
 protected:
  // A catalog material of its own, shared by whoever names it.
  AssetRef<Material> material(const std::string& name, const Color& color = Color::white()) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->set_color(color);
    // Gives the material a texture to lose, so the blood test can see that the component clears
    // it.
    m->set_texture(Material::kMainTexture, "skin");
    AssetLibrary::instance().add(Material::kAssetKind, m);
    return AssetRef<Material>(name);
  }
  GameObject* thing(const std::string& name, bool active = true) {
    GameObject* o = engine.create_object(name);
    o->set_active(active);
    return o;
  }
  // The button is down for exactly one frame and released after it, so a second call counts as a
  // new press.
  void press_fire() {
    input_of(engine).press_virtual_button("Fire1");
    frames(1);
    input_of(engine).release_virtual_button("Fire1");
  }
  // pathLength is static and one test sets it to 1; left that way, it would let destroy1 act at
  // once in a later test.
  ~EffectsTest() override { Pattren_match::pathLength = 0; }
};

TEST_F(EffectsTest, BloodTurnsTheCharacterRedAndFadesItFromEachPress) {
  const AssetRef<Material> skin = material("BloodSkin");
  auto* blood = thing("Guard")->add_component<CharacterBlood>();
  GameObject* fx = thing("BloodFX");
  blood->mat.push_back(skin);
  blood->bloodFX = fx;
  // The first frame puts the material into its starting state: mid grey, no texture, and the
  // effect object off.
  frames(1);
  EXPECT_FALSE(fx->active_self());
  EXPECT_EQ(skin->color(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(skin->main_texture(), "");
  EXPECT_EQ(skin->raw_render_queue(), -1);
  EXPECT_EQ(skin->get_int("_SrcBlend"), 1);
  EXPECT_FLOAT_EQ(skin->get_float("_Glossiness"), 0.141f);

  press_fire();
  EXPECT_TRUE(fx->active_self());
  EXPECT_EQ(skin->render_queue(), 3000);
  EXPECT_TRUE(skin->is_keyword_enabled("_ALPHABLEND_ON"));
  EXPECT_EQ(skin->get_int("_DstBlend"), 10);
  EXPECT_EQ(skin->get_int("_ZWrite"), 0);
  EXPECT_FLOAT_EQ(skin->get_float("_Mode"), 2);
  EXPECT_FLOAT_EQ(skin->color().r, 1);
  EXPECT_FLOAT_EQ(skin->color().g, 0);
  // Each frame takes 0.1 from the alpha: 1 becomes 0.9 in the press frame, and four more frames
  // bring it to 0.5.
  EXPECT_NEAR(skin->color().a, 0.9f, 1e-5f) << "the press frame fades too";
  frames(4);
  EXPECT_NEAR(skin->color().a, 0.5f, 1e-5f);
  press_fire();
  EXPECT_NEAR(skin->color().a, 0.9f, 1e-5f) << "a second press starts again from red";
  // Nine steps take 0.9 to about zero, and twelve leave some to spare. Repeated subtraction in
  // floats can stop slightly above or below zero; if above, one more step follows and ends near
  // -0.1, which is why both bounds are checked.
  frames(12);
  const float settled = skin->color().a;
  EXPECT_LT(settled, 0.01f) << "faded out";
  EXPECT_GT(settled, -0.1f - 1e-5f) << "at most one step below nothing";
  frames(5);
  EXPECT_FLOAT_EQ(skin->color().a, settled) << "and there it stays";
}

// The material is reached by name through an AssetRef, so the test's own reference sees the
// component's change, as would any other object using that material.
TEST_F(EffectsTest, FireMakesTheCharacterAndWhatSharesItsMaterialVanishAtOnce) {
  const AssetRef<Material> shared = material("FireSkin", {0.2f, 0.3f, 0.4f, 1});
  auto* fire = thing("Cook")->add_component<CharacterFire>();
  GameObject* fx = thing("FireFX");
  fire->mat.push_back(shared);
  fire->fireFX = fx;
  frames(2);
  EXPECT_FALSE(fx->active_self());
  EXPECT_FLOAT_EQ(shared->color().a, 1);
  fire->Fnc_StartKroJi();
  frames(1);
  EXPECT_TRUE(fx->active_self());
  EXPECT_FLOAT_EQ(shared->color().a, 0);
  EXPECT_FLOAT_EQ(shared->color().b, 0.4f) << "the colour itself stays";
  frames(3);
  // The alpha falls from 1 to 0 in the first frame. Three frames later it is -1 and not -3, so the
  // fade takes one step past zero and then stops.
  EXPECT_FLOAT_EQ(shared->color().a, -1);
}

// An empty material list must not keep the effect object or the fade flag from switching on.
TEST_F(EffectsTest, WithNoMaterialsTheFadesOnlySwitchTheirEffects) {
  auto* blood = thing("Empty")->add_component<CharacterBlood>();
  GameObject* fx = thing("FX");
  blood->bloodFX = fx;
  frames(1);
  press_fire();
  EXPECT_TRUE(fx->active_self());
  EXPECT_TRUE(blood->startFade);
}

// Sixty frames are one second, the length of a swing. The base colour is taken from the light in
// the first frame, and direction changes sign at each end.
TEST_F(EffectsTest, TheLerpedLightSwingsToItsColourInASecondAndBack) {
  auto* lamp = thing("Lamp")->add_component<Light>();
  lamp->color = {0, 0, 1, 1};
  auto* swing = lamp->game_object().add_component<lerpedLight>();
  swing->distortColor = {1, 0, 0, 1};
  frames(1);
  EXPECT_EQ(swing->baseColor, (Color{0, 0, 1, 1}));
  frames(60);
  EXPECT_NEAR(lamp->color.r, 1, 0.02f);
  EXPECT_EQ(swing->direction, -1);
  frames(60);
  EXPECT_NEAR(lamp->color.b, 1, 0.02f);
  EXPECT_EQ(swing->direction, 1);
}

// The steady light has the same colour for both states, so its switching can never be seen; it is
// checked in every frame.
TEST_F(EffectsTest, TheDistortedLightFlipsAtIrregularMomentsAndNotAtAllOnItsOwnColour) {
  auto* lamp = thing("Lamp")->add_component<Light>();
  lamp->color = {0, 1, 0, 1};
  auto* flicker = lamp->game_object().add_component<distortedLight>();
  flicker->distortColor = {1, 1, 1, 1};
  auto* steady = thing("Steady")->add_component<Light>();
  steady->color = {1, 1, 1, 1};
  steady->game_object().add_component<distortedLight>()->distortColor = {1, 1, 1, 1};
  int flips = 0;
  Color last = lamp->color;
  for (int i = 0; i < 600; ++i) {
    frames(1);
    // A flip is counted whenever the colour differs from the previous frame's, which needs no
    // knowledge of when it was due.
    if (!(lamp->color == last)) ++flips;
    last = lamp->color;
    EXPECT_EQ(steady->color, (Color{1, 1, 1, 1}));
  }
  // Ten seconds at intervals between 0.5 and 1 s.
  EXPECT_GE(flips, 10);
  // Ten seconds hold at most 20 intervals of half a second; the bound leaves room for one more.
  EXPECT_LE(flips, 21);
}

TEST_F(EffectsTest, TheFrameRateCounterShowsTheFrameTimeAndRate) {
  auto* counter = thing("Fps")->add_component<ShowFps>();
  frames(40);  // the second measuring interval, a whole one
  // At 60 frames a second a frame takes 1000 / 60 = 16.6667 milliseconds.
  EXPECT_EQ(counter->fpsText, "16.6667 ms\n60 fps");
  const auto& labels = engine.subsystem<Labels>()->drawn();
  // One label after 40 frames shows that drawn labels do not pile up from frame to frame.
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, counter->fpsText);
  EXPECT_FLOAT_EQ(labels[0].width, 400);
}

TEST_F(EffectsTest, FallingDebrisTravelsAboutTwentySixUnitsAndIsGone) {
  GameObject* rock = thing("Rock");
  rock->transform().set_position({0, 100, 0});
  auto* fall = rock->add_component<move>();
  fall->down = true;
  fall->Speed = 2;
  // The reference turns false once the object is destroyed, which a raw pointer could not show.
  Ref<GameObject> watch = rock;
  float last_height = 100;
  // The limit of 14 seconds, 840 frames, ends the loop if the rock is never destroyed; the check
  // below then fails instead of the test hanging.
  for (int i = 0; i < 60 * 14 && watch; ++i) {
    // The height is read before the frame runs, since the rock may be gone after it. The movement
    // of the final frame can therefore be missed, which the tolerance of 0.1 covers.
    last_height = watch->transform().position().y;
    frames(1);
  }
  EXPECT_FALSE(watch) << "destroyed";
  EXPECT_NEAR(100 - last_height, 26, 0.1f);
}

TEST_F(EffectsTest, NumberKeysSwitchTheParticleEffectTheLowestKeyWinning) {
  auto* player = thing("Player")->add_component<ParticlesPlayback>();
  ParticleSystem* systems[5];
  for (int i = 0; i < 5; ++i) {
    systems[i] = thing("Effect" + std::to_string(i + 1))->add_component<ParticleSystem>();
  }
  player->particle1 = systems[0];
  player->particle2 = systems[1];
  player->particle3 = systems[2];
  player->particle4 = systems[3];
  player->particle5 = systems[4];
  frames(1);
  // All systems are stopped and only the first restarted, so whatever plays at the end was chosen
  // by the keys.
  for (ParticleSystem* system : systems) system->Stop();
  systems[0]->Play();
  // Key 4 goes down before key 2 but within the same frame, so the order of pressing cannot be
  // what makes 2 win.
  input_of(engine).key_down(Key::k4);
  input_of(engine).key_down(Key::k2);
  frames(1);
  EXPECT_FALSE(systems[0]->is_playing());
  EXPECT_TRUE(systems[1]->is_playing());
  EXPECT_FALSE(systems[3]->is_playing());
  EXPECT_EQ(player->currentGO.get(), systems[1]);
}

TEST_F(EffectsTest, AnExplosionGoesOffOnlyForItsTag) {
  GameObject* barrel = thing("Barrel");
  barrel->add_component<BoxCollider>();
  auto* boom = barrel->add_component<TriggerExplosion>();
  boom->mytag = "Bullet";
  GameObject* flash = thing("Flash", false);
  boom->child = flash;
  Ref<GameObject> watch = barrel;
  // The wrong tag comes first, while the barrel is still there to be left alone; the right tag
  // then sets it off.
  for (const char* tag : {"Stone", "Bullet"}) {
    GameObject* hit = thing(tag);
    hit->set_tag(tag);
    // Placed clear of the barrel for one frame and then moved onto it, so the contact begins while
    // the engine is running. Gravity is off so the body stays where it is put.
    hit->transform().set_position({0, 3, 0});
    hit->add_component<SphereCollider>()->set_radius(0.3f);
    hit->add_component<Rigidbody>()->use_gravity = false;
    frames(1);
    hit->transform().set_position({0, 0, 0});
    frames(3);
    if (std::string(tag) == "Stone") {
      EXPECT_FALSE(flash->active_self());
      EXPECT_TRUE(watch);
    }
    engine.destroy(hit);
    frames(1);
  }
  EXPECT_TRUE(flash->active_self());
  // A tenth of a second is six frames, so ten more are enough for the delayed destruction.
  frames(10);
  EXPECT_FALSE(watch) << "gone a tenth of a second later";
}

TEST_F(EffectsTest, TheSmallSwitchesDoWhatTheySayAtTheirMoment) {
  GameObject* player = thing("Player");
  auto* camera = thing("Camera")->add_component<Camera>();
  auto* hider = thing("Hider")->add_component<objectsSetactiveFalse>();
  hider->Player = player;
  hider->Camera = &camera->game_object();
  GameObject* marker = thing("Marker");
  auto* mover = thing("Spot")->add_component<indicatorpointMove>();
  mover->transform().set_position({3, 4, 5});
  mover->Indicatorpoint = &marker->transform();
  auto* gone = thing("Gone")->add_component<destroy1>();
  Ref<GameObject> watch = &gone->game_object();
  frames(2);
  EXPECT_FALSE(player->active_self());
  // A culling mask of 0 selects no layer, so the camera draws none of the objects.
  EXPECT_EQ(camera->culling_mask, 0);
  EXPECT_EQ(marker->transform().position(), (Vec3{3, 4, 5}));
  // Two frames have passed and the object is still there, because it waits for pathLength, which
  // the next line changes.
  EXPECT_TRUE(watch);
  Pattren_match::pathLength = 1;
  frames(1);
  EXPECT_FALSE(watch);

  GameObject* extra = thing("Extra", false);
  // The holder starts inactive so that ABC is set before the component is first enabled. The
  // result is checked straight after activation, with no frame in between.
  GameObject* holder = thing("Holder", false);
  holder->add_component<onenable>()->ABC = extra;
  EXPECT_FALSE(extra->active_self());
  holder->set_active(true);
  EXPECT_TRUE(extra->active_self());
}

TEST_F(EffectsTest, RotatorsTurnByTheirSpeeds) {
  auto* spin = thing("Spin")->add_component<RotateThisObject>();
  spin->speed = 90;
  GameObject* centre = thing("Centre");
  GameObject* orbiter = thing("Orbiter");
  orbiter->transform().set_position({10, 0, 0});
  orbiter->add_component<LookatRotate>()->target = &centre->transform();
  // Slightly more than a second, so the results may run a little over: 90 degrees a second gives
  // 91.5 in 61 frames and 20 gives 20.3, both within their tolerances.
  frames(61);
  EXPECT_NEAR(spin->transform().euler_angles().y, 90, 2);
  const Vec3 p = orbiter->transform().position();
  EXPECT_NEAR(glm::length(p), 10, 0.01f) << "circles at its distance";
  // The orbiter starts on the x axis, at angle zero, so its present angle is the distance it has
  // travelled round.
  EXPECT_NEAR(std::atan2(p.z, p.x) * 180 / 3.14159265f, 20, 1) << "20 degrees a second";
}

TEST_F(EffectsTest, CharacterMotionSteersItsBodyFromTheAxes) {
  GameObject* glider = thing("Glider");
  glider->add_component<BoxCollider>();
  auto* body = glider->add_component<Rigidbody>();
  body->use_gravity = false;
  auto* motion = glider->add_component<CharacterMotion>();
  frames(5);
  EXPECT_EQ(body->velocity(), (Vec3{0, 0, 0})) << "no PYR entries, no steering";
  // Steering needs these three entries. They are added only after the first frames have shown a
  // body at rest.
  for (float v : {1.0f, 2.0f, 3.0f}) motion->PYR.push_back(v);
  input_of(engine).set_virtual_axis("Jump", 1);
  frames(30);
  EXPECT_GT(body->velocity().z, 1) << "thrust along its own forward";
  EXPECT_GT(motion->speed, 1) << "its forward speed, as the step began";
  // The component notes its speed before the step's thrust is applied, so the recorded value
  // trails the body's velocity and must not exceed it.
  EXPECT_LE(motion->speed, body->velocity().z);
}

}  // namespace
}  // namespace gallows::testing
