// The slot forge model and the forge controller's hand-out of slot-forge reports, through real
// server messages on the road's role.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "compose.pb.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_data.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/guild/guild_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_nav_btn_right.h"
#include "game/mainui/mainui_view.h"
#include "game/long_dun/long_dun_data.h"
#include "game/tujian/tujian_data.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/offered_windows.h"
#include "forge_fixture.h"

namespace {

// Reads the count the reminder manager has stored, which changes only when something looks at the
// reminder again. The model's own GetRemindByRemindName works the answer out on the spot, so the
// two can differ, and several tests rely on that.
int Remind(std::string_view name) { return RemindManager::Instance->GetRemind(name); }

}  // namespace

// Records the type of each ring update in fired, in order, so a test can check which reports
// announced themselves and how often.
class ForgeModelTest : public ForgeTest {
 protected:
  void SetUp() override {
    ForgeTest::SetUp();
    updates_ = ScopedBinding(GlobalEventSystem::Bind(EquipForgeEventType::FORGE_DATA_UPDATE,
                                                     [this](int type, bool) { fired.push_back(type); }));
  }
  std::vector<int> fired;
  // Declared after fired, so it is destroyed first, while the vector its handler writes to still
  // exists.
  ScopedBinding updates_;
};

TEST_F(ForgeModelTest, LevelsSplitIntoStepsOfTenStars) {
  // A full step keeps its tenth star: level 10 is step 1 with 10 stars, and level 11 opens step 2
  // with one. Zero and negative levels both read as step 1 without stars.
  const std::vector<std::pair<int, EquipForgeData::StepStar>> cases = {{0, {1, 0}},  {1, {1, 1}},   {10, {1, 10}},
                                                                       {11, {2, 1}}, {20, {2, 10}}, {-3, {1, 0}}};
  for (const auto& [lv, want] : cases) EXPECT_EQ(EquipForgeData::GetGodplateStepStar(lv), want) << lv;
}

TEST_F(ForgeModelTest, TheRingFollowsTheFirstListAndTheLastRaisedSlot) {
  Ring(2, Same(10, 0));
  EXPECT_EQ(forge().GetForgeStrengthenCurPos(), 0) << "nothing raised keeps position 0";
  for (int pos = 0; pos < 10; ++pos) {
    const EquipForgeEntry* e = forge().GetEquipForgeDataByType(pos, 2);
    ASSERT_TRUE(e && e->nxtPos) << pos;
    // Ten slots close into a ring, so position 9 leads back to 0.
    EXPECT_EQ(*e->nxtPos, (pos + 1) % 10);
  }
  Ring(2, Same(10, 3));
  // All ten slots stand at level 3, so the last raised slot is a tie and position 9 wins it. Its
  // successor, 0, is the next to rise.
  EXPECT_EQ(forge().GetForgeStrengthenCurPos(), 9) << "ties go to the later entry";
  EXPECT_EQ(*forge().GetEquipForgeDataByType(9, 2)->nxtPos, 0);
  // The sum of the ring, 10 slots x 3.
  EXPECT_EQ(forge().GetStrengthenNxtSuitLvCnt(), 30);
  // A later list in another order changes no successor.
  SCEqpForgeDataIss reordered = Report(2, Same(10, 3));
  // Swaps whole entries, so position 5 now arrives first. Successors rebuilt from this order would
  // no longer lead from 0 to 1.
  std::swap(*reordered.mutable_data_list(0), *reordered.mutable_data_list(5));
  Push(reordered);
  EXPECT_EQ(*forge().GetEquipForgeDataByType(0, 2)->nxtPos, 1);
  // One update for each of the three messages, the one with unchanged levels included.
  EXPECT_EQ(fired, (std::vector<int>{2, 2, 2}));
}

