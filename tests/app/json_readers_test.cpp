// The game's JSON readers refuse what would overflow the stack or a number, and quote a bad
// value by a short excerpt only.
#include <gtest/gtest.h>

#include "platform/data/json_text.h"
#include "platform/render/asset_reader.h"

namespace gallows::app_test {
namespace {

// Gives depth opening brackets and then as many closing ones, so the opening bracket of level n
// sits at offset n - 1.
std::string nested(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReadersTest, NestingPastTheLimitIsFoundOutsideStrings) {
  EXPECT_FALSE(json_too_deep_at(nested(256)));
  // The result is the offset of the first bracket past the limit: 256 levels pass, and the 257th
  // opens at offset 256.
  EXPECT_EQ(json_too_deep_at(nested(257)), 256u);
  // The object counts as a level too. Its prefix takes 6 characters and its brace is level 1, so
  // the array's 256th bracket, 255 further on, is level 257.
  EXPECT_EQ(json_too_deep_at("{\"a\": " + nested(300) + "}"), 6u + 255u);
  // Brackets inside texts, escaped quotes included, are not nesting.
  EXPECT_FALSE(json_too_deep_at("[\"" + std::string(1000, '[') + "\\\"[[[\"]"));
}

TEST(JsonReadersTest, AnExcerptIsShortHoweverBigOrDeepTheValue) {
  EXPECT_EQ(json_excerpt(Value::array({1, "two", Value::object({{"k", true}})})),
            R"([1,"two",{"k":true}])");
  const std::string cut = json_excerpt(Value(std::string(100'000'000, 'x')));
  EXPECT_LT(cut.size(), 130u);
  EXPECT_EQ(cut.substr(0, 4), "\"xxx");
  EXPECT_EQ(cut.substr(cut.size() - 3), "...");
  // Depth is cut separately from length: the middle gives way to dots while the brackets kept
  // still close.
  Value deep = 1;
  for (int i = 0; i < 200; ++i) deep = Value::array({deep});
  EXPECT_EQ(json_excerpt(deep), "[[[[[[[[[...]]]]]]]]]");
  Value wide = Value::array();
  for (int i = 0; i < 10'000; ++i) wide.push_back(i);
  EXPECT_LT(json_excerpt(wide).size(), 130u);
}

TEST(JsonReadersTest, AssetFilesRefuseDeepNestingAndHugeNumbersWithAFormatError) {
  const struct {
    std::string text;
    const char* reason;
  } cases[] = {
      {"{\"states\": " + nested(100'000) + "}", "Deep.json: nested deeper than 256 levels"},
      {R"({"speed": 1e400})", "Deep.json: not valid JSON"},
  };
  // A document that parses is recorded without stopping the loop, so the other case still runs.
  // 1e400 is well-formed JSON text but lies beyond a double's range of about 1.8e308.
  for (const auto& c : cases) {
    try {
      AssetDocument::parse(c.text, "Deep.json");
      ADD_FAILURE() << c.reason << ": accepted";
    } catch (const AssetFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace gallows::app_test
