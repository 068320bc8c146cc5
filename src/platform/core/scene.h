#pragma once

#include <string>
#include <vector>

namespace gallows {

class GameObject;

// A loaded scene: its name, build index and root objects, in hierarchy order. The
// persistent scene holds the objects that survive scene loads.
class Scene {
 public:
  std::string name;
  int build_index = -1;
  std::string file;
  std::vector<GameObject*> roots;
  bool persistent = false;
};

}  // namespace gallows
