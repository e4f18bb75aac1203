/*
 * Keeps the draw state of the secret-key treasure: the numbers 1 to 49, the events and two lists
 * of line awards. Initialisation builds them from the activity configuration with their states at
 * 0 and has to run before the first data record, which is otherwise ignored. Data records and draw
 * answers then meet in one method that stores the totals and brings the states up to date. The
 * reminder is worked out from those totals and the pool, and the registration at the end ties
 * these steps to the activity's row.
 */
#include "game/back_stage_activity/kinds/secret_key_treasure_kind.h"

#include <algorithm>
#include <cstdint>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "engine/log.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/language.h"
#include "runtime/format_text.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;
using bs_reward::ByPos;

}  // namespace

void BsSecretKeyTreasureKind::InitSecretKeyTreasureCfgInfo() {
  // The totals go back to 0 even when no configuration is found; in that case the pool and the
  // lists below stay as they are.
  secret_key_can_buy = secret_key_get_cnt = secret_key_used_cnt = secret_key_buy_cnt = secret_key_cur_num = 0;
  secret_key_active_degree = secret_key_cost_money = secret_key_score = 0;
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::SECRET_KEY_TREASURE);
  if (!cfg) return;
  std::vector<BsSecretKeyNum> pool;
  // Number n sits at index n - 1, and marking a drawn number relies on that. Number 49, for
  // example, is entry 48.
  for (int n = 1; n <= 49; ++n) pool.push_back({n, 0});
  secret_key_num_pool_info = std::move(pool);
  secret_key_event_data.clear();
  if (const std::optional<nlohmann::json> events = bs_cfg::List(&cfg->config, "eventList"))
    for (const nlohmann::json& e : *events) {
      const int type = static_cast<int>(Int(&e, "eventType"));
      const std::int64_t num = Int(&e, "eventNum");
      // The text is chosen by event type; a type without one falls back to the bare number.
      const std::string fmt = Language::Get("BackStageActivity", "SecretKeyTreasureEventStr", type).value_or("%d");
      secret_key_event_data.push_back({type, num, FormatText(fmt, num), 0});
    }
  // A line award shows the first of its awards; a secret award every one of its awards.
  std::vector<BsSecretKeyLine> lines;
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&cfg->config, "lineList"))
    for (const nlohmann::json& e : *l) {
      std::vector<ItemDataWrapper> items = bs_cfg::Items(&e, "awards", "line awards");
      // The size check matters because resize would otherwise add an empty item to an award list
      // that has none.
      if (items.size() > 1) items.resize(1);
      lines.push_back({0, std::move(items), {}, 0});
    }
  secret_key_line_award_data = std::move(lines);
  std::vector<BsSecretKeyLine> achieve;
  if (const std::optional<nlohmann::json> l = bs_cfg::List(&cfg->config, "exLineAwards"))
    for (const nlohmann::json& e : *l) {
      // The value is held to the int range before the cast, since it is both kept as a number and
      // put into the text.
      const int line_num = static_cast<int>(std::clamp<std::int64_t>(Int(&e, "lineNum"), INT32_MIN, INT32_MAX));
      achieve.push_back({0, bs_cfg::Items(&e, "awards", "line-count awards"),
                         FormatText(Language::Text("BackStageActivity", "SecretKeyTreasureLineAchieve"), line_num),
                         line_num});
    }
  secret_key_line_achieve_data = std::move(achieve);
  // The configuration is set last. Its presence is what lets SetSecretKeyTreasureData accept
  // records, so by then the pool and the lists are ready.
  secret_key_treasure_cfg = BsSecretKeyCfg{Int(&cfg->config, "firstBuyCountCost"), Int(&cfg->config, "preCountAddCost"),
                                           Int(&cfg->config, "ChoiceNumCostScore")};
}

void BsSecretKeyTreasureKind::SetSecretKeyTreasureData(const BsSecretKeyData& d) {
  if (!secret_key_treasure_cfg) return;
  SetSecretKeyTreasureTotalData(d);
}

void BsSecretKeyTreasureKind::UpdateSecretKeyTreasureData(const BsSecretKeyData& d) {
  // A number outside 1..49 leaves the last drawn number in place, while the rest of the answer is
  // still applied.
  if (d.has_get_num() && d.get_num() >= 1 && d.get_num() <= 49) secret_key_cur_num = d.get_num();
  SetSecretKeyTreasureTotalData(d);
}

