#include "platform/data/type_builder.h"

#include <cstdlib>

namespace gallows {

Value encode_object_ref(const GameObject* object) {
  if (!object) return nullptr;
  return Value{{"path", object->path()},
               {"active", object->active_self()},
               {"inHierarchy", object->active_in_hierarchy()}};
}

void decode_floats(const Value& v, float* out, size_t count, const char* what) {
  if (!v.is_array() || v.size() != count)
    throw BindingError(std::string("expected ") + what + ", got " + v.dump());
  for (size_t i = 0; i < count; ++i) {
    if (!v[i].is_number())
      throw BindingError(std::string("expected ") + what + ", got " + v.dump());
    out[i] = v[i].get<float>();
  }
}

void FieldCodec<Color>::decode(Color& out, const Value& v, RefResolver&) {
  if (v.is_string()) {
    const std::string text = v.get<std::string>();
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shaped) throw BindingError("expected a colour like \"#RRGGBB\", got " + v.dump());
    auto channel = [&](size_t at) {
      return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) throw BindingError("expected [r, g, b, a], got " + v.dump());
      c[i] = v[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  throw BindingError("expected [r, g, b, a], got " + v.dump());
}

}  // namespace gallows
