// The cells other sets borrow, on a cell host: the defend-city row's refresh text, the spring
// ranking's crowns, names and the first place's look-up of its holder, and the world-cup buy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "browse.pb.h"
#include "engine/text.h"
#include "game/activity/activity_data.h"
#include "game/back_stage_activity/back_stage_rank_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_display.h"
#include "game/shop/shop_data.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Hosts a single cell straight on the UI root, so a cell can be tested without opening the page
// that normally carries it. A test places the cell, feeds it rows through SetData and reads the
// result back from its named child nodes.
class BackStageCellHostTest : public BackStageTest {
 protected:
  // The cells are detached before the references are dropped and before the base fixture tears
  // down, so no cell stays a child of the UI root when the next test starts.
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    BackStageTest::TearDown();
  }
  // The cell is attached to the root before Build runs, and a second reference goes into hosted_
  // so that TearDown can detach it even when an assertion ends the test early.
  template <class Cell>
  engine::RefPtr<Cell> Place() {
    auto cell = engine::MakeRef<Cell>();
    cell->SetPosition(100, 100);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    hosted_.push_back(cell);
    cell->Build();
    return cell;
  }
  static std::string Text(const engine::Node& row, const std::string& name) {
    const auto* t = dynamic_cast<const engine::Text*>(row.FindDescendantByName(name));
    return t ? t->GetString() : "<none>";
  }
  // Tests compare this with a count taken after the cell was built, so the difference alone
  // matters.
  int LookUps() { return static_cast<int>(h.Sent<CSGetOutLinePlayerInfo>().size()); }
  // Plays the server's reply to a look-up: the holder's name, by which the cell can tell whose
  // answer it is, and a model id as its sole attribute. The step afterwards gives the pushed
  // message time to be handled.
  void Answer(const std::string& name, int model) {
    SCOutlineRoleEquipList m;
    m.mutable_vo()->set_name(name);
    m.mutable_vo()->set_show_type(0);
    auto* a = m.mutable_vo()->add_attrs();
    a->set_key(OBJ_ATTR::ENTITY_MODEL_ID);
    a->set_value(model);
    h.Push(m);
    h.Step();
  }
  // The role id defaults to 77 even when no name is given, so a nameless row still carries an id.
  // It is the missing name that marks the place as empty.
  static BsSpringRankRow Row(int idx, std::optional<std::string> name, std::optional<std::int64_t> id = 77) {
    BsSpringRankRow r;
    r.idx = idx;
    r.name = std::move(name);
    r.role_id = id;
    return r;
  }

 private:
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};

TEST_F(BackStageCellHostTest, LowerPlacesShowCrownsToThreeAndNumbersBeyondAndAnEmptyPlaceItsText) {
  auto cell = Place<BackStageSpringAddupCharRankItemTwo>();
  struct Case {
    int idx;
    bool crown;
    std::string rank;
  };
  // One cell takes all four rows in turn, so the step from place 3 to place 4 also shows that a
  // crown left by the earlier row is hidden again and the number text filled.
  for (const Case& c : {Case{2, true, ""}, Case{3, true, ""}, Case{4, false, "4"}, Case{12, false, "12"}}) {
    cell->SetData(Row(c.idx, "甲"));
    auto* crown = dynamic_cast<engine::ImageView*>(cell->FindDescendantByName("img_name1"));
    ASSERT_TRUE(crown);
    EXPECT_EQ(crown->IsVisible(), c.crown) << c.idx;
    if (c.crown) {
      EXPECT_NE(crown->GetPath().find("bg_crowns_" + std::to_string(c.idx)), std::string::npos);
    }
    EXPECT_EQ(Text(*cell, "txt_rank"), c.rank) << c.idx;
  }
  cell->SetData(Row(5, std::nullopt, std::nullopt));
  EXPECT_EQ(Text(*cell, "txt_name_1"), Language::Text("BackStageActivity", "NeedSomeOne"));
  // The place's awards stand in grid cells.
  BsSpringRankRow awarded = Row(6, "乙");
  ItemDataWrapper item;
  item.item_id = 1001;
  item.num = 1;
  item.stdItem = ItemData::Config(1001);
  awarded.awards = {item, item};
  cell->SetData(awarded);
  ASSERT_TRUE(cell->GetAwards());
  // GetItemAt counts from 1, so with two awards index 1 is the first cell.
  ASSERT_EQ(cell->GetAwards()->GetCount(), 2);
  EXPECT_TRUE(dynamic_cast<GridCell*>(cell->GetAwards()->GetItemAt(1)));
}

