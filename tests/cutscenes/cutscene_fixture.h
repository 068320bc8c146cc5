#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/engine_fixture.h"
#include "platform/anim/playable_director.h"
#include "platform/anim/timeline_asset.h"
#include "platform/data/assets.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"

namespace gallows::testing {

// Timeline objects, a player that walks in and out of trigger volumes, and frames.
class CutsceneTest : public EngineTest {
 protected:
  static constexpr const char* kTimeline = "CutsceneTestTimeline";

  CutsceneTest() {
    auto timeline = std::make_shared<TimelineAsset>();
    timeline->name = kTimeline;
    timeline->duration = 10;
    AssetLibrary::instance().add(TimelineAsset::kAssetKind, timeline);
  }

  // An active object carrying a director of a 10 s timeline.
  GameObject* timeline_object(const std::string& name, bool play_on_awake = true) {
    GameObject* o = engine.create_object(name);
    o->set_active(false);
    auto* director = o->add_component<PlayableDirector>();
    director->playable_asset = AssetRef<TimelineAsset>(kTimeline);
    director->play_on_awake = play_on_awake;
    o->set_active(true);
    return o;
  }
  static PlayableDirector& director(GameObject* o) { return *o->get_component<PlayableDirector>(); }

  // A trigger volume of 2 units at `position`, with the component under test on it.
  template <class C>
  C* trigger(const std::string& name, const Vec3& position) {
    GameObject* o = engine.create_object(name);
    o->transform().set_position(position);
    auto* box = o->add_component<BoxCollider>();
    box->set_size({2, 2, 2});
    box->set_trigger(true);
    return o->add_component<C>();
  }

  // A body that moves wherever it is put, tagged as given.
  GameObject* walker(const std::string& tag = "Player") {
    GameObject* o = engine.create_object(tag + "Walker");
    o->set_tag(tag);
    o->transform().set_position({100, 0, 0});
    o->add_component<BoxCollider>()->set_size({0.5f, 0.5f, 0.5f});
    o->add_component<Rigidbody>()->is_kinematic = true;
    frames(2);
    return o;
  }
  void walk_to(GameObject* walker, const Vec3& position) {
    walker->transform().set_position(position);
    frames(3);
  }
};

}  // namespace gallows::testing
