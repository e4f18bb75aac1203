/*
 * Checks the guild member page from the text of a single row up to the messages its menus and
 * dialogs send. The fixture makes the player leader of guild 7; a test pushes members, opens the
 * tab and taps rows counted from 1. A tap opens the one custom menu held by the UI manager, whose
 * entries lead on to an expulsion, to a second menu of posts, or from there to a dialog for
 * handing over the lead. What the menu offers follows the post at the time of the tap, so tests
 * change the post between taps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/cell/member_list_item.h"
#include "game/guild/guild_child_view/guild_member_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_popups.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "guild.pb.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

class GuildMemberPageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  }
  void TearDown() override {
    // The flag is global and would otherwise stay set for the next test.
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  // Overwrites the whole mask with a single bit, so the player holds exactly one post after each
  // call.
  void Post(int post) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << post);
  }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // The fields a test varies for one member; the position defaults to GUILD_COMMON so that only
  // officers and leaders have to be spelled out.
  struct M {
    std::int64_t id;
    std::string name;
    int online;
    int position = SOCIAL_MASK_DEF::GUILD_COMMON;
  };
  void Members(const std::vector<M>& list) {
    SCGuildMemberList msg;
    for (const M& m : list) {
      auto* r = msg.add_list();
      r->set_role_id(m.id);
      // The object id is kept 100 apart from the role id, so a message that carried the wrong one
      // would show: expelling member 32 must send 32 and not 132.
      r->set_obj_id(m.id + 100);
      r->set_name(m.name);
      r->set_is_online(m.online);
      r->set_position(m.position);
      r->set_level(50);
    }
    Push(msg);
  }
  void Open() {
    ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_member);
    h.Step(4);
  }
  GuildView* View() { return GuildCtrl::Instance->GetView(); }
  GuildMemberPage* Page() { return dynamic_cast<GuildMemberPage*>(View()->GetPage(TabIndex::guild_member)); }
  // Positions start at 1 and may go past the last member, since the list adds empty rows to fill
  // its height; such a row is not null but holds no member.
  MemberListItem* Row(int i) {
    return Page() && Page()->GetMemberList() ? dynamic_cast<MemberListItem*>(Page()->GetMemberList()->GetItemAt(i))
                                             : nullptr;
  }
  engine::RichText* Rich(BaseRender* row, const char* name) {
    return row ? dynamic_cast<engine::RichText*>(row->GetChildByName(name)) : nullptr;
  }
  // False for a node that does not exist as well as for a hidden one, so a false result says
  // little unless the same name is also seen to be visible in the test.
  bool Visible(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
};

TEST_F(GuildMemberPageTest, RowsCapTheDaysAwayAndTheMenuFollowsTheOwnPost) {
  // The present time is passed in as a plain number, so the texts can be checked without a window
  // or the server clock.
  const double now = 1'800'000'000;
  GuildMember m;
  const std::string day = Language::Text("Guild", "Day"), hour = Language::Text("Guild", "Hour");
  const std::string away = Language::Text("Guild", "OffLineTime");
  struct Case {
    std::int64_t seconds;
    // The largest whole unit is shown: 30 days and 5 hours are capped at 7 days, 5 hours and 59
    // seconds give 5 hours, and less than an hour gives a text without a number. A login 100
    // seconds in the future counts as less than an hour.
    std::string text;
  } cases[] = {
      {30 * 86400 + 5 * 3600, FormatText(away, 7) + day},
      {5 * 3600 + 59, FormatText(away, 5) + hour},
      {20 * 60, Language::Text("Guild", "MinOffLineTime")},
      {-100, Language::Text("Guild", "MinOffLineTime")},
  };
  for (const Case& c : cases) {
    m.login_time = static_cast<std::int64_t>(now) - c.seconds;
    EXPECT_EQ(MemberListItem::StateText(m, now), c.text) << c.seconds;
  }
  // Taking INT64_MIN from the present time does not fit in 64 bits. The expected result is the cap
  // of 7 days, the same as for any very long absence.
  m.login_time = INT64_MIN;
  EXPECT_EQ(MemberListItem::StateText(m, now), FormatText(away, 7) + day) << "a hostile time";
  // The login time is still INT64_MIN here, so being online has to win before the time is looked
  // at.
  m.is_online = 1;
  EXPECT_EQ(MemberListItem::StateText(m, now), Language::Text("Guild", "Online"));

  GuildMember leader;
  leader.position = SOCIAL_MASK_DEF::GUILD_LEADER;
  GuildMember common;
  common.position = SOCIAL_MASK_DEF::GUILD_COMMON;
  // The entries depend on two posts, the player's own from the role attributes and the row's. The
  // deputy gets 35 for both rows but 36 just for the common member, and an officer gets neither.
  Post(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  EXPECT_EQ(MemberListItem::MenuEntries(leader), (std::vector<int>{0, 3, 4, 5, 6, 35}));
  EXPECT_EQ(MemberListItem::MenuEntries(common), (std::vector<int>{0, 3, 4, 5, 6, 35, 36}));
  Post(SOCIAL_MASK_DEF::GUILD_OFFICE);
  EXPECT_EQ(MemberListItem::MenuEntries(common), (std::vector<int>{0, 3, 4, 5, 6}));
}

TEST_F(GuildMemberPageTest, ANameWithATagShowsPlainAndOnlyOtherMembersOpenTheMenu) {
  // The own row is recognised by the player's entity id, so the first member is pushed with that
  // id.
  const std::int64_t me = RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID);
  Members({{me, "s1.我", 1, SOCIAL_MASK_DEF::GUILD_LEADER}, {31, "{flyact;1;2}", 0}});
  Open();
  ASSERT_TRUE(Page() && Row(2));
  engine::RichText* name = Rich(Row(2), "txt_name");
  ASSERT_TRUE(name);
  // The page turns the braces of a name into parentheses, so the text can no longer form a tag.
  EXPECT_EQ(test_support::RichPlain(name), "♂(flyact;1;2)");
  for (const auto& seg : name->GetElements()) EXPECT_EQ(seg.tag, 0) << "no segment of a name is a link";
  GuildMember tagged;
  // The backslash at the end tries a name that could run into whatever text follows it in the rich
  // string; the parsed result must still hold no link.
  tagged.name = "{flyact;1;2}\\";
  const ParsedRichText parsed = RichTextUtil::Parse(MemberListItem::NameText(tagged));
  EXPECT_TRUE(parsed.links.empty());

  // Offline rows are greyed, the contribution of a record without one is 0.
  auto* donate = dynamic_cast<engine::Text*>(Row(2)->GetChildByName("txt_donate"));
  ASSERT_TRUE(donate);
  EXPECT_EQ(donate->GetString(), "0");
  // Row 2 was pushed as offline, which is what turns its text to this colour.
  EXPECT_EQ(donate->GetTextColor(), (engine::Color3B{COLOR3B::G_W.r, COLOR3B::G_W.g, COLOR3B::G_W.b}));
  engine::RichText* state = Rich(Row(1), "txt_state");
  ASSERT_TRUE(state && !state->GetElements().empty());
  EXPECT_EQ(test_support::RichPlain(state), Language::Text("Guild", "Online"));

  // The own row and a filler row do nothing; another member's row opens the menu.
  UiInstanceMgr::Instance->CloseCustomMenu();
  // The menu is shared by the whole UI, so the close above rules out one left open earlier, which
  // would fail the two checks for no menu.
  h.Click(Row(1)->GetChildByName("layout_member_touch"));
  h.Step();
  EXPECT_FALSE(UiInstanceMgr::Instance->GetCustomMenu());
  ASSERT_TRUE(Row(3));
  // An empty row has no member to hand to the menu, which is why the tap below opens nothing.
  EXPECT_FALSE(Row(3)->GetDataAs<GuildMember>()) << "the list fills its height with empty rows";
  h.Click(Row(3)->GetChildByName("layout_member_touch"));
  h.Step();
  EXPECT_FALSE(UiInstanceMgr::Instance->GetCustomMenu());
  h.Click(Row(2)->GetChildByName("layout_member_touch"));
  h.Step();
  EXPECT_TRUE(UiInstanceMgr::Instance->GetCustomMenu());
}

TEST_F(GuildMemberPageTest, TheMenusExpelEntryExpelsTheRowsMemberForAManagerOnly) {
  Members({{31, "s1.甲", 1}, {32, "s1.乙", 0, SOCIAL_MASK_DEF::GUILD_OFFICE}});
  Open();
  ASSERT_TRUE(Row(2));
  h.Click(Row(2)->GetChildByName("layout_member_touch"));
  h.Step();
  // Menu buttons are found by entry index and not by their place in the menu, so added or missing
  // entries do not shift the lookup.
  engine::Node* expel = UiInstanceMgr::Instance->GetCustomMenuButton(GuildCtrl::kExpelMenuIndex);
  ASSERT_TRUE(expel);
  ASSERT_TRUE(h.Click(expel));
  h.Step();
  const auto sent = h.Sent<CSGuildExpelMember>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].role_id(), 32) << "the member of the tapped row, not the first";
  EXPECT_FALSE(UiInstanceMgr::Instance->GetCustomMenu()) << "a tap closes the menu";

  // An officer's menu has no expel entry.
  Post(SOCIAL_MASK_DEF::GUILD_OFFICE);
  // No flush is needed after the new post, because the entries are worked out when the row is
  // tapped.
  h.Click(Row(1)->GetChildByName("layout_member_touch"));
  h.Step();
  ASSERT_TRUE(UiInstanceMgr::Instance->GetCustomMenu());
  EXPECT_FALSE(UiInstanceMgr::Instance->GetCustomMenuButton(GuildCtrl::kExpelMenuIndex));
}

TEST_F(GuildMemberPageTest, TheAppointEntryOffersThePostsBelowTheOwnAndSendsTheChosenOne) {
  Members({{31, "s1.甲", 1}, {32, "s1.乙{face;1}", 0, SOCIAL_MASK_DEF::GUILD_OFFICE}});
  Open();
  ASSERT_TRUE(Row(2));
  // Walks from a closed menu to the choice of posts for row 2: tap the row, then its appoint
  // entry. It returns false if the entry is missing or cannot be clicked; after true the menu
  // holds the posts. It has to run again before each choice, since choosing a post closes that
  // menu.
  auto appoint = [&] {
    UiInstanceMgr::Instance->CloseCustomMenu();
    h.Click(Row(2)->GetChildByName("layout_member_touch"));
    h.Step();
    engine::Node* entry = UiInstanceMgr::Instance->GetCustomMenuButton(GuildCtrl::kAppointMenuIndex);
    if (!entry || !h.Click(entry)) return false;
    h.Step();
    return true;
  };
  // A post's button has the index kPostMenuBase plus the post's own number. It is fetched anew on
  // each call because the menu is rebuilt each time.
  auto button = [](int post) {
    return dynamic_cast<engine::Button*>(UiInstanceMgr::Instance->GetCustomMenuButton(GuildCtrl::kPostMenuBase + post));
  };

  // A leader offers the lead and every post below it but the member's own.
  ASSERT_TRUE(appoint());
  ASSERT_TRUE(button(SOCIAL_MASK_DEF::GUILD_LEADER));
  EXPECT_EQ(button(SOCIAL_MASK_DEF::GUILD_LEADER)->GetTitleText(), Language::Text("Guild", "YieldLeader"));
  ASSERT_TRUE(button(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER));
  EXPECT_EQ(button(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)->GetTitleText(), "副会长");
  EXPECT_FALSE(button(SOCIAL_MASK_DEF::GUILD_OFFICE)) << "the member holds it already";
  ASSERT_TRUE(button(SOCIAL_MASK_DEF::GUILD_COMMON));
  EXPECT_EQ(button(SOCIAL_MASK_DEF::GUILD_COMMON)->GetTitleText(), "成员");
  ASSERT_TRUE(h.Click(button(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)));
  h.Step();
  auto changes = h.Sent<CSGuildPositionChange>();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].role_id(), 32);
  EXPECT_EQ(changes[0].position(), SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  EXPECT_FALSE(UiInstanceMgr::Instance->GetCustomMenu());

  // Handing over the lead asks first, naming the member as plain text; cancel sends nothing.
  ASSERT_TRUE(appoint());
  ASSERT_TRUE(h.Click(button(SOCIAL_MASK_DEF::GUILD_LEADER)));
  h.Step(2);
  Alert* ask = GuildCtrl::Instance->GetYieldAlert();
  ASSERT_TRUE(ask && ask->IsOpen());
  // The name loses its braces first and is then escaped, so the expected text starts from the
  // parenthesised form and not from the name that was pushed.
  EXPECT_EQ(ask->GetLableString(),
            FormatText(Language::Text("Guild", "YieldLeaderTip"), RichTextUtil::Escape("s1.乙(face;1)")));
  ASSERT_TRUE(h.Click("btn_alert_cancel"));
  h.Step(2);
  EXPECT_TRUE(h.Sent<CSGuildLeaderYield>().empty());
  // The whole path is walked a second time after the cancel, so the single request counted below
  // can come only from the OK.
  ASSERT_TRUE(appoint());
  ASSERT_TRUE(h.Click(button(SOCIAL_MASK_DEF::GUILD_LEADER)));
  h.Step(2);
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  const auto yields = h.Sent<CSGuildLeaderYield>();
  ASSERT_EQ(yields.size(), 1u);
  EXPECT_EQ(yields[0].role_id(), 32);

  // A vice leader offers only the posts below its own, and no lead.
  Post(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  ASSERT_TRUE(appoint());
  EXPECT_FALSE(button(SOCIAL_MASK_DEF::GUILD_LEADER));
  EXPECT_FALSE(button(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER));
  EXPECT_TRUE(button(SOCIAL_MASK_DEF::GUILD_COMMON));
  // The one change is the appointment made at the start. Handing over the lead uses a message of
  // its own and does not add to this count.
  EXPECT_EQ(h.Sent<CSGuildPositionChange>().size(), 1u) << "opening the choice sends nothing";
}

TEST_F(GuildMemberPageTest, TheApplicationsAreaFollowsThePostAndTheFlagTheApplications) {
  Members({{31, "s1.甲", 1}});
  struct Case {
    int post;
    bool area;
  } cases[] = {{SOCIAL_MASK_DEF::GUILD_LEADER, true},
               {SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER, true},
               {SOCIAL_MASK_DEF::GUILD_OFFICE, true},
               {SOCIAL_MASK_DEF::GUILD_COMMON, false}};
  Open();
  ASSERT_TRUE(Page());
  for (const Case& c : cases) {
    Post(c.post);
    // Changing the post does not redraw an open page, so the list is flushed before the area is
    // read.
    Page()->FlushList();
    EXPECT_EQ(Visible("layout_apply"), c.area) << c.post;
  }
  // The loop ended on the common member, who does not see the area; an officer's post brings it
  // back before the flag is tested.
  Post(SOCIAL_MASK_DEF::GUILD_OFFICE);
  Page()->FlushList();
  EXPECT_FALSE(Visible("img_flag")) << "no application yet";
  SCJoinGuildReqList reqs;
  // A single request with nothing but a role id is enough to raise the flag.
  reqs.add_join_req_list()->set_role_id(40);
  Push(reqs);
  View()->Flush(TabIndex::guild_member);
  h.Step(2);
  EXPECT_TRUE(Visible("img_flag"));

  Globals().IS_ON_CROSSSERVER = true;
  Page()->OnApply();
  h.Step(3);
  // The harness hands out the window object even while it is closed, so its state can be asked
  // before it was ever shown.
  EXPECT_FALSE(h.Window<GuildApplyView>(ViewName::GuildApply)->IsOpen());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Common", "OnCrossServerTip"));
  Globals().IS_ON_CROSSSERVER = false;
  // The same window is now reached by a real click, with the flag cleared; the direct call above
  // skipped the node.
  h.Click(View()->GetNode("img_shengqi"));
  h.Step(3);
  EXPECT_TRUE(h.Window<GuildApplyView>(ViewName::GuildApply)->IsOpen());
}

TEST_F(GuildMemberPageTest, LeavingConfirmsWithThePostsTextAndSendsOnOk) {
  Open();
  ASSERT_TRUE(Page());
  Page()->OnLeave();
  h.Step(3);
  Alert* alert = Page()->GetLeaveAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_EQ(alert->GetLableString(), Language::Text("Guild", "DelGuildAlert"));
  // Cancelling comes first, so that the single message at the end also shows that the first dialog
  // left nothing waiting to be sent.
  alert->OnClickCancel();
  h.Step(3);
  EXPECT_TRUE(h.Sent<CSLeaveGuild>().empty());
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  h.Click(View()->GetNode("leaveBtn"));
  h.Step(3);
  EXPECT_EQ(Page()->GetLeaveAlert(), alert) << "one dialog for every leave";
  // The dialog is reused but its text is set on each opening. The leader's text from the first
  // round would remain if it were set once, at creation.
  EXPECT_EQ(alert->GetLableString(), FormatText(Language::Text("Guild", "LeaveGuildAlert"), 24));
  alert->OnClickOk();
  h.Step(3);
  EXPECT_EQ(h.Sent<CSLeaveGuild>().size(), 1u);
}

}  // namespace
