// The compose controller: its requests, what a track, bar and bag push re-evaluates, and the
// track, coverage and double-knife rules on the shipped tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compose.pb.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_event_type.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "item.pb.h"
#include "support/compose_msgs.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// The date half of the serial is fixed at 9, so the code argument alone tells two stacks apart.
// Stacks that share one list need different codes.
ItemDataWrapper Bag(int id, std::uint32_t code, int num) {
  ItemRecord r;
  r.mutable_series()->set_date(9);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return ItemData::FromRecord(r);
}

// The tests work in two ways. Some push a server message through h, or fire an event, and read
// which reminders were asked. Others write the data singletons directly and call the controller's
// static checks, which return 1 for a dot and 0 for none.
class ComposeCtrlTest : public InGameTest {
 protected:
  // Each triple is track type, step, star: {5, 1, 1} puts track 5 at step 1 star 1. The Step lets
  // the pushed message be handled, so a test may read the results right after the call.
  void PushTracks(std::initializer_list<std::array<int, 3>> tracks) {
    h.Push(test_support::ComposeTracks(tracks));
    h.Step();
  }
  // Replaces every compose check with one that records its name.
  void SpyOnChecks() {
    // A name left off this list would keep its own check, and its re-evaluation would not show up
    // in checked. Names that a test expects to stay silent must therefore be listed too. The
    // lambda holds this, so it is valid only while the fixture lives.
    for (std::string_view name :
         {RemindName::EqXueHu, RemindName::EqShenDun, RemindName::EqWuHun, RemindName::EqLingZhu, RemindName::EqRongYu,
          RemindName::EqHuanHun, RemindName::EqKuangJi, RemindName::EqQieGe, RemindName::EqMoDian,
          RemindName::EqDoubleKnife, RemindName::EqBless, RemindName::AtlasTuWen, RemindName::GodPotUpgrade,
          RemindName::GodPotDecompose, RemindName::YuanShenLevelUp, RemindName::SwordSystem1, RemindName::SwordSystem2,
          RemindName::DoubleKnifeAdverts, RemindName::WingEquipUpGrade})
      RemindManager::Instance->RegisterCheckRemind(
          [this](std::string_view n) {
            // The argument is a view, so its text is copied into an owned string that outlasts the
            // call. emplace_back is needed because a string is built from a string_view only
            // explicitly.
            checked.emplace_back(n);
            return 0;
          },
          name);
  }
  // Only the consume list is filled and the other three members stay empty. A config from here has
  // no circle and level gate until a test sets one.
  static ComposeStarCfg Cost(std::vector<ComposeConsume> consumes) {
    return ComposeStarCfg{std::move(consumes), {}, {}, {}};
  }

  // Names in the order their checks ran, repeats included. Tests clear it between stimuli so that
  // each expectation covers one stimulus.
  std::vector<std::string> checked;
};

TEST_F(ComposeCtrlTest, RequestsCarryTheirArguments) {
  ComposeCtrl& ctrl = *ComposeCtrl::Instance;
  ctrl.SendUpLevelReq(5);
  ctrl.SendUpLevelReq(10, 1);
  ctrl.SendUpLevelReq(12, 0, 1);
  ctrl.SendBarUpLevelReq(12);
  ctrl.SendShowDoubleKnifeReq(1);
  // Sent gathers the requests of one message type, so the three level-up calls arrive here in call
  // order without the bar and show requests. The first call passes only a type, which pins both
  // default flags to 0.
  const auto up = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(up.size(), 3u);
  EXPECT_EQ(std::vector<int>({up[0].type(), up[0].onekey(), up[0].is_use_diamond()}), (std::vector<int>{5, 0, 0}));
  EXPECT_EQ(std::vector<int>({up[1].type(), up[1].onekey(), up[1].is_use_diamond()}), (std::vector<int>{10, 1, 0}));
  EXPECT_EQ(std::vector<int>({up[2].type(), up[2].onekey(), up[2].is_use_diamond()}), (std::vector<int>{12, 0, 1}));
  ASSERT_EQ(h.Sent<CSComposeBarUpReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSComposeBarUpReq>()[0].type(), 12);
  ASSERT_EQ(h.Sent<CSSetRoleDoubleKnifeShowReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSSetRoleDoubleKnifeShowReq>()[0].is_show(), 1);
}

