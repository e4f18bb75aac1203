/*
 * Tests the guild window as a whole and the pop-up for raising the guild's level. The window tests
 * cover which tabs show to members and non-members, the gate on the activity tab, the requests
 * sent on opening, reminder dots and the frame. State goes in through role attributes, pushed
 * messages and the server day, and tabs open through the view manager. The pop-up tests build on
 * the same fixture and read texts, colours and pictures, refreshing the open pop-up with a
 * level-up result. Membership has to be set in each test, since the set-up leaves it alone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/guild_child_view/guild_member_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_child_view/guild_activity_page.h"
#include "game/guild/guild_pages.h"
#include "game/guild/guild_view.h"
#include "game/guild/up_guild_view.h"
#include "game/other/other_data.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tumota/tumota_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "guild.pb.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "support/offered_windows.h"

namespace {

// Gives the message id of a type, using registration as the lookup. The ids are compared with
// those of messages already sent, so registering a type again has to yield the same number.
template <class T>
int Id() {
  return ProtocolPool::Instance->Register<T>();
}

class GuildViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  GuildView* View() { return GuildCtrl::Instance->GetView(); }
  void Open(int tab) {
    ViewManager::Instance->Open(ViewName::Guild, tab);
    h.Step(4);
  }
  // Membership is nothing but a nonzero guild id. Setting the attribute while the window is open
  // also makes it switch tabs.
  static void Member(bool on) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, on ? 1001 : 0); }
  // A tab's index is not its place in the tab bar, so PositionOf() translates it first. A missing
  // bar or toggle counts as not visible.
  bool ToggleVisible(int tab) {
    TabbarToggle* t = View()->GetTabbar() ? View()->GetTabbar()->GetToggle(GuildView::PositionOf(tab)) : nullptr;
    return t && t->IsVisible();
  }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // The bankroll of 7000 is what the level-up pop-up later shows as the guild's funds.
  void Level(int level) {
    SCGuildDetailedInfo info;
    info.mutable_info()->set_guild_name("龙门");
    info.mutable_info()->set_cur_guild_level(level);
    info.mutable_info()->set_guild_bankroll(7000);
    Push(info);
  }
};

// The member tab is asked for on purpose: a non-member is sent to the join list whatever tab was
// named, and a member has no join list to stay on.
TEST_F(GuildViewTest, ANonMemberSeesOnlyTheJoinListAndAMemberAskingForItLandsOnTheInfoTab) {
  Member(false);
  Open(TabIndex::guild_member);
  ASSERT_TRUE(View()->IsOpen());
  EXPECT_EQ(View()->GetShowIndex(), TabIndex::guild_join_list);
  // Goes through the whole set of tabs, so a tab wrongly shown to non-members fails here under its
  // own index.
  for (int tab : GuildView::Tabs()) EXPECT_EQ(ToggleVisible(tab), tab == TabIndex::guild_join_list) << tab;

  Member(true);  // joining while the window is open switches it at once
  h.Step(3);
  EXPECT_EQ(View()->GetShowIndex(), TabIndex::guild_info);
  EXPECT_FALSE(ToggleVisible(TabIndex::guild_join_list));
  EXPECT_TRUE(ToggleVisible(TabIndex::guild_member));
  EXPECT_FALSE(ToggleVisible(TabIndex::guild_exploit)) << "always hidden";

  Member(false);  // leaving while on the info tab
  h.Step(3);
  // The info tab is closed to non-members, so the window has to move off it without being
  // reopened.
  EXPECT_EQ(View()->GetShowIndex(), TabIndex::guild_join_list);
}

// The storage tab is the only way an item goes in, so an empty storage keeps it for members.
TEST_F(GuildViewTest, TheStorageTabShowsToMembersAlsoWhileTheStorageIsEmpty) {
  Member(true);
  Open(TabIndex::guild_info);
  // Without this precondition the next check would say nothing about an empty storage.
  ASSERT_TRUE(GuildData::Instance->GetStorageList().empty());
  EXPECT_TRUE(ToggleVisible(TabIndex::guild_storage));
  SCGuildStorageItem items;
  items.add_item_list()->set_item_id(1003);
  Push(items);
  Level(3);  // the next flush of the shown tab re-reads the tabs
  EXPECT_TRUE(ToggleVisible(TabIndex::guild_storage));
  Member(false);
  h.Step(3);
  EXPECT_FALSE(ToggleVisible(TabIndex::guild_storage));
}

TEST_F(GuildViewTest, TheActivityTabRefusesALowGuildOrAnEarlyServerButOpensByName) {
  Member(true);
  Level(1);
  Open(TabIndex::guild_info);
  // The level is judged at 1 against the 2 required, and its message comes back while the level is
  // too low.
  EXPECT_EQ(GuildView::RefuseReason(TabIndex::guild_activity), "行会等级达到2级后开启行会活动");
  // False means the tab change is turned down, and the window stays where it was.
  EXPECT_FALSE(View()->OnTabChangeHandler(TabIndex::guild_activity));
  h.Step(2);
  EXPECT_EQ(View()->GetShowIndex(), TabIndex::guild_info) << "the refusal keeps the tab";

  // Level 3 passes the first condition, so the message now speaks of the server day: day 1 is too
  // early, while day 3 itself is enough.
  Level(3);
  OtherData::Instance->open_server_day = 1;
  EXPECT_EQ(GuildView::RefuseReason(TabIndex::guild_activity), "开服第3天开启行会活动");
  OtherData::Instance->open_server_day = 3;
  // An empty result means that nothing stands in the way. A tab without a gate, such as the member
  // tab, gives the same.
  EXPECT_FALSE(GuildView::RefuseReason(TabIndex::guild_activity));
  EXPECT_FALSE(GuildView::RefuseReason(TabIndex::guild_member));

  // The day stays at 3 and the level drops back to 1, so a tap on the tab would be refused. Open()
  // does not go through that check.
  Level(1);
  Open(TabIndex::guild_activity);
  EXPECT_EQ(View()->GetShowIndex(), TabIndex::guild_activity) << "opening by name is not gated";
}

TEST_F(GuildViewTest, ALinkReachesTheActivityPageOnlyWithAll) {
  Member(true);
  Level(3);
  // The link is flushed before the window opens, so it has to be held until the page's first show
  // step hands it over.
  View()->Flush(TabIndex::guild_activity, "link_open", nlohmann::json{{"open_index", 2}});
  Open(TabIndex::guild_activity);
  auto* page = dynamic_cast<GuildActivityPage*>(View()->GetPage(TabIndex::guild_activity));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->open_index, 2) << "the show step's \"all\" carries the link along";
  ASSERT_TRUE(TumotaCtrl::Instance);
  EXPECT_EQ(TumotaCtrl::Instance->last_rank_type, GuildActivityPage::kContributionRank);

  // Put back to 0 so that a link getting through would be seen as 3.
  page->open_index = 0;
  View()->Flush(TabIndex::guild_activity, "link_open", nlohmann::json{{"open_index", 3}});
  h.Step(3);
  EXPECT_EQ(page->open_index, 0) << "a link alone on a shown tab reaches no page";
}

TEST_F(GuildViewTest, OpeningSendsTheFifteenRequestsInOrder) {
  Member(true);
  // The counter is static and may already have run, so the test looks at its growth by one.
  const int siege = WangChengZhengBaCtrl::wczb_msg_asks;
  // Marks the ids sent before the window opens, so that they can be cut off below.
  const std::size_t mark = h.SentIds().size();
  Open(TabIndex::guild_info);
  std::vector<int> ids = h.SentIds();
  ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(mark));
  // Fourteen messages are listed in sending order. The fifteenth request is the siege one, which
  // is checked through its own counter and has no place in this list.
  const std::vector<int> want = {Id<CSGetGuildDetailedInfoReq>(),
                                 Id<CSGetGuildMemberList>(),
                                 Id<CSGetGuildList>(),
                                 Id<CSGetGuildStorageList>(),
                                 Id<CSGuildJieMengData>(),
                                 Id<CSGetGuildActivityBossState>(),
                                 Id<CSGuildTaskData>(),
                                 Id<CSGetGuildRedEnvelopeData>(),
                                 Id<CSGetGuildEvents>(),
                                 Id<CSGetGuildShouWeiAtctivityBossState>(),
                                 Id<CSGetGongChengGuildList>(),
                                 Id<CSSendGuildJieMengInfo>(),
                                 Id<CSReqGuildActivityState>(),
                                 Id<CSGuildDonateDataReq>()};
  // This must hold before the next line, which would otherwise step past the end of the ids.
  // Further ids after the fourteen are allowed.
  ASSERT_GE(ids.size(), want.size());
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(want.size())), want);
  EXPECT_EQ(WangChengZhengBaCtrl::wczb_msg_asks, siege + 1);
  EXPECT_EQ(h.Sent<CSReqGuildActivityState>().back().activity_id(), 1);
}

TEST_F(GuildViewTest, ReopeningOnTheSameTabWithinTheReleaseDelayRunsNoSecondShowStep) {
  Member(true);
  Open(TabIndex::guild_member);
  // Taken after the first opening, so that the check below sees just the calls made by the
  // reopening.
  const int shows = View()->show_index_calls;
  ViewManager::Instance->Close(ViewName::Guild);
  // Two steps are shorter than the delay after which a closed view is released, so the second
  // opening finds the same view with its tab index intact.
  h.Step(2);
  Open(TabIndex::guild_member);
  EXPECT_EQ(View()->show_index_calls, shows);
  EXPECT_EQ(View()->GetShowIndex(), TabIndex::guild_member);
  ViewManager::Instance->Close(ViewName::Guild);
  h.Step(2);
  // Naming no tab does not bring back the member tab shown last; it falls to the info tab.
  ViewManager::Instance->Open(ViewName::Guild);  // no tab: the member's default
  h.Step(4);
  EXPECT_EQ(View()->GetShowIndex(), TabIndex::guild_info);
}

TEST_F(GuildViewTest, TheMemberTabListsTheMembersAndFollowsChanges) {
  Member(true);
  SCGuildMemberList members;
  // The online flag also picks the post: member 1 is online and the leader, member 2 is offline
  // and a common member.
  for (auto [id, name, online] : {std::tuple{1, "s1.龙头", 1}, std::tuple{2, "s1.小虾", 0}}) {
    auto* m = members.add_list();
    m->set_role_id(id);
    m->set_name(name);
    m->set_is_online(online);
    m->set_position(online ? SOCIAL_MASK_DEF::GUILD_LEADER : SOCIAL_MASK_DEF::GUILD_COMMON);
    m->set_level(60);
  }
  Push(members);
  Open(TabIndex::guild_member);
  auto* page = dynamic_cast<GuildMemberPage*>(View()->GetPage(TabIndex::guild_member));
  ASSERT_TRUE(page && page->GetMemberList());
  engine::Node* list = page->GetMemberList()->GetView();
  ASSERT_TRUE(list);
  auto* first = dynamic_cast<engine::RichText*>(list->FindDescendantByName("txt_name"));
  ASSERT_TRUE(first);
  std::string name;
  // The name is a rich text in several pieces, so they are joined before comparing. The leading
  // sign is added by the list and is not part of the pushed name.
  for (const auto& seg : first->GetElements()) name += seg.text;
  EXPECT_EQ(name, "♂s1.龙头");

  SCEditGuildMemberInfo joined;
  // Type 1 adds a member. The page stays open and is not fetched again, so the count has to go
  // from 2 to 3 on the live list.
  joined.set_opt_type(1);
  joined.mutable_data()->set_role_id(3);
  joined.mutable_data()->set_name("s1.新人");
  joined.mutable_data()->set_is_online(1);
  joined.mutable_data()->set_position(SOCIAL_MASK_DEF::GUILD_COMMON);
  Push(joined);
  EXPECT_EQ(page->GetMemberList()->GetCount(), 3);
}

TEST_F(GuildViewTest, EachGuildReminderLightsItsOwnTab) {
  Member(true);
  Level(3);
  // Level 3 and day 5 satisfy both conditions of the activity tab, which is one of those tested
  // for a dot.
  OtherData::Instance->open_server_day = 5;
  Open(TabIndex::guild_info);
  ASSERT_TRUE(View()->GetTabbar());
  struct Case {
    int tab;
    std::string_view remind;
  } cases[] = {{TabIndex::guild_rob_red_envelope, RemindName::GuildRedEnvelope},
               {TabIndex::guild_info, RemindName::GuildInfoWarn},
               {TabIndex::guild_member, RemindName::GuildMember},
               {TabIndex::guild_activity, RemindName::GuildBoss},
               {TabIndex::guild_practice, RemindName::GuildPractice}};
  auto dot = [this](int tab) {
    TabbarToggle* t = View()->GetTabbar()->GetToggle(GuildView::PositionOf(tab));
    return t && t->GetRemind();
  };
  // Each pass lights one reminder and puts out the other four by giving all five a new check, so
  // nothing is left over from the pass before.
  for (const Case& lit : cases) {
    SCOPED_TRACE(lit.tab);
    for (const Case& c : cases) {
      const int on = c.tab == lit.tab ? 1 : 0;
      // The value is captured by copy because the registered check outlives this loop step.
      RemindManager::Instance->RegisterCheckRemind([on](std::string_view) { return on; }, c.remind);
      RemindManager::Instance->DoRemind(c.remind);
    }
    h.Step(2);
    for (const Case& c : cases) EXPECT_EQ(dot(c.tab), c.tab == lit.tab) << c.tab;
  }
}

TEST_F(GuildViewTest, TheFrameHidesOnlyOnTheActivityTab) {
  Member(true);
  Level(3);
  OtherData::Instance->open_server_day = 5;
  // The same window goes from info to activity to members, so the last step also shows that the
  // frame comes back.
  for (int tab : {TabIndex::guild_info, TabIndex::guild_activity, TabIndex::guild_member}) {
    SCOPED_TRACE(tab);
    Open(tab);
    engine::Node* frame = View()->GetNode("frame_window");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->IsVisible(), tab != TabIndex::guild_activity);
  }
}

// Inherits the guild window's fixture, so Member() and Level() prepare the guild before the pop-up
// opens.
class UpGuildViewTest : public GuildViewTest {
 protected:
  UpGuildView* Up() { return GuildCtrl::Instance->GetUpGuildView(); }
  std::string TextOf(const char* name) {
    auto* t = Up()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  engine::ImageView* Picture(const char* name) { return Up()->GetNode<engine::ImageView>(name); }
  // The guild at a new level, with the model's event that refreshes the open pop-up.
  void Refresh(int level) {
    Level(level);
    SCGuildShengjiResult up;
    up.set_guild_level(level);
    Push(up);
  }
  // A rich text as its lines, each segment "text#rrggbb".
  std::string Segments(const char* name) {
    auto* r = Up()->GetNode<engine::RichText>(name);
    if (!r) return "<none>";
    std::string out;
    for (const engine::RichSegment& seg : r->GetElements()) {
      // A line break is a segment of its own kind and carries no text, so it becomes a plain
      // newline without a colour.
      if (seg.kind == engine::RichSegment::Kind::NewLine) {
        out += "\n";
        continue;
      }
      // Seven characters for "#rrggbb" and the closing zero. Green, for example, is 0, 255, 0 and
      // comes out as #00ff00.
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%02x%02x%02x", seg.color.r, seg.color.g, seg.color.b);
      out += "[" + seg.text + hex + "]";
    }
    return out;
  }
};

TEST_F(UpGuildViewTest, LevelZeroShowsTheFirstPictureAndTheTopLevelHidesTheNext) {
  Member(true);
  Level(0);
  GuildCtrl::Instance->OpenUpGuildView();
  h.Step(4);
  ASSERT_TRUE(Up() && Up()->IsOpen());
  EXPECT_EQ(Up()->texture_path_list, std::vector<std::string>{"res/xui/invest_plan.png"});
  EXPECT_EQ(GuildCtrl::Instance->GetView()->texture_path_list,
            (std::vector<std::string>{"res/xui/guild.png", "res/xui/role.png", "res/xui/xinqutehui.png",
                                      "res/xui/pet_gift.png"}))
      << "the window's sheets";
  EXPECT_EQ(TextOf("txt_had"), "7000");
  EXPECT_EQ(TextOf("txt_cur_guild_level"), "0级");
  EXPECT_EQ(TextOf("txt_guild_next_level"), "1级");
  ASSERT_TRUE(Picture("guild_bg_1"));
  EXPECT_EQ(Picture("guild_bg_1")->GetPath(), "res/xui/painting/guild_info_bg_1.png") << "a big painting";
  // Level 0 has no painting of its own and borrows that of level 1, which is also the next
  // level's. Both pictures therefore show the same file.
  EXPECT_EQ(Picture("guild_bg_2")->GetPath(), "res/xui/painting/guild_info_bg_1.png");

  Level(10);
  SCGuildShengjiResult up;  // the model's event refreshes the open pop-up
  up.set_guild_level(10);
  Push(up);
  // Level 10 is the last, so the price gives way to a notice that the top is reached.
  EXPECT_EQ(TextOf("txt_consume"), "已满级");
  EXPECT_EQ(TextOf("txt_guild_next_level"), "");
  EXPECT_FALSE(Picture("guild_bg_2")->IsVisible());
  EXPECT_EQ(Picture("guild_bg_1")->GetPath(), "res/xui/painting/guild_info_bg_10.png");

  // The button stays active at the top level, and the tap still sends a request.
  ASSERT_TRUE(h.Click("btn_up_guild_lv"));
  h.Step(2);
  const auto sent = h.Sent<CSUpgradeGuild>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 1) << "the server judges the top level";

  // No guild details go with it this time, so the result message alone has to bring the level down
  // from 10 to 4.
  up.set_guild_level(4);
  Push(up);
  EXPECT_TRUE(Picture("guild_bg_2")->IsVisible()) << "a level with a next one shows the picture again";
  EXPECT_EQ(TextOf("txt_guild_next_level"), "5级");
}

TEST_F(UpGuildViewTest, TheComparisonShowsEachLevelsLimitUpkeepAndAttributes) {
  Member(true);
  Level(3);
  GuildCtrl::Instance->OpenUpGuildView();
  h.Step(4);
  ASSERT_TRUE(Up() && Up()->IsOpen());
  EXPECT_EQ(TextOf("txt_consume"), "15000") << "what the rise to level 4 costs";
  // Below the top: the limit's label and the upkeep in cafffd, the limit itself in green; the
  // attribute values in feffe6 for this level and green for the next.
  EXPECT_EQ(Segments("rich_flag_cur_attr"), "[成员上限：#cafffd][35人#00ff00]\n[每周维护：1500资金#cafffd]");
  EXPECT_EQ(Segments("rich_flag_next_attr"), "[成员上限：#cafffd][40人#00ff00]\n[每周维护：2000资金#cafffd]");
  // These attributes are limits for physical and magical attack: 300 and 150 at level 3, 400 and
  // 200 at level 4.
  EXPECT_EQ(Segments("rich_flag_cur_1_attr"),
            "[行会属性：#ffff00]\n[物攻上限：#a8a58b][300#feffe6]\n[魔攻上限：#a8a58b][150#feffe6]");
  EXPECT_EQ(Segments("rich_flag_next_1_attr"),
            "[行会属性：#ffff00]\n[物攻上限：#a8a58b][400#00ff00]\n[魔攻上限：#a8a58b][200#00ff00]");

  // At the top the summary is plain, in the default colour, and the next level's texts are empty.
  Refresh(10);
  // Kept in a variable because the last check expects the same text again after the table is cut.
  // Label and number form one segment here, unlike below the top.
  const std::string top = "[成员上限：70人#edd9b2]\n[每周维护：5000资金#edd9b2]";
  EXPECT_EQ(Segments("rich_flag_cur_attr"), top);
  EXPECT_EQ(Segments("rich_flag_cur_1_attr"),
            "[行会属性：#edd9b2]\n[物攻上限：#a8a58b][1000#feffe6]\n[魔攻上限：#a8a58b][500#feffe6]");
  EXPECT_EQ(Segments("rich_flag_next_attr"), "");
  EXPECT_EQ(Segments("rich_flag_next_1_attr"), "");

  // Without the next level's row the rise is priced, and the comparison stays as it was.
  ScopedNamedTable table("GuildConfig");
  // Works on a copy, so the shared table is not edited in place.
  auto doc = std::make_shared<nlohmann::json>(*NamedTables::Get("GuildConfig"));
  nlohmann::json& levels = (*doc)["guildLevel"];
  // Index 4 is level 5. The guild at level 4 thus keeps its own row and lacks the one above it.
  levels.erase(levels.begin() + 4, levels.end());  // levels 1 to 4 left
  table.Set(doc);
  Refresh(4);
  // The price appears although level 5 has no row, so it is read from the row of level 4.
  EXPECT_EQ(TextOf("txt_consume"), "20000");
  // The summary still shows the figures of level 10: without a next row it is neither rebuilt nor
  // cleared.
  EXPECT_EQ(Segments("rich_flag_cur_attr"), top);
  EXPECT_EQ(Segments("rich_flag_next_attr"), "");
}

}  // namespace
