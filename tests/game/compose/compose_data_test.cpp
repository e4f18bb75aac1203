// The compose track model on the shipped tables (tracks 1, 2, 4-8 and 13 carry steps 1-5,
// the god pot layers 1-5 four positions of five levels).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/config_manager.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

namespace {

using json = nlohmann::json;

// The tests drive the data model directly, without messages or windows. A counter on
// GODPOT_UPGRADE records how often a god-pot report announces itself.
class ComposeDataTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because Instance is read right after it. If the assertion
    // then fails, GoogleTest does not run the test body.
    InGameTest::SetUp();
    ASSERT_TRUE(ComposeData::Instance);
    data = ComposeData::Instance;
    godpot_fired = 0;
    handle = GlobalEventSystem::Bind(ComposeEventType::GODPOT_UPGRADE, [this] { ++godpot_fired; });
  }
  void TearDown() override {
    // The handler captures this, so it is unbound first, while the fixture and the game are still
    // up.
    GlobalEventSystem::UnBind(handle);
    InGameTest::TearDown();
  }
  // A report names only the positions given. Stored layers merge by position, so a later report
  // may carry just the one that changed. This builds the report but does not store it; the caller
  // passes it to SetGodPotData.
  static SlotForgeReport Layer(int type, std::vector<std::pair<int, int>> pos_lv) {
    SlotForgeReport r{type, {}};
    for (const auto& [pos, lv] : pos_lv) r.entries.push_back({pos, pos, 0, lv});
    return r;
  }

  ComposeData* data = nullptr;
  int godpot_fired = 0;
  EventHandle handle = 0;
};

TEST_F(ComposeDataTest, StarsPerStepAndLevelConversions) {
  // Type 99 gets 10 stars just as track 5 does, so an unknown type has a usable divisor and not
  // zero.
  for (const auto& [type, stars] :
       std::vector<std::pair<int, int>>{{9, 5}, {4, 1}, {10, 12}, {16, 6}, {5, 10}, {99, 10}})
    EXPECT_EQ(ComposeData::GetMaxStarByType(type), stars) << type;

  EXPECT_EQ(data->GetComposeStepStarToLv(5), 0);  // nothing stored yet
  struct Case {
    // With ten stars a step, the level is (step - 1) x 10 + star: {2, 1} gives 11 and {3, 10}
    // gives 30. {0, 0} is a case of its own, since the formula would give -10.
    int step, star, level;
  } cases[] = {{1, 1, 1}, {2, 1, 11}, {3, 10, 30}, {0, 0, 0}};
  for (const Case& c : cases) {
    data->SetComposeData(5, {c.step, c.star});
    EXPECT_EQ(data->GetComposeStepStarToLv(5), c.level) << c.step << "/" << c.star;
  }
  // Stars run from 1 to 10, so level 30 is the last star of step 3 and not star 0 of step 4.
  EXPECT_EQ(ComposeData::GetComposeLvToStepStar(5, 30), (std::pair{3, 10}));
  EXPECT_EQ(ComposeData::GetComposeLvToStepStar(5, 0), (std::pair{0, 0}));
  // Levels below 1 fall back to {0, 0}, the state before activation.
  EXPECT_EQ(ComposeData::GetComposeLvToStepStar(5, -4), (std::pair{0, 0}));
  // With one star a step, each level is a step. The conversion does not stop at the last step in
  // the table: track 4 ends at 5, and level 7 still gives step 7.
  EXPECT_EQ(ComposeData::GetComposeLvToStepStar(4, 7), (std::pair{7, 1}));
}

TEST_F(ComposeDataTest, ATrackIsFullOnlyAtTheLastStarOfItsLastStep) {
  // One star short of the end, then the end itself, then the last star of an earlier step. Both
  // the step and the star must be the last.
  EXPECT_FALSE(ComposeData::IsFull(5, 5, 9));
  EXPECT_TRUE(ComposeData::IsFull(5, 5, 10));
  EXPECT_FALSE(ComposeData::IsFull(5, 4, 10));
  EXPECT_TRUE(ComposeData::IsFull(13, 5, 1));  // any star of the last step
  EXPECT_FALSE(ComposeData::IsFull(13, 4, 1));
  // A track that is not activated is not full, and neither is a type without a table.
  EXPECT_FALSE(ComposeData::IsFull(5, 0, 0));
  EXPECT_FALSE(ComposeData::IsFull(99, 0, 0));
}

