/*
 * Checks table loading in two layers: ParseTableFile splits one text into a yield, defines and
 * merges, and TableFiles::Read takes a path, keeps a record of the result and applies the defines
 * and merges to NamedTables. Records and named tables are shared by the whole process, so what one
 * read defines is visible to later reads. Errors are counted through a logging capture opened just
 * before the call under test. The last tests cover At1 and IntKey, which look up list elements and
 * number keys.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "config/table_file.h"
#include "config_env.h"
#include "engine/log.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

// An object is an envelope once it holds a known key, and then an unknown key is an error: "$b"
// beside "a" is plain data, but "$defines" beside "$yield" is refused.
TEST(TableFileParse, ShapesOfTheTopLevel) {
  struct Case {
    const char* name;
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {"plain value", R"([1, 2])", true},
      {"plain object without envelope keys", R"({"a": 1, "$b": 2})", true},
      {"envelope", R"({"$yield": 1, "$define": {"X": []}, "$merge": {"Y": {"k": 1}}})", true},
      {"not JSON", R"({"a": )", false},
      {"empty text", "", false},
      {"unknown envelope key", R"({"$yield": 1, "$defines": {}})", false},
      {"define not a map", R"({"$define": [1]})", false},
      {"merge not a map", R"({"$merge": 3})", false},
      {"merge entry not a map", R"({"$merge": {"Y": [1]}})", false},
      {"too deep", std::string(5000, '[') + std::string(5000, ']'), false},
      {"deep brackets inside a string", "[\"" + std::string(5000, '[') + "\"]", true},
  };
  for (const Case& c : cases) {
    engine::logging::Capture cap;
    auto parsed = ParseTableFile(c.text, "t/case");
    EXPECT_EQ(parsed.has_value(), c.ok) << c.name;
    // The path goes in without an extension and the log names it with ".json". A refusal logs
    // exactly one error, an accepted text none.
    EXPECT_EQ(cap.ErrorsContaining("t/case.json"), c.ok ? 0u : 1u) << c.name;
  }
}

TEST(TableFileParse, EnvelopeParts) {
  auto parsed = ParseTableFile(R"({"$yield": null, "$define": {"A": {"x": 1}}, "$merge": {"B": {"1": "y"}}})", "t/p");
  ASSERT_TRUE(parsed);
  EXPECT_FALSE(parsed->yield);  // a null yield is no value
  ASSERT_EQ(parsed->defines.size(), 1u);
  EXPECT_EQ(parsed->defines[0].first, "A");
  // A define holds its table by pointer, hence the dereference; a merge holds its map directly, as
  // the index on merges[0].second shows.
  EXPECT_EQ((*parsed->defines[0].second)["x"], 1);
  ASSERT_EQ(parsed->merges.size(), 1u);
  EXPECT_EQ(parsed->merges[0].second["1"], "y");
}

// A "$lang" reference names an area and a key, and "Area" is looked up as the named table
// "Lang.Area". The lookup happens during the parse, so the areas must be set first.
TEST(TableFileParse, LanguageTextsResolveWhenRead) {
  TableFiles::Clear();
  NamedTables::Set("Lang.Area", std::make_shared<const json>(json{{"k", "你好"}, {"blank", ""}}));
  NamedTables::Set("Lang.List", std::make_shared<const json>(json::array({"一", "二"})));
  struct Case {
    const char* ref;
    const char* text;
    std::size_t errors;
  };
  const Case cases[] = {
      {R"(["Area", "k"])", "你好", 0}, {R"(["Area", "blank"])", "", 0},  // an empty text is a text
      {R"(["List", 2])", "二", 0},                                       // lists count from 1
      {R"(["List", "1"])", "一", 0},   {R"(["List", 0])", "", 1},       {R"(["List", 3])", "", 1},
      {R"(["Area", "nope"])", "", 1},  {R"(["NoArea", "k"])", "", 1},   {R"(["Area"])", "", 1},
      {R"("Area.k")", "", 1},
  };
  for (const Case& c : cases) {
    engine::logging::Capture cap;
    // The reference sits inside an object in a list in a define, so this also shows that nested
    // values are resolved.
    const std::string text = std::string(R"({"$define": {"Out": [{"t": {"$lang": )") + c.ref + "}}]}}";
    auto parsed = ParseTableFile(text, "t/lang");
    // A reference that can't be resolved doesn't fail the parse: the text becomes empty and one
    // error names the file.
    ASSERT_TRUE(parsed) << c.ref;
    EXPECT_EQ((*parsed->defines[0].second)[0]["t"], c.text) << c.ref;
    EXPECT_EQ(cap.Errors(), c.errors) << c.ref;
    if (c.errors) {
      EXPECT_EQ(cap.ErrorsContaining("t/lang.json"), 1u) << c.ref;
    }
  }
  TableFiles::Clear();
}

class TableFilesTest : public ConfigEnv {};

TEST_F(TableFilesTest, PathInTheRegistryIsNotReadAgainUntilForgotten) {
  bool fresh = false;
  TableFileRecordPtr first = TableFiles::Read("scripts/config/client/demo/both", &fresh);
  ASSERT_TRUE(first && first->ok);
  EXPECT_TRUE(fresh);
  // The "./" spelling leads to the same record, so the pointers are equal and not just the
  // contents.
  EXPECT_EQ(TableFiles::Read("scripts/config/client/./demo/both", &fresh), first);
  EXPECT_FALSE(fresh);

  TableFiles::Forget("scripts/config/client/demo/both");
  TableFileRecordPtr again = TableFiles::Read("scripts/config/client/demo/both", &fresh);
  EXPECT_TRUE(fresh);
  // The second read built new values: other pointers, equal contents. The old record can still be
  // compared because first holds it after Forget.
  EXPECT_NE(again->yield, first->yield);
  EXPECT_EQ(*again->yield, *first->yield);
  EXPECT_NE(NamedTables::Get("Demo.both"), first->defines[0].second);  // defined anew
}

TEST_F(TableFilesTest, MissingFileIsNotRecorded) {
  EXPECT_FALSE(TableFiles::Read("scripts/config/client/demo/none"));
  // Contains doesn't report a path that was looked for and not found, even though the miss itself
  // is remembered.
  EXPECT_FALSE(TableFiles::Contains("scripts/config/client/demo/none"));
}

// A table found missing is not looked for again until files may have arrived, so a window
// probing optional tables on each rebuild reads no disk; one written later is found after that.
TEST(TableFilesMisses, FileWrittenAfterAMissIsFoundOnceNewFilesAreNoted) {
  struct Case {
    const char* name;
    void (*arrive)(engine::FileSystem& fs);
  };
  const Case cases[] = {
      {"a download finished", [](engine::FileSystem&) { engine::FileSystem::NoteNewFiles(); }},
      {"the file system made current again", [](engine::FileSystem& fs) { engine::FileSystem::SetCurrent(&fs); }},
      {"the path forgotten", [](engine::FileSystem&) { TableFiles::Forget("tiers/late"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir dir;
    engine::FileSystem fs(dir.path());
    engine::FileSystem::SetCurrent(&fs);
    // The cases share one path, so the miss remembered for the previous case has to be dropped
    // here.
    TableFiles::Clear();
    EXPECT_FALSE(TableFiles::Read("tiers/late"));
    dir.Write("tiers/late.json", R"({"tier": 3})");
    // The file is on disk by now, so this failure can only come from the remembered miss.
    EXPECT_FALSE(TableFiles::Read("tiers/late")) << "a miss is remembered";
    EXPECT_FALSE(TableFiles::Read("tiers/./late")) << "under any spelling of the path";
    c.arrive(fs);
    TableFileRecordPtr found = TableFiles::Read("tiers/late");
    ASSERT_TRUE(found && found->ok && found->yield);
    EXPECT_EQ(*found->yield, json({{"tier", 3}}));
    TableFiles::Clear();
    // The current file system is a pointer to the local fs, so it is unset before fs is destroyed
    // at the end of the pass.
    engine::FileSystem::SetCurrent(nullptr);
  }
}

TEST_F(TableFilesTest, DefineReplacesAndOldHoldersKeepTheirTable) {
  ASSERT_TRUE(TableFiles::Read("scripts/config/client/demo/define_a"));
  TablePtr a = NamedTables::Get("Demo.table");
  ASSERT_TRUE(a);
  ASSERT_TRUE(TableFiles::Read("scripts/config/client/demo/define_b"));
  EXPECT_EQ((*NamedTables::Get("Demo.table"))["from"], "b");
  // A define swaps the pointer in the registry and leaves the old document as it was, so a holder
  // keeps reading "a" until it asks for the table again.
  EXPECT_EQ((*a)["from"], "a");
}

TEST_F(TableFilesTest, MergeCreatesTheMapThenAddsKeysInANewDocument) {
  ASSERT_TRUE(TableFiles::Read("scripts/config/client/demo/merge_a"));
  TablePtr first = NamedTables::Get("Demo.map");
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, (json{{"1", "甲"}}));
  ASSERT_TRUE(TableFiles::Read("scripts/config/client/demo/merge_b"));
  EXPECT_EQ(*NamedTables::Get("Demo.map"), (json{{"1", "丙"}, {"2", "乙"}}));
  // The second merge replaced key "1" and added "2" in a copy. Merging in place would have changed
  // the table under whoever holds first.
  EXPECT_EQ(*first, (json{{"1", "甲"}}));
}

TEST_F(TableFilesTest, YieldDefineAndMergeOfOneFile) {
  TableFileRecordPtr file = TableFiles::Read("scripts/config/client/demo/both");
  ASSERT_TRUE(file && file->yield);
  EXPECT_EQ(*file->yield, json::array({10, 20}));
  EXPECT_EQ(*NamedTables::Get("Demo.both"), (json{{"n", 1}, {"m", 2}}));  // defined, then merged
}

TEST_F(TableFilesTest, MergeIntoATableThatIsNoMapIsRefused) {
  NamedTables::Set("Demo.map", std::make_shared<const json>(json::array()));
  engine::logging::Capture cap;
  // A refused merge doesn't fail the read: the record is returned, one error names the table, and
  // the table keeps its value.
  ASSERT_TRUE(TableFiles::Read("scripts/config/client/demo/merge_a"));
  EXPECT_EQ(cap.ErrorsContaining("Demo.map"), 1u);
  EXPECT_EQ(*NamedTables::Get("Demo.map"), json::array());
}

TEST_F(TableFilesTest, TextsOfAFileResolveAgainstLanguageAreasReadBefore) {
  ASSERT_TRUE(TableFiles::Read("scripts/config/server/language/Zh-CN/Demo"));
  // Opened after the language file is read, so only lines from reading the texts are counted. That
  // order also matters for the result, since references resolve against areas already present.
  engine::logging::Capture cap;
  TableFileRecordPtr file = TableFiles::Read("scripts/config/client/demo/texts");
  ASSERT_TRUE(file && file->yield);
  const json& t = *file->yield;
  EXPECT_EQ(t["title"], "你好");
  EXPECT_EQ(t["empty"], "");
  EXPECT_EQ(t["rows"][0]["second"], "二");
  EXPECT_EQ(t["gone"], "");
  EXPECT_EQ(t["far"], "");
  // "gone" and "gone_again" name the same missing text: one line for it, one for "far".
  EXPECT_EQ(cap.Errors(), 2u);
  EXPECT_EQ(cap.ErrorsContaining("scripts/config/client/demo/texts.json"), 2u);
}

TEST(TableHelpers, At1CountsFromOne) {
  auto list = std::make_shared<const json>(json::array({"a", "b"}));
  struct Case {
    std::int64_t n;
    const char* want;
  };
  for (const Case& c : {Case{1, "a"}, Case{2, "b"}, Case{0, nullptr}, Case{3, nullptr}, Case{-1, nullptr}}) {
    TablePtr got = At1(list, c.n);
    if (c.want) {
      ASSERT_TRUE(got) << c.n;
      EXPECT_EQ(*got, c.want);
    } else {
      EXPECT_FALSE(got) << c.n;
    }
  }
  // An object has no elements counted from one, so the result is null even for 1.
  EXPECT_EQ(At1(json::object(), 1), nullptr);
  TablePtr first = At1(list, 1);
  // This drops the test's own handle to the list, leaving first as the only thing that can keep
  // the document alive.
  list.reset();
  EXPECT_EQ(*first, "a");  // the element keeps its document alive
}

TEST(TableHelpers, IntKeyTakesWholeDecimalsOnly) {
  EXPECT_EQ(IntKey("10"), 10);
  EXPECT_EQ(IntKey("-3"), -3);
  // The whole text must be a number. A reader that stops at the first odd character, as std::stoi
  // does, would take "1.5" as 1 and "7x" as 7.
  for (const char* bad : {"", "1.5", "7x", " 7", "x"}) EXPECT_FALSE(IntKey(bad)) << bad;
}

}  // namespace
