// The hub's customized gift closing itself once every gift is fetched to its limit (and only
// then), the multi-stage payback's stages left, and the boss-attack row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "support/rich_plain.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_customized_gift.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/kinds/multi_payback_kind.h"
#include "game/common/language.h"
#include "runtime/format_text.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/kinds/boss_income_kind.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/event_system.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;

// Plays server records for three hub acts through the fixture and reads back the model, the close
// event and the rendered rows. Each test follows the same order: OpenActs lists the act, Config
// gives it a configuration under the same cmd id, and Data or Result then delivers a record. The
// model can be asked right after that, but a widget is read only once the window has been opened
// and stepped. No state is shared between the tests beyond what the fixture sets up for each.
class HubGiftRowsTest : public BackStageTest {};

TEST_F(HubGiftRowsTest, TheCustomizedGiftClosesOnceWhenEveryGiftReachesItsLimit) {
  int closes = 0;
  // One counter is bound for the whole loop, so it also sees events fired while an act is being
  // opened or configured; each case resets it before sending its record.
  ScopedBinding count(GlobalEventSystem::Bind(E::DELETE_CLOSE_ACT, [&] { ++closes; }));
  struct Case {
    // A gift left out of the list counts as not fetched: {1,1} alone keeps the act open because
    // gift 2 is still due. A count above the limit is as good as the limit, and an entry for a
    // gift that is not configured, such as {5,0}, does not hold the act open.
    std::vector<std::pair<int, int>> fetched;  // gift -> fetched count
    bool removed;
  };
  // Two gifts of limit 1.
  for (const Case& c : {Case{{}, false}, Case{{{1, 1}, {2, 0}}, false}, Case{{{1, 1}}, false},
                        Case{{{1, 1}, {2, 1}}, true}, Case{{{1, 2}, {2, 1}, {5, 0}}, true}}) {
    SCOPED_TRACE(c.fetched.size());
    // The act is opened afresh for each case, because a case that closes it would leave nothing
    // for the next one to act on.
    OpenActs({{ID::CUSTOMIZED_GIFT, 8}});
    Config(
        ID::CUSTOMIZED_GIFT, 8,
        "{act_name = 'g', end_time = 4102444800, config = {itemList = {"
        "{desc_name = 'a', needRechargeGoldNum = 60, limitNum = 1, awardItem = {type = 0, id = 1001, count = 1}},"
        "{desc_name = 'b', needRechargeGoldNum = 60, limitNum = 1, awardItem = {type = 0, id = 1002, count = 1}}}}}");
    // Only closes caused by the record below may count, so this reset has to stay after OpenActs
    // and Config.
    closes = 0;
    BsActData d;
    d.set_act_id(ID::CUSTOMIZED_GIFT);
    d.set_cmd_id(8);
    // Touching the submessage selects the record's oneof case even when no gift is added, so the
    // empty case still arrives as customized gift data.
    d.mutable_customized_gift();
    for (const auto& [pos, n] : c.fetched) {
      BsCustomizedGiftState* g = d.mutable_customized_gift()->add_gift_info();
      g->set_pos(pos);
      g->set_fetched_cnt(n);
    }
    Data(d);
    // The model's open state and the event are checked together: a close that fires without
    // removing the act, or removes it silently, fails.
    EXPECT_EQ(data->CheckActIsOpen(ID::CUSTOMIZED_GIFT), !c.removed);
    EXPECT_EQ(closes, c.removed ? 1 : 0);
    // A later result for the closed act closes nothing again.
    BsActResult r;
    r.set_act_id(ID::CUSTOMIZED_GIFT);
    r.set_cmd_id(8);
    r.mutable_customized_gift()->set_idx1(1);
    r.mutable_customized_gift()->set_oper_type(2);
    r.mutable_customized_gift()->set_fetched_cnt(1);
    // The result is sent only to an act that has already closed. The counter is not reset before
    // it, so it must still read 1 afterwards.
    if (c.removed) {
      Result(r);
      EXPECT_EQ(closes, 1);
    }
  }
}

TEST_F(HubGiftRowsTest, AGiftShowsItsFetchesLeftAndFetchesOnlyWhatIsBought) {
  OpenActs({{ID::CUSTOMIZED_GIFT, 8}});
  Config(ID::CUSTOMIZED_GIFT, 8,
         "{act_name = 'g', end_time = 4102444800, config = {itemList = {"
         "{desc_name = 'a', needRechargeGoldNum = 60, limitNum = 3, awardItem = {type = 0, id = 1001, count = 1}, "
         "otherItemList = {{{type = 0, id = 1002, count = 1}}}}}}}");
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::CUSTOMIZED_GIFT));
  h.Step(5);
  auto* page = dynamic_cast<BackStageCustomizedGiftPage*>(ctrl->GetView()->GetPage(ID::CUSTOMIZED_GIFT));
  ASSERT_TRUE(page && page->GetList());
  // Only the fetchable count changes between the passes, so the button must follow it while the
  // text stays at two left. The page is already showing, so the row has to refresh from the record
  // alone.
  for (int can : {0, 1}) {
    SCOPED_TRACE(can);
    BsActData d;
    d.set_act_id(ID::CUSTOMIZED_GIFT);
    d.set_cmd_id(8);
    BsCustomizedGiftState* g = d.mutable_customized_gift()->add_gift_info();
    g->set_pos(1);
    g->set_can_fetch_cnt(can);
    g->set_fetched_cnt(1);
    Data(d);
    h.Step(2);
    ASSERT_EQ(page->GetList()->GetCount(), 1);
    // Rows are addressed from 1. The row is looked up again on each pass, so the checks do not
    // depend on the earlier render surviving the refresh.
    BaseRender* row = page->GetList()->GetItemAt(1);
    auto* fetch = dynamic_cast<engine::Button*>(row->FindDescendantByName("btn_get_reward2"));
    ASSERT_TRUE(fetch);
    EXPECT_EQ(fetch->IsEnabled(), can > 0);
    auto* left = dynamic_cast<engine::RichText*>(row->FindDescendantByName("txt_need_name"));
    ASSERT_TRUE(left);
    // Rich text is held as segments, so they are joined before the whole sentence is compared.
    std::string shown;
    for (const auto& seg : left->GetElements()) shown += seg.text;
    // Three allowed, one fetched: two left.
    EXPECT_EQ(shown, FormatText(Language::Get("BackStageActivity", "CutomizedGiftTxts", 1).value_or("?"), 2));
  }
}