TEST_F(ComposeCtrlTest, ATrackPushUpdatesOnceAndReevaluatesTheSixteenTrackNamesInOrder) {
  std::vector<std::pair<int, bool>> updates;
  // The handler writes to a local vector by reference, so it has to be unbound before the test
  // returns.
  EventHandle ev =
      GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE, [&](int a, bool b) { updates.emplace_back(a, b); });
  SpyOnChecks();
  // Only the first of the three tracks has a type in range. Types 0 and 17 sit just outside the
  // two ends.
  PushTracks({{5, 1, 1}, {0, 3, 3}, {17, 1, 1}});
  // Three tracks in one message still give a single event, not one per track. The true flag sets
  // it apart from the bar push below, which sends false.
  EXPECT_EQ(updates, (std::vector<std::pair<int, bool>>{{0, true}}));
  // The comparison is of whole vectors, so order and repeats count. Three of the spied names stay
  // out: GodPotDecompose, DoubleKnifeAdverts and WingEquipUpGrade.
  EXPECT_EQ(checked,
            (std::vector<std::string>{"EqXueHu", "EqShenDun", "EqWuHun", "EqLingZhu", "EqRongYu", "EqHuanHun",
                                      "EqKuangJi", "EqQieGe", "EqMoDian", "EqDoubleKnife", "EqBless", "AtlasTuWen",
                                      "GodPotUpgrade", "YuanShenLevelUp", "SwordSystem1", "SwordSystem2"}));
  // Tracks outside 1-16 are dropped.
  EXPECT_EQ(ComposeData::Instance->GetComposeDataByType(5), (ComposeTrackState{1, 1}));
  // Track 0 was pushed as step 3 star 3, so zeros here prove that it was not stored. The answer is
  // {0, 0} and not empty because a track message has already arrived.
  EXPECT_EQ(ComposeData::Instance->GetComposeDataByType(0), (ComposeTrackState{0, 0}));
  EXPECT_EQ(ComposeData::Instance->GetComposeDataByType(17), (ComposeTrackState{0, 0}));

  // Both logs are emptied so that the bar push is judged alone.
  updates.clear();
  checked.clear();
  SCComposeBarDataInfoIss bar;
  bar.set_type(12);
  bar.set_progress(30);
  h.Push(bar);
  h.Step();
  EXPECT_EQ(updates, (std::vector<std::pair<int, bool>>{{0, false}}));
  EXPECT_EQ(ComposeData::Instance->GetComposeBarDataByType(12), 30);
  // Bar progress announces an update but asks no spied reminder again.
  EXPECT_TRUE(checked.empty());
  GlobalEventSystem::UnBind(ev);
}

TEST_F(ComposeCtrlTest, ABagOrAttributeChangeReevaluatesOnlyTheRemindersItConcerns) {
  SpyOnChecks();
  ComposeCtrl& ctrl = *ComposeCtrl::Instance;
  struct Case {
    // An empty item stands for a bag change that names no item. It must ask nothing.
    std::optional<int> item;
    std::vector<std::string> names;
  } cases[] = {{2336, {"EqDoubleKnife"}},
               {std::nullopt, {}},
               {2078, {"AtlasTuWen"}},
               {3801, {"GodPotDecompose"}},
               {3611, {"GodPotUpgrade"}},
               {3782, {"SwordSystem2"}},
               {1001, {}}};
  for (const Case& c : cases) {
    checked.clear();
    // The change is handed straight to the callback, so the bag need not hold the item. Only the
    // id decides which names are asked.
    BagItemChange change;
    change.item_id = c.item;
    ctrl.OnDataChangeCallback(change);
    EXPECT_EQ(checked, c.names) << c.item.value_or(0);
  }
  // The rows run in order on one role, and the values changed by earlier rows stay changed. Names
  // must match in the order they are asked, so the coin row expects EqKuangJi before EqQieGe.
  const struct {
    int attr;
    std::vector<std::string> names;
  } attrs[] = {{OBJ_ATTR::ACTOR_MAGIC_SOUL, {"EqXueHu"}},
               {OBJ_ATTR::ACTOR_COIN, {"EqKuangJi", "EqQieGe", "WingEquipUpGrade"}},
               // The run's first circle change also asks the first-open dot of the primordial spirit
               // window, which the function-open table now gates.
               {OBJ_ATTR::ACTOR_CIRCLE, {"YuanShenLevelUp", "EqQieGe"}},
               {OBJ_ATTR::PROP_ACTOR_SUPFURNACE3, {"GodPotUpgrade"}},
               {OBJ_ATTR::ACTOR_GOLD, {}}};
  for (const auto& a : attrs) {
    checked.clear();
    // Adding one to the current value makes each write a real change, whatever the role started
    // with.
    RoleData::Instance->SetAttr(a.attr, RoleData::Instance->GetAttr(a.attr) + 1);
    EXPECT_EQ(checked, a.names) << a.attr;
  }
}

