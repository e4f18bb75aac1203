/*
 * Tracks one current order slot per gift bag and a separate list of the player's own orders. The
 * schedule load must come first, because its gift count decides how many slots the server data is
 * spread over. Full data rebuilds both lists; a later result changes one slot, or on completion
 * adds the order to the own list and empties the slot. The reminder looks only at the slots, so it
 * stays off until full data has arrived.
 */
#include "game/operate_activity/kinds/pin_dan_qiang_gou_kind.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Falls back to -1 when there is no role data, so the membership checks then compare against that
// value.
std::int64_t MainRoleId() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : -1; }

// Player names pass through the UTF-8 check before they are stored, as do the beginner names
// elsewhere in this code.
std::vector<PinDanMember> Members(const google::protobuf::RepeatedPtrField<OpPinDanMember>& list) {
  std::vector<PinDanMember> out;
  for (const OpPinDanMember& m : list)
    out.push_back({m.role_id(), engine::utf8::Valid(m.player_name()), m.sex(), m.is_beginner()});
  return out;
}

bool HasMember(const std::vector<PinDanMember>& list, std::int64_t role_id) {
  return std::any_of(list.begin(), list.end(), [role_id](const PinDanMember& m) { return m.role_id == role_id; });
}

}  // namespace

void OpPinDanQiangGouKind::InitPinDanQiangGouCfgData() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::PINGDAN_QIANGGOU);
  if (!cfg) return;
  std::vector<PinDanGift> gifts;
  const nlohmann::json* list = operact::List(cfg->config.get(), "giftBagList");
  for (std::size_t i = 1; list && i <= list->size(); ++i) {
    const nlohmann::json* g = operact::At(list, i);
    PinDanGift gift;
    // An entry without a type takes its position in the list, so the second entry becomes type 2.
    gift.gift_type = static_cast<int>(operact::Int(g, "giftBagType", static_cast<std::int64_t>(i)));
    gift.gift_name = operact::Str(g, "giftBagName");
    gift.price = operact::Int(g, "giftBagNeedGoldNum");
    const nlohmann::json* back = operact::List(g, "precentBack");
    for (std::size_t k = 1; back && k <= back->size(); ++k) {
      const nlohmann::json* b = operact::At(back, k);
      gift.percent_back.push_back({static_cast<int>(operact::Int(b, "discount")), operact::Int(b, "disCountNum")});
    }
    gift.awards = op_shop::ItemsOf(operact::List(g, "Awards"), "group order gift");
    gifts.push_back(std::move(gift));
  }
  // Replaces only the gift configuration; the order lists keep their contents until the next full
  // data or a clear.
  pindan_cfg = std::move(gifts);
}

// Looks up by position, not by the stored gift_type: type 1 is the first entry, while 0 or a type
// past the end gives null. The pointer goes stale once the configuration is loaded again or
// cleared.
const PinDanGift* OpPinDanQiangGouKind::GetPinDanQiangGouOneGiftCfg(int gift_type) const {
  if (!pindan_cfg || gift_type < 1 || gift_type > static_cast<int>(pindan_cfg->size())) return nullptr;
  return &(*pindan_cfg)[static_cast<std::size_t>(gift_type - 1)];
}

void OpPinDanQiangGouKind::SetPinDanQiangGouData(const OperateActData& d) {
  if (!pindan_cfg || d.kind_case() != OperateActData::kPinDan) return;
  const OpPinDanData& s = d.pin_dan();
  const std::int64_t me = MainRoleId();
  std::vector<PinDanOrder> mine;
  for (const OpPinDanOrder& o : s.my_join_din_dan_list())
    mine.push_back(
        {o.gift_type(), o.dindan_id(), Members(o.info_list()), engine::utf8::Valid(o.beginner()), o.role_id(), false});
  my_din_dan_list = std::move(mine);
  std::vector<PinDanOrder> cur;
  // Walks the gifts rather than the server's list, so slot i always belongs to type i + 1 even
  // when the server sends nothing for it. With three gifts and orders for types 1 and 3, slot 2
  // keeps its default values. If a type occurs twice, the first order wins.
  for (std::size_t i = 0; i < pindan_cfg->size(); ++i) {
    PinDanOrder order;
    order.gift_type = static_cast<int>(i + 1);
    for (const OpPinDanOrder& o : s.cur_din_dan_list()) {
      if (o.gift_type() != order.gift_type) continue;
      order.dindan_id = o.dindan_id();
      order.info_list = Members(o.info_list());
      order.beginner = engine::utf8::Valid(o.beginner());
      order.role_id = o.role_id();
      break;
    }
    // Worked out from the member list on the client; an empty list gives false.
    order.is_self_in = HasMember(order.info_list, me);
    cur.push_back(std::move(order));
  }
  cur_din_dan_list = std::move(cur);
}