// Lists that are not built yet are skipped one by one, while the totals are stored regardless.
// Number and event states are only ever raised to 1 here; going back to 0 takes a new
// initialisation.
void BsSecretKeyTreasureKind::SetSecretKeyTreasureTotalData(const BsSecretKeyData& d) {
  secret_key_can_buy = d.can_buy();
  secret_key_active_degree = d.today_active_degree();
  secret_key_cost_money = d.cost_money();
  // Draws cannot be negative, nor used ones exceed the obtained ones shown.
  secret_key_get_cnt = std::max(d.get_cnt(), 0);
  // The obtained count must be made non-negative first, because it is the upper bound here and
  // clamp needs a bound of at least 0. Got 3 and used 5 become 3 and 3; got -1 and used 2 become 0
  // and 0.
  secret_key_used_cnt = std::clamp(d.used_cnt(), 0, secret_key_get_cnt);
  secret_key_buy_cnt = std::max(d.buy_cnt(), 0);
  // The stored values are compared with the received ones, so a line is logged only when something
  // was really changed.
  if (secret_key_get_cnt != d.get_cnt() || secret_key_used_cnt != d.used_cnt() || secret_key_buy_cnt != d.buy_cnt())
    Log("[BackStageActivityData] secret-key draws got ", d.get_cnt(), ", used ", d.used_cnt(), ", bought ", d.buy_cnt(),
        " out of range; clamped");
  secret_key_score = d.rest_score();
  auto lines = [](std::optional<std::vector<BsSecretKeyLine>>& list,
                  const google::protobuf::RepeatedPtrField<BsPosState>& msg) {
    if (!list) return;
    // States are written by the position each entry carries, within the size of the configured
    // list, and not by the order of the message.
    ByPos(msg, list->size(), "secret-key line",
          [&](std::size_t i, const BsPosState& s) { (*list)[i].state = s.state(); });
  };
  lines(secret_key_line_achieve_data, d.line_achieve_info());
  lines(secret_key_line_award_data, d.line_award_info());
  if (secret_key_num_pool_info) {
    auto draw = [this](int n) {
      // The range check protects the index n - 1: 0 or 50 would point outside the 49 entries.
      if (n < 1 || n > 49) {
        Log("[BackStageActivityData] secret-key number ", n, " outside 1..49");
        return;
      }
      (*secret_key_num_pool_info)[static_cast<std::size_t>(n - 1)].state = 1;
    };
    // A record that carries a single drawn number marks just that one; without it the whole list
    // of obtained numbers is gone through. Marking a number twice does no harm.
    if (d.has_get_num()) {
      draw(d.get_num());
    } else {
      for (const BsSecretKeyNumber& n : d.got_number_info()) draw(n.pos());
    }
  }
  for (BsSecretKeyEvent& e : secret_key_event_data) {
    // Type 1 is measured by today's active degree and type 2 by the money spent. Reaching the
    // threshold exactly counts: with an eventNum of 100, a value of 100 sets the state and 99
    // leaves it. Other types keep their state.
    if (e.eventType == 1 && secret_key_active_degree >= e.eventNum) e.state = 1;
    if (e.eventType == 2 && secret_key_cost_money >= e.eventNum) e.state = 1;
  }
}

bool BsSecretKeyTreasureKind::IsSecretKeyAllNumFetched() const {
  // Without a pool the answer is no, so "all fetched" is never reported before initialisation.
  if (!secret_key_num_pool_info) return false;
  return std::all_of(secret_key_num_pool_info->begin(), secret_key_num_pool_info->end(),
                     [](const BsSecretKeyNum& n) { return n.state == 1; });
}

bool BsSecretKeyTreasureKind::IsSecretKeyTreasureNeedRemind() const {
  // An exhausted pool silences the reminder even if draws are left over, as there is no number
  // left to fetch.
  if (!secret_key_treasure_cfg || !model_.GetActCfgByActID(ID::SECRET_KEY_TREASURE) || IsSecretKeyAllNumFetched())
    return false;
  // Used draws were clamped to the obtained ones, so equality means none are left: got 3 and used
  // 2 reminds, 3 and 3 does not.
  return secret_key_used_cnt < secret_key_get_cnt;
}

// Emptying the optionals makes their getters report no data, and with the configuration gone
// further data records are ignored until the next initialisation.
void BsSecretKeyTreasureKind::ClearSecretKeyTreasureData() {
  secret_key_can_buy = secret_key_get_cnt = secret_key_used_cnt = secret_key_buy_cnt = secret_key_cur_num = 0;
  secret_key_active_degree = secret_key_cost_money = secret_key_score = 0;
  secret_key_num_pool_info.reset();
  secret_key_treasure_cfg.reset();
  secret_key_line_award_data.reset();
  secret_key_line_achieve_data.reset();
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

// The row names its event and leaves the firing to the hub, as no method of this kind fires one.
void RegisterBsSecretKeyTreasureSets(BackStageActivityData& data) {
  auto& key = data.Kind<BsSecretKeyTreasureKind>();
  data.RegisterRow(ID::SECRET_KEY_TREASURE,
                   {.init = [&key](int) { key.InitSecretKeyTreasureCfgInfo(); },
                    .set = [&key](const BsActData& a) { key.SetSecretKeyTreasureData(a.secret_key()); },
                    .update = [&key](const BsActResult& r) { key.UpdateSecretKeyTreasureData(r.secret_key()); },
                    .remind = [&key](int) { return key.IsSecretKeyTreasureNeedRemind(); },
                    .clear = [&key](int) { key.ClearSecretKeyTreasureData(); },
                    .remind_name = RN::BackStageActSecretKey,
                    .event = &E::SECRET_KEY_TREASURE_DATA,
                    .data_kind = BsActData::kSecretKey,
                    .result_kind = BsActResult::kSecretKey});
}
