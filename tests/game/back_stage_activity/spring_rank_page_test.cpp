// The spring recharge ranking: the places after the first with their holders, the empty places
// after the last listed one up to 10 (a covered place never twice), and the page's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/festival_sets/spring_rank_page.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Builds ranking data without the network. Each pair is the first and last place of a tier, and
// the tier's single item has id 1000 + first, so an item names its tier. Players fill places 1 to
// n without gaps, named "p1", "p2" and so on.
BsSpringChargeRank Ranking(const std::vector<std::pair<int, int>>& conds, int players) {
  BsSpringChargeRank r;
  for (const auto& [first, last] : conds) {
    BsRankTier t;
    // The range is stored as a two-element JSON array.
    t.cond = nlohmann::json::array({first, last});
    ItemDataWrapper item;
    item.item_id = 1000 + first;
    t.awards = {item};
    r.rank_list_cfg.push_back(t);
  }
  for (int i = 1; i <= players; ++i) r.rank_list.push_back({i, 100 + i, "p" + std::to_string(i), 0});
  return r;
}

// Runs without the fixture, because BuildRows works from the ranking passed to it and needs no
// window.
TEST(SpringRankRows, EmptyPlacesFollowTheLastListedPlaceUpToTen) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> conds;
    int players;
    std::vector<int> places;
    std::vector<bool> held;
  };
  const std::vector<std::pair<int, int>> all{{1, 1}, {2, 3}, {4, 10}, {11, 20}};
  // With four players, places 2 to 4 are held and 5 to 10 are empty. The tier of 11 to 20 adds no
  // empty places, but it does give rows to players 11 and 12. When no tier covers place 3, its
  // player is skipped, and place 4 still appears once, as held.
  const Case cases[] = {
      {"four players",
       all,
       4,
       {2, 3, 4, 5, 6, 7, 8, 9, 10},
       {true, true, true, false, false, false, false, false, false}},
      {"twelve players", all, 12, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, std::vector<bool>(11, true)},
      {"place 3 uncovered",
       {{1, 1}, {2, 2}, {4, 10}},
       4,
       {2, 4, 5, 6, 7, 8, 9, 10},
       {true, true, false, false, false, false, false, false}},
      {"nobody ranked", all, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10}, std::vector<bool>(9, false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first place comes back apart from the rows, since the page shows it on its own. It
    // exists with its reward even when nobody holds it, and then has no name.
    auto [first, rows] = SpringAddupChargeRankPage::BuildRows(Ranking(c.conds, c.players));
    EXPECT_EQ(first.idx, 1);
    EXPECT_EQ(first.name.has_value(), c.players > 0);
    ASSERT_EQ(first.awards.size(), 1u);
    EXPECT_EQ(first.awards[0].item_id, 1001);
    std::vector<int> places;
    std::vector<bool> held;
    for (const BsSpringRankRow& r : rows) {
      places.push_back(r.idx);
      held.push_back(r.name.has_value());
    }
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(held, c.held);
  }
}

// Adds nothing to its base and serves to give the page test its own suite name.
class SpringRankPageTest : public BackStageTest {};

// Four players against tiers that reach place 10 give one separate first row and nine list rows,
// four of the places held and six waiting.
TEST_F(SpringRankPageTest, ThePageShowsCrownsForTheTopPlacesNumbersAfterAndEmptyPlacesAsWaiting) {
  OpenActs({{ID::SPRING_CHARGE_RANK, 2}});
  Config(ID::SPRING_CHARGE_RANK, 2,
         "{act_name = '排行', act_desc = '充值排行', end_time = 4102444800, config = {Awards = {"
         "{cond = {1, 1}, awards = {{type = 0, id = 1001, count = 1}}},"
         "{cond = {2, 3}, awards = {{type = 0, id = 1002, count = 1}}},"
         "{cond = {4, 10}, awards = {{type = 0, id = 1003, count = 1}}}}}}");
  ctrl->GetSpringView()->Open(ID::SPRING_CHARGE_RANK);
  h.Step(6);
  auto* page = dynamic_cast<SpringAddupChargeRankPage*>(ctrl->GetSpringView()->GetPage(ID::SPRING_CHARGE_RANK));
  ASSERT_TRUE(page && page->GetList() && page->GetFirstRow());
  BsActData d;
  d.set_act_id(ID::SPRING_CHARGE_RANK);
  d.set_cmd_id(2);
  // Sent after the window has opened, so the rows have to be rebuilt from the new data.
  for (int i = 1; i <= 4; ++i) {
    BsRankPlayer* p = d.mutable_spring_charge_rank()->add_rank_list();
    p->set_pos(i);
    p->set_role_id(100 + i);
    p->set_name("玩家" + std::to_string(i));
  }
  Data(d);
  h.Step(2);
  ASSERT_EQ(page->GetList()->GetCount(), 9);
  // Both readers accept a null row or a missing node. A failed lookup then shows up as a wrong
  // text instead of a crash.
  auto text = [](BaseRender* row, const char* name) {
    auto* t = row ? dynamic_cast<engine::Text*>(row->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : std::string("<none>");
  };
  // A hidden crown reads as an empty path, because the image node can remain in a row that shows a
  // number instead.
  auto crown = [](BaseRender* row) {
    auto* img = row ? dynamic_cast<engine::ImageView*>(row->FindDescendantByName("img_name1")) : nullptr;
    return img && img->IsVisible() ? img->GetPath() : std::string();
  };
  // The first place shows its holder with the holder's look, asked of the inspection.
  auto* first = dynamic_cast<BackStageSpringAddupCharRankItemOne*>(page->GetFirstRow());
  ASSERT_TRUE(first);
  EXPECT_EQ(text(first, "txt_name_1"), "玩家1");
  EXPECT_TRUE(first->GetRoleDisplay());
  EXPECT_TRUE(first->LookUpPending());
  // The list starts at place 2, so item n is place n + 1. Item 1 is the second place with its
  // crown, item 3 is the fourth with a number, and item 4 is the fifth, the first without a
  // holder.
  BaseRender* second = page->GetList()->GetItemAt(1);
  EXPECT_EQ(text(second, "txt_name_1"), "玩家2");
  EXPECT_NE(crown(second).find("bg_crowns_2"), std::string::npos);
  BaseRender* fourth = page->GetList()->GetItemAt(3);
  EXPECT_EQ(text(fourth, "txt_rank"), "4");
  EXPECT_EQ(crown(fourth), "");
  EXPECT_EQ(text(page->GetList()->GetItemAt(4), "txt_name_1"), "虚位以待");
  // The player's own role is not among the four ranked, so its own rank reads as not listed.
  EXPECT_EQ(ctrl->GetSpringView()->GetNode<engine::Text>("txt_spring_char_rank_myrank")->GetString(), "未上榜");
}

}  // namespace
