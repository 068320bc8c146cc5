/*
 * Registers the static fields of a class that cannot be instantiated, so the shared counters and
 * flags are known by name to the type data.
 */
#include "progress/pattren_match.h"

#include "platform/data/type_builder.h"

GALLOWS_REGISTER_HOLDER(Pattren_match) {
  type.field("pathLength", &Pattren_match::pathLength)
      .field("string_matcheing", &Pattren_match::string_matcheing)
      .field("skull_twister_count", &Pattren_match::skull_twister_count)
      .field("Twist_of_hollow", &Pattren_match::Twist_of_hollow)
      .field("LastcheckPosition", &Pattren_match::LastcheckPosition)
      .field("GuradHintTriggers", &Pattren_match::GuradHintTriggers)
      .field("B_Busted", &Pattren_match::B_Busted);
}
