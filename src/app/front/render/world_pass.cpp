#include "app/front/render/world_pass.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "app/front/render/lit_pass.h"
#include "app/front/render/material_look.h"
#include "app/front/render/primitive_shapes.h"
#include "app/front/render/shader_sources.h"
#include "app/front/render/view_cone_pass.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/drawables.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace gallows::front {
namespace {

// What a scene without any light is lit by: enough to read every shape.
constexpr float kAmbient = 0.28f;
// The sky a camera clearing to its skybox shows, unless the place's settings say.
constexpr Color kSky{0.52f, 0.62f, 0.74f, 1};
// The shadow map's size and the square it covers round what the camera looks at.
constexpr int kShadowMapSize = 1024;
constexpr float kShadowHalfSize = 24;
constexpr float kShadowAhead = 14;
// A round mesh no taller than this on the screen is drawn coarse: its outline then strays
// less than a pixel from the fine one's. The shadow map's few texels per mesh take the coarse
// ones always.
constexpr float kFineDetailPixels = 48;

bool casts_shadows(const MaterialLook& look) {
  return !look.blended && look.emission < 0.3f;  // lamps and screens cast none
}

void collect(SceneItems& items) {
  items.meshes.clear();
  items.flats.clear();
  items.lights.clear();
  const Drawables* lists = drawables();
  if (!lists) return;
  for (const Drawable& d : lists->drawables()) {
    const GameObject& object = d.component->game_object();
    if (object.being_destroyed()) continue;
    switch (d.kind) {
      case DrawableKind::kMesh: {
        const auto* mesh = static_cast<const MeshRenderer*>(d.component);
        if (mesh->in_static_batch) break;
        const Mat4 model = object.transform().local_to_world();
        const float scale = std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])),
                                      glm::length(Vec3(model[2]))});
        const float radius = mesh->runtime_mesh ? std::numeric_limits<float>::infinity()
                                                : shape_bounding_radius(mesh->mesh) * scale;
        items.meshes.push_back(
            {mesh, model, look_of(mesh->material()), object.layer(), Vec3(model[3]), radius});
        break;
      }
      case DrawableKind::kSprite: {
        const auto* sprite = static_cast<const SpriteRenderer*>(d.component);
        if (!sprite->sprite.empty())
          items.flats.push_back(
              {FlatItem::Kind::kSprite, d.component, object.layer(), sprite->sorting_order});
        break;
      }
      case DrawableKind::kLine:
        items.flats.push_back({FlatItem::Kind::kLine, d.component, object.layer(), 0});
        break;
      case DrawableKind::kParticles:
        items.flats.push_back({FlatItem::Kind::kParticles, d.component, object.layer(), 0});
        break;
    }
  }
  for (const Light* light : lists->lights())
    if (!light->game_object().being_destroyed()) items.lights.push_back(light);
}

Vec3 translation(const Mat4& m) {
  return Vec3(m[3]);
}

