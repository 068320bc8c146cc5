/*
 * Shows and edits the running engine through Dear ImGui windows drawn over the game. Events go in
 * through handle, which tells the caller whether the game should still see them; draw then runs
 * once a frame and rebuilds the windows from the engine's present state. The tree and the
 * inspector share one piece of state, the selected object: a click in the tree sets it and the
 * inspector reads it later in the same frame. Log lines are gathered even while the overlay is
 * hidden.
 */
#include "app/front/overlay/dev_overlay.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>

#include "app/front/overlay/field_editor.h"
#include "app/front/render/frame_renderer.h"
#include "app/front/window/frame_times.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/data/live_resolver.h"
#include "platform/data/registry.h"

namespace gallows::front {
namespace {

constexpr size_t kLogLines = 400;

ImVec4 log_colour(LogLevel level) {
  switch (level) {
    case LogLevel::kError:
      return {1.0f, 0.45f, 0.4f, 1};
    case LogLevel::kWarning:
      return {1.0f, 0.85f, 0.4f, 1};
    case LogLevel::kInfo:
      break;
  }
  return {0.85f, 0.85f, 0.85f, 1};
}

int count_objects(Engine& engine) {
  int count = 0;
  engine.for_each_object([&](GameObject&) { ++count; });
  return count;
}

}  // namespace

// The ImGui context has to exist before its settings, its style or either backend is touched. The
// shader version given to the GL backend needs a 3.3 core context or newer.
DevOverlay::DevOverlay(SDL_Window* window, void* gl_context) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // The overlay keeps no layout file in the working folder.
  io.IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window, gl_context);
  ImGui_ImplOpenGL3_Init("#version 330 core");
}