TEST_F(HubGiftRowsTest, StagesLeftAreTheConfiguredStagesLessThoseUsedAndThreeBeforeData) {
  OpenActs({{ID::MULTI_STAGE_PAYBACK, 9}});
  Config(ID::MULTI_STAGE_PAYBACK, 9,
         "{act_name = 'm', end_time = 4102444800, config = {Awards = {{desc = '1', awardFactor = 0.5}, "
         "{desc = '2', awardFactor = 0.4}, {desc = '3', awardFactor = 0.3}, {desc = '4', awardFactor = 0.2}, "
         "{desc = '5', awardFactor = 0.1}}}}");
  // With no record yet the answer is 3, although five stages are configured.
  EXPECT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), 3);
  // More used than configured leaves none rather than a negative count.
  for (auto [count, left] : {std::pair{2, 3}, std::pair{0, 5}, std::pair{7, 0}}) {
    BsActData d;
    d.set_act_id(ID::MULTI_STAGE_PAYBACK);
    d.set_cmd_id(9);
    // This is the number of stages used: 5 - 2 gives 3, and 5 - 0 gives 5. Since the first result
    // equals the value before data, it is the second that shows the record is really read. With 7
    // used the difference would be -2, and 0 is expected.
    d.mutable_multi_payback()->set_count(count);
    Data(d);
    EXPECT_EQ(data->Kind<BsMultiPaybackKind>().GetMultiPaybackRestAwarCnt(), left) << count;
  }
}

TEST_F(HubGiftRowsTest, TheBossRowShowsItsNameNextRefreshAndAwards) {
  OpenActs({{ID::BOSS_ATK_INCOME, 4}});
  Config(ID::BOSS_ATK_INCOME, 4,
         "{act_name = 'b', act_desc = 'hunt them', end_time = 4102444800, config = {desc = 'kill', sceneDesc = 'in "
         "the field', BossList = {{mob_time_list = {36000, 72000}, boss = {{monsterId = 1003}}, awards = {{type = 0, "
         "id = 1001, count = 1}, {type = 0, id = 1002, count = 2}}}}}}");
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::BOSS_ATK_INCOME));
  h.Step(5);
  auto* page = dynamic_cast<BackStageActBossAtkIncomePage*>(ctrl->GetView()->GetPage(ID::BOSS_ATK_INCOME));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 1);
  BaseRender* row = page->GetList()->GetItemAt(1);
  const auto* r = row->GetDataAs<BsBossIncomeRow>();
  ASSERT_TRUE(r);
  // A missing node, or one of another type, yields a marker text, so the comparison fails with a
  // readable message instead of dereferencing null.
  auto text = [&](const char* name) {
    auto* t = dynamic_cast<engine::Text*>(row->FindDescendantByName(name));
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(text("txt_name"), r->name);
  // The expected text comes from the kind itself, so no time is written into the test. The next
  // check keeps two empty strings from passing as a match.
  EXPECT_EQ(text("txt_time_cd"), data->Kind<BsBossIncomeKind>().GetBossAtkIncomeRefreshTime(&r->mob_time_list));
  EXPECT_NE(text("txt_time_cd"), "");
  EXPECT_TRUE(row->FindDescendantByName("ph_awar_list"));
  EXPECT_EQ(r->awards.size(), 2u);

  // The page is there to be read: the act's description, the rules with the scene, the time left.
  BackStageActivityView* hub = ctrl->GetView();
  auto* desc1 = hub->GetNode<engine::RichText>("rich_boss_atk_desc_1");
  ASSERT_TRUE(desc1);
  EXPECT_EQ(test_support::RichPlain(desc1), "hunt them");
  ASSERT_FALSE(desc1->GetElements().empty());
  EXPECT_EQ(desc1->GetElements().front().font_size, 24);
  auto* desc2 = hub->GetNode<engine::RichText>("rich_boss_atk_desc_2");
  ASSERT_TRUE(desc2);
  // The two configured texts run together here because the plain form shows no line break, so the
  // break is looked for separately among the segments.
  EXPECT_EQ(test_support::RichPlain(desc2), "killin the field");
  EXPECT_TRUE(std::any_of(desc2->GetElements().begin(), desc2->GetElements().end(), [](const engine::RichSegment& e) {
    return e.kind == engine::RichSegment::Kind::NewLine;
  })) << "the scene on a line of its own";
  const std::string left = data->GetActRemainTimeStrByActId(ID::BOSS_ATK_INCOME).first;
  // An empty time would let the comparison below pass without showing any time, so the test stops
  // here in that case.
  ASSERT_NE(left, "");
  EXPECT_EQ(test_support::RichPlain(hub->GetNode<engine::RichText>("rich_boss_atk_remain_time")),
            FormatText(Language::Text("BackStageActivity", "RemianTime"), left));
}

}  // namespace