// The lights a camera's pass uses: the first directional light is the sun; the point and
// spot lights whose reach comes nearest the camera are its lamps, up to kMaxLamps. The
// result keeps its capacity from frame to frame.
const Light* choose_lights(const std::vector<const Light*>& lights, Vec3 eye,
                           std::vector<const Light*>& lamps) {
  const Light* sun = nullptr;
  lamps.clear();
  for (const Light* light : lights) {
    if (light->kind == LightType::kDirectional) {
      if (!sun) sun = light;
    } else {
      lamps.push_back(light);
    }
  }
  const auto reach = [&](const Light* l) {
    return glm::length(l->transform().position() - eye) - l->range;
  };
  const auto most = std::min<size_t>(lamps.size(), kMaxLamps);
  std::partial_sort(lamps.begin(), lamps.begin() + static_cast<std::ptrdiff_t>(most), lamps.end(),
                    [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
  lamps.resize(most);
  return sun;
}

// The six planes of a matrix's clip volume, facing in, taken from the matrix's rows.
class ClipVolume {
 public:
  explicit ClipVolume(const Mat4& view_projection) {
    const Vec4 w(view_projection[0][3], view_projection[1][3], view_projection[2][3],
                 view_projection[3][3]);
    for (int axis = 0; axis < 3; ++axis) {
      const Vec4 row(view_projection[0][axis], view_projection[1][axis], view_projection[2][axis],
                     view_projection[3][axis]);
      planes_[2 * axis] = w + row;
      planes_[2 * axis + 1] = w - row;
    }
    for (Vec4& plane : planes_) plane /= std::max(glm::length(Vec3(plane)), 1e-12f);
  }

  // Whether a sphere lies wholly outside: what it covers, the volume clips away.
  bool excludes(Vec3 centre, float radius) const {
    for (const Vec4& plane : planes_)
      if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return true;
    return false;
  }

 private:
  Vec4 planes_[6];
};

// Drops the lamps whose reach lies wholly outside the view: they light none of its pixels,
// and each lamp left in costs every pixel the pass shades.
void keep_lamps_in_view(const Mat4& view_projection, std::vector<const Light*>& lamps) {
  const ClipVolume view(view_projection);
  std::erase_if(lamps, [&](const Light* lamp) {
    const Color c = lamp->color;
    if (lamp->intensity <= 0 || (c.r <= 0 && c.g <= 0 && c.b <= 0)) return true;
    return view.excludes(lamp->transform().position(), lamp->range);
  });
}

// How finely a camera draws each round mesh: software GL sets up every triangle on one
// thread, and a far head or a hand covers a few dozen pixels with hundreds of them.
class DetailChoice {
 public:
  DetailChoice(const Mat4& view_projection, const Mat4& projection, float screen_height)
      : view_projection_(view_projection),
        pixels_per_unit_(std::abs(projection[1][1]) * screen_height * 0.5f) {}

  ShapeDetail of(const MeshItem& item) const {
    // The clip w is the depth along the view (1 in an orthographic one).
    const float w = (view_projection_ * Vec4(item.centre, 1)).w;
    if (w <= 1e-3f) return ShapeDetail::kFine;
    return 2 * item.radius * pixels_per_unit_ / w <= kFineDetailPixels ? ShapeDetail::kCoarse
                                                                       : ShapeDetail::kFine;
  }

 private:
  Mat4 view_projection_;
  float pixels_per_unit_;
};

// Clearing is a large part of a software-rendered frame: the depth buffer is cleared only
// for a camera that has something of the world to draw.
void clear_for(const Camera& camera, bool needs_depth, Color sky) {
  const GLbitfield depth = needs_depth ? GL_DEPTH_BUFFER_BIT : 0;
  switch (camera.clear_flags) {
    case CameraClearFlags::kSkybox:
    case CameraClearFlags::kSolidColor: {
      const Color c =
          camera.clear_flags == CameraClearFlags::kSkybox ? sky : camera.background_color;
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

void set_look(const LitUniforms& u, const MaterialLook& look) {
  const Color& c = look.color;
  gl::Uniform4f(u.color, c.r, c.g, c.b, c.a);
  gl::Uniform1i(u.pattern, look.pattern);
  gl::Uniform1f(u.pattern_scale, look.pattern_scale);
  gl::Uniform1f(u.emission, look.emission);
}

void draw_mesh(const GpuResources& gpu, const LitUniforms& u, const MeshItem& item,
               ShapeDetail detail, WorldStats& stats) {
  const Mat4& model = item.model;
  const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
  gl::UniformMatrix4fv(u.model, 1, GL_FALSE, &model[0][0]);
  gl::UniformMatrix3fv(u.normal_matrix, 1, GL_FALSE, &normal_matrix[0][0]);
  set_look(u, item.look);
  gpu.mesh_of(*item.renderer, detail).draw();
  ++stats.draw_calls;
  stats.triangles += item.renderer->runtime_mesh
                         ? static_cast<int>(item.renderer->runtime_mesh->triangle_count())
                         : gpu.triangles(item.renderer->mesh, detail);
}

void draw_group(const LitUniforms& u, const BatchGroup& group, WorldStats& stats) {
  const Mat4 identity(1);
  const glm::mat3 normal_identity(1);
  gl::UniformMatrix4fv(u.model, 1, GL_FALSE, &identity[0][0]);
  gl::UniformMatrix3fv(u.normal_matrix, 1, GL_FALSE, &normal_identity[0][0]);
  set_look(u, group.look);
  group.mesh.draw();
  ++stats.draw_calls;
  stats.triangles += group.triangles;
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

WorldPass::WorldPass() = default;
WorldPass::~WorldPass() = default;

void WorldPass::draw_shadows(GpuResources& gpu, const Camera& camera, const Light& sun,
                             const std::vector<const BatchGroup*>& groups, WorldStats& stats) {
  const Transform& eye = camera.transform();
  Vec3 ahead = eye.forward();
  ahead.y = 0;
  if (glm::length(ahead) > 1e-3f) ahead = glm::normalize(ahead) * kShadowAhead;
  const Vec3 focus = eye.position() + ahead;
  const Mat4 light_matrix =
      shadow_map_.begin(kShadowMapSize, sun.transform().forward(), focus, kShadowHalfSize);
  shadow_matrix_ = ShadowMap::to_texture(light_matrix);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  gl::Disable(GL_BLEND);
  gl::Enable(GL_POLYGON_OFFSET_FILL);
  gl::PolygonOffset(1.5f, 2.0f);
  gpu.depth.use();
  gpu.depth.set("u_view_projection", light_matrix);
  const GLint model = gpu.depth.uniform("u_model");
  const Mat4 identity(1);
  gl::UniformMatrix4fv(model, 1, GL_FALSE, &identity[0][0]);
  for (const BatchGroup* group : groups) {
    if (!camera.draws_layer(group->layer) || !casts_shadows(group->look)) continue;
    group->mesh.draw();
    ++stats.shadow_draw_calls;
  }
  const ClipVolume light_volume(light_matrix);
  for (const MeshItem& item : items_.meshes) {
    if (!camera.draws_layer(item.layer) || !casts_shadows(item.look) ||
        light_volume.excludes(item.centre, item.radius))
      continue;
    gl::UniformMatrix4fv(model, 1, GL_FALSE, &item.model[0][0]);
    gpu.mesh_of(*item.renderer, ShapeDetail::kCoarse).draw();
    ++stats.shadow_draw_calls;
  }
  gl::Disable(GL_POLYGON_OFFSET_FILL);
  shadow_map_.end();
}

WorldStats WorldPass::draw(Engine& engine, Vec2 screen, GpuResources& gpu, FlatBatch& batch) {
  (void)engine;
  WorldStats stats;
  const std::vector<Camera*>& cameras = Camera::all_cameras();
  const RenderSettings* settings = RenderSettings::current();
  const Color sky = settings ? settings->sky_color : kSky;
  // What no camera covers is black, as on a device.
  if (cameras.empty() || !covers_screen(*cameras.front())) {
    gl::ClearColor(0, 0, 0, 1);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (cameras.empty()) return stats;
  // The batches first: a merge decides which meshes the batches draw for them.
  const std::vector<const BatchGroup*>& groups = batches_.update();
  collect(items_);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
  const Vec3 ambient = settings ? Vec3(settings->ambient_light.r, settings->ambient_light.g,
                                       settings->ambient_light.b)
                                : Vec3(kAmbient);

  gl::Disable(GL_CULL_FACE);
  for (const Camera* camera : cameras) {
    ++stats.cameras;
    const auto on_layers = [&](const auto& list) {
      return std::any_of(list.begin(), list.end(),
                         [&](const auto& item) { return camera->draws_layer(item.layer); });
    };
    const bool groups_here = std::any_of(groups.begin(), groups.end(), [&](const BatchGroup* g) {
      return camera->draws_layer(g->layer);
    });
    const bool draws_something =
        camera->culling_mask != 0 &&
        (groups_here || on_layers(items_.meshes) || on_layers(items_.flats));
    const Vec3 eye = camera->transform().position();
    const Mat4 projection = camera->projection_matrix(aspect);
    const Mat4 view_projection = projection * camera->world_to_camera_matrix();
    const ClipVolume view(view_projection);
    const DetailChoice detail(view_projection, projection, screen.y);
    const Light* sun = choose_lights(items_.lights, eye, chosen_lights_);
    keep_lamps_in_view(view_projection, chosen_lights_);
    // The low setting lights the nearest lamp only: each lamp costs every pixel.
    if (!shadows_ && chosen_lights_.size() > 1)
      chosen_lights_.erase(chosen_lights_.begin() + 1, chosen_lights_.end());
    const bool sun_shadows = shadows_ && sun && sun->shadows != LightShadows::kNone &&
                             draws_something && (groups_here || on_layers(items_.meshes));
    // The shadow pass draws into its own target, so it comes before this camera's clear.
    if (sun_shadows) draw_shadows(gpu, *camera, *sun, groups, stats);

    clear_for(*camera, draws_something, sky);
    if (camera->culling_mask == 0) continue;

    opaque_.clear();
    blended_.clear();
    for (const MeshItem& item : items_.meshes) {
      if (!camera->draws_layer(item.layer) || (item.look.blended && item.look.color.a <= 0) ||
          view.excludes(item.centre, item.radius))
        continue;
      (item.look.blended ? blended_ : opaque_).push_back(&item);
    }
    std::stable_sort(opaque_.begin(), opaque_.end(), [](const MeshItem* a, const MeshItem* b) {
      return a->look.queue < b->look.queue;
    });
    std::stable_sort(blended_.begin(), blended_.end(), [&](const MeshItem* a, const MeshItem* b) {
      if (a->look.queue != b->look.queue) return a->look.queue < b->look.queue;
      return glm::length(translation(a->model) - eye) > glm::length(translation(b->model) - eye);
    });

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    const bool fog = settings && settings->fog && settings->fog_end_distance > 0;
    PassLighting lighting;
    lighting.view_projection = view_projection;
    lighting.eye = eye;
    lighting.fog_color =
        Vec4(settings ? settings->fog_color.r : 0, settings ? settings->fog_color.g : 0,
             settings ? settings->fog_color.b : 0, 1);
    lighting.fog_range =
        fog ? Vec2(settings->fog_start_distance,
                   std::max(settings->fog_end_distance, settings->fog_start_distance + 0.01f))
            : Vec2(0);
    lighting.ambient = ambient;
    lighting.sun = sun;
    lighting.lamps = &chosen_lights_;
    lighting.camera = camera;
    lighting.sun_shadows = sun_shadows;
    lighting.shadow_matrix = shadow_matrix_;
    stats.lamps += static_cast<int>(chosen_lights_.size());
    LitPass lit(gpu, lighting, !shadows_);
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, shadow_map_.texture());
    gl::ActiveTexture(GL_TEXTURE0);

    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);
    // Each pattern has its own program, so a pixel costs little more than a second pass over
    // every triangle would: the world is drawn once, without a depth pre-pass.
    for (const BatchGroup* group : groups)
      if (camera->draws_layer(group->layer) && !group->look.blended)
        draw_group(lit.use(group->look), *group, stats);
    for (const MeshItem* item : opaque_)
      draw_mesh(gpu, lit.use(item->look), *item, detail.of(*item), stats);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::DepthMask(GL_FALSE);
    for (const BatchGroup* group : groups)
      if (camera->draws_layer(group->layer) && group->look.blended)
        draw_group(lit.use(group->look), *group, stats);
    for (const MeshItem* item : blended_)
      draw_mesh(gpu, lit.use(item->look), *item, detail.of(*item), stats);
    stats.meshes += static_cast<int>(opaque_.size() + blended_.size());

    flats_.clear();
    for (const FlatItem& item : items_.flats)
      if (camera->draws_layer(item.layer)) flats_.push_back(&item);
    std::stable_sort(flats_.begin(), flats_.end(),
                     [](const FlatItem* a, const FlatItem* b) { return a->order < b->order; });
    batch.begin(view_projection);
    FlatPainter painter(batch, *camera);
    for (const FlatItem* item : flats_) painter.paint(*item);
    stats.flat_items += draw_view_cones(batch, *camera);
    batch.flush();
    stats.flat_items += static_cast<int>(flats_.size());
    gl::DepthMask(GL_TRUE);
  }
  gl::Disable(GL_DEPTH_TEST);
  return stats;
}

}  // namespace gallows::front
