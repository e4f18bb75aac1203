// The quick cards on the running client: better equipment and auto-use items picked up or found
// by the full scan, the debounced checks and what holds them back, the cards' countdowns and
// labels, their actions and the closes that act or do not, and the boss-coin card.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bag.pb.h"
#include "config/named_tables.h"
#include "equip.pb.h"
#include "game/bag/item_data.h"
#include "game/common/number_bar.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/events/mohunmibao_event.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/key_item_view.h"
#include "game/guide/key_mo_hun_mi_bao_view.h"
#include "game/guide/movie_guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "movieguide.pb.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

constexpr int kWeapon = 1001;  // static lines of 15 for profession 1

// A bag record of the item with serial {7, code}; a weapon's type-2 line of `extra` adds to its
// score.
ItemRecord Record(int id, std::uint32_t code, int extra = 0, int num = 1) {
  ItemRecord r;
  r.mutable_series()->set_date(7);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  if (extra) r.set_jipin_attribute1(2u | (static_cast<std::uint32_t>(extra) << 16));
  return r;
}

SCAddOneItemToBag Added(const ItemRecord& r) {
  SCAddOneItemToBag m;
  *m.mutable_equip() = r;
  return m;
}

class KeyCardTest : public InGameTest {
 protected:
  ScopedNamedTable guide_table_{"ClientGuideCfg"};
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    SCEquipList worn;
    ItemRecord* w = worn.add_equip_list();
    w->mutable_series()->set_date(1);
    w->mutable_series()->set_code(1);
    w->set_item_id(kWeapon);
    w->set_num(1);
    h.Push(worn);
    h.Advance(9);  // the first scan, 8 s after the role's data, is over
  }

  GuideCtrl& ctrl() { return *GuideCtrl::Instance; }
  KeyEquipView& equip() { return *ctrl().GetKeyEquipView(); }
  KeyItemView& use() { return *ctrl().GetKeyItemView(); }

  void Give(const ItemRecord& r) {
    h.Push(Added(r));
    h.Step();
  }
  void GiveList(const std::vector<ItemRecord>& list) {
    SCRoleBagItemList m;
    for (const ItemRecord& r : list) *m.add_item_list() = r;
    h.Push(m);
    h.Step();
  }
  // An item config of ours, for items the shipped tables do not hold.
  void AddConfig(int id, int type, bool auto_use) {
    auto cfg = std::make_shared<ItemConfig>(*ItemData::Config(auto_use ? 2001 : kWeapon));
    cfg->id = cfg->item_id = id;
    cfg->icon = id;
    cfg->type = type;
    ItemData::Instance->item_config_list[id] = cfg;
  }
  std::string Label(XuiBaseView& card, const char* button) {
    auto* btn = card.GetNode<engine::Button>(button);
    return btn ? btn->GetTitleText() : "(no button)";
  }
  std::vector<std::uint32_t> TakenOn() {
    std::vector<std::uint32_t> codes;
    for (const CSTakeOnEquip& m : h.Sent<CSTakeOnEquip>()) codes.push_back(m.series().code());
    return codes;
  }
  std::vector<std::pair<std::uint32_t, int>> Used() {
    std::vector<std::pair<std::uint32_t, int>> out;
    for (const CSUseItemReq& m : h.Sent<CSUseItemReq>()) out.emplace_back(m.series().code(), m.num());
    return out;
  }
  // A guide whose one step waits `seconds` before it ends.
  void UsePauseGuide(double seconds) {
    json g = {{"id", 70},
              {"max_level", 300},
              {"check_conditions", json::array({{{"type", 3}, {"op", 3}, {"id", 99999}}})},
              {"steps", json::array({{{"type", ClientGuideStepType::DelayDoNxt}, {"time", seconds}}})}};
    guide_table_.Set(std::make_shared<const json>(json::array({g})));
  }
};

