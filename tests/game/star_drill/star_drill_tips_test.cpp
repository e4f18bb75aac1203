// The star drill's HUD icon on a test host (no window creates it) over a fixture drill table,
// since the game ships none: when it shows, the free put's count-down and its ask, the range
// walk over achievements, the diamonds that light the dot, and the tutorial's diamond condition.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/achieve/achieve_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/events/achievement_event_type.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_star_drill_tips.h"
#include "game/mainui/mainui_view.h"
#include "game/star_drill/star_drill_ctrl.h"
#include "game/star_drill/star_drill_data.h"
#include "role.pb.h"
#include "runtime/event_system.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

using json = nlohmann::json;

// SetUp writes this number both to the fixture table and to the role's level, so each test starts
// right at the level where the icon appears, and kOpenLevel - 1 is the closest level that hides
// it.
constexpr int kOpenLevel = 30;

// Gives an array with one object in it, the shape of one entry of the two show lists. Both ends
// belong to the range: Range(100, 103) covers four ids.
json Range(int first, int last) { return json::array({{{"achieveId", {first, last}}, {"name", "x"}}}); }

class StarDrillTipsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Entry 0 of "level" serves drill level 1 with two puts and a bound of 50 diamonds, entry 1
    // serves level 2 with three puts and 80. The tests' records are built around these limits, so
    // changing a number here shifts their edge cases.
    json cfg = {{"OpenLevel", kOpenLevel},
                {"clientDailyShow", json::array({Range(100, 103)})},
                {"clientShow", json::array({Range(200, 201), Range(300, 302)})},
                {"level", json::array({{{"dailyAddCount", 2}, {"canTakeMinDiamond", 50}},
                                       {{"dailyAddCount", 3}, {"canTakeMinDiamond", 80}}})}};
    table_.Set(std::make_shared<const json>(cfg));
    // VIP 1 adds one put. VIP 2 holds -4 to show that a negative extra counts as 0, and VIP 0 has
    // no row at all.
    json vip = json::array({{{"level", 1}, {"privilege", {{"13", {{"privValue", 1}}}}}},
                            {{"level", 2}, {"privilege", {{"13", {{"privValue", -4}}}}}}});
    vip_.Set(std::make_shared<const json>(vip));
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, kOpenLevel);
  }
  // tips_ is null when a test never called Tips() or, as the first test does, dropped the icon
  // itself. Otherwise DeleteMe has to come before the reset, and both before the base class takes
  // down the game that the icon hangs in.
  void TearDown() override {
    if (tips_) tips_->DeleteMe();
    tips_.reset();
    InGameTest::TearDown();
  }
  // Takes the server's path, a pushed message and one step to handle it, so the role and whatever
  // listens to it have reacted by the time this returns.
  void SetAttr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    h.Push(msg);
    h.Step();
  }
  // Builds the icon on first use, which lets a test set levels or records before the icon exists.
  // It hangs under the view's icon bar, or gets a null root if no part of the view is one.
  MainuiStarDrillTips& Tips() {
    if (!tips_) {
      MainuiView* view = MainuiCtrl::Instance->GetView();
      MainUiIconbar* bar = nullptr;
      for (const auto& p : view->GetPartList())
        if (auto* b = dynamic_cast<MainUiIconbar*>(p.get())) bar = b;
      tips_ = std::make_unique<MainuiStarDrillTips>(view);
      tips_->Init(bar ? bar->GetRoot() : nullptr);
    }
    return *tips_;
  }
  bool Dot() { return Tips().GetIcon()->GetRemindNum() > 0; }
  static void Drill(StarDrillInfo info) { StarDrillData::Instance->SetStarDrillData(info); }
  // An id counts as claimed once it is both finished and rewarded; SetFinish alone leaves it
  // claimable.
  static void Claimed(int id) {
    AchieveData::Instance->SetFinish(id);
    AchieveData::Instance->SetReward(id, 1);
  }

  // Declared before tips_, so both tables are destroyed after it and outlast the icon that reads
  // them.
  ScopedNamedTable table_{std::string(StarDrillData::kTable)};
  ScopedNamedTable vip_{"VipConfig"};
  std::unique_ptr<MainuiStarDrillTips> tips_;
};

