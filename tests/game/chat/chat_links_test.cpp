/*
 * Runs the chat model inside a started game, from storing a message to deciding what may be sent
 * and shown. Incoming messages feed capped channel and partner lists; outgoing text passes the
 * level, VIP and link-count checks and is turned into the markup that travels. Markup from other
 * players is reduced to known links before the keyword filter sees it, and that order matters
 * because the filter leaves intact markup alone. The web limits are static and are cleared after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/agent_ms.h"
#include "config/config_manager.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_filter.h"
#include "game/chat/chat_limit_info.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/role/role_data.h"
#include "runtime/status.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"

namespace {
class ChatModelTest : public InGameTest {
 protected:
  void TearDown() override {
    ChatLimitInfo::Clear();
    InGameTest::TearDown();
  }
  ChatData& data() { return ChatCtrl::Instance->Data(); }
  static ChatMsgInfo On(int channel, std::string name = {}) {
    ChatMsgInfo m = ChatData::CreateMsgInfo();
    m.channel_type = channel;
    m.username = std::move(name);
    return m;
  }
  // Falls back to "?" when the scene has no name, so the comparison fails with a readable value
  // instead of reading a null table.
  static std::string SceneOneName() {
    TablePtr scene = ConfigManager::Instance->GetSceneConfig(1);
    return scene && scene->contains("name") ? (*scene)["name"].get<std::string>() : std::string("?");
  }
  static void SetRole(int level, int vip) {
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, vip);
  }
  // An item link of the shipped weapon 1001 under the given name and colour.
  static std::string WeaponLink(std::string_view colour, std::string_view name) {
    // The item parameters come from the same helper the game uses, so the expected link follows
    // its format.
    ItemDataWrapper item;
    item.item_id = 1001;
    return "{i;" + std::string(colour) + ";" + std::string(name) + ";" + RichTextUtil::MakeParseItemParamsStr(item) +
           "}";
  }
};
}  // namespace

TEST_F(ChatModelTest, ChannelsKeepTheirLatestHundredAndTheHornStaysOnItsOwn) {
  for (int i = 0; i < 101; ++i) data().AddChannelMsg(On(CHANNEL_TYPE::WORLD));
  const ChatChannel* world = data().GetChannel(CHANNEL_TYPE::WORLD);
  ASSERT_NE(world, nullptr);
  ASSERT_EQ(world->msg_list.size(), 100u);
  // Ids count from 1, so 101 messages leave 2 to 101 and the oldest is gone. The unread count
  // stops at 100 with the list.
  EXPECT_EQ(world->msg_list.front()->msg_id, 2);
  EXPECT_EQ(world->unread_num, 100);
  const std::size_t all = data().GetAllList().size();
  data().AddChannelMsg(On(CHANNEL_TYPE::SPEAKER, "甲"));
  // The combined list must not grow, while the horn's own list gets the line.
  EXPECT_EQ(data().GetAllList().size(), all);
  EXPECT_EQ(data().GetChannelList(CHANNEL_TYPE::SPEAKER).size(), 1u);
  // An unknown channel lands in the combined list only.
  data().AddChannelMsg(On(4242));
  EXPECT_EQ(data().GetAllList().back()->channel_type, 4242);
  EXPECT_EQ(data().GetChannel(4242), nullptr);
}

TEST_F(ChatModelTest, PartnersKeepTheirPlaceAndTheOwnEchoNamesItsTarget) {
  for (const char* name : {"A", "B", "A"}) data().AddChannelMsg(On(CHANNEL_TYPE::NEAR, name));
  // New partners go to the front. A comes first, B goes before it, and A's second line neither
  // moves nor doubles it.
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::NEAR), (std::vector<std::string>{"B", "A"}));
  const std::string own = GameVoManager::Instance->GetMainRoleVo().name;
  // The player's own line adds no partner on an open channel. On the private channel the echo adds
  // its addressee instead of the sender.
  data().AddChannelMsg(On(CHANNEL_TYPE::WORLD, own));
  EXPECT_TRUE(data().GetChatRoleList(CHANNEL_TYPE::WORLD).empty());
  ChatMsgInfo echo = On(CHANNEL_TYPE::PRIVATE, own);
  echo.to_name = "C";
  data().AddChannelMsg(echo);
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE), (std::vector<std::string>{"C"}));
  for (int i = 0; i < 16; ++i) data().AddChannelMsg(On(CHANNEL_TYPE::TEAM, "p" + std::to_string(i)));
  ASSERT_EQ(data().GetChatRoleList(CHANNEL_TYPE::TEAM).size(), 15u);
  // Sixteen names go in and fifteen stay. The newest is at the front, so p0 drops off the end and
  // p1 becomes last.
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::TEAM).back(), "p1");
}

TEST_F(ChatModelTest, ServerBandsAndTheDefaultTablesGateEachSend) {
  // With the flag set the gate would let all sends through, and the refusal below could not
  // happen.
  data().is_ignore_limit = false;
  auto lists = AgentMs::ParseChatLimit(R"({"ret": 0, "data": [
    {"type": 0, "open_day": 7, "vip_level": 0, "chat_level": 70},
    {"type": 0, "open_day": 3, "vip_level": 0, "chat_level": 30},
    {"type": 1, "open_day": 3, "vip_level": 0, "chat_level": 33}]})");
  ASSERT_TRUE(lists);
  ChatLimitInfo::Set(std::move(*lists));
  const struct {
    // Day 5 is before the band of day 7 and takes level 30; day 10 reaches it and takes 70. The
    // third case shows that each channel reads its own type.
    int channel, open_day, level;
  } bands[] = {{CHANNEL_TYPE::WORLD, 5, 30}, {CHANNEL_TYPE::WORLD, 10, 70}, {CHANNEL_TYPE::NEAR, 10, 33}};
  for (const auto& b : bands) {
    EXPECT_EQ(ChatLimitInfo::GetChatLimitLevelByChannel(b.channel, b.open_day, "dev").first, b.level) << b.open_day;
  }
  // From here the web bands are gone and the shipped tables decide: level 300 or VIP 6.
  ChatLimitInfo::Clear();
  // One level short and without VIP, the nearest case that must be refused.
  SetRole(299, 0);
  EXPECT_FALSE(ChatData::ExamineChannelRule(CHANNEL_TYPE::WORLD));
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "300级才能在此频道发言");
  // Level 1 passes thanks to the grade alone, so either condition is enough.
  SetRole(1, 6);
  for (int channel : CHANNEL_TYPE::kAll) EXPECT_TRUE(ChatData::ExamineChannelRule(channel, CHAT_CONTENT_TYPE::AUDIO));
  // VIP 6 waits on no channel that names the grade; the others wait 10 s.
  for (int channel : CHANNEL_TYPE::kAll) {
    // These are the channels whose shipped interval row names grade 6; for them the end time is
    // simply now.
    const bool free = channel == 0 || channel == 1 || channel == 4;
    EXPECT_EQ(*data().SetChannelCdEndTime(channel), Status::NowTime + (free ? 0 : 10)) << channel;
  }
  SetRole(1, 5);
  EXPECT_EQ(*data().SetChannelCdEndTime(CHANNEL_TYPE::WORLD), Status::NowTime + 10);
  // A channel without an interval row gets no end time, which differs from one that ends now.
  EXPECT_FALSE(data().SetChannelCdEndTime(4242).has_value());
}

TEST_F(ChatModelTest, TypedTextBecomesTheLineThatTravels) {
  // Typed braces become parentheses, so a player can't type a link by hand. A face is a slash and
  // exactly two digits from 01 to 32: "/123" gives face 12 and a loose 3, while "/1", "/00" and
  // "/33" stay text. Outer spaces are trimmed.
  const struct {
    const char* typed;
    const char* sent;
  } cases[] = {
      {"{i;ff;x}", "(i;ff;x)"},
      {"/05", "{face;05}"},
      {"/00", "/00"},
      {"/33", "/33"},
      {"/123", "{face;12}3"},
      {"  a /32 b ", "a {face;32} b"},
      {"/1", "/1"},
      {"{face;01}", "(face;01)"},
  };
  for (const auto& c : cases) EXPECT_EQ(data().FormattingMsg(c.typed, CHAT_CONTENT_TYPE::TEXT), c.sent) << c.typed;
  // Voice content travels untouched; the spaces and braces stay.
  EXPECT_EQ(data().FormattingMsg(" {x} ", CHAT_CONTENT_TYPE::AUDIO), " {x} ");
  EXPECT_EQ(ChatData::GetSplitData("{i;ff;x}"), (std::vector<std::string>{"i", "ff", "x"}));
}

TEST_F(ChatModelTest, LinkTablesFollowTheTokensOfTheBox) {
  for (const char* nn : {"01", "02", "03", "04", "05"}) data().InsertFaceTab(nn);
  const std::string five = "/01/02/03/04/05";
  // The second argument names the kind about to be added. Five faces pass as they stand, but with
  // one more to come they go over the limit.
  EXPECT_TRUE(data().ExamineEditText(five, 0));
  EXPECT_FALSE(data().ExamineEditText(five, ChatData::kFace));
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "每条消息最多发送5个表情");
  // A deleted position token loses its entry.
  data().InsertPointTab("新手村", 30, 40, 1);
  // The entry is matched by the text form of the position, name(x,y). When that text is gone, the
  // count is 0 and the entry is removed.
  EXPECT_EQ(data().ExamineListByEditText("新手村(30,40)", ChatData::kPoint), 1);
  EXPECT_EQ(data().ExamineListByEditText("nothing", ChatData::kPoint), 0);
  EXPECT_TRUE(data().Tab(ChatData::kPoint).empty());
  // Faces picked 05 then 07 and swapped in the text: 07 loses its entry, one face counts, and
  // both tokens still travel as faces.
  data().ClearInput();
  data().InsertFaceTab("05");
  data().InsertFaceTab("07");
  EXPECT_EQ(data().ExamineListByEditText("/07/05", ChatData::kFace), 1);
  EXPECT_EQ(data().Tab(ChatData::kFace), (std::vector<std::string>{"{face;05}"}));
  // The conversion reads the text, not the table, which is why 07 still becomes a face after
  // losing its entry.
  EXPECT_EQ(data().CheckFaceAndItem("/07/05"), "{face;07}{face;05}");
  // Two picks of one item: its occurrences count once, not once per pick, and all become the
  // first pick's link. One pick pasted four times counts four and passes no limit.
  ItemDataWrapper weapon;
  weapon.item_id = 1001;
  data().InsertItemTab(weapon);
  data().InsertItemTab(weapon);
  ASSERT_EQ(data().Tab(ChatData::kItem).size(), 2u);
  EXPECT_EQ(data().ExamineListByEditText("[木剑][木剑]", ChatData::kItem), 2);
  const std::string link = WeaponLink("000000", "木剑");
  EXPECT_EQ(data().CheckFaceAndItem("[木剑]"), "[" + link + "]");
  data().ClearInput();
  data().InsertItemTab(weapon);
  // The limit counts occurrences in the text, not picks: three copies of one pick pass and the
  // fourth is refused.
  EXPECT_TRUE(data().ExamineEditText("[木剑][木剑][木剑]", 0));
  EXPECT_FALSE(data().ExamineEditText("[木剑][木剑][木剑][木剑]", 0));
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Chat", "TipMax2"));
  // An item without a config adds nothing.
  ItemDataWrapper unknown;
  unknown.item_id = 987654;
  data().InsertItemTab(unknown);
  // Still the one weapon picked above; the unknown item left the table as it was.
  EXPECT_EQ(data().Tab(ChatData::kItem).size(), 1u);
  data().ClearInput();
  EXPECT_TRUE(data().Tab(ChatData::kFace).empty() && data().Tab(ChatData::kItem).empty());
}

TEST_F(ChatModelTest, OtherPlayersMarkupKeepsOnlyKnownLinks) {
  // A known link is rebuilt from the config, not copied: the weapon gets its real name and colour,
  // and the position gets the scene's name. Faces outside 01 to 32 or with one digit, other kinds,
  // short item parameters and unknown scenes lose their braces. In the nested case the inner face
  // survives and only the outer pair is replaced.
  const struct {
    std::string in, kept;
  } cases[] = {
      {"{face;05}", "{face;05}"},
      {"{face;33}", "(face;33)"},
      {"{face;5}", "(face;5)"},
      {"{wordcolor;ff0000;x}", "(wordcolor;ff0000;x)"},
      {"{image;res/xui/common/quenchelementdun}", "(image;res/xui/common/quenchelementdun)"},
      {WeaponLink("ff0000", "假名"), WeaponLink("000000", "木剑")},
      {"{i;ff0000;x;1001:0}", "(i;ff0000;x;1001:0)"},
      {"{point;假;30;40;1}", "{point;" + SceneOneName() + ";30;40;1}"},
      {"{point;假;30;40;987654}", "(point;假;30;40;987654)"},
      {"a}b{c", "a)b(c"},
      {"{{face;01}}", "({face;01})"},
  };
  for (const auto& c : cases) EXPECT_EQ(ChatCtrl::KeepKnownLinks(c.in), c.kept) << c.in;
}

TEST(ChatKeywords, TheRequestIsSignedAndTheAnswerAddsFirstElements) {
  // The time is passed in, so the signature is the same at every run.
  const std::string url = ChatFilter::KeywordUrl("http://h", 1700000000, "ZGV2LXdlYi1hcGkta2V5LTAx");
  EXPECT_EQ(url, "http://h/api/keyword.php?keyword=a&time=1700000000&sign=391a544994c23a947801932c7ccdb6fd");
  ChatFilter filter;
  const std::size_t before = filter.GetFilterList().size();
  // Each answer must be ignored as a whole, without throwing. The third has usable data but a
  // nonzero ret; the last gives ret as a string.
  for (const char* bad : {"not json", R"({"ret": 0})", R"({"ret": 1, "data": {"1": ["x"]}})", R"({"ret": "0"})"}) {
    filter.AddKeywords(bad);
    EXPECT_EQ(filter.GetFilterList().size(), before) << bad;
  }
  filter.AddKeywords(R"({"ret": 0, "data": {"1": ["坏词", "more"], "2": [], "3": "x", "4": [5]}})");
  // One word is added in all: the first element of list "1". "more" is skipped, and the empty
  // list, the bare string and the list holding a number give nothing.
  ASSERT_EQ(filter.GetFilterList().size(), before + 1);
  EXPECT_EQ(filter.GetFilterList().back(), "坏词");
  // Inside intact markup the word is left alone. Once KeepKnownLinks has turned the braces into
  // parentheses, the same word is masked, so the escaping has to come first.
  EXPECT_EQ(filter.Filter("{wordcolor;ff0000;坏词}"), "{wordcolor;ff0000;坏词}");
  EXPECT_EQ(filter.Filter(ChatCtrl::KeepKnownLinks("{wordcolor;ff0000;坏词}")), "(wordcolor;ff0000;**)");
  EXPECT_EQ(ChatFilter::GetMatchList("a坏词b", filter.GetFilterList()).back(),
            (std::pair<std::string, std::size_t>{"坏词", 2}));
}
