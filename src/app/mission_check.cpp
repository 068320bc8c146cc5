/*
 * Finds what a level's missions lack by reading the scene JSON as data, without running the game.
 * run_mission_check parses each file and hands it to find_mission_gaps, which locates the level
 * manager, takes its day and puzzle lists and sends the days' missions through check_slot.
 * SceneReader answers lookups with prefab contents merged in; its results are raw pointers into
 * the scene document or its own prefab cache, so both must outlive them. read_terminals has to run
 * before the slots are checked, since finishes relies on its scene-wide flag.
 */
#include "app/mission_check.h"

#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

namespace gallows {
namespace {

constexpr int kMissionsPerDay = 3;
constexpr int kPrefabDepth = 8;  // deeper nesting is a cycle the loader reports itself

std::string name_of(const Value& o) {
  return o.value("name", std::string());
}

// The scene's root objects, by reference: the pointers kept into them must outlive a copy.
const Value& roots_of(const Value& scene) {
  // Static because a reference is returned: one to an ordinary local would dangle. A malformed
  // scene simply has no roots.
  static const Value none = Value::array();
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array()) return none;
  return scene["objects"];
}

// The parts of a scene object as the game sees it: a prefab instance is its prefab's root
// (renamed), so its components and children count as the instance's.
class SceneReader {
 public:
  explicit SceneReader(std::filesystem::path prefab_dir) : prefab_dir_(std::move(prefab_dir)) {}

  // Null means `o` is not an instance. Each prefab file is read once and then served from the
  // cache by name.
  const Value* prefab_root(const Value& o, int depth = 0) {
    if (!o.contains("prefab") || !o["prefab"].is_string() || depth > kPrefabDepth) return nullptr;
    const std::string name = o["prefab"].get<std::string>();
    auto found = prefabs_.find(name);
    if (found == prefabs_.end()) {
      std::ifstream in(prefab_dir_ / (name + ".json"));
      // Parsing without exceptions turns a missing or broken file into a non-object, which is
      // cached as an empty root: the instance then gains nothing from its prefab, and nothing is
      // reported here.
      Value file = Value::parse(in, nullptr, false);
      Value root = file.is_object() && file.contains("root") ? file["root"] : Value::object();
      found = prefabs_.emplace(name, std::move(root)).first;
    }
    return &found->second;
  }

  // Components of `o`, its prefab's first (an override changes fields, not types).
  std::vector<const Value*> components(const Value& o) {
    std::vector<const Value*> out;
    // The recursion resolves a prefab whose root is itself an instance, so the innermost prefab's
    // components come first.
    if (const Value* root = prefab_root(o)) {
      for (const Value* c : components(*root)) out.push_back(c);
    }
    if (o.contains("components") && o["components"].is_array())
      for (const Value& c : o["components"]) out.push_back(&c);
    return out;
  }

  // Merged like components: the prefab's children, then those the instance adds.
  std::vector<const Value*> children(const Value& o) {
    std::vector<const Value*> out;
    if (const Value* root = prefab_root(o)) {
      for (const Value* c : children(*root)) out.push_back(c);
    }
    if (o.contains("children") && o["children"].is_array())
      for (const Value& c : o["children"]) out.push_back(&c);
    return out;
  }

  // The reverse order of components: the instance's own tag wins, and the prefab is asked only
  // when it has none.
  std::string tag(const Value& o) {
    if (o.contains("tag") && o["tag"].is_string()) return o["tag"].get<std::string>();
    if (const Value* root = prefab_root(o)) return tag(*root);
    return {};
  }

  // The first match in components order, so a prefab's component is found before one of the same
  // type added on the instance.
  const Value* component(const Value& o, const std::string& type) {
    for (const Value* c : components(o))
      if (c->is_object() && c->value("type", std::string()) == type) return c;
    return nullptr;
  }

  // The object at "Root/Child/...", or null.
  const Value* find(const Value& scene, const std::string& path) {
    std::stringstream parts(path);
    std::string part;
    const Value* at = nullptr;
    // Descends one name per round. Among siblings of the same name the last wins, since the loops
    // do not stop at a match; an empty path yields null.
    while (std::getline(parts, part, '/')) {
      const Value* next = nullptr;
      if (!at) {
        for (const Value& root : roots_of(scene))
          if (name_of(root) == part) next = &root;
      } else {
        for (const Value* child : children(*at))
          if (name_of(*child) == part) next = child;
      }
      if (!next) return nullptr;
      at = next;
    }
    return at;
  }

  // Visits the object before its descendants, prefab children included.
  void each(const Value& o, const std::function<void(const Value&)>& visit) {
    visit(o);
    for (const Value* child : children(o)) each(*child, visit);
  }

