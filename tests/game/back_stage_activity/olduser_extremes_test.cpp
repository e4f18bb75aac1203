// The returning-player and active-player records at each extreme with their page showing: every
// number at its limits (prices, counts, positions, seconds) draws and claims nothing unasked.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "back_stage_fixture.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"
#include "support/message_extremes.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// One award list with a single item, written as Lua table text, so it can be spliced in wherever a
// configuration below expects the awards of one tier, day or level.
const std::string kA = "{{type = 0, id = 1001, count = 1}}";
// Every key the returning pages read, in the shapes their acts use.
const std::vector<std::pair<int, std::string>> kActs{
    {ID::OLDUSERBACK_LOGIN,
     "firstSignCostNum = 9223372036854775807, everySignCostAdd = -9223372036854775807, "
     "Awards = {{cond = 1, awards = " +
         kA + "}, {cond = 2}}"},
    {ID::OLDUSERBACK_ADDUPCHARGE, "Gold = {100, -5}, Rewards = {" + kA + ", " + kA + "}"},
    {ID::OLDUSERBACK_PROMOTE1, "itemId = 1001, Items = {{needValue = 10, awards = " + kA + "}}"},
    {ID::OLDUSERBACK_INVESTPLAN, "Gold = -3000, Rewards = {" + kA + "}"},
    {ID::OLDUSERBACK_UPLEVEL,
     "Rewards = {{freeList = {{cond = {1, 9999}, level = {{awards = " + kA +
         ", cost = {{type = 2, id = 0, count = 5}}}}}}, diamondList = {{cond = {1, 9999}, level = {{addLevel = 2, cost "
         "= 100}}}}}}"},
    {ID::OLDUSERBACK_SHOP,
     "refreshConsume = {{type = 2, id = 0, count = 50}}, ItemList = {{id = 1001, count = 1, "
     "price = 10, priceType = 0, discprice = 5, discpriceType = 2, discount = 8}}"},
    {ID::OLDUSERBACK_RECOMMEND, "CallBackConfig = {needLevel = 50}"},
    {ID::OLDUSERBACK_CALLBACK, "PlayerNum = {1, 3}, Rewards = {" + kA + ", " + kA + "}"},
    {ID::OLDUSERBACK_BACKFRIENDCHARGE, "Gold = {100, 500}, Rewards = {" + kA + ", " + kA + "}"},
};

class OldUserExtremesTest : public BackStageTest {};

TEST_F(OldUserExtremesTest, EveryReturningKindTakesItsRecordsAtEachExtremeWithItsPageShowing) {
  std::vector<std::pair<int, int>> open;
  // Every act opens under command 3 in a single call, and the configurations, records and results
  // below carry the same 3, so they belong to the opened acts.
  for (const auto& [act, cfg] : kActs) open.emplace_back(act, 3);
  OpenActs(open);
  for (const auto& [act, cfg] : kActs)
    Config(act, 3, "{act_name = 'x', act_desc = 'x', end_time = 4102444800, config = {" + cfg + "}}");
  for (const auto& [act, cfg] : kActs) {
    // This one flag picks both the view that hosts the act and the category sent with its record
    // further down: 2 for an active player, 1 for a returning one.
    const bool active = BackStageActivityData::IsOldUserActiveShowAct(act);
    XuiBaseView* window = active ? static_cast<XuiBaseView*>(ctrl->GetOldUserActiveView())
                                 : static_cast<XuiBaseView*>(ctrl->GetOldUserBackView());
    window->Open(act);
    h.Step(4);
    // An act's own handler set wins, and the group of its big type is looked up only when there is
    // none. With neither, no record kind could be chosen, so the test stops there.
    const BsKindRow* set = data->GetActHandlers(act);
    const BsKindRow* group = set ? nullptr : data->GetGroupHandlers(BackStageActivityData::GetBackStageActBigType(act));
    ASSERT_TRUE(set || group) << act;
    // The promote acts' group set names no kinds: theirs are the promote record and the tier result.
    const bool promote = !set || set->data_kind == BsActData::KIND_NOT_SET;
    // The kinds are protobuf oneof cases, whose values equal the field numbers. That is why they
    // can be handed to FindFieldByNumber below to reach the matching record by reflection.
    const int data_kind = promote ? static_cast<int>(BsActData::kOlduserPromote) : set->data_kind;
    const int result_kind = promote ? static_cast<int>(BsActResult::kIdxState) : set->result_kind;
    for (test_support::Extreme e : test_support::kExtremes) {
      SCOPED_TRACE(std::to_string(act) + " at " + std::string(test_support::ExtremeName(e)));
      BsActData d;
      const auto* f = BsActData::descriptor()->FindFieldByNumber(data_kind);
      ASSERT_TRUE(f);
      // Taking the mutable submessage selects that oneof member even if filling leaves it at its
      // defaults. Only the record inside is pushed to the extreme; the act, command and category
      // around it keep valid values.
      test_support::FillAtExtreme(*d.GetReflection()->MutableMessage(&d, f), e);
      d.set_act_id(act);
      d.set_cmd_id(3);
      d.set_is_backplayer(active ? 2 : 1);
      Data(d);
      // Acts whose handler set names no result kind get only the data record.
      if (result_kind != BsActResult::KIND_NOT_SET) {
        BsActResult r;
        const auto* rf = BsActResult::descriptor()->FindFieldByNumber(result_kind);
        ASSERT_TRUE(rf);
        test_support::FillAtExtreme(*r.GetReflection()->MutableMessage(&r, rf), e);
        r.set_act_id(act);
        r.set_cmd_id(3);
        Result(r);
      }
      // Lets whatever the page runs on time work with these values before the next extreme
      // replaces them.
      h.Advance(1.2);
      ASSERT_TRUE(ctrl->GetData()) << "the model stays";
    }
    // Checked once per act, over what all its extremes sent. Requests of other handle types are
    // allowed; only an act operation counts as unasked.
    for (const CSBackStageActivityReq& r : Requests()) {
      // The shop asks for its free refresh once it is due (a countdown of 0 is due at once).
      if (r.act_id() == ID::OLDUSERBACK_SHOP && r.has_oper_type() && r.oper_type() == 2) continue;
      EXPECT_NE(r.handle_type(), BACK_STAGE_OPERATE_TYPE::ACT_HANDLE) << "nothing claimed or bought unasked";
    }
    // Several acts share each view, so it is closed and stepped before the next act opens it.
    window->Close();
    h.Step(3);
  }
}

}  // namespace
