// The convert award.
#include "game/back_stage_activity/kinds/convert_award_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/kind_util.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
using bs_kind::ClampInt;

}  // namespace

std::optional<int> BsConvertAwardKind::GetMoneyObjAttrIndex(int award_type) {
  return ItemData::CoinOrDiamondAttr(award_type);
}

// The entries are built in a local vector and stored only at the end. A missing or empty itemList
// returns early and leaves the entries stored before untouched.
void BsConvertAwardKind::InitConvertAwardConfig() {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::CONVERT_AWARD);
  const std::optional<nlohmann::json> list = cfg ? bs_cfg::List(&cfg->config, "itemList") : std::nullopt;
  if (!list || list->empty()) return;
  std::vector<BsConvertAwardRec> entries;
  int idx = 0;
  for (const nlohmann::json& row : *list) {
    BsConvertAwardRec e;
    // Positions count from 1 in list order, and messages name an entry by this number, so skipping
    // a row here would shift the ones after it.
    e.idx = ++idx;
    e.awards_t = bs_cfg::Items(&row, "awards", "convert award");
    if (const std::optional<nlohmann::json> consumes = bs_cfg::List(&row, "consumes"))
      for (const nlohmann::json& c : *consumes) {
        const int type = ClampInt(bs_cfg::Int(&c, "type"));
        const int id = ClampInt(bs_cfg::Int(&c, "id"));
        const std::int64_t count = bs_cfg::Int(&c, "count");
        // Type 0 is a bag item, counted by its id. Any other type is money, for which the type
        // alone picks the attribute and the icon and the id is not used. Money also keeps its
        // 64-bit count, while an item's count is clamped to int.
        if (type == 0) {
          ItemDataWrapper item;
          item.item_id = id;
          item.num = ClampInt(count);
          item.is_bind = ClampInt(bs_cfg::Int(&c, "bind"));
          e.convert_item.push_back(item);
          continue;
        }
        BsConvertMoney m;
        m.count = count;
        m.money_attr = GetMoneyObjAttrIndex(type);
        // The icon is that of the virtual item for this money type. Without such an item or its
        // configuration, icon_id keeps its default.
        if (const std::optional<int> virt = ItemData::GetVirtualItemId(type))
          if (const ItemConfigPtr item = ItemData::Config(*virt)) m.icon_id = item->icon;
        e.convert_money.push_back(m);
      }
    entries.push_back(std::move(e));
  }
  convert_award_ = std::move(entries);
}

// Entries are matched by idx, not by place, so a message may name them in any order or only some
// of them. Those not named keep their rest_cnt, and an idx that fits no entry is ignored.
void BsConvertAwardKind::SetConvertAwardData(const BsConvertAwardData& d) {
  if (!convert_award_) return;
  for (const BsConvertRest& r : d.awar_info())
    for (BsConvertAwardRec& e : *convert_award_)
      if (e.idx == r.idx()) e.rest_cnt = r.rest_cnt();
  SetConvertAwardCanConvert();
}

void BsConvertAwardKind::UpdateConvertAwardData(const BsConvertRest& r) {
  if (!convert_award_) return;
  for (BsConvertAwardRec& e : *convert_award_)
    if (e.idx == r.idx()) e.rest_cnt = r.rest_cnt();
  // can_convert is derived from rest_cnt, so it has to be worked out again after the write;
  // otherwise an entry whose last exchange was just used would still show as open.
  SetConvertAwardCanConvert();
}

// Every item in the bag in its number, every money in the purse, and an exchange left (-1: no
// limit). A money kind without a role attribute cannot be paid.
void BsConvertAwardKind::SetConvertAwardCanConvert() {
  if (!convert_award_) return;
  const ItemData* bag = ItemData::Instance;
  const RoleData* role = RoleData::Instance;
  for (BsConvertAwardRec& e : *convert_award_) {
    // An empty cost list passes, as all_of is true for no elements, so an entry that costs only
    // money does not depend on the bag. With an item cost, a null bag fails it.
    const bool items = std::all_of(e.convert_item.begin(), e.convert_item.end(), [bag](const ItemDataWrapper& i) {
      return bag && bag->GetItemNumInBagById(i.item_id) >= i.num;
    });
    // A balance equal to the price is enough: a price of 100 passes at 100 and fails at 99.
    const bool money = std::all_of(e.convert_money.begin(), e.convert_money.end(), [role](const BsConvertMoney& m) {
      return role && m.money_attr && m.count <= role->GetAttr(*m.money_attr);
    });
    // With rest_cnt 0 an entry stays closed even if it can be paid; negative values other than -1
    // close it too.
    e.can_convert = items && money && (e.rest_cnt == -1 || e.rest_cnt > 0);
  }
}

// Leaves fresh can_convert flags in the stored entries, so the list read after this call agrees
// with the answer it gave.
bool BsConvertAwardKind::IsConvetAwardNeedRemind() {
  if (!convert_award_ || convert_award_->empty()) return false;
  SetConvertAwardCanConvert();
  return std::any_of(convert_award_->begin(), convert_award_->end(),
                     [](const BsConvertAwardRec& e) { return e.can_convert; });
}

// Init has to come before data: while the entries are absent, the setter and the updater return
// without keeping the counts, and clearing brings that state back.
void RegisterBsConvertAwardSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsConvertAwardKind>();
  data.RegisterRow(ID::CONVERT_AWARD,
                   {.init = [&k](int) { k.InitConvertAwardConfig(); },
                    .set = [&k](const BsActData& a) { k.SetConvertAwardData(a.convert_award()); },
                    .update = [&k](const BsActResult& r) { k.UpdateConvertAwardData(r.convert_award()); },
                    .remind = [&k](int) { return k.IsConvetAwardNeedRemind(); },
                    .clear = [&k](int) { k.ClearConvertAwardData(); },
                    .remind_name = RN::BackStageActConvertAward,
                    .event = &E::CONVERT_AWARD_DATA,
                    .data_kind = BsActData::kConvertAward,
                    .result_kind = BsActResult::kConvertAward});
}
