// The festival add-up login tiers.
#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/festival_login_kind.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// Rebuilds the login tiers from the configuration with each data record and puts the server's
// states on them. Later results change one tier's state by its number, and the reminder looks for
// a tier in state 1. Until the first record, and again after a clear, there is no list: results
// are then ignored and the reminder is off.
void BsFestivalLoginKind::InitFestivalAddupLoginData(const BsFestivalLoginData& d) {
  // Set before the configuration is looked up, so a record without one leaves an empty list, which
  // still differs from having had no data.
  festival_addup_login_data = std::vector<BsTierRec>{};
  festival_addup_login_day_num = d.login_day();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::FESTIVAL_LOGIN);
  const std::optional<nlohmann::json> tiers = cfg ? bs_cfg::List(&cfg->config, "Awards") : std::nullopt;
  if (!tiers) return;
  // If the language text is missing, the description is built from the bare day number.
  const std::string fmt = Language::Get("OperateActivity", "Day").value_or("%d");
  for (std::size_t i = 1; i <= tiers->size(); ++i) {
    const nlohmann::json* t = bs_cfg::At(*tiers, i);
    BsTierRec r;
    r.idx = static_cast<int>(i);
    r.cond = static_cast<int>(bs_cfg::Int(t, "cond"));
    r.desc = FormatText(fmt, r.cond);
    r.awards = bs_cfg::Items(t, "awards", "festival login awards");
    // States are matched by position number and not by their order in the message. A later
    // duplicate wins, and a tier with no match keeps its initial state.
    for (const BsPosState& s : d.state_t())
      if (s.pos() == r.idx) r.state = s.state();
    festival_addup_login_data->push_back(std::move(r));
  }
}

void BsFestivalLoginKind::UpdateFestivalAddupLoginData(const BsIdxStateResult& r) {
  if (!festival_addup_login_data) return;
  auto& rows = *festival_addup_login_data;
  // Tiers count from 1 and rows from 0, so idx 3 changes rows[2]. Numbers outside the list are
  // dropped without a log.
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > rows.size()) return;
  rows[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

bool BsFestivalLoginKind::IsFestivalAddupLoginNeedRemind() const {
  if (!festival_addup_login_data) return false;
  return std::any_of(festival_addup_login_data->begin(), festival_addup_login_data->end(),
                     [](const BsTierRec& t) { return t.state == 1; });
}

// The day count goes with the tiers, so its getter falls back to 1 until the next record.
void BsFestivalLoginKind::ClearFestivalAddupLoginData() {
  festival_addup_login_data.reset();
  festival_addup_login_day_num.reset();
}

void RegisterBsFestivalLoginSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsFestivalLoginKind>();
  data.RegisterRow(ID::FESTIVAL_LOGIN,
                   {.set = [&k](const BsActData& a) { k.InitFestivalAddupLoginData(a.festival_login()); },
                    .update = [&k](const BsActResult& r) { k.UpdateFestivalAddupLoginData(r.idx_state()); },
                    .remind = [&k](int) { return k.IsFestivalAddupLoginNeedRemind(); },
                    .clear = [&k](int) { k.ClearFestivalAddupLoginData(); },
                    .remind_name = RemindName::BackStageActFestivalLogin,
                    .event = &E::FESTIVAL_LOGIN_DATA,
                    .data_kind = BsActData::kFestivalLogin,
                    .result_kind = BsActResult::kIdxState});
}
