// The add-up login: tiers from the configuration's Awards, states from the server.
#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/addup_login_kind.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;

// Values beyond the int range stop at its ends instead of wrapping: 3000000000 becomes 2147483647,
// where a plain cast would give a negative number.
int ClampInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

}  // namespace

// The map is created before the configuration is looked up, so once data has arrived the getter
// holds a map, empty if there is no configuration. A later payload replaces all earlier tiers.
void BsAddupLoginKind::InitAddupLoginData(const BsAddupLoginData& d) {
  addup_login_day_num = d.login_day();
  addup_login_data_.emplace();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::ADDUP_LOGIN);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  const std::size_t n = awards ? awards->size() : 0;
  // Tiers the payload does not mention keep state 0.
  std::vector<int> states(n, 0);
  for (const BsPosState& s : d.state_t()) {
    // Positions count from 1. With 7 awards, positions 1 to 7 fill states[0] to states[6], while 0
    // and 8 are logged and skipped before they can index outside the vector.
    if (s.pos() < 1 || static_cast<std::size_t>(s.pos()) > n) {
      model_.LogOnce(ID::ADDUP_LOGIN, "a tier state outside the Awards");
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

// Only the state changes here; cond, desc and awards stay as InitAddupLoginData built them. The
// lookup uses find, not operator[], so an unknown idx cannot add an empty tier. A result that
// comes before the data is dropped without a log entry.
void BsAddupLoginKind::UpdateAddupLoginData(const BsIdxStateResult& r) {
  if (!addup_login_data_) return;
  auto it = addup_login_data_->find(r.idx());
  if (it == addup_login_data_->end()) {
    model_.LogOnce(ID::ADDUP_LOGIN, "a result for an unknown tier");
    return;
  }
  it->second.state = r.state();
}

void RegisterBsAddupLoginSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsAddupLoginKind>();
  // The handlers hold k by reference, so the kind must live as long as this row can be called.
  data.RegisterRow(ID::ADDUP_LOGIN, {.set = [&k](const BsActData& a) { k.InitAddupLoginData(a.addup_login()); },
                                     .update = [&k](const BsActResult& r) { k.UpdateAddupLoginData(r.idx_state()); },
                                     .remind = [&k](int) { return k.IsAddupLoginNeedRemind(); },
                                     .clear = [&k](int) { k.ClearAddupLoginData(); },
                                     .remind_name = RemindName::BackStageActAddupLogin,
                                     .event = &BackStageActivityEventType::ADDUP_LOGIN_DATA_CHANGE,
                                     .data_kind = BsActData::kAddupLogin,
                                     .result_kind = BsActResult::kIdxState});
}
