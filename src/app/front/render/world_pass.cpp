#include "app/front/render/world_pass.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "app/front/render/material_look.h"
#include "app/front/render/shader_sources.h"
#include "app/front/render/view_cone_pass.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace gallows::front {
namespace {

// What a scene without any light is lit by: enough to read every shape.
constexpr float kAmbient = 0.28f;
constexpr float kAmbientWithoutLights = 0.55f;
// The sky a camera clearing to its skybox shows.
constexpr Color kSky{0.52f, 0.62f, 0.74f, 1};

struct MeshItem {
  const MeshRenderer* renderer;
  Mat4 model;
  MaterialLook look;
  int layer;
};

struct FlatItem {
  enum class Kind { kSprite, kLine, kParticles } kind;
  const Component* component;
  int layer;
  int order;  // sprites' sorting order
};

struct SceneItems {
  std::vector<MeshItem> meshes;
  std::vector<FlatItem> flats;
  std::vector<const Light*> lights;
};

SceneItems collect(Engine& engine) {
  SceneItems items;
  engine.for_each_object([&](GameObject& object) {
    if (!object.active_in_hierarchy() || object.being_destroyed()) return;
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      const Component* c = component.get();
      if (auto* mesh = dynamic_cast<const MeshRenderer*>(c)) {
        items.meshes.push_back(
            {mesh, object.transform().local_to_world(), look_of(mesh->material()), object.layer()});
      } else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(c)) {
        if (!sprite->sprite.empty())
          items.flats.push_back(
              {FlatItem::Kind::kSprite, c, object.layer(), sprite->sorting_order});
      } else if (dynamic_cast<const LineRenderer*>(c)) {
        items.flats.push_back({FlatItem::Kind::kLine, c, object.layer(), 0});
      } else if (dynamic_cast<const ParticleSystem*>(c)) {
        items.flats.push_back({FlatItem::Kind::kParticles, c, object.layer(), 0});
      } else if (auto* light = dynamic_cast<const Light*>(c)) {
        items.lights.push_back(light);
      }
    }
  });
  return items;
}

Vec3 translation(const Mat4& m) {
  return Vec3(m[3]);
}

void set_lights(const ShaderProgram& lit, const std::vector<const Light*>& lights,
                const Camera& camera) {
  Vec4 position[kMaxLights];
  Vec3 color[kMaxLights];
  Vec4 spot[kMaxLights];
  float range[kMaxLights];
  int count = 0;
  for (const Light* light : lights) {
    if (count == kMaxLights) break;
    const Transform& t = light->transform();
    const Color c = light->color;
    color[count] = Vec3(c.r, c.g, c.b) * light->intensity;
    range[count] = light->range;
    spot[count] = Vec4(0, 0, 0, -2);
    if (light->kind == LightType::kDirectional) {
      position[count] = Vec4(-t.forward(), 0);
    } else {
      position[count] = Vec4(t.position(), 1);
      if (light->kind == LightType::kSpot) {
        const float half = light->spot_angle * 0.5f * std::numbers::pi_v<float> / 180.0f;
        spot[count] = Vec4(t.forward(), std::cos(half));
      }
    }
    ++count;
  }
  float ambient = kAmbient;
  if (count == 0) {
    // A light over the camera's shoulder, so an unlit scene still shows its shapes.
    const Transform& t = camera.transform();
    position[0] = Vec4(glm::normalize(-t.forward() + t.up() * 0.5f + t.right() * 0.3f), 0);
    color[0] = Vec3(0.6f);
    spot[0] = Vec4(0, 0, 0, -2);
    range[0] = 1;
    count = 1;
    ambient = kAmbientWithoutLights;
  }
  lit.set("u_ambient", Vec3(ambient));
  lit.set("u_light_count", count);
  gl::Uniform4fv(lit.uniform("u_light_position"), count, &position[0].x);
  gl::Uniform3fv(lit.uniform("u_light_color"), count, &color[0].x);
  gl::Uniform4fv(lit.uniform("u_light_spot"), count, &spot[0].x);
  gl::Uniform1fv(lit.uniform("u_light_range"), count, range);
}

// Clearing is a large part of a software-rendered frame: the depth buffer is cleared only
// for a camera that has something of the world to draw.
void clear_for(const Camera& camera, bool needs_depth) {
  const GLbitfield depth = needs_depth ? GL_DEPTH_BUFFER_BIT : 0;
  switch (camera.clear_flags) {
    case CameraClearFlags::kSkybox:
    case CameraClearFlags::kSolidColor: {
      const Color c =
          camera.clear_flags == CameraClearFlags::kSkybox ? kSky : camera.background_color;
      gl::ClearColor(c.r, c.g, c.b, 1);
      gl::DepthMask(GL_TRUE);
      gl::Clear(GL_COLOR_BUFFER_BIT | depth);
      break;
    }
    case CameraClearFlags::kDepth:
      gl::DepthMask(GL_TRUE);
      if (depth) gl::Clear(depth);
      break;
    case CameraClearFlags::kNothing:
      break;
  }
}

