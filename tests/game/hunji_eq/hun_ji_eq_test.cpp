// The super-soul positions and the protect window over the shipped representative unlock
// table: position 1 (type 92) has achievements 53, 54, 55 (targets 1, 80, 10), position 2
// one, position 5 one; super-soul item 4001 is type 92 (protect cost 3 of item 2601), 4005
// type 96 (2 of item 2602).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/equip_forge/gem_messages.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "equip.pb.h"
#include "achieve.pb.h"
#include "scene.pb.h"
#include "game/activity/activity_data.h"
#include "game/achieve/achieve_data.h"
#include "game/common/base_cell.h"
#include "game/common/desc_tip.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/bag/item_data.h"
#include "game/events/achievement_event_type.h"
#include "game/guide/fun_open.h"
#include "game/hunji_eq/hun_ji_eq_ctrl.h"
#include "game/hunji_eq/hun_ji_eq_view.h"
#include "game/hunji_eq/hun_ji_protect_view.h"
#include "game/role/role_data.h"
#include "quench_element.pb.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Keeps the order of the rows, so comparing the result also checks the sorting.
std::vector<int> Ids(const std::vector<HunJiAchievRow>& rows) {
  std::vector<int> out;
  for (const HunJiAchievRow& r : rows) out.push_back(r.achieveId);
  return out;
}
}  // namespace

// Drives the achievement data by hand. Changes made through AchieveData have to be announced with
// AchievementsChanged before the dot is read.
class HunJiEqTest : public InGameTest {
 protected:
  // The base set-up runs first, as the lines after it use the game's singletons. Then no position
  // is unlocked and no counter has progress, so each test starts with just the achievements it
  // sets.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::RaiseRoleForEveryEntry();
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK, 0);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
    AchieveData::Instance->SetEventCounts({});
  }
  // Fires the change event that goes with new achievement data, then steps so that listeners such
  // as the red dot can catch up.
  void AchievementsChanged() {
    GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
    h.Step(2);
  }
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::HunJiEqView); }
  // Positions count from 1, so i must lie between 1 and the number of positions.
  HunJiPosRecord Position(int i) { return HunJiEqData::GetPositions()[static_cast<std::size_t>(i - 1)]; }
};

TEST_F(HunJiEqTest, EachPositionShowsAnItemOfItsOwnType) {
  const std::vector<HunJiPosRecord> positions = HunJiEqData::GetPositions();
  ASSERT_EQ(positions.size(), 8u);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    ItemConfigPtr cfg = ItemData::Config(positions[i].id);
    ASSERT_NE(cfg, nullptr) << positions[i].id;
    // The type list runs parallel to the positions, so entry i has to be the type of the item
    // shown at position i.
    EXPECT_EQ(cfg->type, HunJiEqData::GetEqItemType()[i]) << positions[i].id;
  }
  EXPECT_EQ(positions[0].id, 401);
  EXPECT_EQ(positions[0].achievArr, (std::vector<int>{53, 54, 55}));
  EXPECT_EQ(positions[4].achievArr, (std::vector<int>{57}));
}

TEST_F(HunJiEqTest, AllEightUnlockedHideTheWindowAndClearTheDot) {
  AchieveData::Instance->SetFinish(53);
  AchievementsChanged();
  // One finished achievement with its reward still unclaimed is enough to light the dot.
  EXPECT_TRUE(HunJiEqCtrl::Instance->IsShowHunJiEqBtn());
  EXPECT_EQ(Dot(), 1);
  // One bit per position, so 0xFF marks all eight as unlocked.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK, 0xFF);
  AchievementsChanged();
  EXPECT_FALSE(HunJiEqCtrl::Instance->IsShowHunJiEqBtn());
  EXPECT_FALSE(FunOpen::Instance->CheckFunOpen(ViewName::HunJiEqView).ok);
  // Achievement 53 is still unclaimed, so it is the full unlock that clears the dot.
  EXPECT_EQ(Dot(), 0);
}