TEST_F(ComposeDataTest, CurrentAndNextAttributesCrossIntoTheNextStep) {
  // Before activation there is no current row, but the next one is already step 1 star 1. A caller
  // must test each half before reading it.
  auto [cur, next] = ComposeData::GetLvPropertyShowAttrList(5, 0, 0);
  EXPECT_FALSE(cur.has_value());  // [1][0] does not exist
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(*next, ComposeData::GetLvPropertyAttrs(5, 1, 1));

  auto [cur2, next2] = ComposeData::GetLvPropertyShowAttrList(5, 2, 10);
  ASSERT_TRUE(cur2 && next2);
  EXPECT_EQ(*cur2, ComposeData::GetLvPropertyAttrs(5, 2, 10));
  // After the last star of step 2 comes star 1 of step 3. Star 11 of step 2 has no row, and the
  // unequal check below guards against simply adding one to the star.
  EXPECT_EQ(*next2, ComposeData::GetLvPropertyAttrs(5, 3, 1));
  EXPECT_NE(*next2, ComposeData::GetLvPropertyAttrs(5, 2, 11));

  // Step 6 lies past the table and counts as full, so nothing would be offered after it. Reading
  // attributes there gives an empty list and not a failure.
  EXPECT_TRUE(ComposeData::IsLvFull(5, 6, 1));
  EXPECT_TRUE(ComposeData::GetLvPropertyAttrs(5, 6, 1).empty());
  // Three kinds of miss give an empty result: a step, a star and a track type outside the tables.
  EXPECT_FALSE(ComposeData::GetComposeStepCfg(5, 6).has_value());
  EXPECT_FALSE(ComposeData::GetComposeUpCfg(5, 1, 11).has_value());
  EXPECT_FALSE(ComposeData::GetComposeUpCfg(77, 1, 1).has_value());
}

TEST_F(ComposeDataTest, SkillInfoListsTheStepsWhoseFirstStarGrantsASkill) {
  const auto& skills = ComposeData::GetSkillInfo();
  ASSERT_TRUE(skills.contains(30));
  ASSERT_TRUE(skills.contains(31));
  ASSERT_EQ(skills.at(30).size(), 5u);
  // The list counts from 0, so index 2 is the third of the five entries. Its last member repeats
  // the key 30.
  EXPECT_EQ(skills.at(30)[2], (ComposeSkillInfo{1, 3, 3, 30}));
}

TEST_F(ComposeDataTest, OnlyGodPotForgeTypesAreKeptAndARiseIsRecorded) {
  // Types 16 and 27 lie outside the range kept. A rejected report neither stores anything nor
  // fires the event.
  data->SetGodPotData(Layer(16, {{1, 3}}));
  data->SetGodPotData(Layer(27, {{1, 3}}));
  EXPECT_EQ(godpot_fired, 0);
  EXPECT_FALSE(data->GetGodPotDataByType(16));
  EXPECT_FALSE(data->GetGodPotDataByType(27));

  data->SetGodPotData(Layer(17, {{1, 1}, {2, 1}, {3, 1}, {4, 0}}));
  EXPECT_EQ(godpot_fired, 1);
  ASSERT_TRUE(data->GetGodPotDataByType(17));
  // The first report has nothing earlier to compare with, so it fires but records no rise,
  // although three positions have a level.
  EXPECT_TRUE(data->GetGodPotNowUpdateInfo().empty());

  data->SetGodPotData(Layer(17, {{1, 1}, {2, 1}, {3, 2}, {4, 0}}));
  EXPECT_EQ(godpot_fired, 2);
  // Position 3 went from 1 to 2 and is the only one that moved, so the map holds forge type 17
  // with position 3.
  EXPECT_EQ(data->GetGodPotNowUpdateInfo(), (std::map<int, int>{{17, 3}}));
  data->SetGodPotData(Layer(17, {{1, 1}, {2, 1}, {3, 2}, {4, 0}}));
  EXPECT_EQ(godpot_fired, 3);  // fired without a rise, and the rise map emptied
  EXPECT_TRUE(data->GetGodPotNowUpdateInfo().empty());
}