TEST_F(ForgeModelTest, SuitLevelsOfBothRings) {
  // The suit follows the last slot alone, one suit per five levels. With the other nine at 6, a
  // last slot at 12 gives 2, where the lowest level of the ring would give only 1.
  for (const auto& [last, suit] : std::vector<std::pair<int, int>>{{4, 0}, {5, 1}, {12, 2}}) {
    std::vector<int> levels = Same(10, 6);
    levels.back() = last;
    Ring(2, levels);
    EXPECT_EQ(forge().GetStrengthenSuitLv(), suit) << last;
  }
  // The god-plate suit goes by the total, one per 50. The remainder is put on slot 0: for 49 every
  // slot gets 4 and slot 0 gets 9 more, so an uneven ring counts by its sum.
  for (const auto& [total, suit] : std::vector<std::pair<int, int>>{{49, 0}, {50, 1}, {120, 2}}) {
    std::vector<int> levels = Same(10, total / 10);
    levels[0] += total % 10;
    Ring(3, levels);
    EXPECT_EQ(forge().GetForgeGodplateTotalLv(), total);
    EXPECT_EQ(forge().GetGodplateSuitLv(), suit) << total;
  }
}

TEST_F(ForgeModelTest, BadPositionsAreSkippedAndAShortFirstListWrapsAtItsLength) {
  engine::logging::Capture cap;
  // Four entries instead of ten, of which the third gets an unknown position. The skipped entry
  // still counts towards the length at which the ring wraps, so the entry at index 3 is the last.
  SCEqpForgeDataIss msg = Report(3, {2, 1, 1, 1});
  msg.mutable_data_list(2)->set_pos(500);  // no such slot
  Push(msg);
  EXPECT_FALSE(forge().GetEquipForgeDataByType(500, 3));
  EXPECT_EQ(*forge().GetEquipForgeDataByType(3, 3)->nxtPos, 0) << "the fourth entry wraps to the first";
  // 2 + 1 + 1, without the entry at position 500.
  EXPECT_EQ(forge().GetForgeGodplateTotalLv(), 4) << "the skipped entry adds nothing";
  EXPECT_EQ(cap.Count("without a slot"), 1u);
  // Levels out of every table's reach are held to the top; a negative one reads 0.
  SCEqpForgeDataIss wild = Report(2, Same(10, 0));
  wild.mutable_data_list(9)->set_lv(std::numeric_limits<int>::max());
  wild.mutable_data_list(0)->set_lv(-7);
  Push(wild);
  EXPECT_EQ(forge().GetEquipForgeDataByType(9, 2)->lv, EquipForgeCtrl::kMaxLevel);
  EXPECT_EQ(forge().GetEquipForgeDataByType(0, 2)->lv, 0);
  // The last slot was held to the top level, and the strengthen suit is that level divided by
  // five.
  EXPECT_EQ(forge().GetStrengthenSuitLv(), EquipForgeCtrl::kMaxLevel / 5);
  // Past the highest level there is no cost row, and the lookup answers with nothing.
  EXPECT_FALSE(EquipForgeData::GetConsumesCfg(2, 10, EquipForgeCtrl::kMaxLevel + 1));
}