TEST_F(HunJiEqTest, RowsSortClaimableThenUnfinishedThenClaimed) {
  // A (53) claimed, B (54) not finished, C (55) claimable.
  AchieveData::Instance->SetFinish(53);
  // Finished with the reward taken makes the row claimed; finished alone, as with 55 below, makes
  // it claimable.
  AchieveData::Instance->SetReward(53, 1);
  AchieveData::Instance->SetFinish(55);
  const std::vector<HunJiAchievRow> rows = HunJiEqData::GetAchievRows(Position(1));
  EXPECT_EQ(Ids(rows), (std::vector<int>{55, 54, 53}));
  ASSERT_EQ(rows.size(), 3u);
  // The claimed key is index x 10^11: beyond 32 bits.
  EXPECT_EQ(rows[2].sortIndex, 100000000000LL);
  EXPECT_EQ(rows[1].sortIndex, 20000);
  EXPECT_EQ(rows[0].sortIndex, 3);
}

TEST_F(HunJiEqTest, ACounterAtItsTargetIsClaimableYetSortsAmongTheUnfinished) {
  AchieveData::Instance->SetEventCounts({{92012, 80}});  // 54 reaches 80 of 80 without finish
  AchieveData::Instance->SetFinish(55);
  AchieveData::Instance->SetReward(55, 1);
  AchievementsChanged();
  EXPECT_EQ(Dot(), 1);
  // 54 has no finish flag, so it keeps the unfinished key 20000 behind 53 with 10000, although its
  // full counter lights the dot. The claimed 55 goes last.
  EXPECT_EQ(Ids(HunJiEqData::GetAchievRows(Position(1))), (std::vector<int>{53, 54, 55}));

  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::HunJiEqView);
  h.Step(3);
  auto* view = h.Window<HunJiEqView>(ViewName::HunJiEqView);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetChosen(), 1);
  ASSERT_NE(view->GetPosCell(1), nullptr);
  // Position 1 holds the claimable 54, so it alone of these two carries the mark.
  EXPECT_TRUE(view->GetPosCell(1)->IsTipShown());
  EXPECT_FALSE(view->GetPosCell(2)->IsTipShown());
  // The second row (54): target twice in green, the claim button, no go button.
  BaseRender* row = view->GetAchievList()->GetCell(1);
  ASSERT_NE(row, nullptr);
  auto* progress = dynamic_cast<engine::Text*>(row->FindDescendantByName("nowNumText"));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->GetString(), "80/80");
  EXPECT_TRUE(row->FindDescendantByName("getBtn")->IsVisible());
  EXPECT_FALSE(row->FindDescendantByName("gotoBtn")->IsVisible());
  ASSERT_TRUE(h.Click(row->FindDescendantByName("getBtn")));

  // An unlock change while position 5 is chosen keeps position 5.
  view->SelectPosition(5);
  // The value 1 sets the lowest bit, which unlocks position 1. No achievement event is fired: the
  // attribute change alone has to refresh the window.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK, 1);
  h.Step();
  EXPECT_EQ(view->GetChosen(), 5);
  EXPECT_FALSE(view->GetPosCell(1)->IsTipShown()) << "an unlocked position shows no mark";
}

// Rows of position 1 with 55 claimable: 55 (go 96), 53 (go 1), 54 (no go).
TEST_F(HunJiEqTest, ClaimAndGoAskTheServerAndReopeningStartsAtPositionOne) {
  AchieveData::Instance->SetFinish(55);
  test_support::OpenEveryWindow();
  ViewManager::Instance->Open(ViewName::HunJiEqView);
  h.Step(3);
  auto* view = h.Window<HunJiEqView>(ViewName::HunJiEqView);
  ASSERT_NE(view, nullptr);
  // The keys are 3 for the claimable 55, 10000 for 53 and 20000 for 54. The cell numbers used
  // below depend on this order.
  ASSERT_EQ(Ids(HunJiEqData::GetAchievRows(Position(1))), (std::vector<int>{55, 53, 54}));
  BaseRender* claim = view->GetAchievList()->GetCell(0);
  ASSERT_NE(claim, nullptr);
  ASSERT_TRUE(h.Click(claim->FindDescendantByName("getBtn")));
  ASSERT_FALSE(h.Sent<CSAchieveRewardReq>().empty());
  // The click only sends the request. No answer is pushed, so 55 stays claimable and 53 is still
  // in cell 1 for the go button below.
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().back().achieve_id(), 55);
  EXPECT_FALSE(view->GetAchievList()->GetCell(2)->FindDescendantByName("gotoBtn")->IsVisible()) << "54 has no go";

  // Teleport 1 opens no window: the go button asks the server to move the role and closes.
  ASSERT_FALSE(ActivityData::IsSwitchToOtherView(1).value_or(false));
  BaseRender* go = view->GetAchievList()->GetCell(1);
  ASSERT_TRUE(go && go->FindDescendantByName("gotoBtn")->IsVisible());
  ASSERT_TRUE(h.Click(go->FindDescendantByName("gotoBtn")));
  h.Step(3);
  ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>()[0].tele_id(), 1);
  EXPECT_FALSE(view->IsOpen());

  // The preview and another position, then away and back: position 1, preview hidden.
  ViewManager::Instance->Open(ViewName::HunJiEqView);
  h.Step(3);
  // Moves the choice and the preview away from their starting state, so that the reset on
  // reopening can be seen.
  view->SelectPosition(5);
  ASSERT_TRUE(h.Click(view->GetNode("seedEq")));
  EXPECT_TRUE(view->GetNode("eq_pane")->IsVisible());
  int shown_items = 0;
  // Children that are not item cells are skipped, so the total counts items only.
  for (const auto& child : view->GetNode("showEqPane")->GetChildren())
    shown_items += dynamic_cast<BaseCell*>(child.get()) ? 1 : 0;
  EXPECT_EQ(shown_items, 8) << "the preview shows the eight positions' items";
  view->Close();
  h.Step(3);
  ViewManager::Instance->Open(ViewName::HunJiEqView);
  h.Step(3);
  EXPECT_EQ(view->GetChosen(), 1);
  EXPECT_FALSE(view->GetNode("eq_pane")->IsVisible());
}