 private:
  std::filesystem::path prefab_dir_;
  // A std::map keeps its elements in place when others are added. Lookups rely on that: they hold
  // pointers into one prefab while loading another.
  std::map<std::string, Value> prefabs_;
};

// Entries that are not strings become empty rather than being dropped, so positions keep their
// meaning: in ["A", null, "B"], "B" stays at index 2. A null component or a missing field gives an
// empty list.
std::vector<std::string> string_list(const Value* component, const char* field) {
  std::vector<std::string> out;
  if (!component || !component->contains("fields")) return out;
  const Value& fields = (*component)["fields"];
  if (!fields.contains(field) || !fields[field].is_array()) return out;
  for (const Value& item : fields[field])
    out.push_back(item.is_string() ? item.get<std::string>() : "");
  return out;
}

// An object that completes the level as it comes on.
bool completes_on_coming_on(SceneReader& reader, const Value& o) {
  for (const char* type : {"levelcomplete", "levelcompletewithdelay"})
    if (reader.component(o, type)) return true;
  return false;
}

// What the control room's terminals open: a lock tagged "controllpanel" opens the prisoner
// records (where the agent's own record completes the mission), one tagged
// "controllpanelPassword" the flow manager's password panel, which ends a mission only
// when the panel completes the level as it comes on.
struct Terminals {
  bool password_panel_completes = false;
};

// The ways a mission ends: a finish point, a level-end checkpoint, an object that
// completes the level when it comes on or counts the kills, or the prisoner records
// (where the agent's own record completes it), opened by a volume or a terminal's lock.
bool finishes(SceneReader& reader, const Terminals& terminals, const Value& o) {
  for (const char* type : {"FinishPoint", "levelcompletecheck", "LevelDone"})
    if (reader.component(o, type)) return true;
  if (completes_on_coming_on(reader, o)) return true;
  if (reader.component(o, "CHECKPOINT_CHECK") && reader.tag(o) == "LevelEnd") return true;
  if (const Value* panel = reader.component(o, "PlayerTrigerPanel")) {
    // A missing id reads as -1 and so does not count as the records panel.
    const Value fields = panel->value("fields", Value::object());
    if (fields.value("id", -1) == 2) return true;  // the records panel of the switcher
  }
  if (reader.component(o, "Door_unlock_moniter")) {
    const std::string kind = reader.tag(o);
    if (kind == "controllpanel") return true;
    if (kind == "controllpanelPassword" && terminals.password_panel_completes) return true;
  }
  return false;
}

// Walks the whole scene, since the GUI manager and its panel may lie outside the mission slots.
// The flag is only ever raised, so one completing panel is enough for the scene.
Terminals read_terminals(SceneReader& reader, const Value& scene) {
  Terminals terminals;
  for (const Value& root : roots_of(scene))
    reader.each(root, [&](const Value& o) {
      const Value* gui = reader.component(o, "Guimanager");
      if (!gui || !gui->contains("fields")) return;
      const Value& fields = (*gui)["fields"];
      // Leaves this object only; the walk goes on to the next.
      if (!fields.contains("PrisonerdatapanelPassword") ||
          !fields["PrisonerdatapanelPassword"].is_string())
        return;
      const Value* panel =
          reader.find(scene, fields["PrisonerdatapanelPassword"].get<std::string>());
      if (panel && completes_on_coming_on(reader, *panel))
        terminals.password_panel_completes = true;
    });
  return terminals;
}

// One to three digits, so "12" and "007" pass while "", "1234" and "2a" do not. The length limit
// also keeps std::stoul from overflowing.
bool is_number(const std::string& text) {
  return !text.empty() && text.size() < 4 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

// Appends the gaps of one mission. A missing slot object ends the check with a single gap, as
// there is nothing to look into; otherwise spawn, finish and doors are judged independently, so
// one mission can yield several lines.
void check_slot(SceneReader& reader, const Value& scene, const Terminals& terminals,
                const std::vector<std::string>& puzzles, int mission, const std::string& slot,
                const std::string& spawn, std::vector<MissionGap>& gaps) {
  const Value* root = slot.empty() ? nullptr : reader.find(scene, slot);
  if (!root) {
    gaps.push_back({mission, slot, "no mission object"});
    return;
  }
  if (spawn.empty() || !reader.find(scene, spawn))
    gaps.push_back({mission, slot, "no spawn point"});
  bool finish = false;
  std::vector<std::string> doors;
  reader.each(*root, [&](const Value& o) {
    // One finish anywhere under the slot is enough, and once it is found finishes is not called
    // again; the walk continues for the doors.
    finish = finish || finishes(reader, terminals, o);
    if (reader.component(o, "Door_unlock_moniter")) doors.push_back(name_of(o));
  });
  if (!finish)
    gaps.push_back({mission, slot,
                    "no finish (a finish point, a level-end checkpoint, a completion object "
                    "or the prisoner records)"});
  for (const std::string& door : doors) {
    // A door's name is its 1-based place in the puzzle list: "3" means puzzles[2]. Other names
    // become 0, which fails the range test, and that test must stay ahead of the indexing.
    const size_t number = is_number(door) ? std::stoul(door) : 0;
    const bool has_root = number >= 1 && number <= puzzles.size() &&
                          reader.find(scene, puzzles[number - 1]) != nullptr;
    if (!has_root)
      gaps.push_back({mission, slot, "door trigger '" + door + "' has no puzzle root"});
  }
}

}  // namespace

std::vector<MissionGap> find_mission_gaps(const Value& scene,
                                          const std::filesystem::path& prefab_dir) {
  SceneReader reader(prefab_dir);
  std::vector<MissionGap> gaps;
  const Value* manager = nullptr;
  for (const Value& root : roots_of(scene))
    reader.each(root, [&](const Value& o) {
      // Keeps the first manager in walk order. The pointer may lead into the reader's prefab
      // cache.
      if (!manager) manager = reader.component(o, "Level_Manger");
    });
  if (!manager) return {{0, "", "no level manager (Level_Manger)"}};
  const std::vector<std::string> days = string_list(manager, "DayToActive");
  const std::vector<std::string> puzzles = string_list(manager, "Puzzle");
  const Terminals terminals = read_terminals(reader, scene);
  // Day 0 is the intro: it ends by itself.
  for (size_t day = 1; day < days.size(); ++day) {
    // Days are 1-based here and missions run on across them: day 1 starts at mission 1, day 2 at
    // (2 - 1) * 3 + 1 = 4.
    const int first = static_cast<int>(day - 1) * kMissionsPerDay + 1;
    const Value* object = days[day].empty() ? nullptr : reader.find(scene, days[day]);
    const Value* missions = object ? reader.component(*object, "SubLevelMissionManager") : nullptr;
    if (!missions) {
      // Reports each mission of the day, so the numbering has no holes; the slot shown is the
      // day's own path.
      for (int i = 0; i < kMissionsPerDay; ++i)
        gaps.push_back({first + i, days[day], "no mission manager (SubLevelMissionManager)"});
      continue;
    }
    const std::vector<std::string> slots = string_list(missions, "Sublevels");
    const std::vector<std::string> spawns = string_list(missions, "PlayerSpawnPoint");
    for (int i = 0; i < kMissionsPerDay; ++i) {
      const auto at = static_cast<size_t>(i);
      // A list shorter than the day gives empty paths, which check_slot reports as gaps; entries
      // past the third are not looked at.
      check_slot(reader, scene, terminals, puzzles, first + i, at < slots.size() ? slots[at] : "",
                 at < spawns.size() ? spawns[at] : "", gaps);
    }
  }
  return gaps;
}

int run_mission_check(const std::vector<std::filesystem::path>& files,
                      const std::filesystem::path& assets_dir, std::ostream& out,
                      std::ostream& summary) {
  const std::vector<std::filesystem::path> scenes =
      files.empty() ? std::vector<std::filesystem::path>{assets_dir / "scenes" / "GamePlay1.json"}
                    : files;
  size_t count = 0;
  for (const auto& file : scenes) {
    std::ifstream in(file);
    // Bad JSON gives a non-object instead of throwing, so an unopened file and a malformed one
    // share the message below, count as one gap and do not stop the remaining files.
    const Value scene = Value::parse(in, nullptr, false);
    if (!in.is_open() || !scene.is_object()) {
      out << file.string() << ": the scene cannot be read\n";
      ++count;
      continue;
    }
    for (const MissionGap& gap : find_mission_gaps(scene, assets_dir / "prefabs")) {
      out << file.string() << ": mission " << gap.mission;
      if (!gap.slot.empty()) out << " (" << gap.slot << ")";
      out << ": " << gap.missing << '\n';
      ++count;
    }
  }
  // Sends the gap lines out before the summary goes to its own stream.
  out.flush();
  if (count == 0) {
    summary << "validate --missions: every mission of " << scenes.size()
            << " scene(s) is complete\n";
    return 0;
  }
  summary << "validate --missions: " << count << " gap(s) in " << scenes.size() << " scene(s)\n";
  return 1;
}

}  // namespace gallows
