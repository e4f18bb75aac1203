/*
 * Feeds markup strings to the rich text parser and compares what comes out with flat text
 * descriptions, so one table can cover colours, pictures, links, escapes and input that must stay
 * as written. Later tests follow a link from parsing through hit testing on a node to the handler
 * or action it runs. The last two cover the colon-separated item fields and the open-link entries
 * read from a JSON file. Tests that use a node or the config loader first create a Runtime that
 * outlives them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "engine/file_system.h"
#include "game/common/rich_text_util.h"
#include "runtime/runtime.h"
#include "support/temp_dir.h"

namespace {
// "text@rrggbb/size" per text segment (with "#n" for link n), "<img path>" and "/" for a newline.
std::string Describe(const ParsedRichText& p) {
  std::string out;
  for (const auto& s : p.segments) {
    // Every kind adds at least one character, so an empty string reliably means that no segment
    // has been written yet.
    if (!out.empty()) out += " | ";
    // Holds the colour and size alone; the segment's text is joined outside it, so long text
    // cannot be cut off here.
    char buf[32];
    switch (s.kind) {
      case engine::RichSegment::Kind::Text:
        std::snprintf(buf, sizeof buf, "@%02x%02x%02x/%g", s.color.r, s.color.g, s.color.b, s.font_size);
        out += s.text + buf;
        // Full opacity is left out to keep the table short. The 80 in front of ff0000 is hex for
        // 128, which gives "x@ff0000/20~128".
        if (s.opacity != 255) out += "~" + std::to_string(s.opacity);
        break;
      case engine::RichSegment::Kind::Image:
        out += "<" + s.image + ">";
        break;
      case engine::RichSegment::Kind::NewLine:
        out += "/";
        break;
    }
    // Tag 0 means the segment belongs to no link; numbering starts at 1 and rises with each link
    // in the markup.
    if (s.tag) out += "#" + std::to_string(s.tag);
  }
  return out;
}

// One row: the markup and the exact Describe output expected for it.
struct Case {
  const char* markup;
  const char* shown;
};
}  // namespace

TEST(RichTextUtil, MarkupTable) {
  // Default colour 102030, size 20.
  const COLOR3B base{0x10, 0x20, 0x30};
  // One tag may give several segments under one link number: "{reward;0;836;2}" becomes the
  // picture 836.png and the text "x2", both #1, so a tap on either reaches the same link. Plain
  // text and tags without a colour of their own fall back to the size and base colour passed in.
  const Case cases[] = {
      {"plain", "plain@102030/20"},
      {"a{color;ff0000;红}b", "a@102030/20 | 红@ff0000/20 | b@102030/20"},
      {"{wordcolor;00FF00;w}", "w@00ff00/20"},
      {"{color;0xff0000;x}", "x@ff0000/20"},
      {"{color;80ff0000;x}", "x@ff0000/20~128"},
      {"{colorandsize;caae89;28;名字}", "名字@caae89/28"},
      {"{rolename;00ff00;某人}", "某人@00ff00/20#1"},
      {"{i;ff8800;屠龙刀;1001:0:0}", "[屠龙刀]@ff8800/20#1"},
      {"{point;比奇城;10;20;3}", "比奇城(10,20)@01e206/20#1"},
      {"{talknpc;3;10;20;55;老兵;ffff00}", "老兵@ffff00/20#1"},
      {"{flyact;00ff00;去参加;12}", "去参加@00ff00/20#1"},
      {"{openLink;7;打开}{openLinkclient;8;客户端}", "打开@01e206/20#1 | 客户端@01e206/20#2"},
      {"{reward;0;836;2}", "<res/xui/item/836.png>#1 | x2@102030/20#1"},
      {"{face;05}", "<res/xui/face/05.png>"},
      {"{flag}{flag;100;}", "<res/xui/common/flag.png> | <res/xui/common/flag_100.png>"},
      {"{star;2;2}", "<res/xui/common/star_1.png> | <res/xui/common/star_1.png>"},
      {"{btn;0;参加活动;1;2}", "参加活动@01e206/20#1"},
      {"a{image;res/xui/common/quenchelementdun}b",
       "a@102030/20 | <res/xui/common/quenchelementdun.png> | b@102030/20"},
      {"{image;res/xui/face/05.png}", "<res/xui/face/05.png>"},
      {"a\nb", "a@102030/20 | / | b@102030/20"},
      {"{color;ff0000;x\ny}", "x@ff0000/20 | / | y@ff0000/20"},
      // What does not read stays visible as written.
      {"{unknown;1;2}", "{unknown;1;2}@102030/20"},
      {"{color;ff00;x}", "{color;ff00;x}@102030/20"},
      {"{color;gg0000;x}", "{color;gg0000;x}@102030/20"},
      {"{color;ff0000}", "{color;ff0000}@102030/20"},
      {"{face;33}", "{face;33}@102030/20"},
      // Pictures come only from the game's own folders.
      {"{image;/etc/x.png}", "{image;/etc/x.png}@102030/20"},
      {"{image;res/../../x.png}", "{image;res/../../x.png}@102030/20"},
      {"{image;res/a;b}", "{image;res/a;b}@102030/20"},
      {"{point;城;a;2;3}", "{point;城;a;2;3}@102030/20"},
      {"open {color;ff0000;x", "open {color;ff0000;x@102030/20"},
      {"{{color;ff0000;x}", "{@102030/20 | x@ff0000/20"},
      {"a}b{}", "a}b{}@102030/20"},
      {"", ""},
      // Escapes keep outside text literal, inside a tag too.
      {"\\{color;ff0000;x\\}", "{color;ff0000;x}@102030/20"},
      {"{rolename;00ff00;a\\;b\\}c}", "a;b}c@00ff00/20#1"},
      // A backslash before anything else is text; a tag after a longer one reads its own parts.
      {"c:\\dir {color;ff0000;d:\\x}", "c:\\dir @102030/20 | d:\\x@ff0000/20"},
      {"{colorandsize;caae89;28;名字}{color;ff0000;x}{color;ff0000}",
       "名字@caae89/28 | x@ff0000/20 | {color;ff0000}@102030/20"},
  };
  // The markup is printed on failure because all rows share this one line.
  for (const Case& c : cases) EXPECT_EQ(Describe(RichTextUtil::Parse(c.markup, 20, base)), c.shown) << c.markup;
}

TEST(RichTextUtil, LinksKeepTheirArgumentsInOrder) {
  // Arguments are everything after the tag name, including parts that are not shown: the talknpc
  // link displays just its fifth argument, yet 3, 10, 20 and 55 must still reach the handler.
  ParsedRichText p = RichTextUtil::Parse("{rolename;00ff00;甲} x {talknpc;3;10;20;55;老兵;ffff00}");
  ASSERT_EQ(p.links.size(), 2u);
  EXPECT_EQ(p.links[0].tag, "rolename");
  EXPECT_EQ(p.links[0].args, (std::vector<std::string>{"00ff00", "甲"}));
  EXPECT_EQ(p.links[1].tag, "talknpc");
  EXPECT_EQ(p.links[1].args, (std::vector<std::string>{"3", "10", "20", "55", "老兵", "ffff00"}));
}

TEST(RichTextUtil, EscapedOutsideTextShowsLiterally) {
  for (const char* said :
       {"{color;ff0000;x}", "a\\b", "{rolename;ff0000;GM}", "}{;", "\\{", "{image;res/xui/face/05}"}) {
    // Several of these strings would be a working tag, a picture or a separator if left raw.
    // Escaped, each has to come back as one text segment, with no link.
    const std::string escaped = RichTextUtil::Escape(said);
    ParsedRichText alone = RichTextUtil::Parse(escaped);
    // Stops the test before segments[0] is read from an empty list.
    ASSERT_EQ(alone.segments.size(), 1u) << said;
    EXPECT_EQ(alone.segments[0].text, said);
    EXPECT_TRUE(alone.links.empty());
    // Inside a link the feature built itself.
    ParsedRichText inLink = RichTextUtil::Parse("{rolename;00ff00;" + escaped + "}");
    ASSERT_EQ(inLink.links.size(), 1u) << said;
    // args[0] is the colour, so the escaped text is args[1], and it arrives already unescaped. A
    // raw ";" or "}" in it would have split the argument or closed the tag early.
    EXPECT_EQ(inLink.links[0].args[1], said);
  }
}

TEST(RichTextUtil, AnyEscapedTextComesBackWhole) {
  // Random mixes of markup characters: parsing never fails, and escaped text shows as it was.
  std::mt19937 rng(7);
  // Sixteen characters, with "{", "}" and ";" listed twice so that each is drawn twice as often as
  // the rest. The fixed seed gives the same 500 strings on each run, so a failure can be repeated.
  const std::string alphabet = "{};\\\ncolr0f;{}ab";
  for (int n = 0; n < 500; ++n) {
    std::string s;
    // Lengths run from 0 to 23, so the empty string is covered as well.
    const int len = static_cast<int>(rng() % 24);
    for (int k = 0; k < len; ++k) s += alphabet[rng() % alphabet.size()];
    // The result is dropped on purpose: unbalanced, unescaped markup just has to get through the
    // parser.
    RichTextUtil::Parse(s);
    std::string shown;
    // Escaping does not keep a line break inside the text; it still becomes a segment of its own,
    // so it is put back as "\n" before comparing.
    for (const auto& seg : RichTextUtil::Parse(RichTextUtil::Escape(s)).segments)
      shown += seg.kind == engine::RichSegment::Kind::NewLine ? "\n" : seg.text;
    EXPECT_EQ(shown, s);
  }
}

TEST(RichTextUtil, ATapOnALinkRunsTheHandlerOfItsTag) {
  Runtime rt;
  auto node = engine::RichText::Create();
  RichTextUtil::ParseRichText(node.get(), "ab{rolename;00ff00;cd}", 20);
  EXPECT_TRUE(node->IsTouchEnabled());
  std::vector<std::string> names;
  // Registered after the markup was parsed: the handler is looked up by tag name when the link is
  // run, not when it is read.
  RichTextUtil::SetLinkHandler("rolename", [&](const RichTextLink& l) { names.push_back(l.args[1]); });
  // Narrow characters are half the font size wide: "ab" covers x 0..20, "cd" 20..40.
  EXPECT_EQ(RichTextUtil::LinkAt(node.get(), {5, 10}), nullptr);
  const RichTextLink* hit = RichTextUtil::LinkAt(node.get(), {30, 10});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(RichTextUtil::DoLink(*hit));
  EXPECT_EQ(names, (std::vector<std::string>{"cd"}));
  // False tells the caller that no handler is registered under this tag.
  EXPECT_FALSE(RichTextUtil::DoLink({"nobody", {}}));

  // Parsing into a node replaces its content, so the old link must go too and touch is switched
  // off again.
  RichTextUtil::ParseRichText(node.get(), "plain");
  EXPECT_FALSE(node->IsTouchEnabled());
  EXPECT_EQ(RichTextUtil::LinkAt(node.get(), {5, 10}), nullptr);
}

TEST(RichTextUtil, AMadeLinkAppendsToTheNodeAndRunsItsOwnAction) {
  Runtime rt;
  auto node = engine::RichText::Create();
  RichTextUtil::ParseRichText(node.get(), "{rolename;00ff00;ab}", 20);
  int taps = 0;
  // Carries its own action, so no handler has to be registered for it. Appending must leave the
  // link already on the node in place.
  RichTextUtil::AppendRichText(node.get(), RichTextUtil::CreateLinkText("cd", 20, COLOR3B::GREEN, [&taps] { ++taps; }));
  RichTextUtil::AppendRichText(node.get(), RichTextUtil::Parse("ef", 20));
  ASSERT_EQ(node->GetElements().size(), 3u);
  EXPECT_EQ(node->GetElements()[1].color, (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
  // The plain text appended last must not switch off touch, since two links are still on the node.
  EXPECT_TRUE(node->IsTouchEnabled());
  std::vector<std::string> names;
  RichTextUtil::SetLinkHandler("rolename", [&](const RichTextLink& l) { names.push_back(l.args[1]); });
  // "ab" 0..20 keeps its tag's handler, "cd" 20..40 runs its own action, "ef" is plain.
  const struct {
    // The expected counts are running totals over the rows: x 5 adds a name, x 30 adds a tap, and
    // x 50 leaves both at 1.
    double x;
    int taps;
    std::size_t names;
  } cases[] = {{5, 0, 1}, {30, 1, 1}, {50, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    // Plain text gives null here, so for x 50 the row just checks that nothing ran.
    if (const RichTextLink* hit = RichTextUtil::LinkAt(node.get(), {c.x, 10})) {
      EXPECT_TRUE(RichTextUtil::DoLink(*hit));
    }
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(names.size(), c.names);
  }
  // Clears appended links as well as parsed ones: x 30 used to hit "cd" and now lies on plain
  // text.
  RichTextUtil::ParseRichText(node.get(), "plain");
  EXPECT_EQ(RichTextUtil::LinkAt(node.get(), {30, 10}), nullptr);
}

TEST(RichTextUtil, ItemLinkFieldsRoundTrip) {
  ItemDataWrapper item;
  item.item_id = 1001;
  item.quality = 3;
  item.num = 1;
  item.strengthen_loss_star_level = -1;
  // Above INT_MAX (2147483647), so this field survives only if it is written and read as unsigned.
  item.jipin_attribute5 = 4000000000u;
  item.fumo_property = 9;
  const std::string fields = RichTextUtil::MakeParseItemParamsStr(item);
  // 25 fields in a fixed order, and unset ones are written as 0. Here the id is 1st, the quality
  // 2nd, the count 5th, the -1 12th, 4000000000 18th and the final 9 25th.
  EXPECT_EQ(fields, "1001:3:0:0:1:0:0:0:0:0:0:-1:0:0:0:0:0:4000000000:0:0:0:0:0:0:9");
  auto back = RichTextUtil::ParseItemParamsStr(fields);
  ASSERT_TRUE(back.has_value());
  // Comparing the written form again covers each field in the string without needing equality on
  // the struct.
  EXPECT_EQ(RichTextUtil::MakeParseItemParamsStr(*back), fields);
  // In order: empty, too few fields twice, a field that is not a number, a trailing colon that
  // adds a field, and an empty field in the middle. Each is refused as a whole rather than read in
  // part.
  for (const char* bad : {"", "1001", "1001:3", "1001:x:0:0:1:0:0:0:0:0:0:-1:0:0:0:0:0:4:0:0:0:0:0:0:9",
                          "1001:3:0:0:1:0:0:0:0:0:0:-1:0:0:0:0:0:4:0:0:0:0:0:0:9:",
                          "1001::0:0:1:0:0:0:0:0:0:-1:0:0:0:0:0:4:0:0:0:0:0:0:9"}) {
    EXPECT_FALSE(RichTextUtil::ParseItemParamsStr(bad).has_value()) << bad;
  }
}

TEST(RichTextUtil, OpenLinkEntriesComeFromTheClientTable) {
  test_support::TempDir dir;
  std::filesystem::create_directories(dir.path() / "scripts/config/client");
  // The stream is a temporary, so it is closed and flushed at the end of this statement, before
  // anything reads the file.
  std::ofstream(dir.path() / "scripts/config/client/open_link_cfg.json")
      << R"({"7": {"view_name": "Bag", "view_index": 2}, "8": {"view_name": "Shop"}, "9": {"view_index": 1}})";
  engine::FileSystem fs(dir.path());
  engine::FileSystem::SetCurrent(&fs);
  // This miss must not be remembered: the same id has to be found below, once a ConfigManager
  // exists.
  EXPECT_FALSE(RichTextUtil::GetOpenLinkCfg(7).has_value());  // no loader yet
  {
    Runtime rt;
    ConfigManager cm;
    auto bag = RichTextUtil::GetOpenLinkCfg(7);
    ASSERT_TRUE(bag.has_value());
    EXPECT_EQ(bag->view_name, "Bag");
    EXPECT_EQ(bag->view_index, 2);
    // Entry 8 has no view_index and gets 0, while entry 9 has no view_name and counts as no entry
    // at all.
    EXPECT_EQ(RichTextUtil::GetOpenLinkCfg(8)->view_index, 0);
    EXPECT_FALSE(RichTextUtil::GetOpenLinkCfg(9).has_value());
    EXPECT_FALSE(RichTextUtil::GetOpenLinkCfg(10).has_value());
  }
  // The current file system is a plain pointer to the local fs, so it is cleared before fs is
  // destroyed.
  engine::FileSystem::SetCurrent(nullptr);
}
