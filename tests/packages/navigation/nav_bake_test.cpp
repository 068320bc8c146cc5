// Baked navigation meshes: what a load reads instead of running Recast must be the mesh a
// build makes, and a file that is not this geometry's and this walker's is passed over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/navigation/nav_bake.h"
#include "platform/packages/navigation/navigation.h"
#include "platform/physics/primitive_colliders.h"

namespace gallows::nav {
namespace {

namespace fs = std::filesystem;

class NavBakeTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running at the same time out of each other's
  // files. The log capture is emptied because one test searches it for a message.
  NavBakeTest() : assets_(fs::temp_directory_path() / ("nav_bake_" + std::to_string(::getpid()))) {
    fs::create_directories(assets_);
    log::clear_capture();
  }
  ~NavBakeTest() override { fs::remove_all(assets_); }

  // A floor with a wall across it, so a path has a corner to turn.
  static void place(Engine& engine) {
    // The floor's centre lies half its height below zero, so its top is at y = 0. The wall stands
    // on it and spans x = -6 to 6, leaving 4 m of floor at either end to walk round.
    const auto box = [&](const char* name, Vec3 at, Vec3 size) {
      GameObject* o = engine.create_object(name);
      o->transform().set_position(at);
      o->add_component<BoxCollider>()->set_size(size);
    };
    box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    box("Wall", {0, 1, 0}, {12, 2, 0.5f});
  }
  std::vector<Vec3> path_in(Engine& engine) {
    std::vector<Vec3> corners;
    // An EXPECT and not an ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(Navigation::of(engine)->find_path({0, 0, -4}, {0, 0, 4}, corners),
              PathStatus::kFound);
    return corners;
  }
  std::vector<fs::path> baked_files() const {
    std::vector<fs::path> files;
    // Before the first bake the directory may not exist, and directory_iterator would throw on it.
    if (fs::is_directory(assets_ / "navigation"))
      for (const auto& entry : fs::directory_iterator(assets_ / "navigation"))
        files.push_back(entry.path());
    return files;
  }

  fs::path assets_;
};

TEST_F(NavBakeTest, ALoadReadsTheBakedMeshAndWalksTheSamePath) {
  std::vector<Vec3> built_path;
  {
    // The inner scope destroys the baking engine before the playing one is made, so what passes
    // between them is the file on disk.
    Engine baking(EngineOptions{assets_, ""});
    // Has to come before rebuild(), which is the call that writes the baked file.
    Navigation::of(baking)->bake_into(assets_);
    place(baking);
    ASSERT_TRUE(Navigation::of(baking)->rebuild());
    EXPECT_FALSE(Navigation::of(baking)->last_build_baked());
    built_path = path_in(baking);
  }
  ASSERT_EQ(baked_files().size(), 1u);

  Engine playing(EngineOptions{assets_, ""});
  place(playing);
  ASSERT_TRUE(Navigation::of(playing)->rebuild());
  EXPECT_TRUE(Navigation::of(playing)->last_build_baked());
  // Compared without a tolerance: the same mesh must give the very same corners.
  EXPECT_EQ(path_in(playing), built_path);

  // Other geometry has no baked file: it is built.
  GameObject* crate = playing.create_object("Crate");
  crate->transform().set_position({5, 0.5f, 5});
  crate->add_component<BoxCollider>();
  ASSERT_TRUE(Navigation::of(playing)->rebuild());
  EXPECT_FALSE(Navigation::of(playing)->last_build_baked());
}

TEST_F(NavBakeTest, AFileNotOfThisGeometryOrWalkerIsPassedOver) {
  PackedNavMesh packed;
  // Arbitrary bytes will do, since reading checks the file's framing and not whether Detour
  // accepts the mesh inside.
  packed.data = {1, 2, 3, 4, 5, 6, 7, 8};
  packed.polygons = 3;
  packed.cell_size = 0.25f;
  const AgentShape agent;
  const fs::path file = baked_mesh_path(assets_, 0x1234);
  ASSERT_TRUE(write_baked_mesh(file, 0x1234, agent, packed));
  const auto read = read_baked_mesh(file, 0x1234, agent);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->data, packed.data);
  EXPECT_EQ(read->polygons, 3);

  AgentShape wider = agent;
  // One difference at a time: the fingerprint is off by one in the first check below, and only the
  // walker's radius differs in the second.
  wider.radius += 0.1f;
  EXPECT_FALSE(read_baked_mesh(file, 0x1235, agent)) << "another geometry's fingerprint";
  EXPECT_FALSE(read_baked_mesh(file, 0x1234, wider)) << "another walker";
  EXPECT_FALSE(read_baked_mesh(assets_ / "none.nav", 0x1234, agent)) << "no file";

  // The good file is read into memory first, because the loop below overwrites it; the damaged
  // versions are thus made from whole bytes.
  std::string bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  struct Damage {
    const char* what;
    std::string bytes;
  };
  std::string bad_magic = bytes;
  bad_magic[0] = 'X';
  const Damage damages[] = {
      {"cut short", bytes.substr(0, bytes.size() - 1)},
      {"only the header", bytes.substr(0, 48)},
      {"bytes after the data", bytes + "x"},
      {"another kind of file", bad_magic},
  };
  for (const Damage& d : damages) {
    // The temporary stream closes here, so the damaged bytes are on disk before the next line
    // reads them.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << d.bytes;
    EXPECT_FALSE(read_baked_mesh(file, 0x1234, agent)) << d.what;
  }
}

TEST_F(NavBakeTest, AMeshDetourRefusesIsBuiltInstead) {
  // A file that reads well but holds no mesh Detour takes: the load builds the mesh and
  // says so.
  std::vector<Vec3> built_path;
  uint64_t key = 0;
  {
    Engine baking(EngineOptions{assets_, ""});
    Navigation::of(baking)->bake_into(assets_);
    place(baking);
    ASSERT_TRUE(Navigation::of(baking)->rebuild());
    built_path = path_in(baking);
    ASSERT_EQ(Navigation::of(baking)->baked_files().size(), 1u);
    // The file's stem is the geometry's key in hexadecimal, so a stem of "1f" would give 31.
    key = std::stoull(Navigation::of(baking)->baked_files()[0].stem().string(), nullptr, 16);
  }
  PackedNavMesh junk;
  // The junk is written with the right key and the default walker, so it passes the file checks
  // and fails only when Detour is handed the data.
  junk.data.assign(256, 7);
  junk.polygons = 1;
  junk.cell_size = 0.25f;
  ASSERT_TRUE(write_baked_mesh(baked_mesh_path(assets_, key), key, AgentShape{}, junk));

  Engine playing(EngineOptions{assets_, ""});
  place(playing);
  // The refusal must not fail the rebuild: it still succeeds, reports a mesh that was not baked,
  // and gives the same path as before.
  ASSERT_TRUE(Navigation::of(playing)->rebuild());
  EXPECT_FALSE(Navigation::of(playing)->last_build_baked());
  EXPECT_EQ(path_in(playing), built_path);
  bool said = false;
  for (const LogEntry& entry : log::capture())
    said = said || entry.text.find("is refused") != std::string::npos;
  EXPECT_TRUE(said) << "the refusal is logged";
}

}  // namespace
}  // namespace gallows::nav
