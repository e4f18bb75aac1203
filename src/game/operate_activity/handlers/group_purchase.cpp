// Group orders, the group and super group purchases and the lucky buy: gift bags bought
// together, server-wide purchase tiers and the day-priced lucky buy.
#include <algorithm>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Joins schedule rows, which hold prices and awards, with server records, which hold positions,
// states and counts, and keeps the result on the model for four activities. Group orders and the
// lucky buy parse their schedule in an Init step, and their Set step does nothing until that has
// run; the two group purchases read the schedule inside Set. Server positions count from 1 and are
// checked against the schedule's lists before use. The Clear methods drop the state, the remind
// methods read it, and the registration at the end binds all of them to activity ids.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

// Gives -1 when there is no role data, so the membership tests below still have an id to compare
// with.
std::int64_t MainRoleId() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : -1; }

// Copies the members out of the message, passing each name through the UTF-8 helper, so the
// model's lists don't depend on the record's lifetime.
std::vector<PinDanMember> Members(const google::protobuf::RepeatedPtrField<OpPinDanMember>& list) {
  std::vector<PinDanMember> out;
  for (const OpPinDanMember& m : list)
    out.push_back({m.role_id(), engine::utf8::Valid(m.player_name()), m.sex(), m.is_beginner()});
  return out;
}

bool HasMember(const std::vector<PinDanMember>& list, std::int64_t role_id) {
  return std::any_of(list.begin(), list.end(), [role_id](const PinDanMember& m) { return m.role_id == role_id; });
}

// The item of the schedule's `itemList` at `idx` (from 1); nothing when it names none.
std::optional<GroupPurchaseItem> ItemAt(const nlohmann::json* row, int idx) {
  // An index below 1 is turned into 0, which At refuses, so a negative number is never cast to a
  // huge unsigned position. With three items, 3 reads the last one, and 0, -2 and 4 give nothing.
  const nlohmann::json* e = operact::At(operact::List(row, "itemList"), idx < 1 ? 0 : static_cast<std::size_t>(idx));
  if (!e) return std::nullopt;
  GroupPurchaseItem it;
  it.item_id = static_cast<int>(operact::Int(e, "id"));
  it.num = static_cast<int>(operact::Int(e, "count"));
  it.is_bind = static_cast<int>(operact::Int(e, "bind"));
  it.buy_limit = static_cast<int>(operact::Int(e, "buyLimit"));
  it.now_price = operact::Int(e, "nowPrice");
  it.old_price = operact::Int(e, "oldPrice");
  // Keeps the server's index with the item; SetGroupPurchaseData compares it later to see whether
  // the chosen item has changed.
  it.idx = idx;
  return it;
}

// Files each listed tier that names a tier of `Rewards`.
void BuildTiers(const nlohmann::json* row, const google::protobuf::RepeatedPtrField<OpKeyedTier>& info,
                std::map<int, GroupPurchaseTier>& out) {
  // When the schedule has no `Rewards` list, At answers null for each entry and no tier is filed.
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  for (const OpKeyedTier& t : info) {
    const nlohmann::json* r = operact::At(rewards, t.idx() < 1 ? 0 : static_cast<std::size_t>(t.idx()));
    if (!r) continue;
    // The map is keyed by the tier's index, not by the entry's key. If an index comes twice, the
    // later entry replaces the earlier one.
    out[t.idx()] = {t.state(), operact::Int(r, "buyCount"), t.idx(), ItemsOf(operact::List(r, "Awards"), "group tier")};
  }
}

// Updates the states of filed tiers only where the entry's key and index agree with the tier's.
void UpdateTiers(const google::protobuf::RepeatedPtrField<OpKeyedTier>& info, std::map<int, GroupPurchaseTier>& tiers) {
  // Entries that match no filed tier are skipped rather than added, so the buy counts and awards
  // read from the schedule stay as they were built. An entry with key 2 and index 2 changes tier
  // 2; key 2 with index 3 changes nothing.
  for (const OpKeyedTier& t : info) {
    auto it = tiers.find(t.key());
    if (it != tiers.end() && it->second.idx == t.idx()) it->second.state = t.state();
  }
}

// State 1 is the one that raises the reminder for both group purchases; an empty map gives false.
bool AnyClaimable(const std::map<int, GroupPurchaseTier>& tiers) {
  return std::any_of(tiers.begin(), tiers.end(), [](const auto& t) { return t.second.state == 1; });
}

}  // namespace

