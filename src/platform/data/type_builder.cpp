/*
 * Holds the parts of the field codecs that need no template: writing object references, and
 * reading floats, float lists and colours from JSON. decode_floats and the colour codec pass each
 * element through decode_float, so the range rule for floats lives in one place. Input that does
 * not fit raises BindingError with an excerpt of the value.
 */
#include "platform/data/type_builder.h"

#include <cfloat>
#include <cstdlib>

#include "platform/data/json_text.h"

namespace gallows {

// The result describes the object for a reader; its three keys are not a form that
// ScopeResolver::resolve_object accepts.
Value encode_object_ref(const GameObject* object) {
  if (!object) return nullptr;
  return Value{{"path", object->path()},
               {"active", object->active_self()},
               {"inHierarchy", object->active_in_hierarchy()}};
}

float decode_float(const Value& v) {
  if (!v.is_number()) throw BindingError("expected a number, got " + json_excerpt(v));
  const double value = v.get<double>();
  // The comparison is negated so that NaN, which compares false with everything, is refused along
  // with values beyond FLT_MAX.
  if (!(std::abs(value) <= FLT_MAX))
    throw BindingError("expected a number a float holds, got " + json_excerpt(v));
  return static_cast<float>(value);
}

// The caller provides room for count floats; a list of another length is refused before anything
// is written.
void decode_floats(const Value& v, float* out, size_t count, const char* what) {
  if (!v.is_array() || v.size() != count)
    throw BindingError(std::string("expected ") + what + ", got " + json_excerpt(v));
  for (size_t i = 0; i < count; ++i) {
    // Tested here as well as in decode_float so that the message names the whole expected shape.
    if (!v[i].is_number())
      throw BindingError(std::string("expected ") + what + ", got " + json_excerpt(v));
    out[i] = decode_float(v[i]);
  }
}

void FieldCodec<Color>::decode(Color& out, const Value& v, RefResolver&) {
  if (v.is_string()) {
    const std::string text = v.get<std::string>();
    // Checking length and digits first matters because strtol would quietly read bad digits as 0.
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shaped) throw BindingError("expected a colour like \"#RRGGBB\", got " + json_excerpt(v));
    auto channel = [&](size_t at) {
      // In "#FF8000" channel(3) reads "80", which is 128, and gives 128 / 255, about 0.502.
      return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    out = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    return;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
      if (!v[i].is_number()) throw BindingError("expected [r, g, b, a], got " + json_excerpt(v));
      c[i] = decode_float(v[i]);
    }
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  throw BindingError("expected [r, g, b, a], got " + json_excerpt(v));
}

}  // namespace gallows
