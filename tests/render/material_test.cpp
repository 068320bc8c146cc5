/*
 * Follows materials from their JSON entries through the asset catalog to the renderers that use
 * them. A renderer refers to its material by name, so renderers with the same name read and change
 * one object until one of them asks for its own copy. Other tests set values on a bare Material,
 * or feed the parser bad entries and compare the messages. The catalog starts empty in each test,
 * so an entry must be added, or a folder set, before it is used by name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/live_resolver.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "render/media_test.h"

namespace gallows::testing {
namespace {

using ::testing::HasSubstr;

class MaterialTest : public MediaTest {
 protected:
  // The reference is only a name, so tests add the material of that name to the catalog first.
  MeshRenderer& renderer_with(const std::string& object, const std::string& material) {
    auto* r = engine.create_object(object)->add_component<MeshRenderer>();
    r->set_shared_material(AssetRef<Material>(material));
    return *r;
  }
};

TEST_F(MaterialTest, AChangeToASharedMaterialShowsOnEveryRendererThatSharesIt) {
  add_asset<Material>("Skin", R"({"colors": {"_Color": [1, 1, 1, 1]}})");
  MeshRenderer& guard = renderer_with("Guard", "Skin");
  MeshRenderer& double_ = renderer_with("Double", "Skin");

  // material() hands out the shared object and makes no copy, so the change reaches the other
  // renderer.
  guard.material()->set_color({1, 0, 0, 0.5f});
  guard.material()->enable_keyword("_ALPHABLEND_ON");

  EXPECT_EQ(double_.material()->color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_TRUE(double_.material()->is_keyword_enabled("_ALPHABLEND_ON"));
}

TEST_F(MaterialTest, AnInstanceCopyKeepsItsChangesToItsOwnRenderer) {
  add_asset<Material>("Skin", R"({"floats": {"_Glossiness": 0.5}})");
  MeshRenderer& guard = renderer_with("Guard", "Skin");
  MeshRenderer& other = renderer_with("Other", "Skin");

  // The first call makes the copy and later calls return the same one. From then on material()
  // also gives the copy, while the catalog's entry and the other renderer keep 0.5.
  Material& own = guard.instance_material();
  own.set_float("_Glossiness", 0.1f);
  EXPECT_EQ(&own, &guard.instance_material()) << "the copy is made once";
  EXPECT_FLOAT_EQ(guard.material()->get_float("_Glossiness"), 0.1f);
  EXPECT_FLOAT_EQ(other.material()->get_float("_Glossiness"), 0.5f);
  EXPECT_FLOAT_EQ(AssetRef<Material>("Skin")->get_float("_Glossiness"), 0.5f);

  // Handing the renderer a shared material again drops its copy.
  guard.set_shared_material(AssetRef<Material>("Skin"));
  EXPECT_FALSE(guard.has_instance_material());
  EXPECT_FLOAT_EQ(guard.material()->get_float("_Glossiness"), 0.5f);
}

TEST_F(MaterialTest, FadeModeSettingsReadBackAsWritten) {
  Material m;
  m.set_override_tag("RenderType", "Transparent");
  m.set_int("_SrcBlend", 5);
  m.set_int("_DstBlend", 10);
  m.set_int("_ZWrite", 0);
  m.set_float("_Mode", 2);
  m.enable_keyword("_ALPHABLEND_ON");
  // Switching off a keyword that was not on is allowed.
  m.disable_keyword("_ALPHATEST_ON");
  m.set_render_queue(3000);
  m.set_main_texture("");

  EXPECT_EQ(m.get_tag("RenderType"), "Transparent");
  EXPECT_EQ(m.get_int("_SrcBlend"), 5);
  EXPECT_EQ(m.get_int("_DstBlend"), 10);
  EXPECT_EQ(m.get_int("_ZWrite"), 0);
  EXPECT_FLOAT_EQ(m.get_float("_Mode"), 2);
  EXPECT_TRUE(m.is_keyword_enabled("_ALPHABLEND_ON"));
  EXPECT_FALSE(m.is_keyword_enabled("_ALPHATEST_ON"));
  EXPECT_EQ(m.render_queue(), 3000);

  // Back to opaque: an empty tag removes the override, -1 is the shader's own queue.
  m.set_override_tag("RenderType", "");
  m.set_render_queue(-1);
  // The second argument is what comes back when the tag is absent, which shows that the override
  // is gone and not merely blank.
  EXPECT_EQ(m.get_tag("RenderType", "none"), "none");
  // The raw value keeps the -1 as written, while render_queue() resolves it to a real queue
  // number.
  EXPECT_EQ(m.raw_render_queue(), -1);
  EXPECT_EQ(m.render_queue(), Material::kGeometryQueue);
}

TEST_F(MaterialTest, EveryChangeBumpsTheVersionTheFrontEndWatches) {
  Material m;
  const uint64_t before = m.version();
  m.set_color({0, 0, 0, 1});
  m.set_float("_Mode", 1);
  // This keyword was not on, yet the call still counts: three calls raise the version by three,
  // whether or not a value changed.
  m.disable_keyword("_X");
  EXPECT_EQ(m.version(), before + 3);
}

TEST_F(MaterialTest, ACatalogEntryReadsEverySection) {
  Material& m = add_asset<Material>("Wall", R"({
    "shader": "Standard", "colors": {"_Color": "#FF000080", "_SpecColor": [0.5, 0.5, 0.5]},
    "floats": {"_Mode": 2}, "ints": {"_ZWrite": 0}, "textures": {"_MainTex": "bricks"},
    "keywords": ["_ALPHABLEND_ON"], "renderQueue": 3000, "tags": {"RenderType": "Fade"}})");
  // Colours come in two forms. The last two hex digits are alpha, and 80 is 128 out of 255; a list
  // of three numbers gets an alpha of 1.
  EXPECT_NEAR(m.color().a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(m.get_color("_SpecColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(m.get_float("_Mode"), 2);
  EXPECT_EQ(m.get_int("_ZWrite"), 0);
  EXPECT_EQ(m.main_texture(), "bricks");
  EXPECT_TRUE(m.is_keyword_enabled("_ALPHABLEND_ON"));
  EXPECT_EQ(m.render_queue(), 3000);
  EXPECT_EQ(m.get_tag("RenderType"), "Fade");
}

TEST_F(MaterialTest, BadEntriesAreRefusedWithTheFileAndThePlace) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"colour": {}})", "entry.json: unknown key 'colour'"},
      {R"({"colors": {"_Color": [1, "x", 0]}})",
       "entry.json: colors._Color: expected [r, g, b, a]"},
      {R"({"ints": {"_ZWrite": 0.5}})", "entry.json: ints._ZWrite: expected a whole number"},
      {R"({"renderQueue": -2})", "entry.json: renderQueue: expected -1"},
      {R"({"keywords": "_ALPHABLEND_ON"})", "entry.json: keywords: expected a list"},
      {R"([1, 2])", "entry.json: expected an object"},
  };
  // refusal() returns "(accepted)" when nothing is thrown. That matches none of the expected
  // texts, so an entry that gets through fails here too.
  for (const Case& c : cases)
    EXPECT_THAT(refusal<Material>(c.json), HasSubstr(c.expected)) << c.json;
}

TEST_F(MaterialTest, TheCatalogLoadsEntriesFromTheMaterialsFolderAndReportsBrokenOnes) {
  TempDir dir;
  // The file's name without its extension becomes the name of the asset.
  dir.write("materials/Glass.json", R"({"renderQueue": 3000})");
  dir.write("materials/Broken.json", R"({"renderQueue": )");
  AssetLibrary::instance().set_root(dir.path());

  ASSERT_NE(AssetRef<Material>("Glass").get(), nullptr);
  EXPECT_EQ(AssetRef<Material>("Glass")->render_queue(), 3000);
  // A broken file gives a null reference and a logged error, not an exception.
  EXPECT_EQ(AssetRef<Material>("Broken").get(), nullptr);
  EXPECT_EQ(logged(LogLevel::kError, "Broken.json: not valid JSON"), 1);
  // Joined to the folder, this would lead to the Glass.json that exists, so a null result shows
  // the name itself is refused.
  EXPECT_EQ(AssetRef<Material>("../materials/Glass").get(), nullptr) << "names are not paths";
}

TEST_F(MaterialTest, SceneDataNamesTheSharedMaterialAndRefusesUnknownOnes) {
  add_asset<Material>("Hider", "{}");
  auto* r = engine.create_object("Wall")->add_component<MeshRenderer>();
  const FieldInfo* f = r->type().field("sharedMaterial");
  ASSERT_NE(f, nullptr);
  LiveRefResolver resolver(engine);
  // The scene gives plain text, and the resolver is passed along to turn such text into live
  // references.
  f->set(r, "Hider", resolver);
  EXPECT_EQ(r->material_name(), "Hider");
  EXPECT_THROW(f->set(r, "Nowhere", resolver), BindingError);
  // The refused write left the earlier material in place.
  EXPECT_EQ(field(*r, "material"), "Hider");
}

}  // namespace
}  // namespace gallows::testing