TEST_F(ComposeCtrlTest, TheDayChangeLooksAtTheAdvertsFromDayEight) {
  SpyOnChecks();
  // The day is written directly and the event fired by hand, so 7 and 8 test the two sides of the
  // threshold without any clock.
  OtherData::Instance->open_server_day = 7;
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_TRUE(checked.empty());
  OtherData::Instance->open_server_day = 8;
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(checked, (std::vector<std::string>{"DoubleKnifeAdverts"}));
  // This calls the controller's own rule and not the spy, which would have returned 0. On day 8
  // the rule itself gives a dot.
  EXPECT_EQ(ComposeCtrl::CheckDoubleKnifeAdvertsRemind(), 1);
}

TEST_F(ComposeCtrlTest, CoverageCountsCoinsForBoundCoinsAndChecksCircleAndLevelApart) {
  RoleData& role = *RoleData::Instance;
  // Bound coins and coins add up for a bound price: 100 + 60 = 160 covers 150. With 40 coins the
  // sum is 140 and falls short.
  role.SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 100);
  role.SetAttr(OBJ_ATTR::ACTOR_COIN, 60);
  EXPECT_EQ(ComposeCtrl::CheckNeedItem(Cost({{tagAwardType::qatBindMoney, 0, 150}})), 1);
  role.SetAttr(OBJ_ATTR::ACTOR_COIN, 40);
  EXPECT_EQ(ComposeCtrl::CheckNeedItem(Cost({{tagAwardType::qatBindMoney, 0, 150}})), 0);
  // The sharing goes one way. A price of 41 in plain coins fails with 40 coins, although 100 bound
  // coins are still there.
  EXPECT_EQ(ComposeCtrl::CheckNeedItem(Cost({{tagAwardType::qatMoney, 0, 41}})), 0);  // coins alone

  // No consumes are listed, so the gate alone decides the result.
  ComposeStarCfg gated = Cost({});
  gated.circle_level = std::pair{3, 80};
  // Each requirement must hold by itself. Circle 4 does not make up for level 79, and level 90
  // does not make up for circle 2. Exactly 3 and 80 is enough.
  const struct { int circle, level, result; } roles[] = {{4, 79, 0}, {2, 90, 0}, {3, 80, 1}};
  for (const auto& r : roles) {
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, r.circle);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, r.level);
    EXPECT_EQ(ComposeCtrl::CheckNeedItem(gated), r.result) << r.circle << "/" << r.level;
  }
}

TEST_F(ComposeCtrlTest, TheTrackRuleReadsActivationThenStarCostsAndStopsAtTheTop) {
  // With no track message stored the answer is 0. That differs from a stored {0, 0}, which can be
  // activated and is tested next.
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(5), 0);  // nothing stored
  // Exactly the activation price, so the same 20 passes for {0, 0} and then fails against the 40
  // asked at step 2.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MAGIC_SOUL, 20);
  ComposeData& data = *ComposeData::Instance;
  data.SetComposeData(5, {0, 0});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(5), 1);  // activation costs 20
  data.SetComposeData(5, {2, 3});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(5), 0);  // step 2 stars cost 40
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_MAGIC_SOUL, 1000);
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(5), 1);
  // The soul value is still 1000, so this zero comes from the track's end and not from a shortage.
  data.SetComposeData(5, {5, 10});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(5), 0);
}