TEST_F(KeyCardTest, TwoBetterItemsOfferTheHigherScoreFirstAndTheOtherHalfASecondAfterTheClose) {
  GiveList({Record(kWeapon, 11, 10), Record(kWeapon, 12, 30)});
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 2);  // a level change scans the bag
  h.Step();
  ASSERT_TRUE(equip().IsOpen());
  ASSERT_TRUE(equip().GetItem().series);
  EXPECT_EQ(equip().GetItem().series->code(), 12u);
  EXPECT_EQ(Label(equip(), "btn_equip"), "装备(4)");
  h.Step();
  ASSERT_NE(equip().GetNumberBar(), nullptr);
  EXPECT_EQ(equip().GetNumberBar()->GetNumber(), 30);
  // The close button sends it away unworn; the other one follows 0.5 s after the slide.
  ASSERT_TRUE(h.Click(equip().GetNode("btn_close_window")));
  h.Advance(0.25);
  EXPECT_FALSE(equip().IsOpen());
  EXPECT_FALSE(ctrl().IsKeyEquipOpen());
  h.Advance(0.4);
  EXPECT_FALSE(equip().IsOpen());
  h.Advance(0.2);
  ASSERT_TRUE(equip().IsOpen());
  EXPECT_EQ(equip().GetItem().series->code(), 11u);
  EXPECT_TRUE(TakenOn().empty());
  // Untouched, it puts the item on 4 s after opening, once.
  h.Advance(3.8);
  EXPECT_TRUE(TakenOn().empty());
  h.Advance(0.3);
  EXPECT_EQ(TakenOn(), std::vector<std::uint32_t>{11});
  h.Advance(2);
  EXPECT_EQ(TakenOn().size(), 1u);
  EXPECT_FALSE(equip().IsOpen());
}

// A listed better item whose open-day condition no longer holds when the cards are judged (the
// server corrected the day) is dropped alone: the next lower-scored one is offered in the same
// pass. (A circle change rescans the bag, which drops such an item before any pass.)
TEST_F(KeyCardTest, ABetterItemWhoseOpenDayIsNotReachedGivesWayToTheNextOne) {
  constexpr int kLocked = 9101;
  AddConfig(kLocked, ItemData::Config(kWeapon)->type, false);
  auto cfg = std::make_shared<ItemConfig>(*ItemData::Config(kLocked));
  cfg->conds = {UseCondRecord{UseCondition::ucOpenDay, 5}};
  ItemData::Instance->item_config_list[kLocked] = cfg;
  OtherData::Instance->open_server_day = 5;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_STATE, 1 << EntityState::StatePk);  // holds the cards
  Give(Record(kWeapon, 11, 10));
  Give(Record(kLocked, 12, 30));
  ASSERT_EQ(ctrl().GetEquipWaitList().size(), 2u);
  OtherData::Instance->open_server_day = 4;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_STATE, 0);
  Give(Record(kWeapon, 13, 1));  // a pick-up judges the list at once
  ASSERT_TRUE(equip().IsOpen());
  EXPECT_EQ(equip().GetItem().series->code(), 11u);
}

TEST_F(KeyCardTest, ATapOnTheCardOrItsButtonPutsTheItemOnAndAnyOtherCloseDoesToo) {
  struct Case {
    const char* how;
    std::uint32_t code;
  };
  for (const Case& c : {Case{"btn_equip", 21}, Case{"customImage", 22}, Case{"Close", 23}}) {
    Give(Record(kWeapon, c.code, 5));
    ASSERT_TRUE(equip().IsOpen()) << c.how;
    if (std::string(c.how) == "Close") equip().Close();
    else ASSERT_TRUE(h.Click(equip().GetNode(c.how))) << c.how;
    h.Advance(0.3);
    EXPECT_FALSE(equip().IsOpen()) << c.how;
    ASSERT_FALSE(TakenOn().empty()) << c.how;
    EXPECT_EQ(TakenOn().back(), c.code) << c.how;
    h.Advance(1);
  }
  EXPECT_EQ(TakenOn().size(), 3u);
}

