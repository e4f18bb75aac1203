// The customized gift.
#include "game/back_stage_activity/kinds/customized_gift_kind.h"

#include "engine/log.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

std::optional<nlohmann::json> BsCustomizedGiftKind::GetCustomizedGiftAwardsCfg() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::CUSTOMIZED_GIFT);
  if (!cfg) return std::nullopt;
  return bs_cfg::List(&cfg->config, "itemList");
}

// Replaces the whole map and does not merge. A gift that the message leaves out loses its counts
// and its slot choices, and then counts as never fetched.
void BsCustomizedGiftKind::SetCustomizedGiftData(const BsCustomizedGiftData& d) {
  std::map<int, BsCustomGiftState> states;
  for (const BsCustomizedGiftState& g : d.gift_info()) {
    // Creates the state on first use. A position that occurs twice shares one state: the later
    // counts win, while choices for different slots add up.
    BsCustomGiftState& s = states[g.pos()];
    s.bought_cnt = g.bought_cnt();
    s.can_fetch_cnt = g.can_fetch_cnt();
    s.fetched_cnt = g.fetched_cnt();
    for (const BsSlotChoice& c : g.extra_info()) s.extra_info[c.slot()] = c.option();
  }
  // Stored before the closing check, because that check reads the member and not the local map.
  customized_gift_ = std::move(states);
  CloseCustomizedGiftWhenAllFetched();
}

// Unlike the setter, this needs the configuration, as the gift number is checked against the
// itemList. With 3 gifts, 1 to 3 pass, while 0 and 4 are logged and dropped before the map access
// below could create a state for them.
void BsCustomizedGiftKind::UpdateCustomizedGiftData(const BsCustomizedGiftResult& r) {
  const std::optional<nlohmann::json> gifts = GetCustomizedGiftAwardsCfg();
  if (!gifts || r.idx1() < 1 || static_cast<std::size_t>(r.idx1()) > gifts->size()) {
    model_.LogOnce(ID::CUSTOMIZED_GIFT, "a result for a gift outside the itemList");
    return;
  }
  if (!customized_gift_) customized_gift_.emplace();
  // A gift the server sent no state for starts unpaid: nothing to fetch until it says so.
  BsCustomGiftState& s = (*customized_gift_)[r.idx1()];
  // Type 1 brings slot choices and overwrites only the slots it names; type 2 brings the fetch
  // counts. Neither touches bought_cnt, which is set from full data alone.
  if (r.oper_type() == 1) {
    for (const BsSlotChoice& c : r.info()) s.extra_info[c.slot()] = c.option();
  } else if (r.oper_type() == 2) {
    s.can_fetch_cnt = r.can_fetch_cnt();
    s.fetched_cnt = r.fetched_cnt();
  }
  CloseCustomizedGiftWhenAllFetched();
}

// The pointer leads into the stored map, so new full data or a clear makes it dangle. Use it at
// once and do not keep it.
const BsCustomGiftState* BsCustomizedGiftKind::GetOneCustomizedGiftData(const BsCustomizedGiftResult& r) const {
  if (!customized_gift_) return nullptr;
  const auto it = customized_gift_->find(r.idx1());
  return it == customized_gift_->end() ? nullptr : &it->second;
}

bool BsCustomizedGiftKind::IsCustomizedGiftNeedRemind() const {
  if (!customized_gift_) return false;
  for (const auto& [pos, s] : *customized_gift_)
    if (s.can_fetch_cnt > 0) return true;
  return false;
}

// With limits 2 and 1, fetched counts of 2 and 0 give false, 2 and 1 give true. The empty list is
// ruled out first, since the loop would find nothing unfinished in it and the act would close.
bool BsCustomizedGiftKind::IsCustomizedGiftFetchedAll() const {
  const std::optional<nlohmann::json> gifts = GetCustomizedGiftAwardsCfg();
  if (!gifts || gifts->empty() || !customized_gift_) return false;
  for (std::size_t i = 0; i < gifts->size(); ++i) {
    // The map's keys count from 1, the json list from 0.
    const auto it = customized_gift_->find(static_cast<int>(i) + 1);
    const int fetched = it == customized_gift_->end() ? 0 : it->second.fetched_cnt;
    if (fetched < bs_cfg::Int(&(*gifts)[i], "limitNum")) return false;
  }
  return true;
}

// The client closes the act itself, without waiting for the server: say so in the log.
void BsCustomizedGiftKind::CloseCustomizedGiftWhenAllFetched() {
  if (!IsCustomizedGiftFetchedAll()) return;
  Log("[BackStageActivityData] every customized gift is fetched to its limit: the act closes");
  model_.ClientDelActById(ID::CUSTOMIZED_GIFT);
}

// There is no init entry: the states come from the data message, and the configuration is read
// afresh at each use.
void RegisterBsCustomizedGiftSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsCustomizedGiftKind>();
  data.RegisterRow(ID::CUSTOMIZED_GIFT,
                   {.set = [&k](const BsActData& a) { k.SetCustomizedGiftData(a.customized_gift()); },
                    .update = [&k](const BsActResult& r) { k.UpdateCustomizedGiftData(r.customized_gift()); },
                    .remind = [&k](int) { return k.IsCustomizedGiftNeedRemind(); },
                    .clear = [&k](int) { k.ClearCustomizedGiftData(); },
                    .remind_name = RN::BackStageCustomizedGift,
                    .event = &E::CUSTOMIZED_GIFT_DATA,
                    .data_kind = BsActData::kCustomizedGift,
                    .result_kind = BsActResult::kCustomizedGift});
}
