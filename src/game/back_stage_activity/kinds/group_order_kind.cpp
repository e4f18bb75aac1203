// The group orders: gift bags sold through orders that friends join, the discount growing with
// the members; the current order of each gift type and the player's finished orders.
#include <algorithm>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/kinds/group_order_kind.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

// Clamps before narrowing: 3000000000 becomes 2147483647 instead of wrapping to a negative number.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Copies the members in message order; each name passes through the UTF-8 check before it is
// stored.
std::vector<BsPinDanMemberRec> Members(const google::protobuf::RepeatedPtrField<BsPinDanMember>& list) {
  std::vector<BsPinDanMemberRec> out;
  for (const BsPinDanMember& m : list)
    out.push_back({m.role_id(), engine::utf8::Valid(m.player_name()), m.sex(), m.is_beginner()});
  return out;
}

// An order without a member list holds nobody, so the answer is false.
bool Holds(const std::optional<std::vector<BsPinDanMemberRec>>& members, std::int64_t role_id) {
  return members && std::any_of(members->begin(), members->end(),
                                [role_id](const BsPinDanMemberRec& m) { return m.role_id == role_id; });
}

}  // namespace

std::int64_t BsGroupOrderKind::PinDanSelfId() {
  return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : -1;
}

// Without a configuration the earlier gifts stay. With one that lacks giftBagList the result is an
// empty list, not an absent one, and that difference matters: the data setter refuses to run only
// when the list is absent.
void BsGroupOrderKind::InitPinDanQiangGouCfgData() {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::PINGDAN_QIANGGOU);
  if (!cfg) return;
  std::vector<BsPinDanGiftCfg> gifts;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "giftBagList"))
    for (const nlohmann::json& row : *list) {
      BsPinDanGiftCfg g;
      g.gift_type = ClampInt(bs_cfg::Int(&row, "giftBagType"));
      g.gift_name = bs_cfg::Str(&row, "giftBagName");
      g.price = bs_cfg::Int(&row, "giftBagNeedGoldNum");
      if (const std::optional<nlohmann::json> steps = bs_cfg::List(&row, "precentBack"))
        for (const nlohmann::json& st : *steps)
          g.percent_back.push_back({ClampInt(bs_cfg::Int(&st, "discount")), bs_cfg::Int(&st, "disCountNum")});
      g.awards = bs_cfg::Items(&row, "Awards", "group order gift");
      gifts.push_back(std::move(g));
    }
  // Replaced in one move once all rows are read, so pointers handed out by
  // GetPinDanQiangGouOneGiftCfg end here.
  pin_dan_gifts_ = std::move(gifts);
}

// Needs the configured gifts, since they and not the record decide the list: one entry per gift,
// in configuration order. With gifts 1 and 2 and an order only for 2, entry 1 carries just its
// type, and an order for type 7 is passed over.
void BsGroupOrderKind::SetPinDanQiangGouData(const BsPinDanData& d) {
  if (!pin_dan_gifts_) return;
  const std::int64_t self = PinDanSelfId();
  std::vector<BsPinDanOrderRec> cur;
  for (const BsPinDanGiftCfg& g : *pin_dan_gifts_) {
    BsPinDanOrderRec o;
    o.gift_type = g.gift_type;
    if (auto it = d.cur_din_dan_list().find(g.gift_type); it != d.cur_din_dan_list().end()) {
      const BsPinDanOrder& src = it->second;
      o.dindan_id = src.dindan_id();
      o.info_list = Members(src.info_list());
      o.beginner = engine::utf8::Valid(src.beginner());
      o.role_id = src.role_id();
      // Membership is worked out here from the member list and the main role's id; the record's
      // own fields are not asked for it.
      o.is_self_in = Holds(o.info_list, self);
    }
    cur.push_back(std::move(o));
  }
  pin_dan_cur_ = std::move(cur);
  // The joined orders are taken as the record lists them, with no match against the configured
  // gifts and no membership flag worked out.
  std::vector<BsPinDanOrderRec> mine;
  for (const BsPinDanOrder& src : d.my_join_din_dan_list()) {
    BsPinDanOrderRec o;
    o.dindan_id = src.dindan_id();
    o.gift_type = src.gift_type();
    o.info_list = Members(src.info_list());
    o.beginner = engine::utf8::Valid(src.beginner());
    mine.push_back(std::move(o));
  }
  pin_dan_mine_ = std::move(mine);
}