void OpPinDanQiangGouKind::UpdatePinDanQiangGouData(const OperateActResult& r) {
  // The slots exist only after full data, so a result that arrives earlier is dropped.
  if (!cur_din_dan_list || r.kind_case() != OperateActResult::kPinDan) return;
  const OpPinDanResult& p = r.pin_dan();
  const int type = p.gift_type();
  // The type indexes the slots directly below, so it must be checked first. The log line is
  // limited to the first occurrence.
  if (type < 1 || type > static_cast<int>(cur_din_dan_list->size())) {
    if (engine::logging::FirstTime("operact-pindan-gift-type"))
      Log("[OperateActivityData] group order: gift type ", type, " outside the gift list");
    return;
  }
  PinDanOrder& order = (*cur_din_dan_list)[static_cast<std::size_t>(type - 1)];
  // The order is still open, so its slot is updated in place.
  if (p.is_finish() == 0) {
    order.dindan_id = p.dindan_id();
    order.info_list = Members(p.info_list());
    order.beginner = engine::utf8::Valid(p.beginner());
    // An id of 0 takes the player out of the slot. With another id the flag is only ever raised:
    // if the player is not among the members sent, it keeps its earlier value.
    if (order.dindan_id == 0) order.is_self_in = false;
    else if (HasMember(order.info_list, MainRoleId())) order.is_self_in = true;
    return;
  }
  // Full data fills both lists together, so this only guards the push against a missing own list.
  if (!my_din_dan_list) my_din_dan_list.emplace();
  my_din_dan_list->push_back(
      {type, p.dindan_id(), Members(p.info_list()), engine::utf8::Valid(p.beginner()), 0, false});
  // The finished order has been copied to the own list, so its slot is emptied. It gets id -1
  // rather than 0, and with is_self_in false it counts for the reminder again.
  order.dindan_id = -1;
  order.info_list.clear();
  order.is_self_in = false;
  order.beginner.clear();
}

void OpPinDanQiangGouKind::ClearPinDanQiangGouData() {
  // Dropping the configuration also shuts out later full data, and dropping the slots shuts out
  // later results, until a new load.
  pindan_cfg.reset();
  cur_din_dan_list.reset();
  my_din_dan_list.reset();
}

bool OpPinDanQiangGouKind::IsPinDanQiangGouNeedRemind() {
  // One slot without the player is enough. Slots with no order count too, since their flag is
  // false; the reminder goes off when the player is in an order for every gift.
  return cur_din_dan_list && std::any_of(cur_din_dan_list->begin(), cur_din_dan_list->end(),
                                         [](const PinDanOrder& o) { return !o.is_self_in; });
}

void RegisterOpPinDanQiangGouSets(OperateActivityData& data) {
  auto& k = data.Kind<OpPinDanQiangGouKind>();
  data.RegisterRow(ID::PINGDAN_QIANGGOU, {.init = [&k](int) { k.InitPinDanQiangGouCfgData(); },
                                          .set = [&k](const OperateActData& a) { k.SetPinDanQiangGouData(a); },
                                          .update = [&k](const OperateActResult& r) { k.UpdatePinDanQiangGouData(r); },
                                          .remind = [&k](int) { return k.IsPinDanQiangGouNeedRemind(); },
                                          .clear = [&k](int) { k.ClearPinDanQiangGouData(); },
                                          .remind_name = RemindName::OpActPindan,
                                          .event = &E::PIN_DAN_DATA_CHANGE,
                                          .names = "group orders"});
}