TEST_F(StarDrillTipsTest, TheIconShowsFromTheOpenLevelOffCrossServersAndIsATutorialTarget) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, kOpenLevel - 1);
  MainUiIcon* icon = Tips().GetIcon();
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->IsVisible()) << "one level short";
  EXPECT_NE(icon->GetIconEffect(), nullptr);
  EXPECT_NE(ClientCommonButtonDic::GetNode("NAV_STAR_DRILL_BTN"), nullptr);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, kOpenLevel);
  EXPECT_TRUE(icon->IsVisible());
  // Each write of the flag is followed by Drill({}), an empty record whose arrival makes the icon
  // work out its visibility again.
  Globals().IS_ON_CROSSSERVER = true;
  Drill({});
  EXPECT_FALSE(icon->IsVisible()) << "never on a cross server";
  Globals().IS_ON_CROSSSERVER = false;
  Drill({});
  EXPECT_TRUE(icon->IsVisible());
  Tips().OnClickBtn();
  EXPECT_EQ(icon->GetIconEffect(), nullptr) << "the click takes the effect away";
  // Done here, not left to TearDown, so that the lookup below runs while the rest of the HUD is
  // still up. The icon pointer must not be used past this point.
  Tips().DeleteMe();
  tips_.reset();
  EXPECT_EQ(ClientCommonButtonDic::GetNode("NAV_STAR_DRILL_BTN"), nullptr) << "the target goes with the icon";
}

TEST_F(StarDrillTipsTest, ARangeIsWalkedInOrderPastClaimedIdsAndTheFirstUnclaimedOneDecides) {
  // Offsets into a range of four ids, each case on ids of its own.
  struct Case {
    const char* what;
    std::vector<int> claimed, finished;
    bool claimable;
  };
  const Case cases[] = {
      {"nothing reached", {}, {}, false},
      {"the first id finished", {}, {0}, true},
      {"a later id finished behind an unfinished one", {}, {1, 2}, false},
      {"claimed ids skipped to a finished one", {0, 1}, {2}, true},
      {"claimed ids skipped to an unfinished one", {0, 1}, {3}, false},
      {"every id claimed", {0, 1, 2, 3}, {}, false},
  };
  int first = 5000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Finished and claimed marks stay in AchieveData from case to case, so the ids move on by 10,
    // more than the four a case uses: 5010 to 5013, then 5020 to 5023.
    first += 10;
    for (int id : c.claimed) Claimed(first + id);
    for (int id : c.finished) AchieveData::Instance->SetFinish(first + id);
    EXPECT_EQ(MainuiStarDrillTips::CheckAchieve({first, first + 3}), c.claimable);
  }
  // The range starts past its end. Id 6000 is finished on purpose, so looking at the last id
  // without walking the range would give true.
  AchieveData::Instance->SetFinish(6000);
  EXPECT_FALSE(MainuiStarDrillTips::CheckAchieve({6001, 6000})) << "an empty range";

  // The icon's dot over every shown range, daily and lasting, as achievements change.
  EXPECT_FALSE(Dot());
  // In the range 300 to 302, id 300 is skipped as claimed and the finished 301 decides, so the dot
  // lights. Once 301 is claimed too, the unfinished 302 decides and the dot goes out.
  Claimed(300);
  AchieveData::Instance->SetFinish(301);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  EXPECT_TRUE(Dot()) << "the last lasting range";
  EXPECT_TRUE(StarDrillCtrl::Instance->GetInfoRemind());
  Claimed(301);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  EXPECT_FALSE(Dot());
  EXPECT_FALSE(StarDrillCtrl::Instance->GetInfoRemind());
  AchieveData::Instance->SetFinish(100);
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  EXPECT_TRUE(Dot()) << "the daily range";
}