TEST_F(ForgeModelTest, SpriteDotsFollowTheLaggingStepsAndTheLevelGate) {
  test_support::OpenEveryWindow();
  for (int pos = 14; pos <= 25; ++pos) Wear(pos, 1001, static_cast<std::uint32_t>(pos));
  // The stones are in the bag before the first check, so the missing message is what keeps the dot
  // off.
  AddToBag(2352, 5, 1);
  EXPECT_FALSE(forge().IsSpriteVeinOneRemind(14)) << "no sprite message yet";
  // The list starts at position 14, so indexes 2 and 3 are positions 16 and 17. Level 15 lies in
  // step 2 and level 5 in step 1, which leaves these two lagging.
  std::vector<int> levels = Same(12, 15);  // step 2
  levels[2] = levels[3] = 5;               // step 1
  Ring(1, levels, 14);
  for (int pos = 14; pos <= 25; ++pos) EXPECT_EQ(forge().IsSpriteVeinOneRemind(pos), pos == 16 || pos == 17) << pos;
  // One level below the gate at 150. The window reminders answer 0 although position 16 could
  // rise.
  SetLevel(149);
  for (std::string_view name :
       {RemindName::EqSpriteVein, RemindName::EqStrengthen, RemindName::EqGodPlate, RemindName::YuanShenTianFu})
    EXPECT_EQ(forge().GetRemindByRemindName(name), 0) << name;
  EXPECT_TRUE(forge().IsSpriteVeinOneRemind(16)) << "a cell's dot has no level gate";
  SetLevel(150);
  EXPECT_EQ(forge().GetRemindByRemindName(RemindName::EqSpriteVein), 1);
  Ring(1, Same(12, 15), 14);
  // Position 25 had no dot while 16 and 17 lagged behind it.
  EXPECT_TRUE(forge().IsSpriteVeinOneRemind(25)) << "one shared step opens every position";
}

TEST_F(ForgeModelTest, TheRingDotTestsTheSuccessorsCostAgainstTheBag) {
  SetLevel(150);
  Ring(2, Same(10, 0));
  EXPECT_EQ(forge().GetRemindByRemindName(RemindName::EqStrengthen), 0) << "no stone in the bag";
  // On a fresh ring position 0 is next, and its first level costs one stone.
  AddToBag(2073, 1, 1);
  EXPECT_EQ(forge().GetRemindByRemindName(RemindName::EqStrengthen), 1);
  // The bag still holds a single stone, so the same check that passed at level 0 now fails.
  Ring(2, Same(10, 10));  // the successor of 9 is 0 at level 11, which costs two
  EXPECT_EQ(forge().GetRemindByRemindName(RemindName::EqStrengthen), 0);
  Ring(2, Same(10, 20));  // past the last cost row
  EXPECT_EQ(forge().GetRemindByRemindName(RemindName::EqStrengthen), 0);
}

TEST_F(ForgeModelTest, TalentLinesMergeByTheirLine) {
  SCEqpForgeDataIss first = Report(28, {1, 2, 3});
  Push(first);
  SCEqpForgeDataIss later;
  later.set_type(28);
  ForgeSlotEntry* e = later.add_data_list();
  e->set_key(2);
  e->set_lv(7);
  Push(later);
  ASSERT_TRUE(forge().GetYuanShenEqData(1) && forge().GetYuanShenEqData(3));
  EXPECT_EQ(forge().GetYuanShenEqData(1)->lv, 1);
  EXPECT_EQ(forge().GetYuanShenEqData(2)->lv, 7);
  EXPECT_EQ(forge().GetYuanShenEqData(3)->lv, 3);
  EXPECT_TRUE(fired.empty()) << "talents fire no ring update";
}

// Shipped talent table: line 1 level 1 costs 1 point, line 2 level 1 costs 2, line 1 has ten
// levels.
TEST_F(ForgeModelTest, ATalentDotNeedsTheNextLevelsPointsAndFollowsThePoints) {
  test_support::RaiseRoleForEveryEntry();
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT, 0);
  h.Step();
  SCEqpForgeDataIss msg;
  msg.set_type(28);
  for (const auto& [line, lv] : std::vector<std::pair<int, int>>{{1, 10}, {2, 0}}) {
    ForgeSlotEntry* e = msg.add_data_list();
    e->set_key(line);
    e->set_lv(lv);
  }
  Push(msg);
  EXPECT_EQ(Remind(RemindName::YuanShenTianFu), 0) << "no points";
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT, 1);
  h.Step();
  EXPECT_EQ(Remind(RemindName::YuanShenTianFu), 0) << "line 1 is full and line 2 needs two";
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT, 2);
  h.Step();
  EXPECT_EQ(Remind(RemindName::YuanShenTianFu), 1) << "a point change looks again";
  // The primordial-spirit window hidden (a cross server): no dot.
  Globals().IS_ON_CROSSSERVER = true;
  // Asks the model directly: flipping this global is enough to change its answer at once, with no
  // event or frame in between.
  EXPECT_EQ(forge().GetRemindByRemindName(RemindName::YuanShenTianFu), 0);
  Globals().IS_ON_CROSSSERVER = false;
  EXPECT_EQ(forge().GetRemindByRemindName(RemindName::YuanShenTianFu), 1);
  // Reset fees by counter: 50, 100, 200, and the last beyond the list.
  for (const auto& [n, fee] : std::vector<std::pair<int, int>>{
           {0, 50}, {1, 100}, {2, 200}, {7, 200}, {std::numeric_limits<int>::max(), 200}, {-3, 50}})
    EXPECT_EQ(forge().GetYuanShenTianfuResetCost(n), fee) << n;
}

