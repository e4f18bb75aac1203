/*
 * Runs two offers through the same code, with the variant number selecting the schedule and the
 * state slot. Init reads the packs from the schedule, while the setter stores the remaining count
 * from the server; neither touches the other's part. The reminder depends on that count alone.
 * Registration gives the offers separate rows, reminder names and events.
 */
#include "game/operate_activity/kinds/limit_goods_kind.h"

#include <string>

#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/format_text.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

// Rebuilds the packs and leaves rest_time alone, so a count already received survives another
// init.
void OpLimitGoodsKind::InitLimitGoods(int variant) {
  // The variant becomes an array index by subtracting 1, so anything but 1 or 2 has to be turned
  // away first.
  if (variant < 1 || variant > 2) return;
  LimitGoodsState& s = limit_goods[static_cast<std::size_t>(variant - 1)];
  s.rows.reset();
  const OperateActCfg* cfg = model_.GetActCfgByActID(variant == 1 ? ID::TIME_LIMIT_GOODS : ID::TIME_LIMIT_GOODS_2);
  if (!cfg) return;
  // From here the list exists even if it ends up with no packs; an unset list means there is no
  // schedule.
  s.rows.emplace();
  const nlohmann::json* row = cfg->config.get();
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  const std::string title = Language::Text("Limited", "TextTitle");
  // Rewards decides how many packs there are; Money and Gold are read at the same position, so the
  // three lists must line up.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    LimitGoodsOffer o;
    o.idx = static_cast<int>(i);
    o.money = operact::IntAt(operact::List(row, "Money"), i);
    o.ingot = FormatText(title, operact::IntAt(operact::List(row, "Gold"), i));
    o.awards = op_shop::ItemsOf(operact::At(rewards, i), "limited goods awards");
    s.rows->push_back(std::move(o));
  }
}

// Does not require an init: the count is stored even while the packs are unset. Data of another
// kind leaves the old count in place.
void OpLimitGoodsKind::SetLimitGoods(int variant, const OperateActData& d) {
  if (variant < 1 || variant > 2) return;
  if (!op_shop::OfKind(d.kind_case() == OperateActData::kRestTime, d.act_id(), "limited goods")) return;
  limit_goods[static_cast<std::size_t>(variant - 1)].rest_time = d.rest_time().rest_time();
}

// An unset count gives no reminder, although the getter then reports 10. Once the server has sent
// a count, 1 reminds and 0 does not.
bool OpLimitGoodsKind::LimitGoodsRemind(int variant) const {
  if (variant < 1 || variant > 2) return false;
  const std::optional<int>& left = limit_goods[static_cast<std::size_t>(variant - 1)].rest_time;
  return left && *left > 0;
}

void RegisterOpLimitGoodsSets(OperateActivityData& data) {
  // Both rows work on this one object, captured by reference, so it must outlive them.
  auto& k = data.Kind<OpLimitGoodsKind>();
  data.RegisterRow(ID::TIME_LIMIT_GOODS, {.init = [&k](int) { k.InitLimitGoodsInfo(); },
                                          .set = [&k](const OperateActData& a) { k.SetLimitGoodsRestTime(a); },
                                          .remind = [&k](int) { return k.IsLimitGoodsNeedRemind(); },
                                          .clear = [&k](int) { k.ClearLimitGoodsData(); },
                                          .remind_name = RemindName::OpActLimitGoods,
                                          .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE,
                                          .names = "limited goods"});
  data.RegisterRow(ID::TIME_LIMIT_GOODS_2, {.init = [&k](int) { k.InitLimitGoodsInfoTwo(); },
                                            .set = [&k](const OperateActData& a) { k.SetLimitGoodsRestTimeTwo(a); },
                                            .remind = [&k](int) { return k.IsLimitGoodsNeedRemindTwo(); },
                                            .clear = [&k](int) { k.ClearLimitGoodsDataTwo(); },
                                            .remind_name = RemindName::OpActLimitGoods2,
                                            .event = &E::TIME_LIMITED_GOODS_DATA_CHANGE_2,
                                            .names = "limited goods 2"});
}
