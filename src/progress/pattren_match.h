#pragma once

#include "platform/core/ref.h"
#include "platform/core/transform.h"

// Values shared between components for the life of the process (never saved): the
// counters of the puzzle that is open, the last checkpoint the player left, the kill
// counter and whether a security camera is busting the player. They survive scene loads.
class Pattren_match {
 public:
  Pattren_match() = delete;

  static inline float pathLength = 0;
  static inline float string_matcheing = 0;
  static inline int skull_twister_count = 0;
  static inline int Twist_of_hollow = 0;
  static inline gallows::Ref<gallows::Transform> LastcheckPosition;
  static inline int GuradHintTriggers = 0;
  static inline bool B_Busted = false;
};