TEST_F(ComposeDataTest, TopRecordsEndOnTheHighestLayerWithALevel) {
  data->SetGodPotData(Layer(17, {{1, 5}, {2, 1}}));
  data->SetGodPotData(Layer(18, {{1, 2}, {2, 0}}));
  const auto& top = data->GetGodPotNowTopData();
  // Position 1 has level 5 on type 17 and level 2 on type 18. The higher layer wins, even with the
  // lower level.
  EXPECT_EQ(top[0], (GodPotTopRecord{2, 2, 18}));
  // Position 2 is stored on type 18 at level 0, which does not count, so its record stays with
  // type 17. Records are indexed from 0 and positions from 1.
  EXPECT_EQ(top[1], (GodPotTopRecord{1, 1, 17}));
  // Position 3 was sent for neither layer and still has a record, with zeros for level and type.
  EXPECT_EQ(top[2], (GodPotTopRecord{1, 0, 0}));
}

TEST_F(ComposeDataTest, ALayerIsAllTopOnlyWhenNoPositionWithLevelsIsBelowItsTop) {
  EXPECT_FALSE(data->IsGodPotOneTypeAllTop(17));
  data->SetGodPotData(Layer(17, {{1, 5}, {2, 5}}));  // positions 3 and 4 unsent: unraised
  EXPECT_FALSE(data->IsGodPotOneTypeAllTop(17));
  // Positions 1 and 2 keep their 5 from the first report. Position 4 at 4 is now the only one
  // below the top.
  data->SetGodPotData(Layer(17, {{3, 5}, {4, 4}}));
  EXPECT_FALSE(data->IsGodPotOneTypeAllTop(17));
  data->SetGodPotData(Layer(17, {{4, 5}}));
  EXPECT_TRUE(data->IsGodPotOneTypeAllTop(17));

  // A position whose table row has no levels never holds its layer back.
  const json two_levels = {{"strong", json::array({json::object(), json::object()})}};
  // Replaces the table of forge type 21 with a small one. Positions 1 to 3 get two levels each,
  // and there is no entry for position 4, so its number of levels is zero.
  ConfigManager::Instance->cfg_list["scripts/config/server/config/smith/PropertyStrong/PropertyStrong21Config"] =
      ConfigManager::CfgRecord{
          std::make_shared<const json>(json::array({{{"1", two_levels}, {"2", two_levels}, {"3", two_levels}}})),
          Status::NowTime};
  data->SetGodPotData(Layer(21, {{1, 2}, {2, 2}, {3, 2}}));
  EXPECT_TRUE(data->IsGodPotOneTypeAllTop(21)) << "position 4 unsent and without levels";
  // Position 3 falls back to 1 of 2, and that closes the layer. Position 4 is now stored at 0,
  // which the next step shows to be harmless.
  data->SetGodPotData(Layer(21, {{3, 1}, {4, 0}}));
  EXPECT_FALSE(data->IsGodPotOneTypeAllTop(21));
  data->SetGodPotData(Layer(21, {{3, 2}}));
  EXPECT_TRUE(data->IsGodPotOneTypeAllTop(21));
}

TEST_F(ComposeDataTest, LayerOpeningFollowsTheComposeAndPreviousLayerConditions) {
  EXPECT_FALSE(data->CheckGodPotOneTypeOpen(17).open);  // not stored
  // Position 1 is left at 4, one short of what layer 2 will ask.
  data->SetGodPotData(Layer(17, {{1, 4}, {2, 5}}));
  data->SetGodPotData(Layer(18, {{1, 0}}));
  data->SetGodPotData(Layer(21, {{1, 0}}));
  for (int type = 5; type <= 8; ++type) data->SetComposeData(type, {1, 10});  // level 10 each

  GodPotOpen first = data->CheckGodPotOneTypeOpen(17);  // needs level 10
  EXPECT_TRUE(first.open);
  GodPotOpen second = data->CheckGodPotOneTypeOpen(18);  // needs level 20 and layer 1 at 5
  EXPECT_FALSE(second.open);
  // The condition answers are optional booleans, and here both are present and false: level 10 is
  // below 20, and position 1 is at 4 instead of 5. Comparing with false also fails on an empty
  // answer.
  EXPECT_EQ(second.compose_cond, false);
  EXPECT_EQ(second.prev_layer_cond, false);
  // Only position 1 needs raising, since position 2 was already at 5. Positions 3 and 4 were not
  // sent, yet the condition holds, unlike the all-top rule, which counts an unsent position as not
  // raised.
  data->SetGodPotData(Layer(17, {{1, 5}}));
  for (int type = 5; type <= 8; ++type) data->SetComposeData(type, {2, 10});
  EXPECT_TRUE(data->CheckGodPotOneTypeOpen(18).open);

  // Layer 5's first level has no conditions: closed, without condition answers.
  GodPotOpen last = data->CheckGodPotOneTypeOpen(21);
  EXPECT_FALSE(last.open);
  // Empty means that no condition exists, which is a different answer from a condition that
  // failed.
  EXPECT_FALSE(last.compose_cond.has_value());
}