TEST_F(ForgeModelTest, EachReportReachesOnlyTheModelOfItsType) {
  Ring(2, Same(10, 2));
  // Forgets the update from the type 2 report, so whatever fires from here on belongs to another
  // type.
  fired.clear();
  Ring(17, {1, 2, 3, 4});
  ASSERT_NE(ComposeData::Instance->GetGodPotDataByType(17), nullptr);
  // Type 17 goes to the compose model. The atlas model, asked for the same type, must stay empty.
  EXPECT_EQ(ComposeData::Instance->GetGodPotDataByType(17)->size(), 4u);
  EXPECT_TRUE(TuJianData::Instance->GetOneTypeData(17).empty());
  Ring(16, {5});
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(forge().GetEquipForgeDataByType(0, 2)->lv, 2) << "the ring is untouched";
  // No model checked here keeps type 16, so the report leaves nothing behind and fires no ring
  // update.
  EXPECT_EQ(ComposeData::Instance->GetGodPotDataByType(16), nullptr);
  EXPECT_TRUE(TuJianData::Instance->GetOneTypeData(16).empty());

  Ring(27, {4, 5});
  EXPECT_EQ(LongDunData::Instance->GetLongDunEqData().size(), 2u);
  int practice_back = 0;
  bool later_flag = false;
  // The handler writes to the two locals above. The binding is declared after them and so is
  // destroyed before them.
  ScopedBinding practice(GlobalEventSystem::Bind(EquipForgeEventType::Guild_Practice_DataBack, [&](int, bool later) {
    ++practice_back;
    later_flag = later;
  }));
  Ring(30, {1, 1});
  // A shorter report for the same type: the first entry rises to 4 and the second stays, so the
  // size remains 2.
  Ring(30, {4});
  ASSERT_NE(GuildData::Instance->GetGuildPracticeData(30), nullptr);
  EXPECT_EQ(GuildData::Instance->GetGuildPracticeData(30)->size(), 2u) << "merged by idx";
  EXPECT_EQ(GuildData::Instance->GetGuildPracticeData(30)->front().lv, 4);
  EXPECT_EQ(practice_back, 2);
  // The flag kept is that of the last call, the second report, which tells a later report from the
  // first one.
  EXPECT_TRUE(later_flag);
}

TEST_F(ForgeModelTest, AtlasEntriesAreTestedOneLevelAheadAndTheTopNeverCounts) {
  test_support::OpenEveryWindow();
  // Level 0 reads as 1: it needs the level-2 count (3) of the level-1 item (1501).
  Ring(4, {0, 20, 5});
  AddToBag(1501, 2, 1);
  EXPECT_EQ(Remind(RemindName::AtlasTuJian), 0);
  // Raises the count of item 1501 from two to the three that level 2 needs.
  AddToBag(1501, 1, 2);
  EXPECT_EQ(Remind(RemindName::AtlasTuJian), 1);
  const auto& flags = TuJianData::Instance->GetTuJianRemindList();
  ASSERT_TRUE(flags.count(4));
  // The flags are kept by type and then by row, and a row without a dot has no entry at all.
  EXPECT_EQ(flags.at(4), (std::map<int, int>{{1, 1}})) << "row 2 sits at the top, row 3 lacks its item";
  // A report of an atlas type looks again without a bag change.
  Ring(4, {2, 20, 5});
  EXPECT_EQ(Remind(RemindName::AtlasTuJian), 0) << "level 2 needs four of item 1502";
}

