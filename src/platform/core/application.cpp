/*
 * Keeps what the game has asked of its device and decides which addresses may be opened. open_url
 * puts each address to is_openable_url first: an accepted one is recorded and logged, a refused
 * one reaches only the log, made printable. The other requests set a flag or raise a count for
 * others to read.
 */
#include "platform/core/application.h"

#include <cctype>

#include "platform/core/log.h"

namespace gallows {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case. The cast is needed because
// std::tolower is undefined for negative values.
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// For log lines: a refused address may hold anything, so control bytes are shown
// escaped and a very long one is cut.
std::string printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text.substr(0, 200)) {
    if (c < 0x20 || c == 0x7f) {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      // The high half of the byte comes first: 0x1b is shown as \x1b.
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > 200) out += "...";
  return out;
}

}  // namespace

bool is_openable_url(std::string_view address) {
  for (unsigned char c : address) {
    if (c <= 0x20 || c == 0x7f) return false;  // controls and spaces
  }
  size_t rest = 0;
  if (starts_with_ignoring_case(address, "https://")) {
    rest = 8;
  } else if (starts_with_ignoring_case(address, "http://")) {
    rest = 7;
  } else {
    return false;
  }
  // The authority runs to the first '/', '?' or '#'; its host part must not be empty.
  const std::string_view after = address.substr(rest);
  std::string_view authority = after.substr(0, after.find_first_of("/?#"));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority = authority.substr(at + 1);
  std::string_view host = authority;
  // A bracketed IPv6 address has colons of its own, so it is handled before the search for a port:
  // "[::1]:80" gives "[::1]".
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    host = host.substr(0, close + 1);
  } else if (const size_t colon = host.find(':'); colon != std::string_view::npos) {
    // Drops the port; ":80" alone leaves an empty host, refused below.
    host = host.substr(0, colon);
  }
  return !host.empty() && host != "[]";
}

void Application::set_online(bool reachable) {
  if (online != reachable)
    log::info("internet reachability: {}", reachable ? "reachable" : "not reachable");
  online = reachable;
}

void Application::quit() {
  // Repeated requests are logged once.
  if (!quit_requested) log::info("the game asked to quit");
  quit_requested = true;
}

bool Application::open_url(std::string_view address) {
  if (!is_openable_url(address)) {
    log::warn("refused to open the address '{}': only http and https addresses are opened",
              printable(address));
    return false;
  }
  opened_addresses.emplace_back(address);
  log::info("opening the address {}", address);
  return true;
}

void Application::set_never_sleep(bool on) {
  never_sleep = on;
}

void Application::vibrate() {
  ++vibrations;
  // The log line stands in when there is no motor or it reports failure; the count has risen
  // either way.
  if (vibrator && vibrator()) return;
  log::info("the device vibrates");
}

}  // namespace gallows
