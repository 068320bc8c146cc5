#pragma once

#include <string>

#include "platform/core/math.h"

namespace gallows {

// "[frame 12, 0.20 s]": where in the session a demo line happened, in game time.
std::string demo_moment();
std::string demo_position(const Vec3& position);

}  // namespace gallows
