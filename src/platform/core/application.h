#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gallows {

enum class Reachability { kNotReachable, kReachable };

// The device and process services the game asks for. On a desktop or headless run most
// of them are recorded (and logged) rather than carried out, so tests and scenarios can
// see what the game asked for.
struct Application {
  bool quit_requested = false;
  bool online = true;  // the --offline option and the runner's {"online": false} clear it
  bool never_sleep = false;
  int vibrations = 0;
  std::vector<std::string> opened_addresses;
  int memory_collections = 0;
  // The device's vibration motor, when the front end found one: buzzes it and says
  // whether it did. Without one a vibration is only counted and logged.
  std::function<bool()> vibrator;

  Reachability internet_reachability() const {
    return online ? Reachability::kReachable : Reachability::kNotReachable;
  }
  void set_online(bool reachable);
  // Asks the front end to close the game at the end of the frame.
  void quit();
  // Opens an http or https address in the system's browser (recorded in
  // opened_addresses). Anything else - other schemes, no host, spaces or control
  // characters - is refused with a warning. Returns whether the address was opened.
  bool open_url(std::string_view address);
  void set_never_sleep(bool on);
  void vibrate();
  // A full garbage collection has no counterpart here; the request is only counted.
  void collect_memory() { ++memory_collections; }
};

// Whether an address is one the game may hand to a browser: http:// or https:// (any
// letter case), a host, and no whitespace or control characters anywhere.
bool is_openable_url(std::string_view address);

}  // namespace gallows
