// The customized gift's state set: per gift the purchases, the fetches left and done and the
// chosen options; once every configured gift is fetched to its limit the act closes itself.
#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/events/back_stage_activity_event_type.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// Gives nothing when the act has no configuration record or the record has no list. Gift positions
// elsewhere are places in this list, counted from 1.
std::optional<nlohmann::json> BackStageActivityData::GetCustomizedGiftAwardsCfg() const {
  const BsActCfg* cfg = GetActCfgByActID(ID::CUSTOMIZED_GIFT);
  if (!cfg) return std::nullopt;
  return bs_cfg::List(&cfg->config, "itemList");
}

void BackStageActivityData::SetCustomizedGiftData(const BsCustomizedGiftData& d) {
  // The states are built apart and then replace the old ones as a whole, so a gift missing from
  // this message loses its earlier state.
  std::map<int, BsCustomGiftState> states;
  for (const BsCustomizedGiftState& g : d.gift_info()) {
    BsCustomGiftState& s = states[g.pos()];
    s.bought_cnt = g.bought_cnt();
    s.can_fetch_cnt = g.can_fetch_cnt();
    s.fetched_cnt = g.fetched_cnt();
    for (const BsSlotChoice& c : g.extra_info()) s.extra_info[c.slot()] = c.option();
  }
  customized_gift_ = std::move(states);
  // The check reads customized_gift_, so it has to follow the assignment.
  CloseCustomizedGiftWhenAllFetched();
}

void BackStageActivityData::UpdateCustomizedGiftData(const BsCustomizedGiftResult& r) {
  const std::optional<nlohmann::json> gifts = GetCustomizedGiftAwardsCfg();
  // With three configured gifts, idx1 may be 1 to 3. The check comes before the map access below,
  // which would otherwise create a state for a gift that does not exist.
  if (!gifts || r.idx1() < 1 || static_cast<std::size_t>(r.idx1()) > gifts->size()) {
    LogOnce(ID::CUSTOMIZED_GIFT, "a result for a gift outside the itemList");
    return;
  }
  if (!customized_gift_) customized_gift_.emplace();
  // A gift the server sent no state for starts unpaid: nothing to fetch until it says so.
  BsCustomGiftState& s = (*customized_gift_)[r.idx1()];
  // Type 1 merges the chosen options slot by slot and leaves the counters alone. Type 2 replaces
  // the two fetch counters and leaves the options alone. Neither touches bought_cnt.
  if (r.oper_type() == 1) {
    for (const BsSlotChoice& c : r.info()) s.extra_info[c.slot()] = c.option();
  } else if (r.oper_type() == 2) {
    s.can_fetch_cnt = r.can_fetch_cnt();
    s.fetched_cnt = r.fetched_cnt();
  }
  CloseCustomizedGiftWhenAllFetched();
}

// One gift with a fetch left is enough for the reminder; before any state has arrived there is
// none.
bool BackStageActivityData::IsCustomizedGiftNeedRemind() const {
  if (!customized_gift_) return false;
  for (const auto& [pos, s] : *customized_gift_)
    if (s.can_fetch_cnt > 0) return true;
  return false;
}

bool BackStageActivityData::IsCustomizedGiftFetchedAll() const {
  const std::optional<nlohmann::json> gifts = GetCustomizedGiftAwardsCfg();
  // An empty or missing list must not count as finished, or the act would be closed with nothing
  // fetched.
  if (!gifts || gifts->empty() || !customized_gift_) return false;
  for (std::size_t i = 0; i < gifts->size(); ++i) {
    // Gift i of the list has its state under key i + 1, and a gift without a state counts as
    // fetched 0 times. With limits 2 and 1 and fetched counts 2 and 0, the second gift makes the
    // result false.
    const auto it = customized_gift_->find(static_cast<int>(i) + 1);
    const int fetched = it == customized_gift_->end() ? 0 : it->second.fetched_cnt;
    // A gift without a limitNum reads as limit 0 and so counts as finished.
    if (fetched < bs_cfg::Int(&(*gifts)[i], "limitNum")) return false;
  }
  return true;
}

// The client closes the act itself, without waiting for the server: say so in the log.
void BackStageActivityData::CloseCustomizedGiftWhenAllFetched() {
  if (!IsCustomizedGiftFetchedAll()) return;
  Log("[BackStageActivityData] every customized gift is fetched to its limit: the act closes");
  ClientDelActById(ID::CUSTOMIZED_GIFT);
}

void RegisterBsCustomizedGiftSets(BackStageActivityData& data) {
  // The handlers keep this plain pointer, so data has to outlive them.
  BackStageActivityData* d = &data;
  BsHandlerSet s;
  s.set_data = [d](const BsActData& a) { d->SetCustomizedGiftData(a.customized_gift()); };
  s.update = [d](const BsActResult& r) { d->UpdateCustomizedGiftData(r.customized_gift()); };
  s.check = [d] { return d->IsCustomizedGiftNeedRemind(); };
  s.clear = [d] { d->ClearCustomizedGiftData(); };
  s.event = &E::CUSTOMIZED_GIFT_DATA;
  // The two kinds name the message cases whose payloads set_data and update read, so each pair has
  // to be changed together.
  s.data_kind = BsActData::kCustomizedGift;
  s.result_kind = BsActResult::kCustomizedGift;
  data.RegisterActHandlers(ID::CUSTOMIZED_GIFT, std::move(s));
}
