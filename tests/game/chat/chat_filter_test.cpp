#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/named_tables.h"
#include "config/table_file.h"
#include "config/word_lists.h"
#include "engine/log.h"
#include "game/chat/chat_filter.h"

namespace {

using nlohmann::json;

class ChatFilterTest : public ::testing::Test {
 protected:
  ChatFilterTest() {
    TableFiles::Clear();
    // Empty and non-text entries must never match; metacharacters are plain text.
    Define(kChatWordList, R"(["坏蛋", "坏蛋们啊", "a.b", "(", "[x]", "%d", "abc", "bcd", "aa", "", 7,
                              "尾巴", "link", "*b"])");
    Define(kNameWordList, R"(["&", "", "GM"])");
  }
  ~ChatFilterTest() override { TableFiles::Clear(); }

  static void Define(std::string_view name, const char* list) {
    NamedTables::Set(name, std::make_shared<const json>(json::parse(list)));
  }
};

TEST_F(ChatFilterTest, FilterMasksTheLongestEntriesFirstAndTheShorterInWhatIsLeft) {
  ChatFilter filter;
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},
      {"你好", "你好"},
      {"你是坏蛋", "你是**"},    // two characters, two asterisks, not six bytes
      {"坏蛋们啊好", "****好"},  // the longer entry covers the shorter
      {"坏蛋们", "**们"},
      {"这是尾巴", "这是**"},        // a word at the very end
      {"a.b axb", "*** axb"},        // "." is no wildcard
      {"f(x) [x] x", "f*x) *** x"},  // "(" and "[x]" only match themselves
      {"100%d %s", "100** %s"},
      {"abcd", "***d"},                          // equal lengths: the earlier entry leaves no "bcd"
      {"aaa", "**a"},                            // occurrences are replaced one after the other
      {"ABC", "ABC"},                            // case-sensitive
      {"ab", "ab"},                              // "*b" is not created by masking
      {"{item;坏蛋;3}坏蛋", "{item;坏蛋;3}**"},  // a brace segment is left untouched
      {"坏蛋{x}坏{蛋}", "**{x}坏{蛋}"},          // no word across a segment
      {"{a{坏蛋}坏蛋}", "{a{坏蛋}**}"},          // the first "}" ends the segment
      {"坏蛋{没有结尾", "**{没有结尾"},          // an unclosed "{" is plain text
      {"{link}#link#", "{link}#****#"},          // the word "link" cannot break a segment
      {"\xff坏蛋", "\xEF\xBF\xBD**"},            // invalid bytes come back as U+FFFD
  };
  for (const Case& c : cases) EXPECT_EQ(filter.Filter(c.in), c.out) << c.in;
}

TEST_F(ChatFilterTest, AChangedWordListIsSeenByTheNextLine) {
  ChatFilter filter;
  EXPECT_EQ(filter.Filter("坏蛋 新词"), "** 新词");
  filter.SetFilterList({"新词"});
  EXPECT_EQ(filter.Filter("坏蛋 新词"), "坏蛋 **");
  filter.AddKeywords(R"({"ret": 0, "data": {"1": ["坏蛋"]}})");
  EXPECT_EQ(filter.Filter("坏蛋 新词"), "** **");
}

TEST_F(ChatFilterTest, IsIllegalUsesTheListOfTheFlag) {
  ChatFilter filter;
  struct Case {
    const char* text;
    bool name_flag;
    bool illegal;
  };
  const Case cases[] = {
      {"张&三", true, true}, {"GM小白", true, true}, {"gm小白", true, false}, {"好人", true, false},
      {"坏蛋", true, false}, {"坏蛋", false, true},  {"{坏蛋}", false, true},  // links are not set aside here
      {"axb", false, false}, {"a.b", false, true},   {"", false, false},      {"", true, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(filter.IsIllegal(c.text, c.name_flag), c.illegal) << c.text << " " << c.name_flag;

  // Role creation: a chat-list word in a name is refused through the asterisk it leaves.
  EXPECT_NE(filter.Filter("小坏蛋").find('*'), std::string::npos);
}

TEST_F(ChatFilterTest, MissingListsFilterNothing) {
  TableFiles::Clear();
  ChatFilter filter;
  EXPECT_EQ(filter.Filter("坏蛋 {x}"), "坏蛋 {x}");
  EXPECT_FALSE(filter.IsIllegal("&", true));
}

TEST_F(ChatFilterTest, ASecondInstanceLogsAndStaysInert) {
  auto first = std::make_unique<ChatFilter>();
  EXPECT_EQ(ChatFilter::Instance, first.get());
  {
    engine::logging::Capture cap;
    ChatFilter second;
    EXPECT_EQ(cap.ErrorsContaining("[ChatFilter] attempt to create singleton twice!"), 1u);
    EXPECT_EQ(ChatFilter::Instance, first.get());
    EXPECT_TRUE(second.GetFilterList().empty());
  }
  EXPECT_EQ(ChatFilter::Instance, first.get());
  first.reset();
  EXPECT_EQ(ChatFilter::Instance, nullptr);
}

TEST(ChatFilterCount, CharactersAreCodePoints) {
  EXPECT_EQ(ChatFilter::Utfstrlen(""), 0u);
  EXPECT_EQ(ChatFilter::Utfstrlen("a坏😀"), 3u);
}

}  // namespace
