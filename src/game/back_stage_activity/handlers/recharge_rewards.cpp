// The rows of the recharge-reward kinds: the five ladders, paid and one-off packs, repeat and new
// repeat charge, the spend-score shop, continuous add-up charge and login, the give-gift days,
// the explore gifts and the secret-key treasure.
#include <string_view>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/continuous_login_kind.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/back_stage_activity/kinds/ladder_kind.h"
#include "game/back_stage_activity/kinds/limit_goods_kind.h"
#include "game/back_stage_activity/kinds/new_conti_addup_charge_kind.h"
#include "game/back_stage_activity/kinds/new_repeat_charge_kind.h"
#include "game/back_stage_activity/kinds/repeat_charge_kind.h"
#include "game/back_stage_activity/kinds/secret_key_treasure_kind.h"
#include "game/back_stage_activity/kinds/spend_score_kind.h"
#include "game/back_stage_activity/kinds/spring_explore_kind.h"
#include "game/back_stage_activity/kinds/ten_time_explore_kind.h"
#include "game/back_stage_activity/kinds/time_limit_once_charge_kind.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

// Ties the recharge-reward activities to the objects that hold their state, one row of callbacks
// per activity. In a row, init runs the kind's preparation, set takes data, update takes a result,
// remind answers whether a reminder is due and clear drops state, beside a remind name, an event
// and the payload kinds. LadderRow fills a row from member pointers for the ladders, and
// RegisterBsRechargeRewardSets writes the others out in full. State lives in the kinds, not in the
// rows, so activities served by one kind share its object.
BsKindRow LadderRow(BsLadderKind& k, void (BsLadderKind::*set)(const BsLadderData&),
                    void (BsLadderKind::*upd)(const BsIdxStateResult&), bool (BsLadderKind::*check)() const,
                    void (BsLadderKind::*clear)(), std::string_view remind_name, const EventId<>* event) {
  // k is itself a reference, so capturing it by reference reaches the kind object and stays valid
  // after LadderRow returns. The member pointers are parameters of this call and have to be copied
  // into the lambdas, or they would dangle. The int given to remind and clear is unused, since the
  // chosen method already fixes the ladder.
  return {.set = [&k, set](const BsActData& a) { (k.*set)(a.ladder()); },
          .update = [&k, upd](const BsActResult& r) { (k.*upd)(r.idx_state()); },
          .remind = [&k, check](int) { return (k.*check)(); },
          .clear = [&k, clear](int) { (k.*clear)(); },
          .remind_name = remind_name,
          .event = event,
          .data_kind = BsActData::kLadder,
          .result_kind = BsActResult::kIdxState};
}

}  // namespace

