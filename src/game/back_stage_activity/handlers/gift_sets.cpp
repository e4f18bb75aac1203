// The state sets of the add-up login and the lucky buy.
#include <algorithm>

#include "engine/log.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/language.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// Entry `day` of a list, or its last entry for a day past the end; nothing for an empty list.
template <class T>
const T* DayEntry(const std::vector<T>& list, int day) {
  if (list.empty()) return nullptr;
  const std::size_t i = static_cast<std::size_t>(std::max(day, 1)) - 1;
  return &list[std::min(i, list.size() - 1)];
}

}  // namespace

// ---- Add-up login ----

void BackStageActivityData::InitAddupLoginData(const BsAddupLoginData& d) {
  addup_login_day_num = d.login_day();
  addup_login_data_.emplace();
  const BsActCfg* cfg = GetActCfgByActID(ID::ADDUP_LOGIN);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  const std::size_t n = awards ? awards->size() : 0;
  std::vector<int> states(n, 0);
  for (const BsPosState& s : d.state_t()) {
    if (s.pos() < 1 || static_cast<std::size_t>(s.pos()) > n) {
      LogOnce(ID::ADDUP_LOGIN, "a tier state outside the Awards");
      continue;
    }
    states[static_cast<std::size_t>(s.pos() - 1)] = s.state();
  }
  const std::string day_text = Language::Text("BackStageActivity", "Day");
  for (std::size_t i = 1; i <= n; ++i) {
    const nlohmann::json* row = bs_cfg::At(*awards, i);
    BsTierRec t;
    t.idx = static_cast<int>(i);
    t.state = states[i - 1];
    t.cond = ClampInt(bs_cfg::Int(row, "cond"));
    t.desc = FormatText(day_text, t.cond);
    t.awards = bs_cfg::Items(row, "awards", "add-up login awards");
    (*addup_login_data_)[t.idx] = std::move(t);
  }
}

void BackStageActivityData::UpdateAddupLoginData(const BsIdxStateResult& r) {
  if (!addup_login_data_) return;
  auto it = addup_login_data_->find(r.idx());
  if (it == addup_login_data_->end()) {
    LogOnce(ID::ADDUP_LOGIN, "a result for an unknown tier");
    return;
  }
  it->second.state = r.state();
}

// ---- Lucky buy ----

void BackStageActivityData::InitLuckyBuyCfgInfo() {
  lucky_buy_ = {};
  const BsActCfg* cfg = GetActCfgByActID(ID::LUCKY_BUY);
  if (!cfg) return;
  BsLuckyBuyCfg c;
  if (const std::optional<nlohmann::json> cost = bs_cfg::List(&cfg->config, "buyCost"))
    for (std::size_t i = 1; i <= cost->size(); ++i) c.buy_cost.push_back(bs_cfg::IntAt(*cost, i).value_or(0));
  c.award_time = ClampInt(bs_cfg::Int(&cfg->config, "AwardTime"));
  c.special = bs_cfg::Items(bs_cfg::List(&cfg->config, "dailySpecialItems"), "lucky-buy special awards");
  if (const std::optional<nlohmann::json> pools = bs_cfg::List(&cfg->config, "dailyItems"))
    for (std::size_t i = 1; i <= pools->size(); ++i)
      c.pools.push_back(bs_cfg::Items(bs_cfg::At(*pools, i), "lucky-buy pool"));
  lucky_buy_.cfg = std::move(c);
}

void BackStageActivityData::SetLuckyBuyData(const BsLuckyBuyData& d) {
  if (!lucky_buy_.cfg) return;
  // A day below 1 reads day 1.
  lucky_buy_.day = std::max(d.act_opened_day(), 1);
  lucky_buy_.all_buy_cnt = d.all_buy_cnt();
  lucky_buy_.my_buy_cnt = d.my_buy_cnt();
  const BsLuckyBuyCfg& c = *lucky_buy_.cfg;
  const ItemDataWrapper* special = DayEntry(c.special, lucky_buy_.day);
  lucky_buy_.today_special = special ? std::optional<ItemDataWrapper>(*special) : std::nullopt;
  const std::vector<ItemDataWrapper>* pool = DayEntry(c.pools, lucky_buy_.day);
  lucky_buy_.today_pool = pool ? std::optional<std::vector<ItemDataWrapper>>(*pool) : std::nullopt;
  const std::int64_t* cost = DayEntry(c.buy_cost, lucky_buy_.day);
  lucky_buy_.today_cost = cost ? *cost : 0;
}

void RegisterBsGiftSets(BackStageActivityData& data) {
  BackStageActivityData* d = &data;
  {
    BsHandlerSet s;
    s.set_data = [d](const BsActData& a) { d->InitAddupLoginData(a.addup_login()); };
    s.update = [d](const BsActResult& r) { d->UpdateAddupLoginData(r.idx_state()); };
    s.check = [d] { return d->IsAddupLoginNeedRemind(); };
    s.clear = [d] { d->ClearAddupLoginData(); };
    s.data_kind = BsActData::kAddupLogin;
    s.result_kind = BsActResult::kIdxState;
    data.RegisterActHandlers(ID::ADDUP_LOGIN, std::move(s));
  }
  {
    BsHandlerSet s;
    s.init_cfg = [d] { d->InitLuckyBuyCfgInfo(); };
    s.set_data = [d](const BsActData& a) { d->SetLuckyBuyData(a.lucky_buy()); };
    s.clear = [d] { d->ClearLuckyBuyData(); };
    s.data_kind = BsActData::kLuckyBuy;
    data.RegisterActHandlers(ID::LUCKY_BUY, std::move(s));
  }
}
