/*
 * Holds independent helpers for puzzle scenes, each working from its own fields. The spawner and
 * the blinker are countdown timers that act and then refill, the dragger answers pointer events,
 * and the line is redrawn on every physics step.
 */
#include "puzzles/wire_pieces.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace {

constexpr int kWireKinds = 3;

void line_point(gallows::LineRenderer& line, int index, const gallows::GameObject& at) {
  // Index 1 needs a second point to exist before it is written; a line that already has more
  // points keeps them.
  if (line.position_count() < 2) line.set_position_count(2);
  const gallows::Vec3 p = at.transform().position();
  line.SetPosition(index, {p.x, p.y, 0});
}

}  // namespace

void wire_instan::update() {
  // Real time: the spawner keeps going while the game stands still.
  currenttime -= gallows::game_time().unscaled_delta_time;
  // start() sets the count to 0, so the first piece comes as soon as some time has passed. Here
  // `timeleft` is the fixed period; in BlinkingWire the same name is the running count and Timer
  // is the period.
  if (currenttime >= 0) return;
  gallows::Engine& engine = game_object().engine();
  Wire = redwire[engine.random().range(0, kWireKinds)];
  engine.instantiate(*Wire, Start_point->position(), gallows::Quat(1, 0, 0, 0));
  currenttime = timeleft;
}

void BlinkingWire::update() {
  timeleft -= gallows::game_time().delta_time;
  if (timeleft > 0) return;
  // Only the object at currentindex is switched off, so the others must start inactive for a
  // single one to be lit. The same index may be drawn twice running, and that object then stays
  // lit for another period.
  objectToActivate[currentindex]->set_active(false);
  currentindex = game_object().engine().random().range(0, objectToActivate.size());
  objectToActivate[currentindex]->set_active(true);
  timeleft = Timer;
}

void Dragger::start() {
  // The event system of this engine is always there; the object stands for it in the
  // scene, as every dragger makes one.
  game_object().engine().create_object("EventSystem");
  zAxis = transform().position().z;
}

gallows::Vec3 Dragger::pointer_world(const gallows::Vec2& screen, float depth) const {
  const gallows::Vec2 size = gallows::ui_of(game_object().engine()).screen_size();
  return mainCamera->screen_to_world_point({screen.x, screen.y, depth}, size);
}

void Dragger::on_begin_drag(const gallows::PointerEvent& event) {
  // Taken once per drag; on_drag() adds it to each new pointer position.
  clickOffset = transform().position() - pointer_world(event.position, zAxis);
}

void Dragger::on_drag(const gallows::PointerEvent& event) {
  gallows::Vec3 p = pointer_world(event.position, 0) + clickOffset;
  // The pointer's world position and the offset both carry a z, so the depth saved in start() is
  // put back.
  p.z = zAxis;
  transform().set_position(p);
}

void Drawline::start() {
  l = get_component<gallows::LineRenderer>();
  line_point(*l, 0, *targets[0]);
}

void Drawline::fixed_update() {
  line_point(*l, 0, *targets[0]);
  line_point(*l, 1, *targets[1]);
}