// The callbacks refer to the kinds, so those objects must stay at the same address for as long as
// the rows can be called. data_kind and result_kind have to name the payloads that set and update
// read: a row whose set calls a.rest_time() carries kRestTime. Change the accessor and the kind
// together, and keep the fields in the struct's declaration order, as designated initializers
// demand.
void RegisterBsRechargeRewardSets(BackStageActivityData& data) {
  using L = BsLadderKind;
  // The reference matters here and for each kind below: plain auto would make a local copy that
  // the callbacks outlive. The five ladder rows share this one object and differ in the methods
  // they select.
  auto& ladders = data.Kind<BsLadderKind>();
  // A result for ACCUMULATE_RECHARGE goes as r.idx_state() to UpdateRechargeData, while the same
  // payload for DAILY_CHARGE ends in UpdateDailyRechargeData. The ladders' methods have matching
  // signatures, so one taken from the wrong ladder still compiles; check the four names of a row
  // against its id.
  data.RegisterRow(ID::ACCUMULATE_RECHARGE,
                   LadderRow(ladders, &L::InitRechargeData, &L::UpdateRechargeData, &L::IsRechargeNeedRemind,
                             &L::ClearRechargeData, RN::BackStageActAccuCharge, &E::TIME_LIMITED_HEAP_RECHARGE_CHANGE));
  data.RegisterRow(ID::DAILY_CHARGE, LadderRow(ladders, &L::InitDailyRechargeData, &L::UpdateDailyRechargeData,
                                               &L::IsDailyRechargeNeedRemind, &L::ClearDailyRechargeData,
                                               RN::BackStageActDailyAccuCharge, &E::DAILY_ACCU_CHARGE_CHANGE));
  data.RegisterRow(ID::ACCUMULATE_SPEND,
                   LadderRow(ladders, &L::InitConsumeData, &L::UpdateConsumeData, &L::IsConsumeNeedRemind,
                             &L::ClearConsumeData, RN::BackStageActAccuSpend, &E::TIME_LIMITED_HEAP_CONSUME_CHANGE));
  data.RegisterRow(ID::DAILY_SPEND, LadderRow(ladders, &L::InitDailyConsumeData, &L::UpdateDailyConsumeData,
                                              &L::IsDailyConsumeNeedRemind, &L::ClearDailyConsumeData,
                                              RN::BackStageActDailySpend, &E::DAILY_CONSUME_CHANGE));
  data.RegisterRow(ID::SPRING_SPEND_STANDARD,
                   LadderRow(ladders, &L::InitSpringSpendStandardData, &L::UpdateSpringSpendStandardData,
                             &L::IsSpringSpendStandardNeedRemind, &L::ClearSpringSpendStandardData,
                             RN::BackStageSpringSpendStandard, &E::SPRING_SPEND_STANDARD_DATA));

  auto& packs = data.Kind<BsLimitGoodsKind>();
  // Only the remaining time arrives as data here, and the goods side is prepared by init. There is
  // no update and no result_kind, because the row takes nothing from operation results.
  data.RegisterRow(ID::TIME_LIMIT_GOODS,
                   {.init = [&packs](int) { packs.InitLimitGoodsInfo(); },
                    .set = [&packs](const BsActData& a) { packs.SetLimitGoodsRestTime(a.rest_time()); },
                    .remind = [&packs](int) { return packs.IsLimitGoodsNeedRemind(); },
                    .clear = [&packs](int) { packs.ClearLimitGoodsData(); },
                    .remind_name = RN::BackStageActLimitGoods,
                    .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE,
                    .data_kind = BsActData::kRestTime});
  // Same kind object and same kRestTime payload as the first pack. The setter gets a bare rest
  // time with nothing that names the pack, so the activity id alone picks the row and with it the
  // Two methods. Calling SetLimitGoodsRestTime here would compile and feed the first pack instead.
  data.RegisterRow(ID::TIME_LIMIT_GOODS_2,
                   {.init = [&packs](int) { packs.InitLimitGoodsInfoTwo(); },
                    .set = [&packs](const BsActData& a) { packs.SetLimitGoodsRestTimeTwo(a.rest_time()); },
                    .remind = [&packs](int) { return packs.IsLimitGoodsNeedRemindTwo(); },
                    .clear = [&packs](int) { packs.ClearLimitGoodsDataTwo(); },
                    .remind_name = RN::BackStageActLimitGoods2,
                    .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE_2,
                    .data_kind = BsActData::kRestTime});

  auto& once = data.Kind<BsTimeLimitOnceChargeKind>();
  // Data and results both end in SetTimeLimitOnceChargeData, so a change to that setter alters
  // both paths at once.
  data.RegisterRow(ID::TIME_LIMIT_ONCE_CHARGE,
                   {.init = [&once](int) { once.InitTimeLimitOnceCharge(); },
                    .set = [&once](const BsActData& a) { once.SetTimeLimitOnceChargeData(a.once_charge()); },
                    .update = [&once](const BsActResult& r) { once.SetTimeLimitOnceChargeData(r.once_charge()); },
                    .remind = [&once](int) { return once.IsTimeLimitOnceChargeNeedRemind(); },
                    .clear = [&once](int) { once.ClearTimeLimitOnceChargeData(); },
                    .remind_name = RN::BackStageActTimeLimitOnceCharge,
                    .event = &E::TIME_LIMIT_ONCE_CHARGE,
                    .data_kind = BsActData::kOnceCharge,
                    .result_kind = BsActResult::kOnceCharge});

  auto& repeat = data.Kind<BsRepeatChargeKind>();
  // kRestTime again, as for the two packs: a payload kind does not identify an activity and cannot
  // pick a row by itself. Base data comes from init and the time from set, with no result to
  // apply.
  data.RegisterRow(ID::REPEAT_CHARGE,
                   {.init = [&repeat](int) { repeat.SetRepeatChargeBaseData(); },
                    .set = [&repeat](const BsActData& a) { repeat.SetRepeatChargeRestTime(a.rest_time()); },
                    .remind = [&repeat](int) { return repeat.IsRepeatChargeNeedRemind(); },
                    .clear = [&repeat](int) { repeat.ClearRepeatChargeData(); },
                    .remind_name = RN::BackStageActRepeatCharge,
                    .event = &E::REPEAT_CHARGE_DATA_CHANGE,
                    .data_kind = BsActData::kRestTime});

  auto& new_repeat = data.Kind<BsNewRepeatChargeKind>();
  // UpdateNewRepeatChargeData serves data and results alike, so it has to accept both payloads if
  // either changes. The row supplies no clear, so nothing registered here drops this kind's state.
  data.RegisterRow(
      ID::NEW_REPEAT_CHARGE,
      {.init = [&new_repeat](int) { new_repeat.InitNewRepeatChargeData(); },
       .set = [&new_repeat](const BsActData& a) { new_repeat.UpdateNewRepeatChargeData(a.new_repeat_charge()); },
       .update = [&new_repeat](const BsActResult& r) { new_repeat.UpdateNewRepeatChargeData(r.new_repeat_charge()); },
       .remind = [&new_repeat](int) { return new_repeat.IsNewRepeatChargeNeedRemind(); },
       .remind_name = RN::BackStageActNewRepeatCharge,
       .event = &E::NEW_REPEAT_CHARGE_DATA,
       .data_kind = BsActData::kNewRepeatCharge,
       .result_kind = BsActResult::kNewRepeatCharge});

  auto& score = data.Kind<BsSpendScoreKind>();
  // InitSpendScoreShopData hangs on set despite its name, so it runs with each data record and not
  // once as preparation. Results take the separate UpdateSpendScoreData.
  data.RegisterRow(ID::SPEND_SCORE,
                   {.set = [&score](const BsActData& a) { score.InitSpendScoreShopData(a.spend_score()); },
                    .update = [&score](const BsActResult& r) { score.UpdateSpendScoreData(r.spend_score()); },
                    .remind = [&score](int) { return score.IsSpendScoreNeedRemind(); },
                    .clear = [&score](int) { score.ClearSpendScoreData(); },
                    .remind_name = RN::BackStageActSpendScore,
                    .event = &E::SPEND_SCORE_DATA_CHANGE,
                    .data_kind = BsActData::kSpendScore,
                    .result_kind = BsActResult::kSpendScore});

  auto& conti = data.Kind<BsContiAddupChargeKind>();
  data.RegisterRow(ID::CONTINUOUS_ADDUP_CHARGE,
                   {.set = [&conti](const BsActData& a) { conti.SetContinousAddupChargeData(a.conti_addup()); },
                    // A claim's answer is a full record, as data.
                    .update = [&conti](const BsActResult& r) { conti.SetContinousAddupChargeData(r.conti_addup()); },
                    .remind = [&conti](int) { return conti.IsContinousAddupCharNeedRemind(); },
                    .clear = [&conti](int) { conti.ClearContinousAddupChargeData(); },
                    .remind_name = RN::BackStageActContiAddupCharge,
                    .event = &E::CONTINOUS_ADDUP_CHARGE_DATA,
                    .data_kind = BsActData::kContiAddup,
                    .result_kind = BsActResult::kContiAddup});

  auto& new_conti = data.Kind<BsNewContiAddupChargeKind>();
  // Differs from CONTINUOUS_ADDUP_CHARGE in two ways: it has an init, and its results go to
  // UpdateNewContinousAddupCharge instead of the setter. Do not merge the two callbacks as the row
  // above does. The two activities also use separate kind objects and payload kinds.
  data.RegisterRow(
      ID::CONTINUOUS_ADDUP_CHARGE_NEW,
      {.init = [&new_conti](int) { new_conti.InitNewContinousAddupChargeData(); },
       .set = [&new_conti](const BsActData& a) { new_conti.SetNewContinousAddupChargeData(a.new_conti_addup()); },
       .update = [&new_conti](const BsActResult& r) { new_conti.UpdateNewContinousAddupCharge(r.new_conti_addup()); },
       .remind = [&new_conti](int) { return new_conti.IsNewContinousAddupCharNeedRemind(); },
       .clear = [&new_conti](int) { new_conti.ClearNewContinousAddupChargeData(); },
       .remind_name = RN::BackStageActNewContiAddupCharge,
       .event = &E::NEW_CONTI_ADDUP_CHARGE_DATA,
       .data_kind = BsActData::kNewContiAddup,
       .result_kind = BsActResult::kNewContiAddup});

  auto& login = data.Kind<BsContinuousLoginKind>();
  // BsActData and BsActResult are separate messages with their own kind enums, so kContinuousLogin
  // is named once for each. A row with an update needs the result's kind as well as the data's.
  data.RegisterRow(ID::CONTINUOUS_LOGIN,
                   {.init = [&login](int) { login.InitContinuousLoginBaseInfo(); },
                    .set = [&login](const BsActData& a) { login.SetContinuousLoginGetGiftData(a.continuous_login()); },
                    .update = [&login](const BsActResult& r) { login.UpdateContinuousLoginData(r.continuous_login()); },
                    .remind = [&login](int) { return login.IsContinuousLoginGetGiftNeedRemind(); },
                    .clear = [&login](int) { login.ClearContinuousLoginGetGiftData(); },
                    .remind_name = RN::BackStageActContinuousLogin,
                    .event = &E::CONTINUOUS_LOGIN_DATA,
                    .data_kind = BsActData::kContinuousLogin,
                    .result_kind = BsActResult::kContinuousLogin});

  auto& gifts = data.Kind<BsGiveGiftKind>();
  // Charge and consume gifts share one BsGiveGiftKind and the same kGiveGift payloads. The
  // activity id picks the row, and the row's methods keep the two sides apart: data for
  // CHARGE_GIVE_GIFT goes to SetChargeGiveGiftData.
  data.RegisterRow(ID::CHARGE_GIVE_GIFT,
                   {.init = [&gifts](int) { gifts.InitChargeGiveGiftCfgData(); },
                    .set = [&gifts](const BsActData& a) { gifts.SetChargeGiveGiftData(a.give_gift()); },
                    .update = [&gifts](const BsActResult& r) { gifts.UpdateChargeGiveGiftData(r.give_gift()); },
                    .remind = [&gifts](int) { return gifts.IsChargeGiveGiftNeedRemind(); },
                    .clear = [&gifts](int) { gifts.ClearChargeGiveGiftData(); },
                    .remind_name = RN::BackStageActChargeGiveGift,
                    .event = &E::CHARGE_GIVE_GIFT_DATA,
                    .data_kind = BsActData::kGiveGift,
                    .result_kind = BsActResult::kGiveGift});
  // Each method here has to be the Consume one. The Charge methods take the same arguments, so a
  // slip compiles and sends this activity's records to the other side.
  data.RegisterRow(ID::CONSUME_GIVE_GIFT,
                   {.init = [&gifts](int) { gifts.InitConsumeGiveGiftCfgData(); },
                    .set = [&gifts](const BsActData& a) { gifts.SetConsumeGiveGiftData(a.give_gift()); },
                    .update = [&gifts](const BsActResult& r) { gifts.UpdateConsumeGiveGiftData(r.give_gift()); },
                    .remind = [&gifts](int) { return gifts.IsConsumeGiveGiftNeedRemind(); },
                    .clear = [&gifts](int) { gifts.ClearConsumeGiveGiftData(); },
                    .remind_name = RN::BackStageActConsumeGiveGift,
                    .event = &E::CONSUME_GIVE_GIFT_DATA,
                    .data_kind = BsActData::kGiveGift,
                    .result_kind = BsActResult::kGiveGift});

  auto& ten = data.Kind<BsTenTimeExploreKind>();
  // Reads the ladder and idx_state payloads just as the five ladders do, yet cannot go through
  // LadderRow: that helper accepts only BsLadderKind methods and leaves init unset, while this row
  // calls another kind and has an init.
  data.RegisterRow(ID::TEN_TIME_EXPLORE_GIVE,
                   {.init = [&ten](int) { ten.InitTenTimeExploreGiveData(); },
                    .set = [&ten](const BsActData& a) { ten.SetTenTimeExploreGiveData(a.ladder()); },
                    .update = [&ten](const BsActResult& r) { ten.UpdateTenTimeExploreGiveData(r.idx_state()); },
                    .remind = [&ten](int) { return ten.IsTenTimeExploreGiveNeedRemind(); },
                    .clear = [&ten](int) { ten.ClearTenTimeExploreGiveData(); },
                    .remind_name = RN::BackStageActTenTimeGive,
                    .event = &E::TEN_TIME_GIVE_DATA_CHANGE,
                    .data_kind = BsActData::kLadder,
                    .result_kind = BsActResult::kIdxState});

  auto& spring = data.Kind<BsSpringExploreKind>();
  // Data and result kinds need not match in name. The data has its own payload, kSpringExplore,
  // while the result is the kIdxState one that the ladders and TEN_TIME_EXPLORE_GIVE use too.
  data.RegisterRow(ID::SPRING_EXPLORE_GIFT,
                   {.init = [&spring](int) { spring.InitSpringExploreGiveData(); },
                    .set = [&spring](const BsActData& a) { spring.SetSpringExploreGiveData(a.spring_explore()); },
                    .update = [&spring](const BsActResult& r) { spring.UpdateSpringExploreGiveData(r.idx_state()); },
                    .remind = [&spring](int) { return spring.IsSpringExploreGiveNeedRemind(); },
                    .clear = [&spring](int) { spring.ClearSpringExploreGiveData(); },
                    .remind_name = RN::BackStageSpringExploreGive,
                    .event = &E::SPRING_EXPLORE_GIFT_DATA,
                    .data_kind = BsActData::kSpringExplore,
                    .result_kind = BsActResult::kIdxState});

  auto& key = data.Kind<BsSecretKeyTreasureKind>();
  // All five callbacks and both payload kinds are filled in, which makes this a handy pattern for
  // an activity with preparation, data and results. The event is given by address, so it must live
  // as long as the row.
  data.RegisterRow(ID::SECRET_KEY_TREASURE,
                   {.init = [&key](int) { key.InitSecretKeyTreasureCfgInfo(); },
                    .set = [&key](const BsActData& a) { key.SetSecretKeyTreasureData(a.secret_key()); },
                    .update = [&key](const BsActResult& r) { key.UpdateSecretKeyTreasureData(r.secret_key()); },
                    .remind = [&key](int) { return key.IsSecretKeyTreasureNeedRemind(); },
                    .clear = [&key](int) { key.ClearSecretKeyTreasureData(); },
                    .remind_name = RN::BackStageActSecretKey,
                    .event = &E::SECRET_KEY_TREASURE_DATA,
                    .data_kind = BsActData::kSecretKey,
                    .result_kind = BsActResult::kSecretKey});
}