TEST_F(ComposeDataTest, DoubleKnifeAdvertsShowOnDaysFiveToFourteen) {
  // Days 5 and 14 are the first and last shown, and 4 and 15 are their neighbours, so a boundary
  // moved by one day would fail.
  for (const auto& [day, shown] : std::vector<std::pair<int, bool>>{{4, false}, {5, true}, {14, true}, {15, false}}) {
    OtherData::Instance->open_server_day = day;
    EXPECT_EQ(ComposeData::IsShowDoubleKnifeAdvertsIcon(), shown) << day;
  }
  // The loop leaves the day at 15, when the icon is hidden, and the tips value is 1 all the same.
  EXPECT_EQ(data->GetDoubleKnifeAdvertsTips(), 1);
}

TEST_F(ComposeDataTest, BarsAndActivatedAttributesKeepKeysTheMessageDoesNotCarry) {
  // A bar message without a type has no key to be stored under, so it changes nothing.
  data->SetComposeBarData(std::nullopt, 40);
  EXPECT_FALSE(data->GetComposeBarDataByType(12));
  data->SetComposeBarData(12, 40);
  EXPECT_EQ(data->GetComposeBarDataByType(12), 40);
  data->SetActivateAttrsData({{1, {1, 1}}, {2, {2, 1}}});
  // The second message carries key 2 alone. Key 1 keeps level 1 while key 2 moves to level 3.
  data->SetActivateAttrsData({{2, {2, 3}}});
  EXPECT_EQ(data->GetActivateAttrsData(1)->lv, 1);
  EXPECT_EQ(data->GetActivateAttrsData(2)->lv, 3);
  EXPECT_FALSE(data->GetActivateAttrsData(5));
  EXPECT_TRUE(ComposeData::GetActivateAttrsCfg(2, 1).has_value());
  EXPECT_TRUE(ComposeData::GetComposeJueXingAttrCfg(11).has_value());
  EXPECT_FALSE(ComposeData::GetComposeJueXingAttrCfg(40).has_value());
}

TEST_F(ComposeDataTest, TracksMergeByKeyAndReadNothingBeforeTheFirstMessage) {
  // An empty answer means that no track message has come yet. After the first one, a track it did
  // not carry reads {0, 0}, as track 5 does below.
  EXPECT_FALSE(data->GetComposeDataByType(5));
  data->SetComposeData({{1, {2, 3}}, {2, {1, 1}}});
  EXPECT_EQ(data->GetComposeDataByType(5), (ComposeTrackState{0, 0}));
  // Only track 2 is in this message, so track 1 must keep step 2 star 3. Replacing the whole map
  // would lose it.
  data->SetComposeData({{2, {1, 4}}});
  EXPECT_EQ(data->GetComposeDataByType(1), (ComposeTrackState{2, 3}));
  EXPECT_EQ(data->GetComposeDataByType(2), (ComposeTrackState{1, 4}));
}

