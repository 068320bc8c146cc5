#pragma once

#include <string>
#include <vector>

namespace gallows {

// The device and process services the game asks for.
struct Application {
  bool quit_requested = false;
  bool online = true;
  bool never_sleep = false;
  int vibrations = 0;
  std::vector<std::string> opened_addresses;
};

}  // namespace gallows
