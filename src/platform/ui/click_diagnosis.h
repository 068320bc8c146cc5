#pragma once

#include <optional>
#include <string>

namespace gallows {

class GameObject;

// Why a click on this UI element would not reach it or would be ignored, as a phrase for
// the log ("it is hidden: 'Canvas/Panel' is inactive"), or nullopt when nothing about the
// element itself stands in the way (something drawn over it still may).
std::optional<std::string> why_clicks_miss(const GameObject& element);

}  // namespace gallows
