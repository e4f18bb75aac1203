/*
 * Drives the guild list page and the join list page through the in-game harness: server messages
 * are pushed in, the guild window is opened on a tab, buttons or handlers are fired, and the
 * labels, dialogs and sent messages are checked. The fixture starts the player as leader of guild
 * kOwn, and a test picks another post or guild by writing the role attributes. Guild data is
 * pushed before Open, so the rows are filled from it. A change of post on an open page is followed
 * by a flush before the rows are read again. Rows count from 1 in the order the guilds were
 * pushed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/cell/guild_list_item.h"
#include "game/guild/guild_child_view/guild_join_list_page.h"
#include "game/guild/guild_child_view/guild_list_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "guild.pb.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/list_lead.h"

namespace {

// Post writes this id into the role attributes, so the row given the same id in Guilds is the own
// guild's row.
constexpr std::int64_t kOwn = 7;

// One guild of the pushed list. The relationship defaults to NONE, so a test names it just for an
// ally or an enemy.
struct Row {
  std::int64_t id;
  const char* name;
  int relationship = GUILD_RELATIONSHIP::NONE;
};

class GuildListPageTest : public InGameTest {
 protected:
  // The leader's post is set before any page opens; a test that needs another post calls Post
  // again. The detailed info supplies the own guild's name, which the list message does not set
  // for the player.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    Post(SOCIAL_MASK_DEF::GUILD_LEADER);
    SCGuildDetailedInfo info;
    info.mutable_info()->set_guild_name("龙腾");
    Push(info);
  }
  // The cross-server flag lives in the globals and not in the fixture, so a test that ends with it
  // set would change the ones after it.
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  void Post(int post) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, kOwn);
    // The mask holds one bit for the post, and each call overwrites the whole mask, so the former
    // post is gone and not added to. The 1 is 64 bits wide so that the shift happens in the
    // attribute's own width.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << post);
  }
  // Stepping here lets callers read the outcome of a message straight after the call.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // Four guilds get the levels 10, 9, 8 and 7, so a page that sorts by falling level shows them in
  // the order of the argument and a test can address them by position.
  void Guilds(const std::vector<Row>& rows) {
    SCCurServerGuildList list;
    int level = 10;
    for (const Row& r : rows) {
      auto* e = list.add_list();
      e->set_guild_id(r.id);
      e->set_guild_name(r.name);
      e->set_guild_level(level--);  // keeps the order given
      e->set_relationship(r.relationship);
    }
    Push(list);
  }
  // Each id is a guild that proposes an alliance to the own one; MyProposal below is the other
  // direction.
  void Proposals(std::vector<std::int64_t> from) {
    SCSendTargetGuildInfo m;
    for (std::int64_t id : from) m.add_invate_info()->set_soures_guild_id(id);
    Push(m);
  }
  // The message carries an absolute end in server seconds, so the remaining time is added to the
  // server clock at the moment of the call. With ends_in 3 the proposal runs out three seconds
  // later.
  void MyProposal(std::int64_t to, const char* name, std::int64_t ends_in) {
    SCSouresGuildSendInfo m;
    auto* s = m.add_send_invate_info();
    s->set_target_guild_id(to);
    s->set_target_guild_name(name);
    s->set_info_time(TimeCtrl::ServerNowSeconds() + ends_in);
    Push(m);
  }
  // An alliance with some third guild comes in its own message and not through the list, so the
  // same guild keeps the relationship NONE in Guilds.
  void AlliedElsewhere(std::int64_t id) {
    SCHadAlignmentGuildInfo m;
    auto* a = m.add_guild_alignment_info();
    a->set_guild_id(id);
    a->set_alignment_state(GUILD_RELATIONSHIP::UNION);
    Push(m);
  }
  void Open() {
    ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_list);
    h.Step(4);
  }
  // Looked up afresh on each call and null if the tab's page is missing or of another type. The
  // guild view itself is not checked, so it has to exist by then.
  GuildListPage* Page() {
    return dynamic_cast<GuildListPage*>(GuildCtrl::Instance->GetView()->GetPage(TabIndex::guild_list));
  }
  // Item positions start at 1. A page or list that is not there yet gives null, which lets the
  // tests assert a row before they use it.
  GuildListItem* Cell(int i) {
    return Page() && Page()->GetList() ? dynamic_cast<GuildListItem*>(Page()->GetList()->GetItemAt(i)) : nullptr;
  }
  engine::Button* Btn(int row, const char* name) {
    GuildListItem* c = Cell(row);
    return c ? dynamic_cast<engine::Button*>(c->GetChildByName(name)) : nullptr;
  }
  std::string Label(int row, const char* name) {
    GuildListItem* c = Cell(row);
    auto* t = c ? dynamic_cast<engine::Text*>(c->GetChildByName(name)) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  // "-" hidden, "off" shown but disabled, "on" shown and enabled.
  std::string Agree(int row) {
    engine::Button* b = Btn(row, "btn_agree");
    // A missing row or button gets a value of its own, so it cannot pass for a hidden one.
    if (!b) return "<none>";
    if (!b->IsVisible()) return "-";
    return b->IsEnabled() ? "on" : "off";
  }
};

// The four rows cover the cases one by one: the own guild, the ally, an unrelated guild, and a
// guild allied with someone else.
TEST_F(GuildListPageTest, WhileAlliedOnlyTheLeaderEndsTheAllianceOnTheAllysRow) {
  Guilds({{kOwn, "龙腾"}, {21, "凤鸣", GUILD_RELATIONSHIP::UNION}, {22, "虎啸"}, {23, "鹰扬"}});
  AlliedElsewhere(23);
  Open();
  ASSERT_TRUE(Cell(4));
  EXPECT_EQ(Agree(1), "off");
  EXPECT_EQ(Agree(2), "on") << "the ally's row ends the alliance";
  EXPECT_EQ(Btn(2, "btn_agree")->GetTitleText(), Language::Text("Guild", "BtnTitleText_2"));
  EXPECT_EQ(Agree(3), "off");
  EXPECT_EQ(Agree(4), "-") << "a guild allied elsewhere shows the note instead";
  EXPECT_EQ(Label(4, "txt_had_jimeng"), Language::Text("Guild", "AlignmentDesc"));

  // With a post below the leader's, row 4 changes from a hidden button to a disabled one, so the
  // button's visibility depends on the post as well as on the row's guild.
  Post(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  GuildCtrl::Instance->GetView()->Flush(TabIndex::guild_list);
  h.Step(2);
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(Agree(row), "off") << "row " << row;
}

TEST_F(GuildListPageTest, AProposalIsAcceptedByAnyPostButRefusedByTheLeaderAlone) {
  Guilds({{kOwn, "龙腾"}, {21, "凤鸣"}});
  Proposals({21});
  Post(SOCIAL_MASK_DEF::GUILD_COMMON);
  Open();
  ASSERT_TRUE(Cell(2));
  EXPECT_EQ(Agree(2), "on");
  EXPECT_EQ(Btn(2, "btn_agree")->GetTitleText(), Language::Text("Guild", "BtnTitleText_3"));
  EXPECT_FALSE(Btn(2, "btn_refuse")->IsVisible());
  EXPECT_EQ(Agree(1), "off");
  // Accepting and refusing use the same message and differ in the answer, 1 here and 2 below. No
  // server reply is pushed in between, so the proposal is still listed when the leader refuses it.
  ASSERT_TRUE(h.Click(Btn(2, "btn_agree")));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSGuildLeaguesAnswer>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGuildLeaguesAnswer>()[0].answer(), 1);
  EXPECT_EQ(h.Sent<CSGuildLeaguesAnswer>()[0].guild_id(), 21);

  Post(SOCIAL_MASK_DEF::GUILD_LEADER);
  GuildCtrl::Instance->GetView()->Flush(TabIndex::guild_list);
  h.Step(2);
  EXPECT_TRUE(Btn(2, "btn_refuse")->IsVisible());
  EXPECT_FALSE(Btn(1, "btn_refuse")->IsVisible()) << "never on the own guild's row";
  ASSERT_TRUE(h.Click(Btn(2, "btn_refuse")));
  h.Step(2);
  // Sent messages pile up over the test, so the refusal is the second entry and the earlier
  // acceptance stays at index 0.
  ASSERT_EQ(h.Sent<CSGuildLeaguesAnswer>().size(), 2u);
  EXPECT_EQ(h.Sent<CSGuildLeaguesAnswer>()[1].answer(), 2);
}

// The proposal ends 3 seconds after it is pushed. Advancing 1.5 seconds leaves the target's row
// counting; 5 more bring the total past 6 and the countdown is over.
TEST_F(GuildListPageTest, APendingProposalCountsDownAndAsksAgainOnceAfterItRunsOut) {
  Guilds({{kOwn, "龙腾"}, {21, "凤鸣"}, {22, "虎啸"}});
  MyProposal(21, "凤鸣", 3);
  Open();
  ASSERT_TRUE(Cell(3));
  EXPECT_EQ(Agree(2), "off") << "the target waits for its answer";
  EXPECT_EQ(Agree(3), "off");
  EXPECT_FALSE(Label(2, "txt_chaoshi").empty());
  EXPECT_EQ(Label(3, "txt_chaoshi"), "");
  h.Advance(1.5);
  EXPECT_FALSE(Cell(3)->IsCounting()) << "a row the proposal did not go to stops at once";
  EXPECT_TRUE(Cell(2)->IsCounting());
  // Taken after opening, so requests the page made on its own do not count and the one sent at
  // expiry shows as a difference of 1.
  const std::size_t asked = h.Sent<CSSendGuildJieMengInfo>().size();
  h.Advance(5);
  EXPECT_FALSE(Cell(2)->IsCounting());
  EXPECT_EQ(h.Sent<CSSendGuildJieMengInfo>().size(), asked + 1) << "one request after expiry";
  EXPECT_EQ(Label(2, "txt_chaoshi"), "");
  EXPECT_EQ(Agree(2), "on");
  // Expiry gives the button back on the target's row alone; row 3 had stopped counting earlier and
  // stays disabled.
  EXPECT_EQ(Agree(3), "off");
}

TEST_F(GuildListPageTest, AHostileProposalEndDoesNotOverflow) {
  Guilds({{kOwn, "龙腾"}, {21, "凤鸣"}});
  // Built by hand because MyProposal adds the server time to its argument. Subtracting the present
  // time from INT64_MIN would overflow a signed 64-bit value, so the row has to treat such an end
  // as past without that subtraction.
  SCSouresGuildSendInfo m;
  auto* s = m.add_send_invate_info();
  s->set_target_guild_id(21);
  s->set_target_guild_name("凤鸣");
  s->set_info_time(INT64_MIN);
  Push(m);
  Open();
  h.Advance(1.5);
  ASSERT_TRUE(Cell(2));
  EXPECT_FALSE(Cell(2)->IsCounting());
  EXPECT_EQ(Agree(2), "on");
}

TEST_F(GuildListPageTest, ProposingNeedsTheAllianceItem) {
  Guilds({{kOwn, "龙腾"}, {21, "凤鸣"}, {22, "虎啸", GUILD_RELATIONSHIP::ENEMY}});
  Open();
  ASSERT_TRUE(Cell(3));
  ASSERT_EQ(Agree(2), "on");
  ASSERT_TRUE(h.Click(Btn(2, "btn_agree")));
  h.Step(2);
  EXPECT_TRUE(h.Sent<CSSetGuildRelationship>().empty()) << "no alliance item in the bag";

  // The bag is filled directly with a single piece of item 640, after which the very click that
  // sent nothing above goes through.
  ItemRecord r;
  r.mutable_series()->set_date(11);
  r.mutable_series()->set_code(1);
  r.set_item_id(640);
  r.set_num(1);
  ItemData::Instance->SetDataList({ItemData::FromRecord(r)});
  ASSERT_TRUE(h.Click(Btn(2, "btn_agree")));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSSetGuildRelationship>().size(), 1u);
  // A proposal goes out as relationship 1; ending an alliance uses the same message with 3.
  EXPECT_EQ(h.Sent<CSSetGuildRelationship>()[0].relationship(), 1);
  EXPECT_EQ(h.Sent<CSSetGuildRelationship>()[0].guild_id(), 21);

  // An enemy's button does nothing; on a cross server nothing is sent at all.
  Cell(3)->OnInvateJie();
  // The same guild could be asked a moment ago with the same bag, so the flag is what stops this
  // call. The count below covers both this call and the one on the enemy's row.
  Globals().IS_ON_CROSSSERVER = true;
  Cell(2)->OnInvateJie();
  h.Step(2);
  EXPECT_EQ(h.Sent<CSSetGuildRelationship>().size(), 1u);
}

TEST_F(GuildListPageTest, EndingAnAllianceConfirmsAndOnlyTheLeaderSends) {
  // The ally's name is written like a link tag, so the dialog shows whether names are escaped
  // before they go into rich text.
  Guilds({{kOwn, "龙腾"}, {21, "{flyact;1;2}", GUILD_RELATIONSHIP::UNION}});
  Open();
  ASSERT_TRUE(Cell(2));
  Cell(2)->OnInvateJie();
  h.Step(3);
  Alert* alert = Cell(2)->GetAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  const ParsedRichText shown = RichTextUtil::Parse(alert->GetLableString());
  EXPECT_TRUE(shown.links.empty()) << "a guild name is no link";
  // The name may be spread over several segments, so the texts are joined before searching. It has
  // to appear with its braces intact, not merely without a link.
  std::string plain;
  for (const auto& seg : shown.segments) plain += seg.text;
  EXPECT_NE(plain.find("{flyact;1;2}"), std::string::npos) << plain;
  alert->OnClickOk();
  h.Step(3);
  ASSERT_EQ(h.Sent<CSSetGuildRelationship>().size(), 1u);
  EXPECT_EQ(h.Sent<CSSetGuildRelationship>()[0].relationship(), 3);

  // The dialog still opens for a lower post; the post is checked again on OK, which floats a text
  // and leaves the count at 1. The alert pointer from the first round is used again, so this
  // relies on the row keeping its dialog.
  Post(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  Cell(2)->OnInvateJie();
  h.Step(3);
  alert->OnClickOk();
  h.Step(3);
  EXPECT_EQ(h.Sent<CSSetGuildRelationship>().size(), 1u);
  const std::vector<std::string> floats = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floats.empty());
  EXPECT_EQ(floats.back(), Language::Text("Guild", "ShuoMing"));
}

// The text is chosen from the post in the role attributes and needs no open page. The leader gets
// one without a number, the other post one formatted with 24.
TEST_F(GuildListPageTest, TheLeaveWarningDependsOnThePost) {
  EXPECT_EQ(GuildListPage::LeaveAlertText(), Language::Text("Guild", "DelGuildAlert"));
  Post(SOCIAL_MASK_DEF::GUILD_OFFICE);
  EXPECT_EQ(GuildListPage::LeaveAlertText(), FormatText(Language::Text("Guild", "LeaveGuildAlert"), 24));
  Open();
  ASSERT_TRUE(Page());
  Page()->OnExit();
  h.Step(3);
  ASSERT_TRUE(Page()->GetExitAlert() && Page()->GetExitAlert()->IsOpen());
  Page()->GetExitAlert()->OnClickOk();
  h.Step(3);
  EXPECT_EQ(h.Sent<CSLeaveGuild>().size(), 1u);
}

// ---- joining ----

TEST_F(GuildListPageTest, TheJoinListGatesOneKeyJoinAndShowsLevelZeroWithLevelOnesCap) {
  // Guild id 0 means no guild and replaces the id the fixture set, so the window can be opened on
  // the join tab.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_join_list);
  h.Step(4);
  GuildView* view = GuildCtrl::Instance->GetView();
  auto* page = dynamic_cast<GuildJoinListPage*>(view->GetPage(TabIndex::guild_join_list));
  ASSERT_TRUE(page);
  // The empty list is pushed outright, so the disabled button is the result for no guilds at all.
  // Filler rows still exist then, but without a join button.
  Push(SCCurServerGuildList{});
  view->Flush(TabIndex::guild_join_list);
  h.Step(2);
  auto* one_key = view->GetNode<engine::Button>("btn_onekey_join");
  ASSERT_TRUE(one_key);
  EXPECT_FALSE(one_key->IsEnabled()) << "nothing to join";
  ASSERT_TRUE(page->GetList()->GetItemAt(1)) << "filler rows";
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(page->GetList()), 1) << "the first row sits 1 inside the list";
  EXPECT_FALSE(page->GetList()->GetItemAt(1)->GetChildByName("btn_join_req")->IsVisible());

  SCCurServerGuildList list;
  auto* g = list.add_list();
  g->set_guild_id(9);
  g->set_guild_name("新芽");
  // A level of 0 is the edge case for the member cap: one member is shown as "1/25", with the 25
  // taken from level 1.
  g->set_guild_level(0);
  g->set_guild_member_num(1);
  Push(list);
  view->Flush(TabIndex::guild_join_list);
  h.Step(2);
  EXPECT_TRUE(one_key->IsEnabled());
  BaseRender* row = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(row);
  auto* level = dynamic_cast<engine::Text*>(row->GetChildByName("lbl_rank_num"));
  auto* people = dynamic_cast<engine::Text*>(row->GetChildByName("lbl_people_num"));
  ASSERT_TRUE(level && people);
  EXPECT_EQ(level->GetString(), "0");
  EXPECT_EQ(people->GetString(), "1/25") << "level 0 takes level 1's cap";

  h.Click(row->GetChildByName("btn_join_req"));
  h.Step();
  ASSERT_FALSE(h.Sent<CSSubmitJoinGuildReq>().empty());
  EXPECT_EQ(h.Sent<CSSubmitJoinGuildReq>().back().guild_id(), 9);
  ASSERT_TRUE(h.Click(one_key));
  h.Step();
  // Joining by one key names no guild and sends id 0, where the row's own button sent 9.
  EXPECT_EQ(h.Sent<CSSubmitJoinGuildReq>().back().guild_id(), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 3);
  page->OnOneKeyJoin();
  h.Step();
  // The two requests are the row's join and the one-key join; the call made with guild id 3 adds
  // none.
  EXPECT_EQ(h.Sent<CSSubmitJoinGuildReq>().size(), 2u) << "already in a guild";
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Guild", "JoinGuildTip"));
}

TEST_F(GuildListPageTest, CreationNeedsAHundredYuanRechargedToTheDiamond) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_join_list);
  h.Step(4);
  auto* page = dynamic_cast<GuildJoinListPage*>(GuildCtrl::Instance->GetView()->GetPage(TabIndex::guild_join_list));
  ASSERT_TRUE(page);
  const TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  ASSERT_TRUE(rate && rate->is_number());
  // The threshold is 100 times this rate in diamonds. The cases are built from the table's own
  // value, so they hold if the configured rate changes.
  const std::int64_t per_yuan = rate->get<std::int64_t>();
  struct Case {
    std::int64_t diamonds;
    std::int64_t rate;
    bool creation;
  } cases[] = {
      {100 * per_yuan, per_yuan, true},
      {100 * per_yuan - 1, per_yuan, false},  // a fraction of a yuan short
      {0, per_yuan, false},
      {100 * per_yuan, 0, false},  // no usable rate
  };
  for (const Case& c : cases) {
    // The rate is global and is overwritten in each round, then put back after the loop. The loop
    // uses no ASSERT, since one would return early and leave the wrong rate in place.
    NamedTables::Set("GameMoneyExchangeRate", std::make_shared<const nlohmann::json>(c.rate));
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, c.diamonds);
    // Both possible outcomes are closed before each case, or a window left open by the last one
    // would be taken for this one's. The alert may be null until the first warning has been shown.
    ViewManager::Instance->Close(ViewName::GuildCreate);
    if (page->GetChargeAlert()) page->GetChargeAlert()->Close();
    h.Step(3);
    page->OnCreateGuild();
    h.Step(3);
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::GuildCreate), c.creation) << c.diamonds << " at " << c.rate;
    EXPECT_EQ(page->GetChargeAlert() && page->GetChargeAlert()->IsOpen(), !c.creation) << c.diamonds;
  }
  NamedTables::Set("GameMoneyExchangeRate", rate);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 100 * per_yuan - 1);
  page->OnCreateGuild();
  h.Step(3);
  // One diamond short is 1/per_yuan of a yuan short: at a rate of 10 the text would read 99.90.
  // The real rate is back in the table by now, so the text and the expectation use the same one.
  const std::string yuan = FormatText("%.2f", 100.0 - 1.0 / static_cast<double>(per_yuan));
  EXPECT_EQ(page->GetChargeAlert()->GetLableString(),
            FormatText(Language::Text("Guild", "GuildChargeTips"), 100, yuan, 100));
}

}  // namespace