// ---- Group orders ----

void OperateActivityData::InitPinDanQiangGouCfgData() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::PINGDAN_QIANGGOU);
  // With no schedule the earlier gift list is left alone, since the new list is built aside and
  // replaces the old one at the very end.
  if (!cfg) return;
  std::vector<PinDanGift> gifts;
  const nlohmann::json* list = operact::List(cfg->config.get(), "giftBagList");
  // The loop counts from 1 because At does; a missing list ends it at once and leaves an empty
  // gift list.
  for (std::size_t i = 1; list && i <= list->size(); ++i) {
    const nlohmann::json* g = operact::At(list, i);
    PinDanGift gift;
    // A gift without a type of its own takes its position, so the second row becomes type 2.
    // Lookups go by position all the same, not by this field.
    gift.gift_type = static_cast<int>(operact::Int(g, "giftBagType", static_cast<std::int64_t>(i)));
    gift.gift_name = operact::Str(g, "giftBagName");
    gift.price = operact::Int(g, "giftBagNeedGoldNum");
    const nlohmann::json* back = operact::List(g, "precentBack");
    for (std::size_t k = 1; back && k <= back->size(); ++k) {
      const nlohmann::json* b = operact::At(back, k);
      gift.percent_back.push_back({static_cast<int>(operact::Int(b, "discount")), operact::Int(b, "disCountNum")});
    }
    gift.awards = ItemsOf(operact::List(g, "Awards"), "group order gift");
    gifts.push_back(std::move(gift));
  }
  pindan_cfg = std::move(gifts);
}

// Takes the gift type as a position from 1: type 1 reads element 0. The pointer leads into
// pindan_cfg, so it must not be kept past the next Init or Clear.
const PinDanGift* OperateActivityData::GetPinDanQiangGouOneGiftCfg(int gift_type) const {
  if (!pindan_cfg || gift_type < 1 || gift_type > static_cast<int>(pindan_cfg->size())) return nullptr;
  return &(*pindan_cfg)[static_cast<std::size_t>(gift_type - 1)];
}

void OperateActivityData::SetPinDanQiangGouData(const OperateActData& d) {
  // The schedule must be parsed first, because the current orders get one slot for each configured
  // gift.
  if (!pindan_cfg || d.kind_case() != OperateActData::kPinDan) return;
  const OpPinDanData& s = d.pin_dan();
  const std::int64_t me = MainRoleId();
  // The role's joined orders are copied as sent, in the server's order, with no check of their
  // gift type.
  std::vector<PinDanOrder> mine;
  for (const OpPinDanOrder& o : s.my_join_din_dan_list())
    mine.push_back(
        {o.gift_type(), o.dindan_id(), Members(o.info_list()), engine::utf8::Valid(o.beginner()), o.role_id(), false});
  my_din_dan_list = std::move(mine);
  std::vector<PinDanOrder> cur;
  // Builds one slot per gift whether or not the server lists an order for it, so that slot type -
  // 1 always belongs to that gift. With three gifts and an order for type 2 only, slots 0 and 2
  // keep their default order fields.
  for (std::size_t i = 0; i < pindan_cfg->size(); ++i) {
    PinDanOrder order;
    order.gift_type = static_cast<int>(i + 1);
    for (const OpPinDanOrder& o : s.cur_din_dan_list()) {
      // The first order of the gift's type fills the slot, and the break below ignores later ones
      // of the same type. Orders of a type outside the gift list match no slot and are dropped.
      if (o.gift_type() != order.gift_type) continue;
      order.dindan_id = o.dindan_id();
      order.info_list = Members(o.info_list());
      order.beginner = engine::utf8::Valid(o.beginner());
      order.role_id = o.role_id();
      break;
    }
    // Set after the search, because it reads the member list just copied; a slot with no order has
    // no members and gets false.
    order.is_self_in = HasMember(order.info_list, me);
    cur.push_back(std::move(order));
  }
  cur_din_dan_list = std::move(cur);
}