// Layer 1 position 1 level 1 costs one 3611 and 100 of money kind 3, and needs level 10 of
// tracks 5-8; level 2 costs two 3611 and 200.
TEST_F(ComposeDataTest, APositionRisesOnlyWithItsConditionsAndEveryCostCovered) {
  // The attribute that holds money kind 3 is looked up and not assumed. The assertion protects the
  // dereferences further down.
  const auto money = RoleData::GetAttrKey(3);
  ASSERT_TRUE(money);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 200);
  ItemData::Instance->SetDataList({});
  ItemRecord r;
  r.mutable_series()->set_date(9);
  r.mutable_series()->set_code(1);
  r.set_item_id(3611);
  r.set_num(1);
  ItemData::Instance->AddOneItem(ItemData::FromRecord(r), 0);
  // One 3611 and 100 of the money are exactly the price of level 1, so the refusal that follows
  // can only come from the tracks.
  RoleData::Instance->SetAttr(*money, 100);
  data->SetGodPotData(Layer(17, {{1, 0}}));
  EXPECT_TRUE(data->IsGodPotUpgradeItem(3611));
  EXPECT_FALSE(data->IsGodPotUpgradeItem(3801));

  EXPECT_FALSE(data->CheckGodPotOnePosCanUpLv(17, 1, 1)) << "tracks 5-8 below level 10";
  EXPECT_EQ(data->GetGodPotUpgradeRemind(), 0);
  for (int type = 5; type <= 8; ++type) data->SetComposeData(type, {1, 10});
  EXPECT_TRUE(data->CheckGodPotOnePosCanUpLv(17, 1, 1));
  EXPECT_EQ(data->GetGodPotUpgradeRemind(), 1);
  // One unit short, with the item and the tracks still in order. This isolates the money check.
  RoleData::Instance->SetAttr(*money, 99);
  EXPECT_FALSE(data->CheckGodPotOnePosCanUpLv(17, 1, 1)) << "money short";
  // 200 covers the money for level 2, so the missing second 3611 is the only reason left to
  // refuse.
  RoleData::Instance->SetAttr(*money, 200);
  EXPECT_FALSE(data->CheckGodPotOnePosCanUpLv(17, 1, 2)) << "one 3611 of two";
  EXPECT_FALSE(data->CheckGodPotOnePosCanUpLv(17, 1, 6)) << "beyond the top";
  EXPECT_EQ(data->GetGodPotDecomposeRemind(), 0);

  // The record is used again with a new serial code, so 3801 enters the bag as its own item beside
  // 3611. That is what turns the decompose reminder from 0 to 1.
  r.mutable_series()->set_code(2);
  r.set_item_id(3801);
  ItemData::Instance->AddOneItem(ItemData::FromRecord(r), 0);
  EXPECT_EQ(data->GetGodPotDecomposeRemind(), 1);
}

TEST_F(ComposeDataTest, GodPotTablesAreReadWholeOrByLevelAndGiveNothingWhenAbsent) {
  const auto all = ComposeData::GetGodPotUpgradeAllCfg(17);
  ASSERT_TRUE(all);
  ASSERT_EQ(all->size(), 4u);
  // The table is keyed by position and then by level, so this is the number of levels of position
  // 2.
  EXPECT_EQ(all->at(2).size(), 5u);
  EXPECT_FALSE(ComposeData::GetGodPotUpgradeAllCfg(99));

  const auto costs = ComposeData::GetGodPotConsumesCfg(17, 1, 1);
  ASSERT_TRUE(costs);
  ASSERT_EQ(costs->size(), 2u);
  // The first cost is the item and the second is the money, which is why one is checked by id and
  // the other by count.
  EXPECT_EQ((*costs)[0].id, 3611);
  EXPECT_EQ((*costs)[1].count, 100);
  EXPECT_FALSE(ComposeData::GetGodPotConsumesCfg(17, 1, 6));

  const auto cond = ComposeData::GetGodPotUpLvCondsCfg(18, 1, 1);
  ASSERT_TRUE(cond);
  EXPECT_EQ(cond->furnace_star, 20);
  // The three numbers are layer, position and level. Position 0 stands for the whole layer, so
  // this asks for layer 1 at level 5.
  EXPECT_EQ(cond->super_furnace_level, (std::array<int, 3>{1, 0, 5}));
  EXPECT_FALSE(ComposeData::GetGodPotUpLvCondsCfg(17, 1, 2)) << "only level 1 has conditions";

  const auto attrs = ComposeData::GetGodPotOneTypeTotalAttr(17);
  ASSERT_TRUE(attrs);
  ASSERT_TRUE(attrs->contains(2) && attrs->at(2).contains(3));
  // The total is the collected form of the single lookup, so reading either way must give the same
  // attributes for position 2 level 3.
  EXPECT_EQ(attrs->at(2).at(3), ComposeData::GetGodPotOneTypeOnePosOneLvAttr(17, 2, 3));
  EXPECT_FALSE(ComposeData::GetGodPotOneTypeTotalAttr(99));

  // The suit functions take the layer number, here 2, and not the forge type, which would be 18.
  // Layer 11 has no suit table.
  const auto suit = ComposeData::GetGodPotOneTypeSuitTotalAttr(2);
  ASSERT_TRUE(suit);
  EXPECT_EQ(suit->size(), 1u) << "the suit table has level 5 alone";
  EXPECT_EQ(suit->at(5), ComposeData::GetGodPotOneTypeOneLvSuitAttr(2, 5));
  EXPECT_FALSE(ComposeData::GetGodPotOneTypeSuitTotalAttr(11));
}

}  // namespace
