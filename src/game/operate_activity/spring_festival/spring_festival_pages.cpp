/*
 * Supplies the constant records that turn shared back-stage pages into operated ones. Each record
 * names a page's layout nodes, act or framework, and the page classes pass it to their base
 * constructors. Most values are fixed at start-up, but the add-up page's figures come from lambdas
 * that ask the model whenever they are called.
 */
#include "game/operate_activity/spring_festival/spring_festival_pages.h"

#include "game/common/alert.h"
#include "game/common/layout_list.h"
#include "game/common/view_name.h"
#include "game/operate_activity/kinds/addup_payback_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace {
namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;
using D = OperateActivityData;

// Fetched anew on each call and not kept, so callers test it for null every time.
D* Model() { return ActivitySource::OperatedData(); }

// The give-gift kinds' back-stage traits over the operated act and event.
BsGiveGiftTraits GiveGift(BsGiveGiftTraits t, int act_id, const EventId<>* event) {
  // The traits arrive by value, so these changes touch a copy; the layout name and the remaining
  // fields stay as the back-stage traits set them.
  t.act_id = act_id;
  t.event = event;
  t.framework = ActFramework::Operated;
  return t;
}

}  // namespace

// The fields are filled by position, so their order has to follow the struct. With no model, the
// money and count lambdas answer zero.
const BsAddupPaybackTraits SpringAddupChargePayPage::kTraits{
    ID::ADDUP_CHARGE_PAYBACK,
    &E::ADDUP_RECHARGE_PAYBACK_DATA_CHANGE,
    "btn_yuanbao_charge_addup",
    ViewName::ChargePlatForm,
    0,
    "txt_stage_title_",
    "txt_stage_back_per_",
    "rich_my_addup_charge",
    "ChargeGiveMyMoney",
    [] { return Model() ? Model()->Kind<OpAddupPaybackKind>().GetAddupRechargePaybackMoney() : std::int64_t{0}; },
    "rich_my_addup_back_cnt",
    [] { return Model() ? Model()->Kind<OpAddupPaybackKind>().GetAddupRechargePaybackCnt() : 0.0; },
    []() -> std::optional<std::vector<BsPaybackStage>> {
      const std::optional<std::vector<PaybackTier>> tiers =
          Model() ? Model()->Kind<OpAddupPaybackKind>().GetAddupRechargePaybackCfg() : std::nullopt;
      // No model and no schedule both end here as nullopt, which a caller can tell apart from a
      // schedule with no tiers.
      if (!tiers) return std::nullopt;
      std::vector<BsPaybackStage> out;
      // Tiers become stages one for one and in the same order, so three tiers give three stages.
      // The second field is left empty on purpose of position: the limit and the factor must land
      // in the third and fourth.
      for (const PaybackTier& t : *tiers) out.push_back({t.desc, {}, t.rechargeLimitNum, t.awardFactor});
      return out;
    },
    "spring_act_rest_time_4",
    ActFramework::Operated,
    2,
};

const BsGiveGiftTraits SpringChargeGiveGiftPage::kTraits = GiveGift(
    BsGiveGiftPage::ChargeTraits("layout_spring_charge_give_gift"), ID::CHARGE_GIVE_GIFT, &E::CHARGE_GIVE_GIFT_DATA);
const BsGiveGiftTraits SpringConsumeGiveGiftPage::kTraits =
    GiveGift(BsGiveGiftPage::ConsumeTraits("layout_spring_consume_give_gift"), ID::CONSUME_GIVE_GIFT,
             &E::CONSUME_GIVE_GIFT_DATA);

// The flags are told apart by position alone, so a change in the struct's field order could still
// compile and give them other meanings.
const ProsperyRedEnveTraits SpringProsperyRedEnvePage::kTraits{ActFramework::Operated, false, nullptr, 15, false};

// The last entries pass the day cell's factory as a function pointer and the operated framework.
// The empty braces hold the place of an unused field, so they cannot be dropped without shifting
// those after them.
const SpringAddupLoginRow SpringAddupLoginPage::kRow{ID::ADDUP_LOGIN_GET_GIFT,
                                                     0,
                                                     &E::ADDUP_LOGIN_GIFT_DATA_CHANGE,
                                                     "spring_addup_login",
                                                     "ph_day_list",
                                                     "ph_day_item_start",
                                                     "ph_cell_",
                                                     "btn_fetch_gift",
                                                     "txt_sal_cost_money",
                                                     "spring_act_rest_time_1",
                                                     {},
                                                     "JvBaoYBNum",
                                                     true,
                                                     &LayoutRowFactory<SpringHubLoginDayRender>,
                                                     ActFramework::Operated};

// The rest-time node has its own number on each page: 2 here, 1 on the login page and 4 on the
// add-up page. A copied row needs the name its own layout uses.
const SpringNoticeRow SpringYBSendGiftPage::kRow{
    ID::YB_SEND_GIFT, 0, {}, {}, {}, "rich_yb_send_des", "spring_act_rest_time_2", ActFramework::Operated, false};