TEST_F(StarDrillTipsTest, AnIdleDrillWithPutsLeftCountsItsTimeDownThenLightsTheDotAndAsksOnce) {
  // The record's fields are, in order, the level (0 counts as level 1), the puts made, whether it
  // is drilling, the seconds to the free put and the stored diamonds. A count-down needs an idle
  // drill with puts made below the level's count plus the VIP extra: with two made at level 1, VIP
  // 1 gives 2 + 1 = 3 and it counts, while VIP 2 leaves 2 and it does not.
  struct Case {
    const char* what;
    StarDrillInfo info;
    int vip;
    bool counts;
  };
  const Case cases[] = {
      {"level 1 with a put left", {0, 1, 0, 3, 0}, 0, true},
      {"every put made", {0, 2, 0, 3, 0}, 0, false},
      {"the VIP extra put", {0, 2, 0, 3, 0}, 1, true},
      {"a negative VIP extra takes nothing", {0, 1, 0, 3, 0}, 2, true},
      {"a negative VIP extra gives nothing", {0, 2, 0, 3, 0}, 2, false},
      {"level 2's third put", {2, 2, 0, 3, 0}, 0, true},
      {"drilling", {0, 0, 1, 3, 0}, 0, false},
      {"a level the table lacks", {7, 0, 0, 3, 0}, 0, false},
  };
  // The icon has to exist before the first record arrives, so that its count-down starts with the
  // record as in the later cases.
  Tips();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, c.vip);
    // The number of asks keeps growing over the cases, so each one compares with the count taken
    // just before its own record.
    const int asks = StarDrillCtrl::Instance->GetInfoAsks();
    Drill(c.info);
    EXPECT_EQ(Tips().GetCountDown(), c.counts ? 3 : 0);
    // 2.1 seconds take two whole seconds off 3 and leave 1; the next 1.0 makes 3.1 and passes
    // zero. The extra 0.1 keeps the checks off the exact edge of a second.
    h.Advance(2.1);
    EXPECT_EQ(Tips().GetCountDown(), c.counts ? 1 : 0);
    EXPECT_FALSE(Dot());
    h.Advance(1.0);
    EXPECT_EQ(Tips().IsCountDownOver(), c.counts);
    EXPECT_EQ(Dot(), c.counts);
    EXPECT_EQ(StarDrillCtrl::Instance->GetInfoAsks(), asks + (c.counts ? 1 : 0));
    h.Advance(3.0);
    EXPECT_EQ(StarDrillCtrl::Instance->GetInfoAsks(), asks + (c.counts ? 1 : 0)) << "asked once";
  }
  // A record already at zero lights the dot without asking again, so an answer at zero ends.
  const int asks = StarDrillCtrl::Instance->GetInfoAsks();
  Drill({0, 0, 0, 0, 0});
  EXPECT_TRUE(Dot());
  h.Advance(3.0);
  EXPECT_EQ(StarDrillCtrl::Instance->GetInfoAsks(), asks);
  // A new record restarts the count-down and clears the dot.
  Drill({0, 0, 0, 5, 0});
  EXPECT_FALSE(Dot());
  EXPECT_EQ(Tips().GetCountDown(), 5);
}

TEST_F(StarDrillTipsTest, StoredDiamondsLightTheDotAndFeedTheTutorialConditionAtTheDrillsLevel) {
  namespace T = ClientGuideConditionType;
  const GuideConditions::Test* test = GuideConditions::Get(T::StarDrillDiamondCnt);
  ASSERT_TRUE(test) << "the drill registers its condition";
  // Evaluates the registered condition against whatever record is stored at the time of the call,
  // so the same lambda serves each case after Drill.
  auto cond = [&](int op) {
    ClientGuideCondition c;
    c.type = T::StarDrillDiamondCnt;
    c.op = op;
    c.value = std::int64_t{0};  // not read: the level's amount is the bound
    return (*test)(c);
  };
  struct Case {
    const char* what;
    std::optional<StarDrillInfo> info;
    bool dot, high_equ, low;
  };
  // The case without a record must stay first, because the loop never clears a stored one. The
  // records are all drilling, so the free put cannot light the dot and the diamonds alone decide
  // it.
  const Case cases[] = {
      {"no record: 0 against level 1's 50", std::nullopt, false, false, true},
      {"one short at level 1", StarDrillInfo{0, 2, 1, 0, 49}, false, false, true},
      {"level 1's amount", StarDrillInfo{0, 2, 1, 0, 50}, true, true, false},
      {"enough for level 1, short of level 2's 80", StarDrillInfo{2, 3, 1, 0, 60}, false, false, true},
      {"level 2's amount", StarDrillInfo{2, 3, 1, 0, 80}, true, true, false},
      {"a level the table lacks", StarDrillInfo{9, 0, 1, 0, 1000}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.info) Drill(*c.info);
    EXPECT_EQ(Dot(), c.dot);
    // The two operators are not simply opposites: for level 9, which the table lacks, there is no
    // bound to compare with and both are false, even with 1000 diamonds.
    EXPECT_EQ(cond(ClientOpType::HighEqu), c.high_equ);
    EXPECT_EQ(cond(ClientOpType::Low), c.low);
  }
  EXPECT_FALSE(cond(0)) << "no operator";
  Drill({0, -3, 0, -1, -50});
  EXPECT_EQ(StarDrillData::Instance->GetNum(), 0) << "negative counts stored as 0";
}

}  // namespace
