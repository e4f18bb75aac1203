// The star-sail gift: the packs configured for the open-server day with their stock left.
#include "game/back_stage_activity/kinds/star_sail_gift_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void BsStarSailGiftKind::InitStarSailGiftData(const BsStarSailData& d) {
  starsail_gift_data = std::vector<StarSailPack>{};
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::STAR_SAIL_GIFT);
  const std::optional<nlohmann::json> packs = cfg ? bs_cfg::List(&cfg->config, "giftCfg") : std::nullopt;
  if (!packs || packs->empty() || d.awar_info().empty()) return;
  for (const BsStarSailPack& e : d.awar_info()) {
    const nlohmann::json* row = e.idx() >= 1 ? bs_cfg::At(*packs, static_cast<std::size_t>(e.idx())) : nullptr;
    const nlohmann::json* cond = bs_cfg::Field(row, "cond");
    if (!row || !cond || !cond->is_array()) continue;
    const std::optional<std::int64_t> first = bs_cfg::IntAt(*cond, 1);
    const std::optional<std::int64_t> last = bs_cfg::IntAt(*cond, 2);
    if (!first || !last || day < *first || day > *last) continue;
    StarSailPack p;
    p.idx = e.idx();
    p.rest_cnt = e.rest_cnt();
    p.now_price = bs_cfg::Int(row, "nowMoney");
    p.old_price = bs_cfg::Int(row, "preMoney");
    p.name = bs_cfg::Str(row, "giftName");
    if (p.name.empty()) p.name = "请配置giftName";
    p.awards_t = bs_cfg::Items(row, "awards", "star-sail pack");
    starsail_gift_data->push_back(std::move(p));
  }
  GlobalEventSystem::Fire(E::STARSAIL_GIFT_UPDATE_ITEM);
}

void BsStarSailGiftKind::UpdateStarSailGiftData(const BsIdxRestResult& r) {
  if (starsail_gift_data)
    for (StarSailPack& p : *starsail_gift_data)
      if (p.idx == r.idx()) p.rest_cnt = r.rest_cnt();
  GlobalEventSystem::Fire(E::STARSAIL_GIFT_UPDATE_ITEM);
}

bool BsStarSailGiftKind::IsStarSailGiftNeedRemind() const {
  if (!starsail_gift_data) return false;
  const std::int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  return std::any_of(starsail_gift_data->begin(), starsail_gift_data->end(), [gold](const StarSailPack& p) {
    return (p.rest_cnt == -1 || p.rest_cnt > 0) && p.now_price <= gold;
  });
}

void RegisterBsStarSailGiftSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsStarSailGiftKind>();
  data.RegisterRow(ID::STAR_SAIL_GIFT,
                   {.set = [&k](const BsActData& a) { k.InitStarSailGiftData(a.starsail_gift()); },
                    .update = [&k](const BsActResult& r) { k.UpdateStarSailGiftData(r.idx_rest()); },
                    .remind = [&k](int) { return k.IsStarSailGiftNeedRemind(); },
                    .clear = [&k](int) { k.ClearStarSailGiftData(); },
                    .remind_name = RN::BackStageStarSailGift,
                    .fires = E::STARSAIL_GIFT_UPDATE_ITEM.name,
                    .data_kind = BsActData::kStarsailGift,
                    .result_kind = BsActResult::kIdxRest});
}