TEST_F(BackStageCellHostTest, TheFirstPlaceLooksUpItsHolderAndALateAnswerForAnEarlierHolderPaintsNothing) {
  auto cell = Place<BackStageSpringAddupCharRankItemOne>();
  ASSERT_TRUE(cell->GetRoleDisplay());
  // The baseline is taken after Place, so anything sent while the cell was being built does not
  // count.
  const int before = LookUps();
  cell->SetData(Row(1, std::nullopt));
  EXPECT_EQ(LookUps(), before) << "no holder, no look-up";
  EXPECT_EQ(Text(*cell, "txt_name_1"), Language::Text("BackStageActivity", "NeedSomeOne"));
  cell->SetData(Row(1, "甲"));
  ASSERT_EQ(LookUps(), before + 1);
  EXPECT_EQ(h.Sent<CSGetOutLinePlayerInfo>().back().role_name(), "甲");
  EXPECT_TRUE(cell->LookUpPending());
  // The place changes hands to nobody before the answer for 甲 arrives.
  cell->SetData(Row(1, std::nullopt));
  Answer("甲", 5001);
  EXPECT_TRUE(cell->GetRoleDisplay()->GetRoleVo().empty()) << "the late answer paints nothing";
  // A new holder whose answer does match is painted with 5002. This shows that the cell dropped
  // the earlier answer for being out of date and has not stopped listening.
  cell->SetData(Row(1, "乙", 78));
  Answer("乙", 5002);
  ASSERT_TRUE(cell->GetRoleDisplay()->GetRoleVo().count(OBJ_ATTR::ENTITY_MODEL_ID));
  EXPECT_EQ(cell->GetRoleDisplay()->GetRoleVo().at(OBJ_ATTR::ENTITY_MODEL_ID), 5002);
}

TEST_F(BackStageCellHostTest, TheDefendCityRefreshTextChangesOnlyAtTheNextFlush) {
  auto cell = Place<BackStageDefendCityItem>();
  BsBossIncomeRow r;
  r.name = "守城怪";
  r.icon = 1;
  // The time is in seconds of the day. The row's one entry lies two seconds ahead, and the test
  // skips itself after 86395 so that neither this entry nor the three-second advance crosses
  // midnight.
  const int now = ActivityData::GetNowShortTime();
  if (now > 86400 - 5) GTEST_SKIP() << "too close to midnight";
  r.mob_time_list = {now + 2};
  ItemDataWrapper item;
  item.item_id = 1001;
  item.num = 1;
  item.stdItem = ItemData::Config(1001);
  r.awards = {item};
  cell->SetData(r);
  // An award picked in the row draws no selection frame.
  ASSERT_TRUE(cell->GetAwards() && cell->GetAwards()->GetItemAt(1));
  cell->GetAwards()->GetItemAt(1)->SetSelect(true);
  EXPECT_FALSE(cell->GetAwards()->GetItemAt(1)->GetSelectEffect());
  const std::string first = Text(*cell, "txt_time_cd");
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(Text(*cell, "txt_name"), "守城怪");
  // Three seconds carry the clock past the entry at now + 2, yet the text stays as it was. It is
  // worked out again in Flush, so whoever hosts the row has to call that to keep the countdown
  // moving.
  h.Advance(3.0);
  EXPECT_EQ(Text(*cell, "txt_time_cd"), first) << "no timer of its own";
  cell->Flush();
  EXPECT_NE(Text(*cell, "txt_time_cd"), first);
}

TEST_F(BackStageCellHostTest, AWorldCupGoodWithNothingLeftStillConfirmsAndOnePressAfterAnotherReusesItsDialog) {
  OpenActs({{ID::WORLD_CUP_BOSS, 4}});
  auto cell = Place<BackStageActWorldCupBossRender>();
  BsWorldCupGoodsRow g;
  g.idx = 1;
  g.consume_type = 3;
  g.consume_count = 50;
  g.award.item_id = 1001;
  g.award.num = 1;
  g.rest_cnt = 0;
  cell->SetData(g);
  // What the row shows: what is left, the price and the good's name in its quality colour.
  const ItemConfigPtr item = ItemData::Config(1001);
  ASSERT_TRUE(item);
  EXPECT_EQ(Text(*cell, "lbl_rest_cnt"), FormatText(Language::Text("Common", "RestCount"), 0));
  EXPECT_EQ(Text(*cell, "lbl_price"), "50");
  EXPECT_EQ(Text(*cell, "lbl_goods_name"), item->name);
  auto* name = dynamic_cast<engine::Text*>(cell->FindDescendantByName("lbl_goods_name"));
  ASSERT_TRUE(name);
  // The item's colour goes through the same Hex6 and Str2C3b conversion here, so the check follows
  // the item table and not a fixed colour.
  const COLOR3B quality = Str2C3b(bs_row::Hex6(item->color));
  EXPECT_EQ(name->GetTextColor(), (engine::Color3B{quality.r, quality.g, quality.b}));
  cell->OnBuy();
  Alert* first = cell->GetAlert();
  ASSERT_TRUE(first && first->IsOpen()) << "rest 0 still confirms";
  // The confirmation names the price in money kind 3, the good and its count.
  const std::string asked = first->GetLableString();
  for (const std::string& part : {std::string("50") + ShopData::GetMoneyTypeName(3), item->name, std::string("×1")})
    EXPECT_NE(asked.find(part), std::string::npos) << part << " in " << asked;
  // The row changes to entry 2 while the dialog opened for entry 1 is still up. The second press
  // must refresh that same dialog, because the entry sent at OK has to be the one last shown.
  g.idx = 2;
  cell->SetData(g);
  cell->OnBuy();
  EXPECT_EQ(cell->GetAlert(), first) << "one dialog";
  // Empties the requests gathered so far, so the list read after the click holds what OK caused.
  Requests();
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent;
  for (const CSBackStageActivityReq& r : Requests())
    if (r.handle_type() == OT::ACT_HANDLE) sent.push_back(r);
  // Two presses on buy and one OK make a single purchase request; pressing buy by itself sends
  // none.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2) << "the entry shown at OK";
  EXPECT_EQ(sent[0].oper_type(), 1);
}

}  // namespace