TEST_F(ComposeCtrlTest, TrackSixteenNeverStepsPastTrackFifteen) {
  // One stack of ten 3782 pays for track 16 in the checks that follow, so their zeros come from
  // the limit set by track 15.
  ItemData::Instance->SetDataList({Bag(3782, 1, 10)});
  ComposeData& data = *ComposeData::Instance;
  // Track 16 has six stars a step, so {2, 6} is the end of step 2 and the next rise would enter
  // step 3.
  data.SetComposeData(16, {2, 6});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(16), 0);  // track 15 not activated
  // Track 15 is activated but also in step 2, so track 16 may not enter step 3 yet. The star of
  // track 15 does not help.
  data.SetComposeData(15, {2, 4});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(16), 0);
  // Reaching step 3 is enough, even at its first star.
  data.SetComposeData(15, {3, 1});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(16), 1);
  // From star 3 the next rise is star 4 of the same step. It is allowed although track 15 is a
  // whole step behind.
  data.SetComposeData(16, {2, 3});
  data.SetComposeData(15, {1, 1});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(16), 1);  // within the step the limit does not apply
  // Emptying the bag shows that the item cost still counts where the limit does not apply.
  ItemData::Instance->SetDataList({});
  EXPECT_EQ(ComposeCtrl::CheckUpLvByType(16), 0);
}

TEST_F(ComposeCtrlTest, GatedRemindersStayAtZeroWhileTheirWindowMayNotShow) {
  ComposeData::Instance->SetComposeData(4, {0, 0});
  // Track 11 stands on its last star, so its zero below comes from the top, not from a closed
  // window.
  ComposeData::Instance->SetComposeData(11, {10, 10});
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 100000);
  test_support::OpenEveryWindow();
  EXPECT_EQ(ComposeCtrl::CheckMoDianUpLv(), 1);
  EXPECT_EQ(ComposeCtrl::CheckTuWenUpLv(), 0);  // the pattern track's top
  // A reminder name that the god-pot check does not know gives 0.
  EXPECT_EQ(ComposeCtrl::CheckGodPotRemind("Other"), 0);
}

// Track 12 activates with one 2335, its stars cost 2427 (3 at star 3), and star 10 of step 1
// costs one 2336; step 3 is its last.
TEST_F(ComposeCtrlTest, TheDoubleKnifeAndMagicBookDotsNeedTheArtifactWindowAndTheRightItem) {
  ComposeData& data = *ComposeData::Instance;
  data.SetComposeData(4, {0, 0});
  data.SetComposeData(12, {0, 0});
  // Coins for track 4 and one 2335 for track 12 are in place before the window opens. The same
  // data gives 0 now and 1 for track 4 afterwards, so only the window can explain the change.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 100000);
  ItemData::Instance->SetDataList({Bag(2335, 1, 1)});
  // The closed window is a precondition. If it could already show, the two zeros below would prove
  // nothing about the gate.
  ASSERT_FALSE(ViewManager::Instance->CanShowUi(ViewName::Artifact));
  EXPECT_EQ(ComposeCtrl::CheckMoDianUpLv(), 0);
  EXPECT_EQ(ComposeCtrl::CheckDoubleKnifeUpLv(), 0);
  test_support::OpenEveryWindow();
  EXPECT_EQ(ComposeCtrl::CheckMoDianUpLv(), 1);

  // The rows pair the right item with a wrong or short one. At {1, 3} three 2427 pass, two fail,
  // and nine 2335 fail. At {1, 10} the cost moves to 2336, so nine 2427 no longer help. At {3, 10}
  // no amount does.
  const struct {
    int step, star, item, num, dot;
  } cases[] = {{0, 0, 2335, 1, 1}, {0, 0, 2427, 9, 0},  {1, 3, 2427, 3, 1},  {1, 3, 2427, 2, 0},
               {1, 3, 2335, 9, 0}, {1, 10, 2336, 1, 1}, {1, 10, 2427, 9, 0}, {3, 10, 2427, 99, 0}};
  for (const auto& c : cases) {
    data.SetComposeData(12, {c.step, c.star});
    // The new list replaces the whole bag, so an item from the previous row cannot pay for this
    // one.
    ItemData::Instance->SetDataList({Bag(c.item, 1, c.num)});
    EXPECT_EQ(ComposeCtrl::CheckDoubleKnifeUpLv(), c.dot) << c.step << "/" << c.star << " " << c.item << " x" << c.num;
  }
}

}  // namespace
