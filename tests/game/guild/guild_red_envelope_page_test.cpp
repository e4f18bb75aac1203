/*
 * Feeds the guild red envelope page with server lists and claim records, then checks its grid
 * cells against the envelope records in GuildData. Time is moved with Advance, which runs the
 * countdowns and the button pulse, while Step lets pushed data and opened windows settle. The
 * tests cover countdowns across a list rebuild, expiry, the look of open and claimed envelopes,
 * and the pop-ups and quota request that start from the page.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/cell/red_envelope_cells.h"
#include "game/guild/guild_child_view/guild_red_envelope_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "game/guild/guild_child_view/guild_red_envelope_views.h"
#include "game/role/role_card_change_event.h"
#include "guild.pb.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/time_util.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

class GuildRedEnvelopePageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  }
  GuildView* View() { return GuildCtrl::Instance->GetView(); }
  GuildRobRedEnVelopePage* Page() {
    return dynamic_cast<GuildRobRedEnVelopePage*>(View()->GetPage(TabIndex::guild_rob_red_envelope));
  }
  // The server's record of every envelope: one claimed by s1.乙 for 88 gold.
  void OneClaimedFor88() {
    SCRoleGetRedEnvlopeData got;
    got.set_get_type(GuildRedbagType::All);
    auto* g = got.add_get_red_envelope_list();
    g->set_role_name("s1.乙");
    g->set_get_gold(88);
    h.Push(got);
    h.Step(2);
  }
  // Sends a complete envelope list, each pair being a position and the seconds left. A later call
  // stands for a new server list, so its times replace those already counted down.
  void Envelopes(std::initializer_list<std::pair<int, int>> pos_and_seconds) {
    SCGuildRedEnvelopeData data;
    for (auto [pos, seconds] : pos_and_seconds) {
      auto* e = data.add_red_envelope_list();
      e->set_red_envelope_pos(pos);
      e->set_role_id(30000 + pos);
      // The braces look like the markup of rich text. The cell must show them as round brackets,
      // so that a player's name can't act as markup.
      e->set_role_name("s1.{flyact;1;2}");
      e->set_remind_gold(500);
      e->set_remind_num(5);
      e->set_remind_time(seconds);
    }
    h.Push(data);
    h.Step(2);
  }
  // Cells count from 1 in grid order, which is not the envelope's position. Null comes back while
  // the page or its grid doesn't exist.
  RedEvelopItem* Cell(int i) {
    return Page() && Page()->GetGrid() ? dynamic_cast<RedEvelopItem*>(Page()->GetGrid()->GetItemAt(i)) : nullptr;
  }
  // The placeholder tells a missing label apart from one that is empty, which is what a finished
  // countdown shows.
  std::string TimeText(RedEvelopItem* cell) {
    auto* t = dynamic_cast<engine::Text*>(cell->GetChildByName("lbl_end_time"));
    return t ? t->GetString() : "<none>";
  }
  // Returns -1 for an envelope that has left the model, as distinct from 0 for one that has run
  // out but is still listed.
  std::int64_t ModelTime(int pos) {
    const GuildRedBag* bag = GuildData::Instance->GetRedEnvelopeByPos(pos);
    return bag ? bag->remind_time : -1;
  }
};

TEST_F(GuildRedEnvelopePageTest, ACountdownSurvivesAListRebuildAndStopsForAVanishedEnvelope) {
  Envelopes({{1, 90}, {2, 30}});
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  h.Step(4);
  ASSERT_TRUE(Cell(1) && Cell(2));
  EXPECT_TRUE(Cell(1)->IsCounting());
  auto* name = dynamic_cast<engine::Text*>(Cell(1)->GetChildByName("txt_send_name"));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetString(), "s1.(flyact;1;2)") << "a sender's name is plain text";

  h.Advance(3);
  // 90 seconds less the 3 just advanced. The cell's text must agree with the model, so both are
  // checked.
  EXPECT_EQ(ModelTime(1), 87);
  EXPECT_EQ(TimeText(Cell(1)), TimeUtil::FormatSecond(87, 2));

  // The server rebuilds the list under the counting cells; a tick comes before the grid refills.
  Envelopes({{2, 30}, {1, 60}});
  // This second passes before the flush, while the cells built for the old list are still the ones
  // ticking.
  h.Advance(1);
  View()->Flush(TabIndex::guild_rob_red_envelope);
  h.Step(2);
  h.Advance(5);
  // The 6 is the 1 second before the flush plus the 5 after it, so position 1 goes from 60 to 54.
  EXPECT_EQ(ModelTime(1), 60 - 6) << "the new record counts on";
  RedEvelopItem* first = Cell(1);
  ASSERT_TRUE(first);
  // The new list names position 2 first, so the expected time is looked up by the position the
  // cell holds: 54 for position 1 or 24 for position 2.
  EXPECT_EQ(TimeText(first), TimeUtil::FormatSecond(static_cast<double>(ModelTime(first->GetPos())), 2));

  // The envelope leaves the model while its cell still counts: the next tick stops the cell.
  const int pos = first->GetPos();
  ASSERT_TRUE(first->IsCounting());
  GuildData::Instance->SetHadGetRedEnvelopeData(pos);
  h.Advance(2);
  EXPECT_FALSE(first->IsCounting());
  EXPECT_EQ(TimeText(first), "");
}

// Three seconds pass on a two second envelope, so the time must stop at 0 and not reach -1.
// Running out ends the counting but doesn't remove the record, hence the grid count of 1.
TEST_F(GuildRedEnvelopePageTest, AnEnvelopeRunningOutEmptiesItsTimeAndStaysInTheGrid) {
  Envelopes({{1, 2}});
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  h.Step(4);
  ASSERT_TRUE(Cell(1));
  h.Advance(3);
  EXPECT_EQ(ModelTime(1), 0);
  EXPECT_EQ(TimeText(Cell(1)), "");
  EXPECT_FALSE(Cell(1)->IsCounting());
  EXPECT_EQ(Page()->GetGrid()->GetCount(), 1);
}

TEST_F(GuildRedEnvelopePageTest, AnOpenEnvelopePulsesAndAClaimedOneStandsStillWithItsGold) {
  Envelopes({{1, 90}});
  OneClaimedFor88();
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  h.Step(4);
  // The open envelope takes the first cell and the claimed one follows it, although they come from
  // two separate messages.
  RedEvelopItem* open = Cell(1);
  RedEvelopItem* claimed = Cell(2);
  ASSERT_TRUE(open && claimed);
  engine::Node* open_btn = open->GetChildByName("btn_check");
  engine::Node* claimed_btn = claimed->GetChildByName("btn_check");
  ASSERT_TRUE(open_btn && claimed_btn);
  EXPECT_EQ(open_btn->GetNumberOfRunningActions(), 1u);
  h.Advance(0.6);
  EXPECT_NEAR(open_btn->GetScaleX(), 0.6, 0.05) << "half a pulse";
  // A claimed button must have no action at all and full scale, since a pulse left running would
  // make it look open.
  EXPECT_EQ(claimed_btn->GetNumberOfRunningActions(), 0u);
  EXPECT_EQ(claimed_btn->GetScaleX(), 1);
  EXPECT_FALSE(claimed->IsCounting());
  EXPECT_TRUE(claimed->GetChildByName("img_flag_get")->IsVisible());
  EXPECT_FALSE(claimed->GetChildByName("lbl_end_time")->IsVisible());
  auto* gold = dynamic_cast<engine::Text*>(claimed->GetChildByName("txt_had_gold"));
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->GetString(), "88");
}

TEST_F(GuildRedEnvelopePageTest, AnOpenEnvelopeOpensTheGrabPopupTheSendButtonTheSendPopupAndTheQuotaIsAsked) {
  Envelopes({{3, 90}});
  OneClaimedFor88();
  // Taken before the page opens, so that requests sent during setup don't count as the page's own.
  const std::size_t asked = h.Sent<CSReqSimplePropertyData>().size();
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_rob_red_envelope);
  h.Step(4);
  const auto quota_asks = h.Sent<CSReqSimplePropertyData>();
  ASSERT_GT(quota_asks.size(), asked) << "each refresh asks for the sending quota";
  EXPECT_EQ(quota_asks.back().kind(), GuildRobRedEnVelopePage::kGuildRedBagQuota);
  EXPECT_FALSE(View()->GetNode("notRedEnvelopeText")->IsVisible());

  // The event is shared by several property kinds, so the page must compare the kind before it
  // writes the value. Kind 5 has to leave the quota text alone, and only the next event may change
  // it.
  GlobalEventSystem::Fire(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE, 5, std::int64_t{77});
  auto* quota = View()->GetNode<engine::Text>("quota_num");
  ASSERT_TRUE(quota);
  EXPECT_NE(quota->GetString(), "77") << "another property kind";
  GlobalEventSystem::Fire(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE, GuildRobRedEnVelopePage::kGuildRedBagQuota,
                          std::int64_t{1234});
  EXPECT_EQ(quota->GetString(), "1234");

  // The claimed envelope opens nothing; the open one opens the grab pop-up at its position.
  ASSERT_TRUE(Cell(1) && Cell(2));
  // The claimed cell is clicked first, while no pop-up has been opened yet, so an open one
  // afterwards could only come from this click.
  ASSERT_TRUE(h.Click(Cell(2)));
  h.Step(3);
  GuildRobRedView* rob = GuildCtrl::Instance->GetRobRedView();
  // Both a view that was never created and one that is closed count as nothing opened.
  EXPECT_TRUE(rob == nullptr || !rob->IsOpen());
  ASSERT_TRUE(h.Click(Cell(1)));
  h.Step(3);
  // The pointer is fetched again because it may have been null before this click.
  rob = GuildCtrl::Instance->GetRobRedView();
  ASSERT_TRUE(rob && rob->IsOpen());
  // The pop-up gets the envelope's position 3, not its cell number 1; the list was sent with
  // position 3 to keep the two apart.
  EXPECT_EQ(rob->GetPos(), 3);
  rob->Close();
  h.Step(2);

  ASSERT_TRUE(h.Click(View()->GetNode("btne_send_red_bag")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::GuildRedEnVelope));
}

}  // namespace