TEST_F(KeyCardTest, AGuideOrMovieGuideStartingUnderTheCardPutsTheItemOnAndHoldsNewCardsBack) {
  UsePauseGuide(20);
  Give(Record(kWeapon, 31, 5));
  ASSERT_TRUE(equip().IsOpen());
  ctrl().TestGuide(70);
  h.Advance(0.3);
  EXPECT_EQ(TakenOn(), std::vector<std::uint32_t>{31});
  Give(Record(kWeapon, 32, 6));
  h.Advance(3);
  EXPECT_FALSE(equip().IsOpen());
  ctrl().EndGuide();
  h.Step();
  ASSERT_TRUE(equip().IsOpen());
  EXPECT_EQ(equip().GetItem().series->code(), 32u);

  SCBeginMovieGuide movie;
  movie.set_guide_id(2);
  h.Push(movie);
  h.Advance(0.3);
  EXPECT_EQ(TakenOn(), (std::vector<std::uint32_t>{31, 32}));
  Give(Record(kWeapon, 33, 7));
  h.Advance(2);
  EXPECT_FALSE(equip().IsOpen());
  // The movie guide's end lets the waiting item show.
  h.Advance(3.5);
  ASSERT_FALSE(MovieGuideCtrl::Instance->IsGuiding());
  h.Advance(0.6);
  ASSERT_TRUE(equip().IsOpen());
  EXPECT_EQ(equip().GetItem().series->code(), 33u);
}

TEST_F(KeyCardTest, AFullBagOrPkModeHoldsCandidatesAndAtLevel80TheScanOnlyEmptiesTheLists) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 1);
  Give(Record(kWeapon, 41, 5));
  h.Advance(2);
  EXPECT_FALSE(equip().IsOpen());
  ASSERT_EQ(ctrl().GetEquipWaitList().size(), 1u);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  h.Step();
  EXPECT_TRUE(ctrl().GetEquipWaitList().empty());
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  h.Advance(2);
  EXPECT_FALSE(equip().IsOpen());
  // Picked up afterwards, an item still gets its card.
  Give(Record(kWeapon, 42, 6));
  ASSERT_TRUE(equip().IsOpen());
  EXPECT_EQ(equip().GetItem().series->code(), 42u);
}

TEST_F(KeyCardTest, ASuperSoulPieceIsOfferedOnlyOnceItsPositionIsOpen) {
  AddConfig(9201, 92, false);
  Give(Record(9201, 51, 5));
  h.Advance(2);
  EXPECT_FALSE(equip().IsOpen());
  EXPECT_TRUE(ctrl().GetEquipWaitList().empty());
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK, 1);  // position 1 (type 92) opens
  Give(Record(9201, 52, 5));
  ASSERT_TRUE(equip().IsOpen());
  EXPECT_EQ(equip().GetItem().series->code(), 52u);
}

TEST_F(KeyCardTest, TheUseCardCountsDownFromItsRowAndUsesTheWholeStack) {
  AddConfig(2000, 102, true);
  struct Case {
    int id;
    const char* label;
    double acts_after;
  };
  std::uint32_t code = 60;
  for (const Case& c : {Case{2002, "使用(2)", 2}, Case{2000, "使用(1)", 1}, Case{2001, "使用(1)", 1}}) {
    const std::size_t used = Used().size();
    Give(Record(c.id, ++code, 0, 3));
    h.Step();
    ASSERT_TRUE(use().IsOpen()) << c.id;
    EXPECT_EQ(Label(use(), "btn_use"), c.label) << c.id;
    h.Advance(c.acts_after - 0.2);
    EXPECT_EQ(Used().size(), used) << c.id;
    h.Advance(0.3);
    ASSERT_EQ(Used().size(), used + 1) << c.id;
    EXPECT_EQ(Used().back(), std::make_pair(code, 3)) << c.id;
    h.Advance(1.5);
    EXPECT_FALSE(use().IsOpen()) << c.id;
  }
}

