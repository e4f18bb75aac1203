// The add-up login's tiers: built from the schedule on each record, a claim's answer changes one.
#include "game/operate_activity/kinds/addup_login_kind.h"

#include <algorithm>

#include "game/common/activity_fetch_states.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/login_reward_rows.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;
using namespace oplogin;

// A record of another kind returns before anything is touched, so the present tiers and day count
// survive it.
void OpAddupLoginKind::InitAddupLoginData(const OperateActData& d) {
  if (!OfKind(d.kind_case() == OperateActData::kAddupLogin, d.act_id(), "add-up login")) return;
  const auto& m = d.addup_login();
  // Starts an empty list over the old one. Without a schedule the list stays empty but present,
  // which callers can tell from no record at all.
  addup_login_data.emplace();
  addup_login_day_num = m.login_day();
  const nlohmann::json* awards = Awards(model_, ID::ADDUP_LOGIN);
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    AddupLoginTier t;
    t.idx = static_cast<int>(i);
    t.cond = static_cast<int>(operact::Int(row, "cond"));
    // Tiers count from 1 and the record's states from 0, so tier 3 reads element 2. Tiers beyond
    // the states sent keep the default state of a new tier.
    if (i <= static_cast<std::size_t>(m.state_t().size())) t.state = m.state_t().Get(static_cast<int>(i - 1));
    t.awards = Items(row, "awards", "add-up login awards");
    addup_login_data->push_back(std::move(t));
  }
}

// Changes the state of one tier built by InitAddupLoginData; conditions, awards and the day count
// stay as they were. A result that comes before a record, or after a clear, is dropped.
void OpAddupLoginKind::UpdateAddupLoginData(const OperateActResult& r) {
  if (!addup_login_data) return;
  // Widened so that it and the list's size are compared as signed numbers of one type; a negative
  // tier then fails the test below instead of turning into a large unsigned one.
  const std::int64_t idx = r.idx();
  if (idx < 1 || idx > static_cast<std::int64_t>(addup_login_data->size())) {
    if (engine::logging::FirstTime("add-up login result tier"))
      Log("[OperateActivityData] add-up login: tier ", idx, " outside 1..", addup_login_data->size());
    return;
  }
  (*addup_login_data)[static_cast<std::size_t>(idx - 1)].state = r.state();
}

// Both go together, so the day count reads as 1 again and the reminder is off until the next
// record.
void OpAddupLoginKind::ClearAddupLoginData() {
  addup_login_data.reset();
  addup_login_day_num.reset();
}

// A single tier in state 1 is enough.
bool OpAddupLoginKind::IsAddupLoginNeedRemind() {
  return addup_login_data && std::any_of(addup_login_data->begin(), addup_login_data->end(),
                                         [](const AddupLoginTier& t) { return t.state == 1; });
}

void RegisterAddupLoginSets(OperateActivityData& data) {
  auto& k = data.Kind<OpAddupLoginKind>();
  // There is no init step: set builds the tiers itself, so after a clear the next record restores
  // everything.
  data.RegisterRow(ID::ADDUP_LOGIN, {.set = [&k](const OperateActData& a) { k.InitAddupLoginData(a); },
                                     .update = [&k](const OperateActResult& r) { k.UpdateAddupLoginData(r); },
                                     .remind = [&k](int) { return k.IsAddupLoginNeedRemind(); },
                                     .clear = [&k](int) { k.ClearAddupLoginData(); },
                                     .remind_name = RemindName::OpActAddupLogin,
                                     .event = &OperateActivityEventType::ADDUP_LOGIN_DATA_CHANGE,
                                     .names = "add-up login",
                                     .data_kind = OperateActData::kAddupLogin});
}