// The window's own go button sends the player to the role window's super-soul part and stays
// open; its help button explains the positions.
TEST_F(HunJiEqTest, TheGoButtonAsksTheRoleWindowsSuperSoulPartAndHelpExplains) {
  // Stands in for the role window, so that the data handed to it can be read back.
  struct Stub : XuiBaseView {
    using XuiBaseView::XuiBaseView;
  };
  ViewPtr<Stub> role = MakeView<Stub>(ViewName::Role);
  ViewManager::Instance->RegisterView(role.get(), ViewName::Role);
  ViewManager::Instance->Open(ViewName::HunJiEqView);
  h.Step(3);
  auto* view = h.Window<HunJiEqView>(ViewName::HunJiEqView);
  ASSERT_TRUE(view && view->IsOpen());
  std::vector<std::string> asked;
  // Records each window and tab asked for, with "-" for no tab, and refuses the role window alone.
  // The stub then still holds its pending data when it is read below.
  ViewManager::Instance->RegisterCheckFunOpen([&asked](std::string_view name, std::optional<int> tab) {
    asked.push_back(std::string(name) + " " + (tab ? std::to_string(*tab) : "-"));
    return ViewManager::FunOpenAnswer{name != ViewName::Role, ""};
  });
  ASSERT_TRUE(h.Click(view->GetNode("gotoBtn")));
  // The callback holds a reference to the local asked, so it is removed before the test can end.
  ViewManager::Instance->RegisterCheckFunOpen({});
  // Exactly one question, and it names the role window together with the intro tab.
  EXPECT_EQ(asked, (std::vector<std::string>{"Role " + std::to_string(TabIndex::role_intro)}));
  const nlohmann::json* pending = role->GetPendingFlush(TabIndex::role_intro);
  ASSERT_NE(pending, nullptr);
  ASSERT_TRUE(pending->contains("hunji")) << pending->dump();
  EXPECT_EQ((*pending)["hunji"], (nlohmann::json{{"hunji", "hunji"}}));
  EXPECT_TRUE(view->IsOpen());

  ASSERT_TRUE(h.Click(view->GetNode("helpBtn")));
  ASSERT_NE(DescTip::Instance, nullptr);
  EXPECT_EQ(DescTip::Instance->GetTitle(), "魂玑说明");
  EXPECT_EQ(DescTip::Instance->GetContent(), "完成每个部位的成就即可解锁该魂玑部位。");
  EXPECT_TRUE(view->IsOpen());
}

