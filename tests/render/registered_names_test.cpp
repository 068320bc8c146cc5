/*
 * Checks that components can be found, read and written through their registered names, the way
 * scenarios and scene data reach them. Tests look up a type or field by its text name and compare
 * what comes back with the live component. One test writes a field by name and checks that this
 * has the same effects as a call from code.
 */
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/anim/playable_director.h"
#include "platform/audio/audio_source.h"
#include "platform/data/live_resolver.h"
#include "platform/data/registry.h"
#include "platform/render/camera.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

class RegisteredNamesTest : public MediaTest {};

// Scenarios and tools read these by name; a rename would break them silently.
TEST_F(RegisteredNamesTest, TheNamesScenariosRelyOnReadTheLiveValues) {
  GameObject* o = engine.create_object("Rig");
  // The object stays inactive while components are added, so they all come on together once the
  // rig is complete.
  o->set_active(false);
  auto* camera = o->add_component<Camera>();
  auto* source = o->add_component<AudioSource>();
  auto* animation = o->add_component<Animation>();
  auto* animator = o->add_component<Animator>();
  o->add_component<PlayableDirector>();
  o->set_active(true);
  camera->field_of_view = 35;
  camera->culling_mask = 6;
  animation->set_enabled(false);

  struct Case {
    const char* type;
    const char* field;
    Value expected;
  } cases[] = {
      {"Camera", "fieldOfView", 35.0}, {"Camera", "cullingMask", 6},
      {"Camera", "enabled", true},     {"AudioSource", "isPlaying", false},
      {"Animation", "enabled", false}, {"Animation", "isPlaying", false},
      {"Animator", "state", ""},       {"PlayableDirector", "state", "Stopped"},
  };
  for (const Case& c : cases) {
    // The lookup goes by type name and not by C++ type, so a renamed registration fails at the
    // assertion below.
    Component* component = o->get_component(c.type);
    ASSERT_NE(component, nullptr) << c.type;
    EXPECT_EQ(field(*component, c.field), c.expected) << c.type << "." << c.field;
  }
  (void)source;
  (void)animator;
}

TEST_F(RegisteredNamesTest, EnabledWrittenByNameRunsTheEnableHooks) {
  add_asset<AnimationClip>("wave", R"({"length": 1, "wrapMode": "Loop"})");
  GameObject* o = engine.create_object("Flag");
  // The clip has to be in place before the object comes on, because enabling is what plays it.
  o->set_active(false);
  auto* animation = o->add_component<Animation>();
  animation->clip = AssetRef<AnimationClip>("wave");
  o->set_active(true);
  LiveRefResolver resolver(engine);
  const FieldInfo* enabled = animation->type().field("enabled");
  // Writing the field must act like set_enabled and not just store a flag, or the hooks would be
  // skipped.
  enabled->set(animation, false, resolver);
  EXPECT_FALSE(animation->enabled());
  // Stopping by hand first means that any playing seen below was started by the enabling.
  animation->Stop();
  enabled->set(animation, true, resolver);
  EXPECT_TRUE(animation->is_playing()) << "enabling plays the default clip";
}

TEST_F(RegisteredNamesTest, EveryModelTypeIsRegisteredUnderItsSceneName) {
  for (const char* name : {"Renderer", "MeshRenderer", "SkinnedMeshRenderer", "SpriteRenderer",
                           "LineRenderer", "Light", "Camera", "ParticleSystem", "Animation",
                           "Animator", "PlayableDirector", "AudioSource"}) {
    EXPECT_NE(Registry::instance().find(name), nullptr) << name;
  }
  // The registry knows the base type too, so a concrete renderer can be recognised as a Renderer
  // by name.
  EXPECT_TRUE(Registry::instance().find("SkinnedMeshRenderer")->is_a("Renderer"));
  // The base is registered without a create function, so it can be named but not made from scene
  // data.
  EXPECT_FALSE(Registry::instance().find("Renderer")->create) << "only concrete renderers";
}

}  // namespace
}  // namespace gallows::testing