void OperateActivityData::UpdatePinDanQiangGouData(const OperateActResult& r) {
  // A result can only change slots that SetPinDanQiangGouData has built; before that it is
  // ignored.
  if (!cur_din_dan_list || r.kind_case() != OperateActResult::kPinDan) return;
  const OpPinDanResult& p = r.pin_dan();
  const int type = p.gift_type();
  // The type is used as an index below, so it is checked against the slots first. The log is
  // written once, so repeated bad results don't flood it.
  if (type < 1 || type > static_cast<int>(cur_din_dan_list->size())) {
    if (engine::logging::FirstTime("operact-pindan-gift-type"))
      Log("[OperateActivityData] group order: gift type ", type, " outside the gift list");
    return;
  }
  PinDanOrder& order = (*cur_din_dan_list)[static_cast<std::size_t>(type - 1)];
  // An unfinished order replaces the contents of the gift's slot; a finished one moves on to the
  // role's own list further down.
  if (p.is_finish() == 0) {
    order.dindan_id = p.dindan_id();
    order.info_list = Members(p.info_list());
    order.beginner = engine::utf8::Valid(p.beginner());
    // Order id 0 is tested first, so it clears the mark even if the member list still names the
    // role.
    if (order.dindan_id == 0) order.is_self_in = false;
    else if (HasMember(order.info_list, MainRoleId())) order.is_self_in = true;
    return;
  }
  // The list is an optional, so it must hold a value before anything can be pushed into it.
  if (!my_din_dan_list) my_din_dan_list.emplace();
  my_din_dan_list->push_back(
      {type, p.dindan_id(), Members(p.info_list()), engine::utf8::Valid(p.beginner()), 0, false});
  // The slot is emptied but kept, because slots are found by gift type: erasing the slot of type 2
  // would make type 3 land where type 2 is looked up.
  order.dindan_id = -1;
  order.info_list.clear();
  order.is_self_in = false;
  order.beginner.clear();
}

// Both order lists go together with the schedule, so SetPinDanQiangGouData does nothing again
// until the next Init.
void OperateActivityData::ClearPinDanQiangGouData() {
  pindan_cfg.reset();
  cur_din_dan_list.reset();
  my_din_dan_list.reset();
}

// Reminds while at least one gift's current order lacks the role. It is false before any server
// data and when the gift list is empty.
bool OperateActivityData::IsPinDanQiangGouNeedRemind() {
  return cur_din_dan_list && std::any_of(cur_din_dan_list->begin(), cur_din_dan_list->end(),
                                         [](const PinDanOrder& o) { return !o.is_self_in; });
}

// ---- Super group and group purchases ----

void OperateActivityData::SetSuperGroupPurchaseData(const OperateActData& d) {
  const OperateActCfg* cfg = GetActCfgByActID(ID::SUPER_GROUP_PURCHASE);
  if (!cfg || d.kind_case() != OperateActData::kSuperGroupPurchase) return;
  const OpSuperGroupPurchaseData& s = d.super_group_purchase();
  const nlohmann::json* row = cfg->config.get();
  std::vector<GroupPurchaseItem> items;
  // Chosen items that the schedule doesn't list are skipped, so the result can be shorter than the
  // server's list. The details come from the schedule and the remaining buys from the server.
  for (const auto& c : s.chosen_items_data()) {
    std::optional<GroupPurchaseItem> it = ItemAt(row, c.key());
    if (!it) continue;
    it->rest_buy_time = c.rest_buy_time();
    items.push_back(*it);
  }
  super_group_chose_items = std::move(items);
  super_all_server_buy_time = s.all_server_buy_time();
  const std::int64_t n = operact::Int(row, "choiceItemNum", 0);
  // The range is checked on the 64-bit value before it is narrowed to int. A count of 3 is kept;
  // 0, a negative number or one above 1000 leaves the field without a value.
  choice_item_num = n > 0 && n <= operact::kMaxServerPositions ? std::optional<int>(static_cast<int>(n)) : std::nullopt;
  // The first data builds the tiers with their awards, and later data changes states only.
  // Clearing the map is what makes the next data read the tiers from the schedule again.
  if (super_group_standard_award_data.empty()) BuildTiers(row, s.awar_info(), super_group_standard_award_data);
  else UpdateTiers(s.awar_info(), super_group_standard_award_data);
}

void OperateActivityData::ClearSuperGroupPurchaseData() {
  super_group_chose_items.clear();
  super_group_standard_award_data.clear();
  super_all_server_buy_time = 0;
}