void draw_mesh(const GpuResources& gpu, const MeshItem& item) {
  const Mat4& model = item.model;
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
  gpu.lit.set("u_model", model);
  gl::UniformMatrix3fv(gpu.lit.uniform("u_normal_matrix"), 1, GL_FALSE, &normal_matrix[0][0]);
  const Color& c = item.look.color;
  gpu.lit.set("u_color", Vec4(c.r, c.g, c.b, c.a));
  gpu.mesh_of(*item.renderer).draw();
}

// Stable pseudo-random numbers per particle, so a particle keeps its path from frame to frame.
float hash01(uint32_t n) {
  n = (n ^ 61u) ^ (n >> 16);
  n *= 9u;
  n ^= n >> 4;
  n *= 0x27d4eb2du;
  n ^= n >> 15;
  return static_cast<float>(n & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

class FlatPainter {
 public:
  FlatPainter(FlatBatch& batch, const Camera& camera) : batch_(batch), camera_(camera) {}

  void paint(const FlatItem& item) {
    switch (item.kind) {
      case FlatItem::Kind::kSprite:
        sprite(*static_cast<const SpriteRenderer*>(item.component));
        break;
      case FlatItem::Kind::kLine:
        line(*static_cast<const LineRenderer*>(item.component));
        break;
      case FlatItem::Kind::kParticles:
        particles(*static_cast<const ParticleSystem*>(item.component));
        break;
    }
  }

 private:
  // Sprites have no pictures of their own: round ones (by name) draw as discs, the others
  // as squares, one unit across before the object's scale.
  void sprite(const SpriteRenderer& sprite) {
    const Mat4 m = sprite.transform().local_to_world();
    Color color = sprite.color;
    if (const Material* material = sprite.material();
        material && material->has_color(Material::kMainColor)) {
      const Color tint = material->color();
      color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    std::vector<Vec3> points;
    if (looks_round(sprite.sprite)) {
      constexpr int kSegments = 32;
      for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        points.push_back(Vec3(m * Vec4(0.5f * std::cos(a), 0.5f * std::sin(a), 0, 1)));
      }
    } else {
      for (const Vec2& corner :
           {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(0.5f, 0.5f), Vec2(-0.5f, 0.5f)})
        points.push_back(Vec3(m * Vec4(corner, 0, 1)));
    }
    batch_.fan(points, color);
  }

  void line(const LineRenderer& line) {
    const int n = line.position_count();
    if (n < 2) return;
    const Mat4 m = line.use_world_space ? Mat4(1) : line.transform().local_to_world();
    std::vector<Vec3> points;
    for (int i = 0; i < n; ++i) points.push_back(Vec3(m * Vec4(line.GetPosition(i), 1)));
    if (line.loop) points.push_back(points.front());
    const Vec3 eye = camera_.transform().position();
    const auto count = static_cast<float>(points.size() - 1);
    const auto mix = [](const Color& a, const Color& b, float t) {
      return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                   a.a + (b.a - a.a) * t};
    };
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const float t0 = static_cast<float>(i) / count, t1 = static_cast<float>(i + 1) / count;
      const Vec3 a = points[i], b = points[i + 1];
      const Vec3 along = b - a;
      if (glm::length(along) < 1e-6f) continue;
      // The strip faces the camera: its width runs across both the line and the view.
      const Vec3 view = camera_.orthographic ? camera_.transform().forward() : (a + b) * 0.5f - eye;
      Vec3 side = glm::cross(along, view);
      if (glm::length(side) < 1e-6f) continue;
      side = glm::normalize(side) * 0.5f;
      const float w0 = line.start_width + (line.end_width - line.start_width) * t0;
      const float w1 = line.start_width + (line.end_width - line.start_width) * t1;
      const Vec3 corners[4] = {a - side * w0, b - side * w1, b + side * w1, a + side * w0};
      const Color c0 = mix(line.start_color, line.end_color, t0);
      const Color c1 = mix(line.start_color, line.end_color, t1);
      const Color colors[4] = {c0, c1, c1, c0};
      batch_.quad(corners, colors);
    }
  }

  // The engine keeps a system's clock and how many particles are out; their paths follow
  // from their emission order: each leaves the object within a cone around its forward
  // axis at the start speed and fades over its lifetime.
  void particles(const ParticleSystem& system) {
    const int count = system.particle_count();
    if (count <= 0 || system.rate_over_time <= 0) return;
    const float rate = system.rate_over_time;
    const float lifetime = std::max(system.start_lifetime, 1e-3f);
    const Transform& t = system.transform();
    const Vec3 origin = t.position(), forward = t.forward(), right = t.right(), up = t.up();
    const Vec3 cam_right = camera_.transform().right(), cam_up = camera_.transform().up();
    const float half = system.start_size * 0.5f;
    const float emitted = system.time() * rate;
    const auto newest = static_cast<uint32_t>(std::max(0.0f, std::floor(emitted)));
    for (int k = 0; k < count; ++k) {
      // Playing: the newest particles are the youngest. Stopped: the survivors are the
      // last ones out, the oldest of which are about to die.
      const float age = system.is_playing()
                            ? (static_cast<float>(k) + (emitted - std::floor(emitted))) / rate
                            : lifetime - static_cast<float>(count - k) / rate;
      if (age < 0 || age > lifetime) continue;
      const uint32_t id = newest - static_cast<uint32_t>(k);
      const float spin = hash01(id * 2u) * 2 * std::numbers::pi_v<float>;
      const float spread = std::sqrt(hash01(id * 2u + 1u)) * 0.45f;
      const Vec3 dir =
          glm::normalize(forward + (right * std::cos(spin) + up * std::sin(spin)) * spread);
      const Vec3 p = origin + dir * (system.start_speed * age);
      Color c = system.start_color;
      c.a *= 1.0f - age / lifetime;
      const Vec3 corners[4] = {
          p - cam_right * half - cam_up * half, p + cam_right * half - cam_up * half,
          p + cam_right * half + cam_up * half, p - cam_right * half + cam_up * half};
      const Color colors[4] = {c, c, c, c};
      batch_.quad(corners, colors);
    }
  }

  static bool looks_round(const std::string& name) {
    std::string lower;
    for (char ch : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const char* word : {"circle", "disc", "dot", "ball", "knob", "round"})
      if (lower.find(word) != std::string::npos) return true;
    return false;
  }

  FlatBatch& batch_;
  const Camera& camera_;
};

