// Layout tables compiled when read: refused properties are reported then, once, and the
// generated node lists come out as a build in layout order would leave them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/window_fixture.h"
#include "game/common/xui.h"
#include "support/temp_dir.h"

using nlohmann::json;

namespace {

// Layout tables are written as JSON files into a temporary folder, which becomes the root that the
// window fixture reads its scripts from.
class LayoutTest : public WindowTest {
 protected:
  LayoutTest() : WindowTest(Root().path().string()) {}

  // The constructor passes this path to the base class, so the folder cannot be an ordinary
  // member, which would not exist yet. The static is made on first use and shared by the tests
  // here, so each test writes a table under its own name.
  static const test_support::TempDir& Root() {
    static test_support::TempDir dir;
    return dir;
  }
  // The path has to match the one GetUiConfig builds from the same name; the error lines expected
  // below repeat it in full.
  static void WriteLayout(const std::string& name, const json& records) {
    Root().Write("scripts/gameui/config/" + name + ".json", records.dump());
  }
};

// Wraps a node tree in the position and size fields of one table record; a table is an array of
// these.
json Record(json node) { return {{"x", 0}, {"y", 0}, {"w", 400}, {"h", 300}, {"node", std::move(node)}}; }

TEST_F(LayoutTest, RefusedPropertiesAreReportedOnceAtReadAndTheWindowBuildsWithoutThem) {
  // Each bad property sits beside good ones where the test needs to see that only the bad one is
  // dropped. The misspelt wrapp lies under an unnamed button, so the check has to go down through
  // nodes that have no name.
  WriteLayout("refusals",
              json::array({Record(
                  {{"type", "layout"},
                   {"name", "root"},
                   {"children",
                    {{{"type", "text"}, {"name", "typo"}, {"colour", "FF0000"}, {"text", "hi"}},
                     {{"type", "image"}, {"name", "x_as_text"}, {"x", "12"}, {"y", 7}},
                     {{"type", "layout"}, {"name", "flag_as_number"}, {"visible", 0}, {"clip", true}},
                     {{"type", "layout"}, {"name", "bad_colour"}, {"bg_color", "GG0000"}},
                     {{"type", "text"}, {"name", "short_anchor"}, {"anchor", {0.5}}, {"font_size", 30}},
                     {{"type", "button"}, {"children", {{{"type", "text"}, {"name", "under"}, {"wrapp", 3}}}}}}}})}));
  struct Case {
    const char* node;
    const char* what;
  };
  const Case cases[] = {
      {"typo", "unknown property [colour]"},
      {"x_as_text", "property [x] is not a number"},
      {"flag_as_number", "property [visible] is not true or false"},
      {"bad_colour", "property [bg_color] is not a colour"},
      {"short_anchor", "property [anchor] is not a pair of numbers"},
      {"under", "unknown property [wrapp]"},
  };
  // The capture has to start before the table is read, because the refusals are logged by
  // GetUiConfig and not by the later build.
  engine::logging::Capture cap;
  ASSERT_TRUE(config_->GetUiConfig("refusals"));
  // The total together with one match per line below rules out both extra errors and repeated
  // ones.
  EXPECT_EQ(cap.Errors(), std::size(cases));
  for (const Case& c : cases) {
    const std::string line = std::string("scripts/gameui/config/refusals.json node [") + c.node + "]: " + c.what;
    EXPECT_EQ(cap.ErrorsContaining(line), 1u) << line;
  }

  std::vector<std::string> log;
  TestView v(&log);
  // With async loading off, Open leaves the nodes ready to be inspected on the next line, without
  // running a frame.
  v.is_async_load = false;
  v.config_tab = {{"refusals", 1, {0}}};
  v.Open();
  // Root, its five named children and under make seven; the button has no name and is not listed.
  ASSERT_EQ(v.GetNodeList().size(), 7u);
  // Each node keeps what was right about it.
  EXPECT_EQ(static_cast<engine::Text*>(v.GetNode("typo"))->GetString(), "hi");
  // The string "12" is not converted: x stays 0 while y from the same node is applied, giving (0,
  // 7).
  EXPECT_EQ(v.GetNode("x_as_text")->GetPosition(), engine::Vec2(0, 7));
  // The number 0 is not taken as false, so the node stays visible, and the valid clip beside it
  // still works.
  EXPECT_TRUE(v.GetNode("flag_as_number")->IsVisible());
  EXPECT_TRUE(v.GetNode("flag_as_number")->ClipsChildren());
  EXPECT_EQ(static_cast<engine::Text*>(v.GetNode("short_anchor"))->GetFontSize(), 30);
  // Compared with a fresh Text instead of a fixed value, so the test holds whatever the default
  // anchor of that type is.
  EXPECT_EQ(v.GetNode("short_anchor")->GetAnchorPoint(), engine::Text::Create()->GetAnchorPoint());

  // Reading the table again and building again report nothing more.
  TableFiles::Forget("scripts/gameui/config/refusals");
  // The table is dropped here as well as in TableFiles; a copy left in either place could answer
  // the next call without a new read.
  config_->cfg_list.clear();
  ASSERT_TRUE(config_->GetUiConfig("refusals"));
  v.Close();
  v.Release();
  v.Open();
  EXPECT_EQ(v.GetNodeList().size(), 7u);
  // The capture has run since before the first read, so six is the sum over both reads and both
  // builds.
  EXPECT_EQ(cap.Errors(), std::size(cases));
}

// Names used twice (the later node is the one listed; their named descendants share one tree
// entry), unnamed nodes between named ones, and a list that already holds another record's names.
TEST_F(LayoutTest, GeneratedListsMatchBuildOrderForRepeatedAndUnnamedNodes) {
  // Covers a layout and a later button that are both called dup, unnamed holders one inside the
  // other, and an unknown type with a child of its own.
  const json node = {
      {"type", "layout"},
      {"name", "top"},
      {"children",
       {{{"type", "layout"}, {"name", "dup"}, {"children", {{{"type", "text"}, {"name", "first_kid"}}}}},
        {{"type", "node"},
         {"children",
          {{{"type", "image"}, {"name", "b_img"}},
           {{"type", "node"}, {"children", {{{"type", "text"}, {"name", "a_deep"}}}}}}}},
        {{"type", "button"}, {"name", "dup"}, {"children", {{{"type", "text"}, {"name", "second_kid"}}}}},
        {{"type", "text"}, {"name", "zz"}},
        {{"type", "mystery"}, {"name", "never"}, {"children", {{{"type", "text"}, {"name", "never_kid"}}}}}}}};
  WriteLayout("names", json::array({Record(node)}));
  TablePtr table = config_->GetUiConfig("names");
  ASSERT_TRUE(table);
  // Points at the first record but shares ownership of the whole table, so the record stays valid
  // while the async build is still using it.
  TablePtr record(table, &(*table)[0]);

  // Both the direct and the async build go through the same checks, so the two must leave equal
  // lists and trees.
  auto check = [](const XuiNodeList& nodes, const XuiNodeTree& tree) {
    EXPECT_EQ(nodes.size(), 8u);  // top, dup, first_kid, b_img, a_deep, second_kid, zz, other
    ASSERT_EQ(nodes.count("dup"), 1u);
    EXPECT_EQ(nodes.at("dup").type, "button");
    // Type and node are checked apart, since both must come from the second dup and not a mix of
    // the two.
    EXPECT_STREQ(nodes.at("dup").node->Kind(), "Button");
    EXPECT_EQ(nodes.at("other").type, "elsewhere");
    // An unknown type is skipped with everything below it, so the child is missing too although
    // its own type is valid.
    EXPECT_EQ(nodes.count("never") + nodes.count("never_kid"), 0u);
    ASSERT_EQ(tree.count("top"), 1u);
    const XuiTreeNode& top = tree.at("top");
    EXPECT_EQ(top.node, nodes.at("top").node);
    // Unnamed nodes pass their named descendants up to the nearest named ancestor.
    std::vector<std::string> under_top;
    for (const auto& [name, t] : top.children) under_top.push_back(name);
    // The names come out in alphabetical order, not layout order. a_deep sits below two unnamed
    // nodes and still lands directly under top.
    EXPECT_EQ(under_top, (std::vector<std::string>{"a_deep", "b_img", "dup", "zz"}));
    const XuiTreeNode& dup = top.children.at("dup");
    EXPECT_EQ(dup.node, nodes.at("dup").node);
    // first_kid was built under the layout, yet it is found in the entry whose node is now the
    // button.
    EXPECT_EQ(dup.children.count("first_kid") + dup.children.count("second_kid"), 2u);
  };

  XuiNodeList nodes;
  XuiNodeTree tree;
  // An entry from elsewhere is put in first, to show that the build adds to the list and does not
  // replace it.
  nodes["other"] = XuiNodeRecord{engine::Node::Create(), "elsewhere"};
  auto parent = engine::Node::Create();
  XUI::GeneratorUI(*record, parent.get(), 0, {&nodes, &tree, nullptr});
  check(nodes, tree);

  XuiNodeList async_nodes;
  XuiNodeTree async_tree;
  async_nodes["other"] = XuiNodeRecord{engine::Node::Create(), "elsewhere"};
  // A counter instead of a flag, so that a callback run twice would fail the test.
  int done = 0;
  XUI::AsyncGeneratorUI(
      record, parent.get(), 0, {&async_nodes, &async_tree, nullptr}, [&done](auto) { ++done; }, &done);
  Frame();
  // Stops here if the build has not finished, as the list and tree are complete only once the
  // callback has run.
  ASSERT_EQ(done, 1);
  check(async_nodes, async_tree);
}

}  // namespace