bool OperateActivityData::IsSuperGroupPurchaseNeedRemind() { return AnyClaimable(super_group_standard_award_data); }

void OperateActivityData::SetGroupPurchaseData(const OperateActData& d) {
  const OperateActCfg* cfg = GetActCfgByActID(ID::GROUP_PURCHASE);
  if (!cfg || d.kind_case() != OperateActData::kGroupPurchase) return;
  const OpGroupPurchaseData& s = d.group_purchase();
  const nlohmann::json* row = cfg->config.get();
  // The counts are stored before the branch below, because its early return would otherwise leave
  // them out on the first data.
  group_rest_buy_time = s.rest_buy_time();
  all_server_buy_time = s.all_server_buy_time();
  // Covers the first data after a Clear, and also the case where the last build filed no tier,
  // which is then tried again.
  if (!group_chose_item || group_standard_award_data.empty()) {
    std::optional<GroupPurchaseItem> it = ItemAt(row, s.item_idx());
    // An index that names no item still leaves a default item behind, so the index comparison
    // further down can read group_chose_item without a check.
    group_chose_item = it ? *it : GroupPurchaseItem{};
    // The schedule's bind flag is overridden with 0 here and on a later change of item; the super
    // group purchase keeps it.
    if (it) group_chose_item->is_bind = 0;
    group_standard_award_data.clear();
    BuildTiers(row, s.awar_info(), group_standard_award_data);
    return;
  }
  // The item is read again only when the index changes. If the new index names nothing in the
  // schedule, the previous item stays.
  if (s.item_idx() != group_chose_item->idx) {
    if (std::optional<GroupPurchaseItem> it = ItemAt(row, s.item_idx())) {
      group_chose_item = *it;
      group_chose_item->is_bind = 0;
    }
  }
  UpdateTiers(s.awar_info(), group_standard_award_data);
}

void OperateActivityData::ClearGroupPurchaseData() {
  group_chose_item.reset();
  group_standard_award_data.clear();
  group_rest_buy_time = 0;
  all_server_buy_time = 0;
}

bool OperateActivityData::IsGroupPurchaseNeedRemind() { return AnyClaimable(group_standard_award_data); }

// ---- Lucky buy ----

void OperateActivityData::InitLuckyBuyCfgInfo() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::LUCKY_BUY);
  if (!cfg) return;
  // The day's values are reset along with the schedule, so nothing chosen from an old list
  // survives until the next server data. The day starts at 1, the lowest that SetLuckyBuyData
  // stores.
  lucky_buy_opened_day = 1;
  lucky_buy_all_cnt = 0;
  lucky_buy_my_cnt = 0;
  lucky_buy_cur_group_award.reset();
  lucky_buy_cur_daily_awards.clear();
  lucky_buy_cur_cost = 0;
  const nlohmann::json* row = cfg->config.get();
  LuckyBuyCfg c;
  const nlohmann::json* cost = operact::List(row, "buyCost");
  // An entry that is not a number is stored as 0 instead of being skipped, so the costs of later
  // days keep their positions.
  for (std::size_t i = 1; cost && i <= cost->size(); ++i) c.buy_cost_t.push_back(operact::IntAt(cost, i));
  c.open_award_time = static_cast<int>(operact::Int(row, "AwardTime"));
  c.group_awards = ItemsOf(operact::List(row, "dailySpecialItems"), "lucky buy special");
  const nlohmann::json* pools = operact::List(row, "dailyItems");
  for (std::size_t i = 1; pools && i <= pools->size(); ++i) {
    const nlohmann::json* p = operact::At(pools, i);
    // A pool that is not a list becomes an empty one for the same reason: dropping it would move
    // every later day's pool forward by one.
    c.daily_awards_pool.push_back(ItemsOf(p && p->is_array() ? p : nullptr, "lucky buy pool"));
  }
  lucky_buy_cfg = std::move(c);
}

namespace {
// The entry of the day (from 1): a day past the list's end takes the last one, a day below 1
// the first.
template <class T>
const T* DayEntry(const std::vector<T>& list, int day) {
  // Must come before the clamp, whose upper bound would be 0 and lie below its lower bound of 1,
  // which std::clamp does not allow.
  if (list.empty()) return nullptr;
  const std::size_t i =
      static_cast<std::size_t>(std::clamp<std::int64_t>(day, 1, static_cast<std::int64_t>(list.size())));
  // The pointer leads into the list passed in. With seven entries, day 9 gives index 6 and day 0
  // gives index 0.
  return &list[i - 1];
}
}  // namespace

