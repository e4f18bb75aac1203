/*
 * Checks the gate that decides whether a window or one of its tabs may open, and which text a
 * refusal carries. The tests put role attributes, the server day, global flags or rule predicates
 * on the shared singletons, then ask FunOpen and in most cases compare the whole Answer, flag and
 * text together. A refusal with a text, with an empty text and with no text are three different
 * results here. Later tests follow the same gate into ViewManager, the remind cache and a rebuilt
 * entry index. The state has to be set before the question, since the gate answers from what the
 * singletons hold at that moment.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "agent/dev_agent_adapter.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guide/fun_open.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/fun_open_rules.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {

using Result = FunOpen::Answer;

class FunOpenTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // fo() dereferences this pointer without a test of its own; a fatal failure in SetUp makes
    // gtest skip the body.
    ASSERT_NE(FunOpen::Instance, nullptr);
  }
  // Puts back the flags and the channel id that tests here change, even when a test stops early at
  // a failed ASSERT. The cast yields null when the current adapter is not the dev one, and then
  // there is no id to clear.
  void TearDown() override {
    Globals().IS_AUDIT_VERSION = false;
    Globals().IS_ON_CROSSSERVER = false;
    if (auto* dev = dynamic_cast<DevAgentAdapter*>(AgentAdapter::Current())) dev->test_spid.clear();
  }
  // The circle is written first, so whatever reacts to the level change already reads the new
  // circle.
  static void Role(int circle, int level) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, circle);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
  }
  static FunOpen& fo() { return *FunOpen::Instance; }
};

Result Ok() { return {true, std::nullopt}; }
// The optional keeps No("") apart from No(std::nullopt): the first refuses with an empty text, the
// second with no text, and the two compare unequal.
Result No(std::optional<std::string> m) { return {false, std::move(m)}; }

// Circle, level and day are separate demands, and the text names the one that failed. Circle 1 at
// level 239 is refused by an entry asking circle 0 and level 240, so a higher circle does not pay
// for a missing level.
TEST_F(FunOpenTest, EntryTestsRefuseByCircleLevelAndDayEachOnItsOwn) {
  struct Case {
    const char* what;
    int circle, level, day;
    std::string_view view;
    std::optional<int> tab;
    Result want;
  };
  // Rows come in pairs around a limit: day 14 is refused and day 15 passes, day 4 is refused and
  // day 5 passes. The tab 0 in the MoHunMiBaoView rows is a real tab number, not the absence of a
  // tab, which is nullopt.
  const Case cases[] = {
      {"no window", 0, 1, 1, "", std::nullopt, Ok()},
      {"circle 1 does not make up for level 239", 1, 239, 1, ViewName::Role, TabIndex::role_juwei, No("0转240级开启")},
      {"the tab's level reached", 0, 240, 1, ViewName::Role, TabIndex::role_juwei, Ok()},
      {"a window entry below its level", 0, 21, 1, ViewName::Pet, std::nullopt, No("0转22级开启")},
      {"the window entry gates a tab without its own", 0, 21, 1, ViewName::Pet, TabIndex::pet_pet, No("0转22级开启")},
      {"a tab entry's day", 3, 350, 14, ViewName::Role, TabIndex::role_hunji, No("开服第15天开启")},
      {"the day reached", 3, 350, 15, ViewName::Role, TabIndex::role_hunji, Ok()},
      {"window entry first, tab 0 has none", 2, 260, 4, ViewName::MoHunMiBaoView, 0, No("开服第5天开启")},
      {"tab 0 gated by the window alone", 2, 260, 5, ViewName::MoHunMiBaoView, 0, Ok()},
      {"no entry, no rule", 0, 1, 1, ViewName::ChargeAwardView, TabIndex::charge_award_page6, Ok()},
  };
  for (const Case& c : cases) {
    Role(c.circle, c.level);
    OtherData::Instance->open_server_day = c.day;
    EXPECT_EQ(fo().CheckFunOpen(c.view, c.tab), c.want) << c.what;
  }
}

TEST_F(FunOpenTest, HideListsChannelAndStoreReviewRefuseSilently) {
  // Level 400 and day 30 are high enough that the refusals below come from the flags and the
  // channel, not from an entry.
  Role(0, 400);
  OtherData::Instance->open_server_day = 30;
  // With the predicate answering true, the later refusal of ChargeFirst can come only from the
  // channel id.
  FunOpenRules::Set(ViewName::ChargeFirst, [] { return true; });
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_EQ(fo().CheckFunOpen(ViewName::Pet), No(std::nullopt));  // cross hide: no message at all
  Globals().IS_ON_CROSSSERVER = false;
  Globals().IS_AUDIT_VERSION = true;
  EXPECT_EQ(fo().CheckFunOpen(ViewName::Welfare), No(""));
  EXPECT_EQ(fo().CheckFunOpen(ViewName::NewChargeFirstView), No(""));
  EXPECT_EQ(fo().CheckFunOpen(ViewName::Gift648View), No(""));
  // At level 1 the shop still opens while the audit flag is set.
  Role(0, 1);
  EXPECT_EQ(fo().CheckFunOpen(ViewName::Shop), Ok());  // nothing else is tested
  EXPECT_EQ(fo().CheckOpenByName(ViewName::Welfare), No(""));
  // The flag is dropped and the level raised again, so the channel id is the one thing that
  // changes between the next two answers.
  Globals().IS_AUDIT_VERSION = false;
  Role(0, 400);
  auto* dev = dynamic_cast<DevAgentAdapter*>(AgentAdapter::Current());
  ASSERT_NE(dev, nullptr);
  EXPECT_EQ(fo().CheckFunOpen(ViewName::ChargeFirst), Ok());
  dev->test_spid = "t02";
  EXPECT_EQ(fo().CheckFunOpen(ViewName::ChargeFirst), No(""));
  // The channel counts only in CheckFunOpen.
  EXPECT_EQ(fo().CheckOpenByName("ChargeFirst"), Ok());
}

// role_hunji needs day 15. The local day is 1 and the role's attribute says 20: off the cross
// server the 1 counts and refuses, on it the 20 counts and passes, through both ways of asking.
TEST_F(FunOpenTest, OnACrossServerTheDayIsTheHomeServers) {
  Role(3, 350);
  OtherData::Instance->open_server_day = 1;
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, 20);
  EXPECT_FALSE(fo().CheckFunOpen(ViewName::Role, TabIndex::role_hunji).ok);
  Globals().IS_ON_CROSSSERVER = true;
  EXPECT_EQ(fo().CheckFunOpen(ViewName::Role, TabIndex::role_hunji), Ok());
  EXPECT_EQ(fo().CheckOpenByName("role_hunji"), Ok());
}

TEST_F(FunOpenTest, PerWindowRulesAnswerByTheirKind) {
  Role(0, 400);
  OtherData::Instance->open_server_day = 30;
  // A rule for a tab is keyed as window, colon, tab name; a rule for a whole window uses the
  // window name alone.
  FunOpenRules::Set("Pet:pet_spirit", [] { return true; });
  FunOpenRules::Set(ViewName::OpenServiceAcitivity, [] { return true; });
  FunOpenRules::Set(ViewName::CompleteBag, [] { return false; });
  FunOpenRules::Set(ViewName::GodGiftView, [] { return true; });
  struct Case {
    std::string_view view;
    std::optional<int> tab;
    int swing;
    Result want;
  };
  // A true predicate does not always mean open: it passes GodGiftView, passes pet_spirit but still
  // hands back a text, and refuses OpenServiceAcitivity. The wing rows need no predicate here:
  // wing_equip compares the swing id with 3, so 2 is refused and 3 passes.
  const Case cases[] = {
      {ViewName::Pet, TabIndex::pet_spirit, 0, {true, "宠物等级满级后开启灵兽"}},  // the text either way
      {ViewName::OpenServiceAcitivity, std::nullopt, 0, No(std::nullopt)},         // negated
      {ViewName::CompleteBag, std::nullopt, 0, No("")},                            // silent
      {ViewName::GodGiftView, std::nullopt, 0, Ok()},
      {ViewName::Wing, TabIndex::wing_equip, 2, No("翅膀达到3阶开启翅膀装备")},
      {ViewName::Wing, TabIndex::wing_equip, 3, Ok()},
      {ViewName::Wing, TabIndex::wing_base, 0, Ok()},
  };
  for (const Case& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SWING_ID, c.swing);
    EXPECT_EQ(fo().CheckFunOpen(c.view, c.tab), c.want) << c.view;
  }
}

TEST_F(FunOpenTest, AnUnregisteredPredicateRefusesAndLogsOnce) {
  Role(0, 400);
  FunOpenRules::Clear(ViewName::PrivilegeView);
  // The capture starts before the first question, so a count of one after two refusals shows that
  // the second was not logged again.
  engine::logging::Capture cap;
  EXPECT_EQ(fo().CheckFunOpen(ViewName::PrivilegeView), No(std::nullopt));
  EXPECT_EQ(fo().CheckFunOpen(ViewName::PrivilegeView), No(std::nullopt));
  EXPECT_EQ(cap.Count("FunOpenRules: no rule for PrivilegeView"), 1u);
  FunOpenRules::Clear(ViewName::ChargeFirst);
  EXPECT_EQ(fo().CheckFunOpen(ViewName::ChargeFirst), No(""));  // a silent row
}

TEST_F(FunOpenTest, ViewManagerFloatsATextAndRefusesAnEmptyOneSilently) {
  Role(0, 239);
  std::vector<std::string> floated;
  ViewManager::Instance->SetRefuseTip([&](std::string_view t) { floated.emplace_back(t); });
  // Level 239 is one short for role_juwei, yet this query floats no text, as the empty list
  // further down confirms.
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::Role, TabIndex::role_juwei, true));
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::Pet));
  ASSERT_NE(ViewManager::Instance->GetView(ViewName::CompleteBag), nullptr);
  // The false predicate gives CompleteBag a refusal with an empty text, so Open fails and the tip
  // callback is not called.
  FunOpenRules::Set(ViewName::CompleteBag, [] { return false; });
  EXPECT_FALSE(ViewManager::Instance->Open(ViewName::CompleteBag));
  EXPECT_TRUE(floated.empty());
  // The predicate still says false, but an entry asking level 300 of a level 239 role is tested
  // before it, so its text is the one that floats.
  FunOpenCfg gate;
  gate.view_name = ViewName::CompleteBag;
  gate.name = "CompleteBag";
  gate.trigger_type = FunOpenTriggerType::UpLevel;
  gate.trigger_param = {0, 300};
  fo().IndexEntries({gate});
  EXPECT_FALSE(ViewManager::Instance->Open(ViewName::CompleteBag));
  EXPECT_EQ(floated, std::vector<std::string>{"0转300级开启"});
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::CompleteBag));
}

TEST_F(FunOpenTest, ALevelRiseAppliesEverySatisfiedEntryAndAsksFirstOpenRemindsOncePerRun) {
  int asked = 0;
  // The callback returns 0, so it reports nothing to remind of; it exists to count how often it is
  // asked.
  RemindManager::Instance->RegisterCheckRemind(
      [&](std::string_view) {
        ++asked;
        return 0;
      },
      "PetGodWeapon");
  // Pet opens at level 22: 21 leaves it out of the cache, 22 adds it and asks once, and 23
  // satisfies the same entry again without a second question.
  Role(0, 21);
  EXPECT_FALSE(fo().remind_cache().contains(ViewName::Pet));
  Role(0, 22);
  EXPECT_TRUE(fo().remind_cache().contains(ViewName::Pet));
  EXPECT_EQ(asked, 1);
  Role(0, 23);
  EXPECT_EQ(asked, 1);
  // Windows outside the reminder table never enter the cache.
  EXPECT_FALSE(fo().remind_cache().contains(ViewName::FuncNoteTip));
}

TEST_F(FunOpenTest, NamedRowsAreReadAfresh) {
  auto gift = fo().GetFunopenCfg("gift648");
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->open_day, 3);
  engine::logging::Capture cap;
  EXPECT_FALSE(fo().GetFunopenCfg("no_such_row"));
  EXPECT_EQ(cap.Lines().size(), 1u);
  // Day 5 meets the row's day 3, which leaves level 79 against 80 as the one reason to refuse.
  Role(0, 79);
  OtherData::Instance->open_server_day = 5;
  EXPECT_EQ(fo().CheckOpenByName("gift648"), No("0转80级开启"));
}

// A window whose name ends in digits must not meet another window's tab of that number.
TEST_F(FunOpenTest, EntriesAreKeyedByWindowAndTabApart) {
  auto row = [](std::string_view view, std::string_view index, int level) {
    FunOpenCfg c;
    c.view_name = view;
    c.index = index;
    c.name = view;
    c.trigger_type = FunOpenTriggerType::UpLevel;
    c.trigger_param = {0, level};
    c.ui_type = index.empty() ? FunOpenUiType::Modular : FunOpenUiType::Tab;
    return c;
  };
  // Four rows make three entries because the two role_juwei rows share a key. The count at the end
  // also shows that indexing replaces the earlier entries instead of adding to them.
  fo().IndexEntries({row(ViewName::FirstChargePayback2, "", 100), row(ViewName::FriendPinDan, "", 1),
                     row(ViewName::Role, "role_juwei", 50), row(ViewName::Role, "role_juwei", 60)});
  // Level 55 lies between the two role_juwei rows, so the refusal proves that the 60 counts and
  // not the 50.
  Role(0, 55);
  struct Case {
    std::string_view view;
    std::optional<int> tab;
    bool ok;
  };
  // If window and tab were joined into one string, FirstChargePayback with tab 2 would meet the
  // level 100 entry of FirstChargePayback2 and be refused.
  const Case cases[] = {
      {ViewName::FirstChargePayback, 2, true},
      {ViewName::FirstChargePayback2, std::nullopt, false},
      {ViewName::FriendPinDan2, std::nullopt, true},
      {ViewName::Role, TabIndex::role_juwei, false},  // the later row replaced the earlier
  };
  for (const Case& c : cases) EXPECT_EQ(fo().CheckFunOpen(c.view, c.tab).ok, c.ok) << c.view;
  EXPECT_EQ(fo().EntryCount(), 3u);
}

TEST_F(FunOpenTest, OwnersRegisterTheirPredicates) {
  Role(0, 400);
  struct Case {
    std::string_view view;
    int open_day, merge_day, equip_unlock, vocation;
    Result want;
  };
  // The ranges include both ends: open days 5 to 14, merge days 1 to 7. The unlock value is a bit
  // set: 0x7f has the seven lowest bits on, so one position is still locked and the window is
  // offered; 0xff has eight and it is not.
  const Case cases[] = {
      {ViewName::DoubleKnifeAdvertsView, 4, 0, 0, 0, No(std::nullopt)},
      {ViewName::DoubleKnifeAdvertsView, 5, 0, 0, 0, Ok()},
      {ViewName::DoubleKnifeAdvertsView, 14, 0, 0, 0, Ok()},
      {ViewName::DoubleKnifeAdvertsView, 15, 0, 0, 0, No(std::nullopt)},
      {ViewName::CombineServerActivity, 30, 0, 0, 0, No("")},
      {ViewName::CombineServerActivity, 30, 1, 0, 0, Ok()},
      {ViewName::CombineServerActivity, 30, 7, 0, 0, Ok()},
      {ViewName::CombineServerActivity, 30, 8, 0, 0, No("")},
      {ViewName::HunJiEqView, 30, 0, 0x7f, 0, Ok()},  // position 8 still locked
      {ViewName::HunJiEqView, 30, 0, 0xff, 0, No(std::nullopt)},
      {ViewName::FirstChangeJobView, 30, 0, 0, 0, Ok()},
      {ViewName::FirstChangeJobView, 30, 0, 0, 1, No(std::nullopt)},
      {ViewName::ChangeJobGiftView, 30, 0, 0, 0, No(std::nullopt)},
      {ViewName::RoleJobBackView, 30, 0, 0, 0, No(std::nullopt)},
  };
  for (const Case& c : cases) {
    // All four values are written for every row, so none is inherited from the row before.
    OtherData::Instance->open_server_day = c.open_day;
    OtherData::Instance->combined_server_day = c.merge_day;
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK, c.equip_unlock);
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, c.vocation);
    EXPECT_EQ(fo().CheckFunOpen(c.view), c.want) << c.view << " day " << c.open_day << " merge " << c.merge_day;
  }
}

}  // namespace
