// Whole-number layout properties hold what an int holds: a value past its range (which a cast
// would make undefined) is refused with one log line and the property keeps its default.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/text.h"
#include "game/common/xui.h"

using nlohmann::json;

namespace {

// One value to try, and whether an int property should take it.
struct Case {
  const char* name;
  json value;
  bool taken;
};

// Both ends of the int range are taken and their next neighbours refused. The rows also cover the
// signed, unsigned and floating forms a JSON number is stored in, as each may reach the range
// check differently.
const Case kCases[] = {
    {"largest int", 2147483647, true},
    {"smallest int", -2147483648LL, true},
    {"a fraction is cut", 7.9, true},
    {"just past the largest", 2147483648LL, false},
    {"just past the smallest", -2147483649LL, false},
    {"1e300", 1e300, false},
    {"-1e300", -1e300, false},
    {"2^63", 9223372036854775808ULL, false},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), false},
    {"infinity", std::numeric_limits<double>::infinity(), false},
};

}  // namespace

// First in the file: the refusal is logged once per property in a process.
TEST(XuiNumbers, EachWholeNumberPropertyRefusesWithOneLogLine) {
  engine::logging::Capture cap;
  auto box = engine::EditBox::Create();
  // The second pass applies the same bad values again; the counts of one at the end show that it
  // logs nothing.
  for (int i = 0; i < 2; ++i) {
    const json desc = {{"tag", 1e300}, {"opacity", -1e300}, {"max_length", 4294967296.0}};
    XUI::ApplyProperties(box.get(), "edit_box", desc);
  }
  EXPECT_EQ(box->GetTag(), 0);
  // A huge negative opacity is not clamped to 0; the default of 255 stays.
  EXPECT_EQ(box->GetOpacity(), 255);
  // 4294967296 is 2^32, whose low 32 bits are 0, the same as the default. Only the log line tells
  // a refusal from a silent cut.
  EXPECT_EQ(box->GetMaxLength(), 0);
  auto layout = engine::Layout::Create();
  XUI::ApplyProperties(layout.get(), "layout", {{"bg_opacity", std::numeric_limits<double>::infinity()}});
  EXPECT_EQ(layout->GetBackGroundColorOpacity(), 255);
  // z is tested through a generated child, not through ApplyProperties like the others.
  const json record = {{"node", {{"type", "node"}, {"children", {{{"type", "node"}, {"name", "c"}, {"z", 1e300}}}}}}};
  XuiNodeList nodes;
  ASSERT_TRUE(XUI::GeneratorUI(record, nullptr, 0, {&nodes}));
  ASSERT_EQ(nodes.count("c"), 1u);
  EXPECT_EQ(nodes["c"].node->GetLocalZOrder(), 0);
  // The prefix keeps "opacity " from also matching the bg_opacity line, and the space marks the
  // end of the key.
  for (const char* key : {"tag ", "opacity ", "max_length ", "bg_opacity ", "z "})
    EXPECT_EQ(cap.ErrorsContaining(std::string("XUI: ") + key), 1u) << key;
}

TEST(XuiNumbers, TagAndZOrderRefuseWhatAnIntCannotHold) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    engine::logging::Capture cap;
    const json child = {{"type", "node"}, {"name", "c"}, {"tag", c.value}, {"z", c.value}};
    const json record = {{"node", {{"type", "node"}, {"children", json::array({child})}}}};
    XuiNodeList nodes;
    ASSERT_TRUE(XUI::GeneratorUI(record, nullptr, 0, {&nodes}));
    ASSERT_EQ(nodes.count("c"), 1u);
    // The cast runs only for taken rows, since casting the others would itself be undefined. A
    // double holds every int exactly, and 7.9 becomes 7.
    const int expected = c.taken ? static_cast<int>(c.value.get<double>()) : 0;
    EXPECT_EQ(nodes["c"].node->GetTag(), expected);
    EXPECT_EQ(nodes["c"].node->GetLocalZOrder(), expected);
    // Nothing is asked of the log for refused rows: the line for tag or z may already have been
    // spent earlier in the process.
    if (c.taken) {
      EXPECT_EQ(cap.ErrorsContaining("out of range"), 0u);
    }
  }
}