// Worn and bag items arrive as server messages through Push, so the window reacts as it would to
// live changes.
class HunJiProtectTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
  }
  // Two steps follow each message, so checks right after Wear or Bag see the updated window.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  void Wear(const ItemRecord& r) { Push(WearMsg(r)); }
  void Bag(const ItemRecord& r) { Push(BagAdd(r)); }
  HunJiProtectView& Open() {
    ViewManager::Instance->Open(ViewName::HunJiProtectView);
    h.Step(3);
    return *h.Window<HunJiProtectView>(ViewName::HunJiProtectView);
  }
  // A missing button reads as disabled, so a false result alone does not prove that it exists.
  bool BtnEnabled(HunJiProtectView& v) {
    auto* b = v.GetNode<engine::Button>("btn");
    return b && b->IsEnabled();
  }
  std::string ItemNameText(HunJiProtectView& v) {
    auto* t = v.GetNode<engine::Text>("itemName");
    return t ? t->GetString() : "";
  }
};

TEST_F(HunJiProtectTest, NothingWornShowsTheHintAndDisablesTheButton) {
  HunJiProtectView& v = Open();
  EXPECT_TRUE(v.GetList()->GetDataList().empty());
  EXPECT_TRUE(v.GetNode("eqTipsPane")->IsVisible());
  EXPECT_FALSE(BtnEnabled(v));
  EXPECT_EQ(ItemNameText(v), "");
}

TEST_F(HunJiProtectTest, TheCostComesFromTheTypesEntryInRedWhileShort) {
  Wear(GemItem(4001, 1, 1, 94));     // type 92: entry 1, three of 2601
  Wear(GemItem(4005, 2, 1, 98));     // type 96: entry 5, two of 2602
  Wear(GemItem(4001, 3, 1, 95, 1));  // protected already
  Bag(GemItem(2601, 20, 2, 0, 0));
  HunJiProtectView& v = Open();
  // Three pieces are worn, but the protected one is left out of the list.
  ASSERT_EQ(v.GetList()->GetDataList().size(), 2u);
  EXPECT_FALSE(BtnEnabled(v)) << "nothing is chosen by the window";
  ASSERT_TRUE(h.Click(v.GetList()->GetCell(0)));
  // The text reads held/needed: two of item 2601 in the bag against a cost of three.
  EXPECT_EQ(ItemNameText(v), "魂玑护符:2/3");
  EXPECT_EQ(v.GetNode<engine::Text>("itemName")->GetTextColor(), (engine::Color3B{0xff, 0, 0}));
  // Being short of the cost turns the text red but leaves the button enabled.
  EXPECT_TRUE(BtnEnabled(v));
  ASSERT_TRUE(h.Click(v.GetList()->GetCell(1)));
  EXPECT_EQ(ItemNameText(v), "高级魂玑护符:0/2");
  // A bag change that leaves the selection keeps it and refreshes the count.
  Bag(GemItem(2602, 21, 2, 0, 0));
  // The two pieces of 2602 just added meet the cost of two, without another click on the row.
  EXPECT_EQ(ItemNameText(v), "高级魂玑护符:2/2");
  ASSERT_NE(v.GetSelectItem(), nullptr);
  EXPECT_EQ(v.GetSelectItem()->item_id, 4005);
}

TEST_F(HunJiProtectTest, AProtectionThatLandsPlaysOnceAndEmptiesTheSelection) {
  Wear(GemItem(4001, 1, 1, 94));
  HunJiProtectView& v = Open();
  ASSERT_TRUE(h.Click(v.GetList()->GetCell(0)));
  ASSERT_TRUE(h.Click(v.GetNode("btn")));
  const auto sent = h.Sent<CSReqUpQuenchElementLv>();
  ASSERT_EQ(sent.size(), 1u);
  // The request carries level 1 and the series of the chosen piece, here code 1.
  EXPECT_EQ(sent[0].lv(), 1);
  EXPECT_EQ(sent[0].series().code(), 1u);
  // The same piece, code 1, comes back with the protected mark set, which is how the window learns
  // that the protection landed.
  Wear(GemItem(4001, 1, 1, 94, 1));
  Bag(GemItem(2601, 20, 1, 0, 0));
  // The bag message after it must not play the effect a second time.
  EXPECT_EQ(v.success_plays, 1);
  EXPECT_EQ(v.GetSelectItem(), nullptr);
  EXPECT_FALSE(BtnEnabled(v));
  // The only worn piece is now protected, so the list is empty and the hint returns, as when
  // nothing is worn.
  EXPECT_TRUE(v.GetList()->GetDataList().empty());
  EXPECT_TRUE(v.GetNode("eqTipsPane")->IsVisible());
}