void OperateActivityData::SetLuckyBuyData(const OperateActData& d) {
  if (!lucky_buy_cfg || d.kind_case() != OperateActData::kLuckyBuy) return;
  const OpLuckyBuyData& s = d.lucky_buy();
  // A day of 0 or less is stored as 1.
  lucky_buy_opened_day = std::max(1, s.act_opened_day());
  lucky_buy_all_cnt = s.all_buy_cnt();
  lucky_buy_my_cnt = s.my_buy_cnt();
  // Special item, pool and cost are each picked by their own list's length, so the lists may
  // differ in size. On day 5, with seven costs and three pools, the fifth cost goes with the third
  // pool.
  const ItemDataWrapper* special = DayEntry(lucky_buy_cfg->group_awards, lucky_buy_opened_day);
  lucky_buy_cur_group_award = special ? std::optional<ItemDataWrapper>(*special) : std::nullopt;
  const std::vector<ItemDataWrapper>* pool = DayEntry(lucky_buy_cfg->daily_awards_pool, lucky_buy_opened_day);
  // The pool is copied, so the day's awards don't point into the schedule data that Clear drops.
  lucky_buy_cur_daily_awards = pool ? *pool : std::vector<ItemDataWrapper>{};
  const std::int64_t* cost = DayEntry(lucky_buy_cfg->buy_cost_t, lucky_buy_opened_day);
  lucky_buy_cur_cost = cost ? *cost : 0;
}

// Dropping the parsed schedule makes SetLuckyBuyData ignore records until InitLuckyBuyCfgInfo has
// run again.
void OperateActivityData::ClearLuckyBuyData() {
  lucky_buy_cfg.reset();
  lucky_buy_opened_day = 1;
  lucky_buy_all_cnt = 0;
  lucky_buy_my_cnt = 0;
  lucky_buy_cur_group_award.reset();
  lucky_buy_cur_daily_awards.clear();
}

void RegisterGroupPurchaseSets(OperateActivityData& data) {
  using D = OperateActivityData;
  // The only activity of the four with both an init and an update handler: the slots need the
  // parsed gifts, and results change them directly.
  data.RegisterSet(ID::PINGDAN_QIANGGOU, {.init = &D::InitPinDanQiangGouCfgData,
                                          .set = &D::SetPinDanQiangGouData,
                                          .update = &D::UpdatePinDanQiangGouData,
                                          .clear = &D::ClearPinDanQiangGouData,
                                          .remind = &D::IsPinDanQiangGouNeedRemind,
                                          .event = &E::PIN_DAN_DATA_CHANGE,
                                          .remind_name = RemindName::OpActPindan,
                                          .names = "group orders"});
  // Their results carry no state of their own: the page refreshes on the event and the server's
  // next data brings the counts.
  data.RegisterSet(ID::SUPER_GROUP_PURCHASE, {.set = &D::SetSuperGroupPurchaseData,
                                              .clear = &D::ClearSuperGroupPurchaseData,
                                              .remind = &D::IsSuperGroupPurchaseNeedRemind,
                                              .event = &E::SUPER_GROUP_PURCHASE_DATA_CHANGE,
                                              .remind_name = RemindName::OpActSuperGroupPurchase,
                                              .names = "super group purchase"});
  // No init is given because SetGroupPurchaseData looks up the schedule itself each time.
  data.RegisterSet(ID::GROUP_PURCHASE, {.set = &D::SetGroupPurchaseData,
                                        .clear = &D::ClearGroupPurchaseData,
                                        .remind = &D::IsGroupPurchaseNeedRemind,
                                        .event = &E::GROUP_PURCHASE_DATA_CHANGE,
                                        .remind_name = RemindName::OpActGroupPurchase,
                                        .names = "group purchase"});
  // Has no remind handler and no update handler, so its counts change here only through
  // SetLuckyBuyData.
  data.RegisterSet(ID::LUCKY_BUY, {.init = &D::InitLuckyBuyCfgInfo,
                                   .set = &D::SetLuckyBuyData,
                                   .clear = &D::ClearLuckyBuyData,
                                   .event = &E::LUCKY_BUY_DATA,
                                   .names = "lucky buy"});
}