bool covers_screen(const Camera& camera) {
  return camera.clear_flags == CameraClearFlags::kSkybox ||
         camera.clear_flags == CameraClearFlags::kSolidColor;
}

}  // namespace

WorldStats draw_world(Engine& engine, Vec2 screen, GpuResources& gpu, FlatBatch& batch) {
  WorldStats stats;
  const std::vector<Camera*> cameras = Camera::all_cameras();
  // What no camera covers is black, as on a device.
  if (cameras.empty() || !covers_screen(*cameras.front())) {
    gl::ClearColor(0, 0, 0, 1);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (cameras.empty()) return stats;
  const SceneItems items = collect(engine);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;

  gl::Disable(GL_CULL_FACE);
  for (const Camera* camera : cameras) {
    ++stats.cameras;
    const auto on_layers = [&](const auto& list) {
      return std::any_of(list.begin(), list.end(),
                         [&](const auto& item) { return camera->draws_layer(item.layer); });
    };
    const bool draws_something =
        camera->culling_mask != 0 && (on_layers(items.meshes) || on_layers(items.flats));
    clear_for(*camera, draws_something);
    if (camera->culling_mask == 0) continue;
    const Mat4 view_projection =
        camera->projection_matrix(aspect) * camera->world_to_camera_matrix();
    const Vec3 eye = camera->transform().position();

    std::vector<const MeshItem*> opaque, blended;
    for (const MeshItem& item : items.meshes) {
      if (!camera->draws_layer(item.layer) || (item.look.blended && item.look.color.a <= 0))
        continue;
      (item.look.blended ? blended : opaque).push_back(&item);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const MeshItem* a, const MeshItem* b) {
      return a->look.queue < b->look.queue;
    });
    std::stable_sort(blended.begin(), blended.end(), [&](const MeshItem* a, const MeshItem* b) {
      if (a->look.queue != b->look.queue) return a->look.queue < b->look.queue;
      return glm::length(translation(a->model) - eye) > glm::length(translation(b->model) - eye);
    });

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gpu.lit.use();
    gpu.lit.set("u_view_projection", view_projection);
    set_lights(gpu.lit, items.lights, *camera);
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    for (const MeshItem* item : opaque) draw_mesh(gpu, *item);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    for (const MeshItem* item : blended) draw_mesh(gpu, *item);
    stats.meshes += static_cast<int>(opaque.size() + blended.size());

    std::vector<const FlatItem*> flats;
    for (const FlatItem& item : items.flats)
      if (camera->draws_layer(item.layer)) flats.push_back(&item);
    std::stable_sort(flats.begin(), flats.end(),
                     [](const FlatItem* a, const FlatItem* b) { return a->order < b->order; });
    batch.begin(view_projection);
    FlatPainter painter(batch, *camera);
    for (const FlatItem* item : flats) painter.paint(*item);
    stats.flat_items += draw_view_cones(batch, *camera);
    batch.flush();
    stats.flat_items += static_cast<int>(flats.size());
    gl::DepthMask(GL_TRUE);
  }
  gl::Disable(GL_DEPTH_TEST);
  return stats;
}

}  // namespace gallows::front
