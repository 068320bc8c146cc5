/*
 * Picks an ImGui widget by a field's kind, shows the current value in it and hands back a new
 * value only on a frame where the user changed or committed one. Nothing is written to the
 * component here; storing the result is the caller's part. Values arrive and leave as JSON-like
 * data, so small helpers convert them to and from the floats that ImGui edits. Text is the
 * exception to this stateless scheme: its unfinished drafts are kept between frames.
 */
#include "app/front/overlay/field_editor.h"

#include <imgui.h>

#include <array>
#include <cstring>
#include <map>
#include <string>

namespace gallows::front {
namespace {

float number(const Value& v, float fallback = 0) {
  return v.is_number() ? v.get<float>() : fallback;
}

// Reads up to N numbers and fills the rest with defaults: zeros, except that a missing fourth
// number is 1. A colour written as [1, 0, 0] thus becomes {1, 0, 0, 1}, opaque red. A value that
// is no list gives the defaults alone.
template <size_t N>
std::array<float, N> numbers(const Value& v) {
  std::array<float, N> out{};
  if (N == 4) out[3] = 1;
  if (v.is_array())
    for (size_t i = 0; i < N && i < v.size(); ++i) out[i] = number(v[i]);
  return out;
}

template <size_t N>
Value array_of(const std::array<float, N>& values) {
  Value out = Value::array();
  for (float f : values) out.push_back(f);
  return out;
}

// A text box that keeps the user's draft while it has the focus and commits it on Enter;
// otherwise it shows the field as it is now.
std::optional<std::string> text_box(const char* label, const std::string& current, bool multiline) {
  struct Draft {
    std::array<char, 1024> text{};
    bool editing = false;
  };
  // Drafts outlive the frame and are found by ImGui ID, which depends on the caller's pushed IDs
  // as well as on the label.
  static std::map<ImGuiID, Draft> drafts;
  Draft& draft = drafts[ImGui::GetID(label)];
  if (!draft.editing) {
    std::strncpy(draft.text.data(), current.c_str(), draft.text.size() - 1);
    // strncpy writes no terminator when the source fills the space it is given, so the last byte
    // is set by hand.
    draft.text.back() = '\0';
  }
  const bool entered =
      multiline ? ImGui::InputTextMultiline(label, draft.text.data(), draft.text.size(), {0, 60},
                                            ImGuiInputTextFlags_EnterReturnsTrue |
                                                ImGuiInputTextFlags_CtrlEnterForNewLine)
                : ImGui::InputText(label, draft.text.data(), draft.text.size(),
                                   ImGuiInputTextFlags_EnterReturnsTrue);
  // Must come right after the widget, as IsItemActive asks about the last item drawn. Leaving the
  // box without Enter clears the flag, and the next frame replaces the draft with the field's
  // value. Enter clears it too, so a refused text gives way to the value still in force.
  draft.editing = ImGui::IsItemActive() && !entered;
  if (entered) return std::string(draft.text.data());
  return std::nullopt;
}

}  // namespace

std::optional<Value> edit_field(const FieldInfo& field, const Value& current) {
  const char* label = field.name.c_str();
  switch (field.kind) {
    case FieldKind::kInt: {
      int v = current.is_number() ? current.get<int>() : 0;
      if (ImGui::InputInt(label, &v)) return Value(v);
      return std::nullopt;
    }
    case FieldKind::kFloat: {
      float v = number(current);
      // The value moves 0.05 per pixel dragged, so 20 pixels change it by 1; the vectors below use
      // the same step.
      if (ImGui::DragFloat(label, &v, 0.05f)) return Value(v);
      return std::nullopt;
    }
    case FieldKind::kBool: {
      bool v = current.is_boolean() && current.get<bool>();
      if (ImGui::Checkbox(label, &v)) return Value(v);
      return std::nullopt;
    }
    case FieldKind::kString: {
      const auto text =
          text_box(label, current.is_string() ? current.get<std::string>() : "", false);
      if (text) return Value(*text);
      return std::nullopt;
    }
    case FieldKind::kColor: {
      auto c = numbers<4>(current);
      if (ImGui::ColorEdit4(label, c.data())) return array_of(c);
      return std::nullopt;
    }
    case FieldKind::kVec2: {
      auto v = numbers<2>(current);
      if (ImGui::DragFloat2(label, v.data(), 0.05f)) return array_of(v);
      return std::nullopt;
    }
    case FieldKind::kVec3: {
      auto v = numbers<3>(current);
      if (ImGui::DragFloat3(label, v.data(), 0.05f)) return array_of(v);
      return std::nullopt;
    }
    case FieldKind::kEnum: {
      // A value that is not text is shown in its JSON form, so the box is not blank when the field
      // holds something other than a name.
      const std::string now = current.is_string() ? current.get<std::string>() : current.dump();
      std::optional<Value> chosen;
      if (ImGui::BeginCombo(label, now.c_str())) {
        for (const std::string& name : field.enum_names)
          if (ImGui::Selectable(name.c_str(), name == now)) chosen = Value(name);
        ImGui::EndCombo();
      }
      return chosen;
    }
    case FieldKind::kObjectRef:
    case FieldKind::kComponentRef:
    case FieldKind::kAssetRef:
    case FieldKind::kList: {
      // Written as in scene files: a path or null, a catalog name, a JSON list.
      const auto text = text_box(label, current.dump(), field.kind == FieldKind::kList);
      if (!text) return std::nullopt;
      // With exceptions switched off, text that is not JSON comes back as a discarded value. So
      // null clears a reference, [1, 2] gives a list and Root/Lamp falls through to a plain
      // string. A name that is itself valid JSON, such as 12, needs quotes to stay text.
      Value parsed = Value::parse(*text, nullptr, false);
      if (parsed.is_discarded()) {
        // A bare path or catalog name without quotes.
        parsed = Value(*text);
      }
      return parsed;
    }
  }
  return std::nullopt;
}

}  // namespace gallows::front
