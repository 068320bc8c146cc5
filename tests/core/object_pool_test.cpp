#include "platform/core/object_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace gallows::testing {

// Sizes no other test's objects have, so that their size classes belong to these tests.
class PoolProbe : public Component {
 public:
  char payload[600] = {};
  void update() override { ++payload[0]; }
};

class PoolBallast : public Component {
 public:
  char payload[424] = {};
};

namespace {

// A pattern that tells one block from another, to find blocks that overlap.
void stamp(void* block, size_t size, unsigned seed) {
  auto* bytes = static_cast<unsigned char*>(block);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(seed * 31 + i);
}
bool stamped(const void* block, size_t size, unsigned seed) {
  const auto* bytes = static_cast<const unsigned char*>(block);
  for (size_t i = 0; i < size; ++i)
    if (bytes[i] != static_cast<unsigned char>(seed * 31 + i)) return false;
  return true;
}

TEST(ObjectPoolTest, SizesRoundUpToTheirClassAndLargeOnesComeFromTheHeap) {
  struct Case {
    size_t size;
    size_t slot;
    bool pooled;
  };
  const Case cases[] = {{1, 16, true},      {16, 16, true},     {17, 32, true},
                        {600, 608, true},   {1024, 1024, true}, {1025, 1025, false},
                        {4096, 4096, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size));
    EXPECT_EQ(ObjectPool::slot_size(c.size), c.slot);
    const PoolStats before = ObjectPool::stats_for(c.size);
    void* block = ObjectPool::allocate(c.size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
    stamp(block, c.size, 7);
    EXPECT_TRUE(stamped(block, c.size, 7));
    EXPECT_EQ(ObjectPool::stats_for(c.size).in_use, before.in_use + (c.pooled ? 1 : 0));
    ObjectPool::release(block, c.size);
    EXPECT_EQ(ObjectPool::stats_for(c.size).in_use, before.in_use);
  }
}

// Blocks freed in any order go back to their class and are what the next allocations get;
// blocks still held are never handed out twice nor written over.
TEST(ObjectPoolTest, EveryFreeOrderIsReusedWithoutGrowingOrOverlapping) {
  constexpr size_t kSize = 1000;  // a class no object of the tests uses
  constexpr int kCount = 64;
  using Order = std::function<std::vector<int>()>;
  auto sequence = [] {
    std::vector<int> order(kCount);
    for (int i = 0; i < kCount; ++i) order[i] = i;
    return order;
  };
  struct Case {
    const char* name;
    Order order;
    int freed;  // how many of the order are freed before the blocks are made again
  };
  const Case cases[] = {
      {"in creation order", sequence, kCount},
      {"newest first",
       [&] {
         auto order = sequence();
         std::reverse(order.begin(), order.end());
         return order;
       },
       kCount},
      {"every other one, then the rest",
       [&] {
         std::vector<int> order;
         for (int i = 0; i < kCount; i += 2) order.push_back(i);
         for (int i = 1; i < kCount; i += 2) order.push_back(i);
         return order;
       },
       kCount},
      {"every other one only",
       [&] {
         std::vector<int> order;
         for (int i = 0; i < kCount; i += 2) order.push_back(i);
         return order;
       },
       kCount / 2},
      {"from the middle out",
       [&] {
         std::vector<int> order;
         for (int step = 0; step < kCount / 2; ++step) {
           order.push_back(kCount / 2 - 1 - step);
           order.push_back(kCount / 2 + step);
         }
         return order;
       },
       kCount},
      {"one in the middle", [] { return std::vector<int>{kCount / 3}; }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<void*> blocks(kCount);
    for (int i = 0; i < kCount; ++i) {
      blocks[i] = ObjectPool::allocate(kSize);
      stamp(blocks[i], kSize, static_cast<unsigned>(i));
    }
    const PoolStats full = ObjectPool::stats_for(kSize);
    const std::vector<int> order = c.order();
    ASSERT_EQ(static_cast<int>(order.size()), c.freed);
    std::set<void*> freed;
    for (int i : order) {
      ObjectPool::release(blocks[i], kSize);
      freed.insert(blocks[i]);
      blocks[i] = nullptr;
    }
    EXPECT_EQ(ObjectPool::stats_for(kSize).in_use, full.in_use - c.freed);

    std::set<void*> reused;
    for (int i : order) {
      blocks[i] = ObjectPool::allocate(kSize);
      reused.insert(blocks[i]);
      stamp(blocks[i], kSize, static_cast<unsigned>(i));
    }
    EXPECT_EQ(reused, freed);
    EXPECT_EQ(ObjectPool::stats_for(kSize).slots, full.slots);
    EXPECT_EQ(ObjectPool::stats_for(kSize).in_use, full.in_use);
    for (int i = 0; i < kCount; ++i) EXPECT_TRUE(stamped(blocks[i], kSize, i)) << "block " << i;
    for (void* block : blocks) ObjectPool::release(block, kSize);
  }
}

class ObjectPoolEngineTest : public EngineTest {};

TEST_F(ObjectPoolEngineTest, ComponentsMadeOneAfterAnotherLieSideBySide) {
  const size_t slot = ObjectPool::slot_size(sizeof(PoolProbe));
  ASSERT_EQ(ObjectPool::stats_for(sizeof(PoolProbe)).in_use, 0u);
  std::vector<PoolProbe*> probes;
  for (int i = 0; i < 200; ++i)
    probes.push_back(engine.create_object("Probe")->add_component<PoolProbe>());
  int side_by_side = 0;
  for (size_t i = 1; i < probes.size(); ++i) {
    // Fresh slots come in rising addresses, slots freed together come back falling.
    const auto a = reinterpret_cast<uintptr_t>(probes[i - 1]);
    const auto b = reinterpret_cast<uintptr_t>(probes[i]);
    if ((b > a ? b - a : a - b) == slot) ++side_by_side;
  }
  // Only a new chunk breaks the run, and chunks double: a handful of breaks at most.
  EXPECT_GE(side_by_side, 190);
  EXPECT_EQ(ObjectPool::stats_for(sizeof(PoolProbe)).in_use, 200u);
  for (PoolProbe* p : probes) engine.destroy(&p->game_object());
  frames(1);
  EXPECT_EQ(ObjectPool::stats_for(sizeof(PoolProbe)).in_use, 0u);
}

// A scene loaded again and again keeps to the memory its first loads took.
TEST_F(ObjectPoolEngineTest, LoadingAndUnloadingScenesManyTimesKeepsThePoolBounded) {
  auto build = [this] {
    for (int i = 0; i < 40; ++i) {
      GameObject* root = engine.create_object("Room");
      root->add_component<PoolBallast>();
      for (int j = 0; j < 3; ++j) {
        GameObject* child = engine.create_object("Thing", &root->transform());
        child->add_component<PoolProbe>();
        if (j == 1) child->add_component<Recorder>();
      }
    }
  };
  const std::string dir = std::string(GALLOWS_TEST_FIXTURES) + "/core/";
  engine.scenes().set_build_list({{"First", dir + "first.json"}});
  Journal::clear();
  const size_t probe_slots_before = ObjectPool::stats_for(sizeof(PoolProbe)).slots;
  PoolStats settled;
  for (int load = 0; load < 100; ++load) {
    load_scene("Rooms", 1, build);
    frames(2);
    Journal::clear();
    ASSERT_TRUE(engine.scenes().load("First"));
    frames(2);
    if (load == 2) settled = ObjectPool::stats();
  }
  const PoolStats now = ObjectPool::stats();
  EXPECT_EQ(now.slots, settled.slots);
  EXPECT_EQ(now.bytes, settled.bytes);
  EXPECT_EQ(now.in_use, settled.in_use);
  EXPECT_EQ(ObjectPool::stats_for(sizeof(PoolProbe)).in_use, 0u);
  EXPECT_EQ(ObjectPool::stats_for(sizeof(PoolBallast)).in_use, 0u);
  // The rooms' 120 probes fit what the pool held already or took for their first load
  // (chunks double, so at most twice what they need).
  EXPECT_LE(ObjectPool::stats_for(sizeof(PoolProbe)).slots,
            std::max<size_t>(probe_slots_before, 2 * 120));
}

TEST_F(ObjectPoolEngineTest, ReadingADestroyedComponentIsReportedUnderAddressSanitizer) {
  if (!ObjectPool::kPoisonsFreeSlots) GTEST_SKIP() << "only an AddressSanitizer build poisons";
  PoolProbe* probe = engine.create_object("Probe")->add_component<PoolProbe>();
  engine.destroy(&probe->game_object());
  frames(1);
  // Read as plain bytes, so that it is the pool's poison that reports it.
  const volatile char* bytes = reinterpret_cast<const char*>(probe);
  EXPECT_DEATH(
      {
        volatile char read = bytes[sizeof(Component) + 10];
        (void)read;
      },
      "use-after-poison");
}

}  // namespace
}  // namespace gallows::testing