// While the atlas window may show, any role attribute change looks at both atlas dots again.
TEST_F(ForgeModelTest, ARoleAttributeChangeLooksAtTheAtlasDotsOnceTheAtlasMayShow) {
  bool atlas_open = false;
  // The answer reads atlas_open at the time of the call, so the test can open the atlas later
  // without registering again. Other windows are always allowed.
  ViewManager::Instance->RegisterCheckFunOpen([&atlas_open](std::string_view view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{view != ViewName::Atlas || atlas_open, ""};
  });
  Ring(4, {0});
  AddToBag(1501, 3, 1);
  EXPECT_EQ(Remind(RemindName::AtlasTuJian), 0) << "the atlas may not show";
  atlas_open = true;
  // Allowing the atlas fires nothing, so the stored count stays at 0 even though the level-1 entry
  // has its three items.
  EXPECT_EQ(Remind(RemindName::AtlasTuJian), 0) << "nothing looked again yet";
  // Gold plays no part in the atlas cost. It stands for any role attribute, since the change
  // itself triggers the new look.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 77);
  h.Step();
  EXPECT_EQ(Remind(RemindName::AtlasTuJian), 1);
}

namespace {
// A missing HUD reads as no dot, so a test that expects false should also expect true at some
// point, as the one below does.
bool ForgeNavDot() {
  MainuiNavBtnRight* nav = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView()->GetNavBtnRight() : nullptr;
  return nav && nav->GetBtn("equip_boost_btn")->GetFlagTipVis();
}
}  // namespace

TEST_F(ForgeModelTest, ABagChangeLooksOnlyAtTheRemindersOfItsItem) {
  // Below the gate, so the stones added next are looked at and leave both stored counts at 0.
  SetLevel(149);
  Ring(2, Same(10, 0));
  Ring(3, Same(10, 0));
  AddToBag(2074, 1, 1);
  AddToBag(2073, 1, 2);
  EXPECT_EQ(Remind(RemindName::EqStrengthen), 0);
  EXPECT_EQ(Remind(RemindName::EqGodPlate), 0);
  SetLevel(150);
  h.Step();
  // Both rings could rise by now, but the stored counts still date from level 149 until an item of
  // theirs changes.
  EXPECT_EQ(Remind(RemindName::EqGodPlate), 0) << "a level change looks at no forge reminder";
  EXPECT_FALSE(ForgeNavDot());
  // A further strengthen stone makes that reminder look again, and this time the level passes.
  AddToBag(2073, 1, 3);
  EXPECT_EQ(Remind(RemindName::EqStrengthen), 1);
  // The group adds up stored counts: strengthen gives 1, and the god-plate count is still the old
  // 0.
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::Forge), 1);
  EXPECT_TRUE(ForgeNavDot()) << "the HUD's forge button shows the forge window's dots";
  EXPECT_EQ(Remind(RemindName::EqGodPlate), 0) << "item 2073 leaves the god-plate dot alone";
  AddToBag(2074, 1, 4);
  EXPECT_EQ(Remind(RemindName::EqGodPlate), 1);
  // Both strengthen stones are named items of the bag.
  for (const auto& [id, name] : {std::pair{2073, "强化石"}, std::pair{3534, "高级强化石"}}) {
    ItemConfigPtr cfg = ItemData::Config(id);
    ASSERT_TRUE(cfg) << id;
    EXPECT_EQ(cfg->name, name);
  }
}