// A result either refreshes the running order of its gift type or, when finished, moves that order
// to the player's own list and frees the entry. Before the first full record there is nothing to
// refresh and it is dropped.
void BsGroupOrderKind::UpdatePinDanQiangGouData(const BsPinDanResult& r) {
  if (!pin_dan_cur_) return;
  auto it = std::find_if(pin_dan_cur_->begin(), pin_dan_cur_->end(),
                         [&r](const BsPinDanOrderRec& o) { return o.gift_type == r.gift_type(); });
  if (r.is_finish() == 0) {
    if (it == pin_dan_cur_->end()) {
      Log("[BackStageActivityData] group order: no gift type ", r.gift_type());
      return;
    }
    it->dindan_id = r.dindan_id();
    it->info_list = Members(r.info_list());
    it->beginner = engine::utf8::Valid(r.beginner());
    // Order id 0 means no order, so the flag falls. Otherwise it can only rise: a member list
    // without the player leaves the flag as it was.
    if (r.dindan_id() == 0) it->is_self_in = false;
    else if (Holds(it->info_list, PinDanSelfId())) it->is_self_in = true;
    return;
  }
  // The finished list may still be absent here, so it is created before the push. The push goes to
  // another vector than the one the iterator belongs to, which keeps the iterator valid.
  if (!pin_dan_mine_) pin_dan_mine_.emplace();
  BsPinDanOrderRec done;
  done.dindan_id = r.dindan_id();
  done.gift_type = r.gift_type();
  done.info_list = Members(r.info_list());
  done.beginner = engine::utf8::Valid(r.beginner());
  pin_dan_mine_->push_back(std::move(done));
  // The finished order is already stored by now, so one of an unlisted gift type is kept too; only
  // the freeing of an entry is skipped.
  if (it != pin_dan_cur_->end()) {
    // The gift type stays in the entry, so the next order of that type finds it again. With the
    // flag down, the reminder counts this gift as not joined.
    it->dindan_id = -1;
    it->info_list.reset();
    it->is_self_in = false;
    it->beginner.clear();
  }
}

// Positions count from 1, so 1 gives the first gift; 0, a position past the end or missing
// configuration gives nullptr.
const BsPinDanGiftCfg* BsGroupOrderKind::GetPinDanQiangGouOneGiftCfg(int position) const {
  if (!pin_dan_gifts_ || position < 1 || static_cast<std::size_t>(position) > pin_dan_gifts_->size()) return nullptr;
  return &(*pin_dan_gifts_)[static_cast<std::size_t>(position - 1)];
}

// True while at least one gift has no order with the player in it, entries without any order
// included. With two gifts and one joined it stays lit; an absent or empty list gives false.
bool BsGroupOrderKind::IsPinDanQiangGouNeedRemind() const {
  if (!pin_dan_cur_) return false;
  return std::any_of(pin_dan_cur_->begin(), pin_dan_cur_->end(),
                     [](const BsPinDanOrderRec& o) { return !o.is_self_in; });
}

// The init callback has to run before the set callback, and again after a clear, which drops the
// gifts along with both order lists.
void RegisterBsGroupOrderSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsGroupOrderKind>();
  data.RegisterRow(ID::PINGDAN_QIANGGOU,
                   {.init = [&k](int) { k.InitPinDanQiangGouCfgData(); },
                    .set = [&k](const BsActData& a) { k.SetPinDanQiangGouData(a.pin_dan()); },
                    .update = [&k](const BsActResult& r) { k.UpdatePinDanQiangGouData(r.pin_dan()); },
                    .remind = [&k](int) { return k.IsPinDanQiangGouNeedRemind(); },
                    .clear = [&k](int) { k.ClearPinDanQiangGouData(); },
                    .remind_name = RemindName::BackStageActPindan,
                    .event = &E::PIN_DAN_DATA_CHANGE,
                    .data_kind = BsActData::kPinDan,
                    .result_kind = BsActResult::kPinDan});
}