// Shutdown runs in the reverse order of the constructor: both backends keep their data in the
// ImGui context, so it goes last.
DevOverlay::~DevOverlay() {
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

// While hidden, ImGui gets no events and the game gets all of them. While visible, ImGui sees each
// event first, and only pointer and keyboard events can be kept from the game; others, such as
// window events, are passed to both. The capture flags are worked out when an ImGui frame starts,
// so they describe the windows as last drawn.
bool DevOverlay::handle(const SDL_Event& event) {
  if (!visible_) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

// Moves the captured lines into the overlay's own list. One line at most is dropped for each line
// added, so the list never exceeds kLogLines: the 401st line pushes out the first.
void DevOverlay::collect_log() {
  for (LogEntry& entry : log::drain_capture()) {
    log_.push_back(std::move(entry));
    if (log_.size() > kLogLines) log_.pop_front();
  }
}

// Collecting comes before the visibility test so that the log already has its history when the
// overlay is opened. The backends must start their frames before ImGui::NewFrame, and the windows
// must be submitted between it and Render.
void DevOverlay::draw(Engine& engine, const FrameTimes& times, const FrameStats& stats) {
  collect_log();
  if (!visible_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  draw_status(engine, times, stats);
  draw_tree(engine);
  draw_inspector(engine);
  draw_log();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void DevOverlay::draw_status(Engine& engine, const FrameTimes& times, const FrameStats& stats) {
  // Applies only the first time the window appears, so a window the user moves stays there. As no
  // layout is saved, each run starts from these places.
  ImGui::SetNextWindowPos({10, 10}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({420, 150}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Gallows (F1)")) {
    ImGui::TextUnformatted(times.readout().c_str());
    ImGui::Text("scene %s | frame %llu | %d objects", engine.scenes().active_scene_name().c_str(),
                static_cast<unsigned long long>(engine.frame_index()), count_objects(engine));
    ImGui::Text("cameras %d | meshes drawn %d | sprites, lines, particles %d", stats.world.cameras,
                stats.world.meshes, stats.world.flat_items);
    // The slider works on a copy, and the engine is told only when the user moves it.
    float scale = engine.time().time_scale;
    if (ImGui::SliderFloat("time scale", &scale, 0.0f, 4.0f, "%.2f")) engine.set_time_scale(scale);
    ImGui::SameLine();
    if (ImGui::SmallButton("1x")) engine.set_time_scale(1);
  }
  // End is owed for every Begin, even when Begin returns false for a collapsed window; the other
  // windows here follow the same rule.
  ImGui::End();
}

// Draws one object and, if its node is open, its children by recursion. The object's address
// serves as the ImGui ID, so siblings with the same name open and close separately.
void DevOverlay::draw_node(GameObject& object) {
  ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
  if (object.transform().child_count() == 0) flags |= ImGuiTreeNodeFlags_Leaf;
  if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
  if (!object.active_in_hierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, {0.55f, 0.55f, 0.55f, 1});
  const bool open =
      ImGui::TreeNodeEx(static_cast<void*>(&object), flags, "%s", object.name().c_str());
  if (!object.active_in_hierarchy()) ImGui::PopStyleColor();
  // A click on the arrow also counts as a click on the item; leaving it out lets the user unfold a
  // branch without changing the selection.
  if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &object;
  // A closed node has pushed nothing, so it must not reach TreePop. An open leaf does push, and
  // falls through the empty loop to the pop.
  if (!open) return;
  for (int i = 0; i < object.transform().child_count(); ++i)
    draw_node(object.transform().child(i).game_object());
  ImGui::TreePop();
}

void DevOverlay::draw_tree(Engine& engine) {
  ImGui::SetNextWindowPos({10, 170}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({300, 420}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Objects")) {
    for (Scene* scene : {&engine.active_scene(), &engine.persistent_scene()}) {
      // Only the persistent scene is left out when empty; the active scene keeps its heading even
      // without objects.
      if (scene->roots.empty() && scene->persistent) continue;
      const std::string title = scene->persistent ? "(kept across loads)" : scene->name;
      if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen))
        for (GameObject* root : scene->roots) draw_node(*root);
    }
  }
  ImGui::End();
}

// The index is the component's place among those shown, and index 0 is taken to be the Transform.
// Pushed as an ID, it keeps the widgets of two components of the same type apart.
void DevOverlay::draw_component(Engine& engine, Component& component, int index) {
  const TypeInfo& type = component.type();
  ImGui::PushID(index);
  const std::string title = type.name.empty() ? component.type_name() : type.name;
  if (ImGui::CollapsingHeader(title.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
    // Every component but the Transform can be switched off.
    if (index > 0) {
      bool enabled = component.enabled();
      if (ImGui::Checkbox("enabled", &enabled))
        engine.guarded(component, "set enabled", [&] { component.set_enabled(enabled); });
    }
    // A negative width leaves that many pixels at the right edge free, here for the field names.
    ImGui::PushItemWidth(-150);
    for (const FieldInfo* field : type.all_fields()) {
      // The object itself is the inspector's heading.
      if (field->name == "enabled" || field->name == "gameObject" || !field->get) continue;
      Value current;
      try {
        // A getter that throws costs only its own row: the message takes the widget's place and
        // the loop goes on.
        current = field->get(&component);
      } catch (const std::exception& e) {
        ImGui::Text("%s: (%s)", field->name.c_str(), e.what());
        continue;
      }
      // Fields that cannot be written are still drawn, greyed out, and their result is dropped.
      // The condition must match the one below, or BeginDisabled and EndDisabled no longer pair
      // up.
      if (field->read_only || !field->set) ImGui::BeginDisabled();
      const std::optional<Value> changed = edit_field(*field, current);
      if (field->read_only || !field->set) {
        ImGui::EndDisabled();
        continue;
      }
      if (!changed) continue;
      LiveRefResolver resolver(engine);
      engine.guarded(component, "set " + field->name, [&] {
        // A value the field refuses is caught inside the guarded call and becomes a warning. The
        // widget needs no reset, since the field is read afresh on the next frame.
        try {
          field->set(&component, *changed, resolver);
        } catch (const BindingError& e) {
          log::warn("{}.{} keeps its value: {}", type.name, field->name, e.what());
        }
      });
    }
    ImGui::PopItemWidth();
  }
  ImGui::PopID();
}

void DevOverlay::draw_inspector(Engine& engine) {
  ImGui::SetNextWindowPos({320, 170}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({460, 480}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Inspector")) {
    GameObject* object = selected_.get();
    if (!object) {
      ImGui::TextUnformatted("Pick an object in the tree.");
    } else {
      ImGui::TextUnformatted(object->path().c_str());
      bool active = object->active_self();
      if (ImGui::Checkbox("active", &active)) object->set_active(active);
      ImGui::Text("tag %s | layer %d", object->tag().c_str(), object->layer());
      int index = 0;
      for (const auto& component : object->components()) {
        // Skipped components use up no index: if the second of three is being destroyed, the other
        // two are drawn as 0 and 1.
        if (component->being_destroyed()) continue;
        draw_component(engine, *component, index++);
      }
    }
  }
  ImGui::End();
}

void DevOverlay::draw_log() {
  ImGui::SetNextWindowPos({790, 170}, ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize({480, 300}, ImGuiCond_FirstUseEver);
  if (ImGui::Begin("Log")) {
    ImGui::Checkbox("follow", &follow_log_);
    ImGui::SameLine();
    // Empties the overlay's own list only; new lines go on arriving through collect_log.
    if (ImGui::SmallButton("clear")) log_.clear();
    ImGui::BeginChild("lines");
    for (const LogEntry& entry : log_) {
      ImGui::PushStyleColor(ImGuiCol_Text, log_colour(entry.level));
      // The text goes in as an argument, so percent signs in a log line are not read as
      // formatting.
      ImGui::TextWrapped("[%s] %s", log_level_name(entry.level), entry.text.c_str());
      ImGui::PopStyleColor();
    }
    // Follows only while the view is within 20 pixels of the end. With a maximum of 500, a view at
    // 485 jumps to the newest line, while one scrolled up to 300 stays where the user is reading.
    if (follow_log_ && ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 20)
      ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
  }
  ImGui::End();
}

}  // namespace gallows::front
