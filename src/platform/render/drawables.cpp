/*
 * Keeps the lists of switched-on components the renderer draws from, and finds the set belonging
 * to the current engine. The installer adds a Drawables subsystem to an engine and remembers it;
 * drawables() looks it up again only when the engine has changed.
 */
#include "platform/render/drawables.h"

#include <algorithm>
#include <memory>

#include "platform/core/engine.h"

namespace gallows {
namespace {

// Erases one entry and keeps the order of the rest; does nothing when there is no match.
template <class List, class Match>
void erase_first(List& list, Match match) {
  const auto it = std::find_if(list.begin(), list.end(), match);
  if (it != list.end()) list.erase(it);
}

// Looked up once per engine: switching a day on and off enables thousands of renderers.
Drawables* cached = nullptr;
const Engine* cached_for = nullptr;

[[maybe_unused]] const bool installed = register_engine_installer([](Engine& e) {
  Drawables& lists = e.add_subsystem(std::make_unique<Drawables>());
  cached = &lists;
  cached_for = &e;
});

}  // namespace

Drawables* drawables() {
  if (!Engine::exists()) return nullptr;
  Engine& e = engine();
  // A null result is remembered too, until the engine changes.
  if (cached_for != &e) {
    cached = e.subsystem<Drawables>();
    cached_for = &e;
  }
  return cached;
}

Drawables::~Drawables() {
  // Forgets the pointer only if it is this set, leaving another engine's cache alone.
  if (cached == this) {
    cached = nullptr;
    cached_for = nullptr;
  }
}

void Drawables::add(Component* component, DrawableKind kind) {
  drawables_.push_back({component, kind});
}

void Drawables::remove(const Component* component) {
  erase_first(drawables_, [&](const Drawable& d) { return d.component == component; });
}

void Drawables::add(Light* light) {
  lights_.push_back(light);
}

void Drawables::remove(const Light* light) {
  erase_first(lights_, [&](const Light* l) { return l == light; });
}

void Drawables::add(StaticBatch* batch) {
  batches_.push_back(batch);
}

void Drawables::remove(const StaticBatch* batch) {
  erase_first(batches_, [&](const StaticBatch* b) { return b == batch; });
}

void Drawables::add(RenderSettings* settings) {
  settings_.push_back(settings);
}

// Taking out the last entry brings the one switched on before it back into force.
void Drawables::remove(const RenderSettings* settings) {
  erase_first(settings_, [&](const RenderSettings* s) { return s == settings; });
}

}  // namespace gallows
