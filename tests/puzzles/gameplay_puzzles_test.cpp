/*
 * Runs the puzzles in the real GamePlay1 scene with the shipped assets, where the other puzzle
 * tests build their own roots. open_level makes a new engine, stores the progress and loads the
 * scene; start_puzzle then goes through the door and the start button. One test checks the layout
 * of all nine roots, the other solves the first puzzle by touch and follows the reward to the
 * access bar.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "flow/level_manger.h"
#include "flow/level_puzzle_tables.h"
#include "flow/real_scenes_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/pointer_picking.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "progress/pattren_match.h"
#include "puzzles/puzzle_common.h"
#include "puzzles/rings.h"

namespace gallows::testing {
namespace {

// The nine puzzle roots of the shipped "GamePlay1", on day 1's third mission.
class GameplayPuzzlesTest : public RealScenesTest {
 protected:
  // The counters are static and would carry over into the next test.
  ~GameplayPuzzlesTest() override { game::puzzles::reset_shared_counters(); }

  void open_level() {
    // Destroys the old engine before the new one is built, so that two never exist at once.
    engine.reset();
    // The environment variable takes precedence over the assets folder of the source tree.
    const char* env = std::getenv("GALLOWS_ASSETS");
    const std::filesystem::path assets =
        env ? std::filesystem::path(env) : std::filesystem::path(GALLOWS_SOURCE_DIR) / "assets";
    engine = std::make_unique<Engine>(EngineOptions{assets, data_dir});
    // Progress is stored before the load, so the scene starts up with it.
    engine->prefs().set_int("CurrentLevel", 1);
    engine->prefs().set_int("CurrentSubLevel", 3);
    ASSERT_TRUE(engine->scenes().load("GamePlay1"));
    frames(2);
  }
  // Opens puzzle `number` as the door trigger and the start button do.
  void start_puzzle(int number) {
    // Stored before the door opens, and counted from 1: puzzle 1 is root(0).
    engine->prefs().set_int("PTA", number);
    gui().Door_Unlock(false);
    frames(1);
    click("Canvas/FadeScreen/StartPuzzleButton");
    frames(2);
  }
  GameObject& root(int index) { return *Level_Manger::instance->Puzzle[index]; }
};

TEST_F(GameplayPuzzlesTest, EachPuzzleOpensOnItsOwnLayerAndCameraFarFromTheLevel) {
  open_level();
  // Gathered before a puzzle is opened, as these are the positions its view has to stay away from.
  std::vector<Vec3> level_colliders;
  engine->for_each_object([&](GameObject& o) {
    if (o.get_component<Collider>()) level_colliders.push_back(o.transform().position());
  });
  ASSERT_FALSE(level_colliders.empty());
  std::set<int> layers;
  const auto& completions = game::level::shipped_puzzle_tables().reward_completion;
  for (int number = 1; number <= 9; ++number) {
    SCOPED_TRACE(number);
    start_puzzle(number);
    GameObject& r = root(number - 1);
    ASSERT_TRUE(r.active_in_hierarchy());
    Transform* eye_transform = r.transform().find("PuzzleCamera");
    ASSERT_NE(eye_transform, nullptr);
    GameObject* eye = &eye_transform->game_object();
    const Camera& camera = *eye->get_component<Camera>();
    EXPECT_TRUE(camera.orthographic);
    // The mask holds one bit, that of the root's layer: layer 8, say, would give 256. The camera
    // therefore draws nothing else, and its greater depth puts it above the main camera.
    EXPECT_EQ(camera.culling_mask, 1 << r.layer());
    EXPECT_GT(camera.depth, Camera::main()->depth);
    layers.insert(r.layer());
    const Vec3 centre = eye->transform().position();
    for (const Vec3& p : level_colliders)
      EXPECT_GT(std::abs(p.x - centre.x), 100) << "a level collider stands in the puzzle's view";
    for (Transform* piece : r.transform().find("Pieces")->children())
      EXPECT_EQ(piece->game_object().layer(), r.layer()) << piece->game_object().path();
    // The rewarded skip finds the component the level manager's table names.
    const auto& completion = completions.at(number - 1);
    ASSERT_TRUE(completion.has_value());
    // Searches the root and everything below it by type name. It is a std::function because the
    // lambda has to call itself.
    const std::function<bool(const GameObject&)> holds = [&](const GameObject& o) {
      if (o.get_component(completion->type)) return true;
      for (Transform* t : o.transform().children())
        if (holds(t->game_object())) return true;
      return false;
    };
    const bool found = holds(r);
    EXPECT_TRUE(found) << completion->type;
    // Closed before the next number, so that one puzzle is open at a time.
    Level_Manger::instance->ExitPuzzle();
    frames(1);
    EXPECT_FALSE(r.active_self());
  }
  // A set drops duplicates, so nine entries mean that no two roots share a layer.
  EXPECT_EQ(layers.size(), 9u);
}

TEST_F(GameplayPuzzlesTest, DoorOneIsSolvedByTouchingTheRingsAndFillsTheAccessBar) {
  open_level();
  start_puzzle(1);
  GameObject& skulls = root(0);
  ASSERT_TRUE(skulls.active_in_hierarchy());
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    GameObject& ring = engine->find_path(skulls.path() + "/Pieces/Ring" + std::to_string(k))
                           ->transform()
                           .game_object();
    // The piece to watch is the ring's first child, while the touch below goes to the ring's own
    // position.
    Circle_rorator& piece =
        *ring.transform().child(0).game_object().get_component<Circle_rorator>();
    int waited = 0;
    // Waits frame by frame for the moving piece to report that it has entered. The limit of 1200
    // frames, 20 s at 60 a second, ends the loop if it never does.
    while (!piece.entered && waited < 60 * 20) {
      frames(1);
      ++waited;
    }
    ASSERT_TRUE(piece.entered);
    const Vec3 at = ring.transform().position();
    // Goes through 2D picking instead of calling the piece, so the shipped colliders have to be
    // hit as well.
    ASSERT_TRUE(deliver_pointer_down_2d(*engine, {at.x, at.y}));
    // Read before the next frame, since after the fourth ring that frame completes the puzzle.
    EXPECT_EQ(Pattren_match::skull_twister_count, k == 4 ? 4 : k);
    frames(1);
  }
  EXPECT_FALSE(skulls.active_self());
  EXPECT_EQ(pref("TotalCoin"), 100);
  EXPECT_EQ(shown_panels(), std::vector<int>{11});
  run_seconds(5.1);
  EXPECT_EQ(gui().AccessGrantedFillImage->fill_amount(), 1.0f);
}

}  // namespace
}  // namespace gallows::testing