TEST_F(KeyCardTest, TheUseCardFollowsItsStackAndLeavesUnusedWhenTheItemGoesOrItsCloseButtonIsTapped) {
  Give(Record(2002, 71, 0, 2));
  h.Step();
  ASSERT_TRUE(use().IsOpen());
  SCItemChangeNum more;
  *more.mutable_series() = Record(2002, 71).series();
  more.set_num(5);
  h.Push(more);
  h.Step(2);
  ASSERT_NE(use().GetCell(), nullptr);
  EXPECT_EQ(use().GetItem().num, 5);
  ASSERT_TRUE(h.Click(use().GetNode("btn_use_close")));
  h.Advance(0.3);
  EXPECT_FALSE(use().IsOpen());
  EXPECT_TRUE(ctrl().GetUseWaitList().empty());

  Give(Record(2002, 72, 0, 1));
  h.Advance(0.6);  // the check waits for the bag to settle
  ASSERT_TRUE(use().IsOpen());
  SCDeleteOneItem gone;
  *gone.mutable_series() = Record(2002, 72).series();
  h.Push(gone);
  h.Advance(0.3);
  EXPECT_FALSE(use().IsOpen());
  h.Advance(3);
  EXPECT_TRUE(Used().empty());
}

TEST_F(KeyCardTest, DeletingTheCardsSendsNothing) {
  Give(Record(kWeapon, 81, 5));
  Give(Record(2002, 82, 0, 1));
  h.Step();
  ASSERT_TRUE(equip().IsOpen());
  ASSERT_TRUE(use().IsOpen());
  h.app().ReStart();
  h.Step(3);
  EXPECT_TRUE(TakenOn().empty());
  EXPECT_TRUE(Used().empty());
}

TEST_F(KeyCardTest, TheBossCoinCardOpensTheShopAtItsGoodsPageAndTheHudsDismissSendsItAway) {
  test_support::OpenEveryWindow();
  // The boss-coin shop window is not built: a bare window of its name stands in for it.
  ViewPtr<XuiBaseView> shop = MakeView<XuiBaseView>(ViewName::MoHunMiBaoView);
  MoHunMiBaoGood good;
  good.cfg.addItem = {kWeapon, 2, 1};
  ctrl().OpenKeyMoHunMiBaoItemView(good, 5);
  KeyMoHunMiBaoView& card = *ctrl().GetKeyMoHunMiBaoView();
  ASSERT_TRUE(card.IsOpen());
  EXPECT_EQ(card.GetItem().item_id, kWeapon);
  EXPECT_EQ(card.GetItem().num, 2);
  ASSERT_TRUE(h.Click(card.GetNode("btn_go")));
  h.Advance(0.3);
  EXPECT_FALSE(card.IsOpen());
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_EQ(shop->GetShowIndex(), 2);
  shop->Close();

  ctrl().OpenKeyMoHunMiBaoItemView(good, 1);
  ASSERT_TRUE(card.IsOpen());
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 1);
  h.Advance(0.3);
  EXPECT_TRUE(card.IsOpen());
  // The HUD bubble's dismiss and the card's own close button both fire the reminder with 0.
  GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 0);
  h.Advance(0.3);
  EXPECT_FALSE(card.IsOpen());
  ctrl().OpenKeyMoHunMiBaoItemView(good, 1);
  ASSERT_TRUE(h.Click(card.GetNode("btn_mohunmibao_close")));
  h.Advance(0.3);
  EXPECT_FALSE(card.IsOpen());

  MainuiCtrl::Instance->SetSimpleModel(true);
  ctrl().OpenKeyMoHunMiBaoItemView(good, 1);
  EXPECT_FALSE(card.IsOpen());
}

}  // namespace
