/*
 * Checks the guild info tab from two sides: plain rule functions called directly with boundary
 * values, and the live page driven through server messages, clicks and frame steps. A page test
 * first sets the player's guild post, then opens the tab, then pushes the guild's details, and
 * only after that reads labels, visibility and the requests the client has sent. Sent requests
 * pile up during a test, so counts are taken before an action and compared after it. Player
 * attributes, the open-server day, the chat limits and the cross-server flag are global state,
 * which the tests set before the step that depends on them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "engine/render.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/chat/chat_limit_info.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/events/other_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/guild_child_view/guild_info_page.h"
#include "game/guild/guild_child_view/guild_join_list_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_popups.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "guild.pb.h"
#include "runtime/script_globals.h"
#include "guild_welfare.pb.h"
#include "game/guild_welfare/guild_welfare_ctrl.h"
#include "game/guild_welfare/guild_welfare_data.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/list_lead.h"

namespace {

// Holds the shared setup and the readers. The readers look nodes up by name on every call, so they
// stay valid after a test releases the view and opens it again.
class GuildInfoPageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  GuildView* View() { return GuildCtrl::Instance->GetView(); }
  // The cast gives null when the tab has no page of this type, which is why tests assert on Page()
  // before relying on it.
  GuildInfoPage* Page() { return dynamic_cast<GuildInfoPage*>(View()->GetPage(TabIndex::guild_info)); }
  // Puts the player in guild 7 with exactly one post. The mask is a bit set, so post n becomes 1
  // << n; the one is 64 bits wide so that a high post number does not overflow an int.
  void Post(int post) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << post);
  }
  // Two frames run after each message, so the checks that follow see the page after it has had
  // time to react.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // The leader's role id 11 is what a pushed member list must reuse for its entry to count as the
  // leader. self_position is separate from the mask set by Post, so tests of a leader's page set
  // both.
  void Info(int level, std::int64_t funds, const std::string& notice = "", int self_position = 3) {
    SCGuildDetailedInfo info;
    auto* i = info.mutable_info();
    i->set_guild_name("龙腾");
    i->set_cur_guild_level(level);
    i->set_guild_bankroll(funds);
    i->set_leader_role_id(11);
    i->set_leader_name("s1.甲");
    i->set_private_affiche(notice);
    i->set_self_position(self_position);
    Push(info);
  }
  void Open() {
    ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_info);
    h.Step(4);
  }
  std::string Text(const char* name) {
    auto* t = View()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // Joins the segments without their colours. A missing node and an empty text both give "", so a
  // test that cares about colour or existence has to fetch the node itself.
  std::string Rich(const char* name) {
    auto* r = View()->GetNode<engine::RichText>(name);
    std::string out;
    if (r)
      for (const auto& seg : r->GetElements()) out += seg.text;
    return out;
  }
  // A missing node counts as hidden. Only the node's own flag is asked for here.
  bool Visible(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
  // All error texts are run together into one string, so a test searches it for a phrase instead
  // of comparing the whole.
  std::string Floats() {
    std::string out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetErrorTexts())
      for (const auto& seg : t->GetElements()) out += seg.text;
    return out;
  }
  std::string TopRight() {
    std::string out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
      for (const auto& seg : t->GetElements()) out += seg.text;
    return out;
  }
};

// The wait must be exceeded, not just reached: 72 hours are 259200 seconds, so 259200 away hides
// the button and 259201 shows it. Being online, or not being in the member list, hides it however
// long the absence.
TEST(GuildInfoRules, ImpeachmentWaitsPastTheProtectedHoursOfAnOfflineListedLeader) {
  const double now = 1'000'000'000;
  GuildMember leader;
  leader.is_online = 0;
  struct Case {
    std::int64_t away;
    int online;
    bool listed, shown;
  } cases[] = {
      {72 * 3600, 0, true, false},
      {72 * 3600 + 1, 0, true, true},
      {72 * 3600 + 1, 1, true, false},
      {72 * 3600 + 1, 0, false, false},
      {0, 0, true, false},
  };
  for (const Case& c : cases) {
    leader.is_online = c.online;
    // The login time is worked back from now, so each row can state the absence directly.
    leader.login_time = static_cast<std::int64_t>(now) - c.away;
    EXPECT_EQ(GuildInfoPage::CanImpeach(leader, c.listed, now, 72), c.shown) << c.away << " " << c.online;
  }
  leader.is_online = 0;
  leader.login_time = INT64_MIN;  // a hostile time neither overflows nor hides the check
  // Both arguments are extremes: now minus INT64_MIN does not fit in 64 bits, and neither does
  // INT64_MAX hours turned into seconds.
  EXPECT_TRUE(GuildInfoPage::CanImpeach(leader, true, now, INT64_MAX));
}

// The style changes at a day and at an hour, and both bounds belong to the middle style: 86400 and
// 3600 give {1, 0}, while 86401 gives {0, 0} and 3599 gives {1, 1}. With nothing left, or a
// negative rest, there is no style at all.
TEST(GuildInfoRules, RenameCoolDownPicksItsTimeStyleByWhatIsLeft) {
  using S = std::optional<std::pair<int, int>>;
  const std::pair<std::int64_t, S> cases[] = {
      {86401, S{{0, 0}}}, {86400, S{{1, 0}}}, {3600, S{{1, 0}}},
      {3599, S{{1, 1}}},  {0, std::nullopt},  {-5, std::nullopt},
  };
  for (const auto& [left, style] : cases) EXPECT_EQ(GuildInfoPage::RenameTimeStyle(left), style) << left;
}

TEST(GuildInfoRules, ANoticeIsCutByCharactersNotBytes) {
  std::string long_notice;
  // The character takes three bytes in UTF-8, so the text is 361 characters but 1083 bytes, one
  // character over the limit.
  for (int i = 0; i < 361; ++i) long_notice += "龍";
  bool cut = false;
  const std::string kept = GuildInfoPage::CutNotice(long_notice, &cut);
  EXPECT_TRUE(cut);
  EXPECT_EQ(kept.size(), 360u * 3) << "360 whole characters";
  // substr counts bytes; 1080 is a multiple of three, so the cut falls between two characters and
  // leaves valid text.
  const std::string fits = long_notice.substr(0, 360 * 3);
  // The flag is still true from the first call, so the check below also proves that a text that
  // fits resets it.
  EXPECT_EQ(GuildInfoPage::CutNotice(fits, &cut), fits);
  EXPECT_FALSE(cut) << "1080 bytes are still 360 characters";
}

TEST_F(GuildInfoPageTest, RefreshShowsTheLogRowFundsUpkeepAndImpeachment) {
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open();
  ASSERT_TRUE(Page());
  Info(2, 1000);  // level 2's upkeep is 1000: funds equal to it warn of nothing
  ASSERT_TRUE(Page()->GetLogList());
  EXPECT_EQ(Page()->GetLogList()->GetCount(), 1) << "an empty log shows one row";
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(Page()->GetLogList()), 5) << "the log starts 5 inside its list";
  EXPECT_EQ(Text("lbl_guild_name"), "龙腾");
  EXPECT_EQ(Text("guildProgLvText"), "1000/10000");
  EXPECT_EQ(Text("txt_tip"), "");
  EXPECT_FALSE(Visible("btn_up_lv")) << "a common member sees no upgrade";
  EXPECT_FALSE(Visible("change_name_btn"));

  // One less than the upkeep of 1000 is enough to bring up the warning that equal funds left
  // empty.
  Info(2, 999);
  EXPECT_NE(Text("txt_tip"), "") << "one below the upkeep warns";
  auto* tip = View()->GetNode<engine::Text>("txt_tip");
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->GetTextColor().r, 255);
  EXPECT_EQ(tip->GetTextColor().g, 0);
  EXPECT_DOUBLE_EQ(tip->GetFontSize(), 22) << "the warning is drawn in red at 22";

  SCGuildMemberList members;
  auto* m = members.add_list();
  // Same id as the leader named by Info, which makes this entry the leader the impeachment check
  // looks at.
  m->set_role_id(11);
  m->set_position(6);
  m->set_is_online(0);
  // Ten minutes short of the 72 hours, so the leader has been away 258600 seconds. The margin
  // keeps the few frames run by the test from carrying the clock over the bound.
  m->set_login_time(static_cast<std::int64_t>(TimeCtrl::ServerNow()) - 72 * 3600 + 600);
  Push(members);
  // The tab is flushed after the list arrives, so the button is decided again from the new login
  // time.
  View()->Flush(TabIndex::guild_info);
  h.Step(2);
  EXPECT_FALSE(Visible("btn_tanhe")) << "still within the protected hours";
  // The same message is sent again with only the login time changed, so the button can appear for
  // no other reason.
  members.mutable_list(0)->set_login_time(static_cast<std::int64_t>(TimeCtrl::ServerNow()) - 72 * 3600 - 600);
  Push(members);
  View()->Flush(TabIndex::guild_info);
  h.Step(2);
  EXPECT_TRUE(Visible("btn_tanhe"));
  const std::size_t before = h.Sent<CSImpeachSocietyLeaderReq>().size();
  h.Click(View()->GetNode("btn_tanhe"));
  h.Step();
  EXPECT_EQ(h.Sent<CSImpeachSocietyLeaderReq>().size(), before + 1) << "sent at once, without a confirmation";
}

// Below the top, the bar measures funds against the price of the next level, 10000 at level 2.
// Level 10 has no next level, so it keeps its own 45000, and the marker stays hidden although
// 99999 would cover that.
TEST_F(GuildInfoPageTest, TheTopLevelMeasuresTheBarAgainstItsOwnPriceAndHidesTheMarker) {
  Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  Open();
  Info(10, 99999, "", SOCIAL_MASK_DEF::GUILD_LEADER);
  EXPECT_EQ(Text("guildProgLvText"), "99999/45000");
  EXPECT_FALSE(Visible("upLvTips"));
  EXPECT_TRUE(Visible("change_name_btn"));
  Info(2, 10000, "", SOCIAL_MASK_DEF::GUILD_LEADER);
  EXPECT_TRUE(Visible("upLvTips")) << "funds equal to the next price";
}

// Levels outside the price table show a price of 0. Funds of 5 or 0 would pass a bare "funds at
// least price" test against that 0, so the marker has to depend on a real price as well. INT_MAX
// also covers the step to the next level, where adding one would overflow.
TEST_F(GuildInfoPageTest, ALevelAtEitherEndHasNoPriceToShowAndNoUpgradeMarker) {
  Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  Open();
  struct Case {
    int level;
    std::int64_t funds;
    const char* progress;
    bool marker;
  };
  // The last two rows are ordinary levels, which shows that the page recovers after the extreme
  // ones: level 2 with 10000 gets its marker back.
  for (const Case& c : {Case{INT_MAX, INT64_MAX, "9223372036854775807/0", false}, Case{INT_MAX - 1, 0, "0/0", false},
                        Case{INT_MIN, INT64_MIN, "-9223372036854775808/0", false}, Case{-1, 5, "5/0", false},
                        Case{2, 10000, "10000/10000", true}, Case{10, 99999, "99999/45000", false}}) {
    Info(c.level, c.funds, "", SOCIAL_MASK_DEF::GUILD_LEADER);
    EXPECT_EQ(Text("guildProgLvText"), c.progress) << c.level;
    EXPECT_EQ(Visible("upLvTips"), c.marker) << c.level;
  }
}

TEST_F(GuildInfoPageTest, DonationsSendTheRowIndexAndCountTheLimits) {
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open();
  Info(2, 500);
  h.Click(View()->GetNode("btn_guild_donate"));
  h.Step(2);
  EXPECT_FALSE(Visible("layout_guild_info"));
  EXPECT_TRUE(Visible("layout_guild_donate"));
  EXPECT_TRUE(Visible("showMoneyBtn1")) << "type 1 has two amount rows";
  EXPECT_FALSE(Visible("showMoneyBtn2")) << "a single row needs no picker";

  SCGuildDonateDataBack counts;
  // The entries arrive with type 2 first, so the type field and not the position says which row a
  // count belongs to. Five donations use up row 2, while 99 leave row 1 open.
  auto* c = counts.add_donate_data_list();
  c->set_donate_type(2);
  c->set_donate_count(5);
  c = counts.add_donate_data_list();
  c->set_donate_type(1);
  c->set_donate_count(99);
  Push(counts);
  auto* unlimited = View()->GetNode<engine::Button>("btn_donate_1");
  auto* reached = View()->GetNode<engine::Button>("btn_donate_2");
  ASSERT_TRUE(unlimited && reached);
  EXPECT_TRUE(unlimited->IsEnabled()) << "limitNum -1 never runs out";
  EXPECT_FALSE(reached->IsEnabled());
  EXPECT_NE(Rich("rest_times_2").find('0'), std::string::npos);
  auto* rest = View()->GetNode<engine::RichText>("rest_times_2");
  ASSERT_TRUE(rest);
  bool red_zero = false;
  // Text and colour must match in the same segment. The earlier search for '0' would also accept a
  // number such as 10, or a zero in the normal colour.
  for (const auto& seg : rest->GetElements()) red_zero |= seg.text == "0" && seg.color == engine::Color3B{255, 0, 0};
  EXPECT_TRUE(red_zero) << Rich("rest_times_2");

  h.Click(View()->GetNode("btn_donate_3"));
  h.Step();
  const auto sent = h.Sent<CSDonateGuildBankroll>();
  // Guards the calls to back() below, which are undefined on an empty vector.
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back().opt_type(), 3);
  EXPECT_EQ(sent.back().donate_num(), 1) << "the row's index, not its amount";
}

// Opening the pane sends one log request each time, so the count climbs to asked + 1 and then
// asked + 2 over the two openings. The cross-server part relies on that second figure staying put.
TEST_F(GuildInfoPageTest, TheLogPaneAsksForTheLogClosesBesideItAndTheCrossServerRefusesItsButtons) {
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open();
  Info(2, 500);
  const std::size_t asked = h.Sent<CSGetGuildEvents>().size();
  ASSERT_TRUE(h.Click(View()->GetNode("btn_sign")));
  h.Step();
  EXPECT_EQ(h.Sent<CSGetGuildEvents>().size(), asked + 1);
  EXPECT_TRUE(Visible("layout_sign"));
  // A tap beside the pane lands on the layer behind it and hides the pane.
  engine::Node* pane = View()->GetNode("layout_sign");
  ASSERT_TRUE(pane);
  const engine::Rect box = pane->GetBoundingBoxInWorld();
  // Picks a point 10 units outside the pane at half its height. With a left edge at 100 the tap
  // lands at x = 90; with an edge at 20 or less there is little room on the left, so the right
  // side is used.
  const engine::Vec2 beside{box.MinX() > 20 ? box.MinX() - 10 : box.MaxX() + 10, (box.MinY() + box.MaxY()) / 2};
  h.TapAt(beside);
  h.Step();
  EXPECT_FALSE(Visible("layout_sign"));
  ASSERT_TRUE(h.Click(View()->GetNode("btn_sign")));
  h.Step();
  ASSERT_TRUE(Visible("layout_sign"));
  ASSERT_TRUE(h.Click(View()->GetNode("btn_close")));
  h.Step();
  EXPECT_FALSE(Visible("layout_sign"));

  // The flag is global, so the destructor clears it even when a failed ASSERT leaves the test
  // early. Otherwise later tests would run as if on a cross server.
  struct CrossServer {
    CrossServer() { Globals().IS_ON_CROSSSERVER = true; }
    ~CrossServer() { Globals().IS_ON_CROSSSERVER = false; }
  };
  // Held by pointer so that the test can end the cross-server state halfway through with reset().
  auto cross = std::make_unique<CrossServer>();
  const std::string refusal = Language::Text("Common", "OnCrossServerTip");
  ASSERT_TRUE(h.Click(View()->GetNode("btn_sign")));
  h.Step();
  EXPECT_EQ(h.Sent<CSGetGuildEvents>().size(), asked + 2) << "refused on a cross server";
  EXPECT_FALSE(Visible("layout_sign"));
  EXPECT_NE(Floats().find(refusal), std::string::npos);
  // The donation pane itself still opens on a cross server; it is the donate button inside it that
  // gets refused.
  h.Click(View()->GetNode("btn_guild_donate"));
  h.Step(2);
  const std::size_t donated = h.Sent<CSDonateGuildBankroll>().size();
  ASSERT_TRUE(h.Click(View()->GetNode("btn_donate_1")));
  h.Step();
  EXPECT_EQ(h.Sent<CSDonateGuildBankroll>().size(), donated);
  // The same button is pressed again with only the flag changed, so the request that now goes out
  // shows that the flag was what held it back.
  cross.reset();
  ASSERT_TRUE(h.Click(View()->GetNode("btn_donate_1")));
  h.Step();
  EXPECT_EQ(h.Sent<CSDonateGuildBankroll>().size(), donated + 1);
}

TEST_F(GuildInfoPageTest, TheNoticeEditCutsLongTextsAndKeepsThePostingLimits) {
  Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 7);
  Open();
  Info(2, 500, "", SOCIAL_MASK_DEF::GUILD_LEADER);
  engine::EditBox* box = Page()->GetEditBox();
  ASSERT_TRUE(box);
  {
    // The box draws its frame first: the shipped common picture, stretched as nine slices.
    struct FirstDraw : engine::Renderer {
      std::optional<engine::DrawItem> item;
      std::string label;
      void Submit(const engine::Node&, const engine::DrawItem& d, const engine::DrawState&) override {
        if (item) return;
        item = d;
        label = std::string(d.label);
      }
    } frame;
    box->Draw(frame, engine::DrawState{});
    ASSERT_TRUE(frame.item);
    EXPECT_EQ(frame.label, ResPath::GetCommon("bg_15"));
    EXPECT_EQ(frame.item->kind, engine::DrawKind::Image) << "the package ships the box's frame";
    EXPECT_TRUE(frame.item->nine_slice);
    EXPECT_EQ(box->GetFontSize(), 24);
  }
  EXPECT_EQ(Page()->GetShownAffiche(), Language::Text("Guild", "InputGuildAffiche"));
  // The edit events are raised by hand, so the test controls their order: Began fills the box,
  // Changed cuts the text, Ended tries to post it.
  Page()->OnAfficheEvent(engine::EditBox::Event::Began);
  EXPECT_EQ(box->GetText(), Language::Text("Guild", "InputGuildAffiche")) << "the prompt goes into the box";
  std::string text;
  for (int i = 0; i < 361; ++i) text += "龍";
  box->SetText(text);
  Page()->OnAfficheEvent(engine::EditBox::Event::Changed);
  // Changed writes the cut text back into the box, leaving 360 of the 361 characters.
  EXPECT_EQ(engine::utf8::Length(box->GetText()), 360u);
  h.Step();
  const std::string too_long = Language::Text("Guild", "ContentToLong");
  const std::string shown = Floats();
  ASSERT_NE(shown.find(too_long), std::string::npos);
  // The second search starts one past the first hit, so finding nothing means the message appeared
  // once. The assertion above has to come first, because npos + 1 wraps round to 0.
  EXPECT_EQ(shown.find(too_long, shown.find(too_long) + 1), std::string::npos) << "one error for one cut";
  const std::size_t before = h.Sent<CSSetGuildAffiche>().size();
  Page()->OnAfficheEvent(engine::EditBox::Event::Ended);
  h.Step();
  EXPECT_EQ(h.Sent<CSSetGuildAffiche>().size(), before) << "VIP 7 is below the default limit of 8";
  // A refused notice is dropped: the box is emptied although nothing was sent.
  EXPECT_EQ(box->GetText(), "");
}

// A notice goes out only at the VIP grade and open-server day of the limit: the web API's
// pushed record when there is one, else the channel table's default row (day 7, VIP 8).
TEST_F(GuildInfoPageTest, AnEditedNoticeIsPostedOnlyAtTheLimitsDayAndVipGrade) {
  Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  Open();
  Info(2, 500, "", SOCIAL_MASK_DEF::GUILD_LEADER);
  engine::EditBox* box = Page()->GetEditBox();
  ASSERT_TRUE(box);
  // Each limit is tested exactly and one short of it: VIP 8 on day 7 posts, while VIP 8 on day 6
  // and VIP 7 on day 7 do not. Both must hold, so VIP 1 fails the pushed limit even on day 9.
  const struct {
    bool pushed;  // the web API's record: day 3, VIP 2
    int vip, day;
    bool posts;
  } cases[] = {
      {false, 8, 7, true}, {false, 8, 6, false}, {false, 7, 7, false}, {false, 12, 40, true},
      {true, 2, 3, true},  {true, 2, 2, false},  {true, 1, 9, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.vip) + " " + std::to_string(c.day) + (c.pushed ? " pushed" : ""));
    // Starts out empty in every round, so a case without a pushed record is judged by the default
    // row.
    ChatLimitLists lists;
    if (c.pushed) lists.GuildGonggaoLimitInfo = ChatLimitRecord{3, 2001, 2, 0};
    ChatLimitInfo::Set(lists);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    OtherData::Instance->open_server_day = c.day;
    const std::size_t before = h.Sent<CSSetGuildAffiche>().size();
    Page()->OnAfficheEvent(engine::EditBox::Event::Began);
    // Set after Began, because Began puts its own text into the box and would overwrite this one.
    box->SetText("今晚八点集合");
    Page()->OnAfficheEvent(engine::EditBox::Event::Changed);
    Page()->OnAfficheEvent(engine::EditBox::Event::Ended);
    h.Step();
    const auto sent = h.Sent<CSSetGuildAffiche>();
    // An ASSERT, since the branch below reads the last request and must not do so when none was
    // sent.
    ASSERT_EQ(sent.size(), before + (c.posts ? 1 : 0));
    if (c.posts) {
      EXPECT_EQ(sent.back().type(), 1);
      EXPECT_EQ(sent.back().content(), "今晚八点集合");
      // No server answer is pushed here, so the page shows the new notice as soon as it has sent
      // it.
      EXPECT_EQ(Page()->GetShownAffiche(), "今晚八点集合");
    } else {
      const auto floated = test_support::FloatedErrorTexts();
      ASSERT_FALSE(floated.empty());
      // The refusal names the limit that was applied, day 3 and VIP 2 or day 7 and VIP 8, so it
      // also shows which of the two sources was used.
      EXPECT_EQ(floated.back(), c.pushed ? "开服第3天且VIP2后才能发布公告" : "开服第7天且VIP8后才能发布公告");
    }
  }
  // The last case leaves the pushed record in place, and it would change the limits for whatever
  // runs next.
  ChatLimitInfo::Clear();
}

TEST_F(GuildInfoPageTest, WelfareAndItsDotWaitForTheFifthDayAndTheLevelShowsInDigits) {
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  for (const int day : {4, 5}) {
    OtherData::Instance->open_server_day = day;
    // A new load of the tab decides the button again.
    ViewManager::Instance->Close(ViewName::Guild);
    View()->Release();
    Open();
    Info(3, 500);
    ASSERT_TRUE(Page());
    // The reminder is fired on both days. On day 4 the dot must stay hidden in spite of it, since
    // the button it belongs to is not there.
    GlobalEventSystem::Fire(OtherEventType::REMINDGROUP_CAHANGE, std::string(RemindGroupName::GuildWelfareView), 2);
    EXPECT_EQ(Visible("btn_guild_welfare"), day >= 5) << day;
    EXPECT_EQ(Visible("guild_welfare_remind"), day >= 5) << day;
    ASSERT_TRUE(Page()->GetLevelBar());
    EXPECT_EQ(Page()->GetLevelBar()->GetNumber(), 3);
  }
}

TEST_F(GuildInfoPageTest, WelfareStopsTheGlowSendsItsThreeKindsInOrderAndOpensTheWindow) {
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  // The first day on which the welfare button is shown, so the click below has something to hit.
  OtherData::Instance->open_server_day = 5;
  Open();
  Info(3, 500);
  ASSERT_TRUE(Page() && Page()->GetWelfareEffect());
  ASSERT_TRUE(GuildWelfareData::Instance);
  EXPECT_TRUE(Page()->GetWelfareEffect()->IsVisible()) << "glows until pressed";
  // Marks where the requests sent before the click end, since some of the same kinds have already
  // gone out at login.
  const std::size_t before = h.SentIds().size();
  constexpr int kGroupBuy = 14250, kShop = 14252, kPrivilege = 14254;
  // Starts before the click so that a log line about the welfare window is caught; the check near
  // the end accepts either that line or an open window.
  engine::logging::Capture cap;
  h.Click(View()->GetNode("btn_guild_welfare"));
  h.Step(2);
  const std::vector<int> all = h.SentIds();
  std::vector<int> welfare;
  // Keeps only the three welfare kinds in their sending order, so unrelated requests in between do
  // not disturb the comparison.
  for (std::size_t i = before; i < all.size(); ++i)
    if (all[i] == kShop || all[i] == kGroupBuy || all[i] == kPrivilege) welfare.push_back(all[i]);
  EXPECT_EQ(welfare, (std::vector<int>{kShop, kGroupBuy, kPrivilege, kPrivilege, kPrivilege, kPrivilege}))
      << "the shop, the group buy, then one privilege request per task type";
  const auto privilege = h.Sent<CSGuildPrivilegeDataReq>();
  ASSERT_GE(privilege.size(), 4u);  // the login-time requests come first
  // Counts back from the end: with 6 requests in all, the click's four start at index 2, and task
  // type t sits at 2 + t - 1.
  const std::size_t first = privilege.size() - 4;
  for (int t = 1; t <= 4; ++t) EXPECT_EQ(privilege[first + static_cast<std::size_t>(t - 1)].task_type(), t);
  EXPECT_EQ(h.Sent<CSGuildShopOpReq>().back().op_type(), 0);
  EXPECT_EQ(GuildWelfareData::Instance->is_show_btn_eff, 0);
  EXPECT_FALSE(Page()->GetWelfareEffect()->IsVisible());
  // The welfare window is asked for (whether or not its owner has registered it yet).
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GuildWelfareView) || cap.Count("[GuildWelfareView]") == 1);
  // The glow stays off for the rest of the run, across new loads of the tab.
  ViewManager::Instance->Close(ViewName::Guild);
  View()->Release();
  Open();
  ASSERT_TRUE(Page()->GetWelfareEffect());
  EXPECT_FALSE(Page()->GetWelfareEffect()->IsVisible());
}

// The braces come out as parentheses, so a notice typed by a player cannot act as a rich text tag,
// yet its wording stays readable.
TEST_F(GuildInfoPageTest, ANoticeWithATagShowsAsPlainText) {
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open();
  Info(2, 500, "来{flyact;1;2}玩");
  EXPECT_EQ(Rich("label_guild_affiche_text"), "来(flyact;1;2)玩");
}

TEST_F(GuildInfoPageTest, RenameOpensOnlyOnceTheCoolDownIsOver) {
  Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  Open();
  // The cool-down is stored as the server time at which it ends, here two hours ahead. The rename
  // window stays shut and a message appears at the top right instead.
  GuildData::Instance->SetGuildChangeNameCd(static_cast<std::int64_t>(TimeCtrl::ServerNow()) + 7200);
  Page()->ChangeGuildName();
  h.Step();
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::GuildChangeName));
  EXPECT_NE(TopRight(), "");
  // One second in the past leaves nothing to wait for, so the same call now opens the window.
  GuildData::Instance->SetGuildChangeNameCd(static_cast<std::int64_t>(TimeCtrl::ServerNow()) - 1);
  Page()->ChangeGuildName();
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GuildChangeName));
}

}  // namespace
