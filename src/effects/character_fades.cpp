/*
 * Turns the listed materials transparent and lowers their alpha a little in every update, while an
 * effect object is shown beside them. Both components work the same way: start hides the effect, a
 * trigger (a button press or a call to an action) puts the materials in fade mode, and the
 * startFade flag keeps the fade running from then on. The blend settings and the alpha step come
 * from the material mode helpers.
 */
#include "effects/character_fades.h"

#include "effects/material_modes.h"
#include "platform/data/type_builder.h"
#include "platform/input/input.h"

GALLOWS_REGISTER(CharacterBlood) {
  type.field("mat", &CharacterBlood::mat)
      .field("bloodFX", &CharacterBlood::bloodFX)
      .field("startFade", &CharacterBlood::startFade);
}

GALLOWS_REGISTER(CharacterFire) {
  type.field("mat", &CharacterFire::mat)
      .field("fireFX", &CharacterFire::fireFX)
      .field("startFade", &CharacterFire::startFade)
      .field("StartKroJi", &CharacterFire::StartKroJi);
  type.action("Fnc_StartKroJi", &CharacterFire::Fnc_StartKroJi);
}

namespace {

constexpr gallows::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr gallows::Color kRed{1, 0, 0, 1};
constexpr float kGlossiness = 0.141f;
// Alpha taken off per update, not per second, so the length of the fade follows the frame rate.
// From 1, a step of 0.1 takes about ten updates to reach 0.
constexpr float kBloodFadeStep = 0.1f;
constexpr float kFireFadeStep = 1.0f;

// Each listed material that exists (an unknown name is reported once by the catalog).
template <class F>
void for_each_material(const gallows::List<gallows::AssetRef<gallows::Material>>& materials,
                       F&& action) {
  for (const auto& entry : materials) {
    if (gallows::Material* material = entry.get()) action(*material);
  }
}

void fade(const gallows::List<gallows::AssetRef<gallows::Material>>& materials, float step) {
  for_each_material(materials, [step](gallows::Material& m) { game::effects::fade_step(m, step); });
}

}  // namespace

void CharacterBlood::start() {
  // Puts back the opaque grey look, because update edits these materials directly and does not
  // work on copies.
  for_each_material(mat, [](gallows::Material& m) {
    game::effects::set_opaque_mode(m);
    m.set_color(kGrey);
    m.set_color("_SpecColor", kGrey);
    m.set_float("_Glossiness", kGlossiness);
    m.set_main_texture("");
  });
  bloodFX->set_active(false);
}

void CharacterBlood::update() {
  if (gallows::input().get_button_down("Fire1")) {
    // Setting the colour to red also puts alpha back to 1, which is what restarts a fade already
    // under way. The fade below runs in the same update, so the first alpha left behind is 0.9.
    for_each_material(mat, [](gallows::Material& m) {
      game::effects::set_fade_mode(m);
      m.set_color(kRed);
      m.set_color("_SpecColor", kRed);
    });
    bloodFX->set_active(true);
    startFade = true;
  }
  if (startFade) fade(mat, kBloodFadeStep);
}

void CharacterFire::start() {
  fireFX->set_active(false);
  StartKroJi = false;
}

void CharacterFire::Fnc_StartKroJi() {
  StartKroJi = true;
}

void CharacterFire::update() {
  if (StartKroJi) {
    // StartKroJi stays true after the call, so this block runs again in each later update and sets
    // the same values. Alpha is not reset here, so the repetition does not hold up the fade.
    for_each_material(mat, [](gallows::Material& m) { game::effects::set_fade_mode(m); });
    startFade = true;
    fireFX->set_active(true);
  }
  // With a step of 1, an alpha of 1 drops to 0 in the first update and to -1 in the second, where
  // fade_step leaves it.
  if (startFade) fade(mat, kFireFadeStep);
}
