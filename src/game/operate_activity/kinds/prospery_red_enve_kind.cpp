// The red envelopes' rows, read from their schedule.
#include "game/operate_activity/kinds/prospery_red_enve_kind.h"

#include "game/operate_activity/kinds/login_reward_rows.h"

using namespace oplogin;

// Builds the rows anew on each call and keeps nothing, so a changed schedule shows at the next
// read. They stay in schedule order; nullopt tells the caller that no award list was found.
std::optional<std::vector<ProsperyRedEnveRow>> OpProsperyRedEnveKind::GetProsperyRedEnveAwards() const {
  const nlohmann::json* awards = Awards(model_, OPERATE_ACTIVITY_ID::PROSPERY_RED_EVEV);
  if (!awards) return std::nullopt;
  std::vector<ProsperyRedEnveRow> rows;
  for (std::size_t i = 1; i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    rows.push_back({operact::Str(row, "desc"), Items(row, "awards", "red envelope awards")});
  }
  return rows;
}
