/*
 * Builds the treasure's state from the schedule and lays the server's counts, award states and
 * drawn numbers over it. Full data and results share one storing step, which marks numbers as
 * drawn and events as reached but does not unmark them; a new init or a clear does that. The
 * reminder weighs the draws used against the draws gained. After a clear the server's messages are
 * ignored until the schedule has been read again.
 */
#include "game/operate_activity/kinds/secret_key_kind.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/format_text.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// Numbers run from 1 to this one, and num_pool is indexed with number - 1, so it must hold at
// least this many entries.
constexpr int kSecretNumbers = 49;

}  // namespace

void OpSecretKeyKind::InitSecretKeyTreasureCfgInfo() {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::SECRET_KEY_TREASURE);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  SecretKeyState s;
  s.first_buy_cost = operact::Int(row, "firstBuyCountCost");
  s.per_buy_add_cost = operact::Int(row, "preCountAddCost");
  s.chose_num_cost = operact::Int(row, "ChoiceNumCostScore");
  const nlohmann::json* events = operact::List(row, "eventList");
  for (std::size_t i = 1; events && i <= events->size(); ++i) {
    const nlohmann::json* e = operact::At(events, i);
    SecretKeyState::Event ev;
    ev.eventType = static_cast<int>(operact::Int(e, "eventType"));
    ev.eventNum = operact::Int(e, "eventNum");
    // The event type picks the text pattern and the amount fills it. The text is made once here
    // and is kept by a later clear.
    ev.str = FormatText(Language::Get("OperateActivity", "SecretKeyTreasureEventStr", ev.eventType).value_or(""),
                        ev.eventNum);
    s.events.push_back(std::move(ev));
  }
  // One state per line in the schedule, all starting at 0; the server's messages then fill them by
  // position.
  if (const nlohmann::json* l = operact::List(row, "lineList")) s.line_award_state.assign(l->size(), 0);
  if (const nlohmann::json* l = operact::List(row, "exLineAwards")) s.line_achieve_state.assign(l->size(), 0);
  // Replaces the whole state, so counts and drawn numbers from before are gone until the server
  // sends them again.
  secret_key = std::move(s);
}

void OpSecretKeyKind::SetSecretKeyTreasureTotalData(const OperateSecretKeyData& d) {
  if (!secret_key || !secret_key->has_config) return;
  SecretKeyState& s = *secret_key;
  s.can_buy = d.can_buy();
  s.active_degree = d.today_active_degree();
  s.cost_money = d.cost_money();
  s.get_cnt = d.get_cnt();
  s.used_cnt = d.used_cnt();
  s.buy_cnt = d.buy_cnt();
  s.score = d.rest_score();
  for (const auto& e : d.line_achieve_info())
    operact::SetAt1(s.line_achieve_state, e.awar_pos(), e.state(), "line achieve");
  for (const auto& e : d.line_award_info()) operact::SetAt1(s.line_award_state, e.awar_pos(), e.state(), "line award");
  // A message with a single number marks just that one, and otherwise the full list of drawn
  // numbers is read. A single number out of range is logged, while one in the list is skipped
  // silently.
  if (d.has_get_num()) {
    if (d.get_num() >= 1 && d.get_num() <= kSecretNumbers) {
      s.num_pool[static_cast<std::size_t>(d.get_num() - 1)] = 1;
    } else {
      Log("[OperateActivityData] secret key: number ", d.get_num(), " outside 1..49");
    }
  } else {
    for (const auto& [num, v] : d.got_number_info())
      if (num >= 1 && num <= kSecretNumbers) s.num_pool[static_cast<std::size_t>(num - 1)] = 1;
  }
  // Has to follow the counts stored above. Type 1 is measured by the active degree and type 2 by
  // the money spent: an event of type 1 with amount 100 is reached at a degree of 100 or more.
  // Other types keep their state.
  for (SecretKeyState::Event& ev : s.events) {
    if (ev.eventType == 1 && s.active_degree >= ev.eventNum) ev.state = 1;
    if (ev.eventType == 2 && s.cost_money >= ev.eventNum) ev.state = 1;
  }
}

void OpSecretKeyKind::SetSecretKeyTreasureData(const OperateActData& d) {
  if (d.kind_case() == OperateActData::kSecretKey) SetSecretKeyTreasureTotalData(d.secret_key());
}

void OpSecretKeyKind::UpdateSecretKeyTreasureData(const OperateActResult& r) {
  if (!secret_key || !secret_key->has_config || r.kind_case() != OperateActResult::kSecretKey) return;
  // Only a result sets the current number; full data marks numbers in the pool but leaves this one
  // alone.
  if (r.secret_key().has_get_num()) secret_key->cur_num = r.secret_key().get_num();
  SetSecretKeyTreasureTotalData(r.secret_key());
}

// A single 0 left in the pool makes this false, and so does having no state at all.
bool OpSecretKeyKind::IsSecretKeyAllNumFetched() const {
  return secret_key &&
         std::none_of(secret_key->num_pool.begin(), secret_key->num_pool.end(), [](int st) { return st == 0; });
}

bool OpSecretKeyKind::IsSecretKeyTreasureNeedRemind() {
  if (!secret_key || !model_.GetActCfgByActID(ID::SECRET_KEY_TREASURE) || IsSecretKeyAllNumFetched()) return false;
  // With 3 draws gained and 2 used there is one left to remind of. Once all numbers are drawn the
  // check above ends it, even if draws remain.
  return secret_key->used_cnt < secret_key->get_cnt;
}

void OpSecretKeyKind::ClearSecretKeyTreasureData() {
  if (!secret_key) return;
  // The event list stays; everything else goes.
  SecretKeyState kept;
  // This flag makes the set and update steps return early, although the state itself still exists.
  kept.has_config = false;
  // The events must be moved out before the next line, which overwrites the state that holds them.
  kept.events = std::move(secret_key->events);
  secret_key = std::move(kept);
}

// The row names the event here, as none of the steps above fires one itself.
void RegisterSecretKeySets(OperateActivityData& data) {
  auto& k = data.Kind<OpSecretKeyKind>();
  data.RegisterRow(ID::SECRET_KEY_TREASURE,
                   {.init = [&k](int) { k.InitSecretKeyTreasureCfgInfo(); },
                    .set = [&k](const OperateActData& a) { k.SetSecretKeyTreasureData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateSecretKeyTreasureData(r); },
                    .remind = [&k](int) { return k.IsSecretKeyTreasureNeedRemind(); },
                    .clear = [&k](int) { k.ClearSecretKeyTreasureData(); },
                    .remind_name = RemindName::OpActSecretKey,
                    .event = &E::SECRET_KEY_TREASURE_DATA,
                    .names = "secret key treasure"});
}
