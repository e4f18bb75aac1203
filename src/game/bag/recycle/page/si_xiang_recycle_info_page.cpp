/*
 * Supplies the base page with four-symbol items, switches, class numbers and labels, taking them
 * from the bag or from the warehouse that recycle_type names. The base calls these hooks during
 * UpdateData and its rebuilds; the role and reward notices registered here refresh just the yield
 * text. Class numbers are offsets from the lower end of the current band, so the labels add that
 * lower end back. Where a data singleton is absent, the hooks fall back to empty lists, zeros or
 * no value.
 */
#include "game/bag/recycle/page/si_xiang_recycle_info_page.h"

#include <string>

#include "config/table.h"
#include "engine/text.h"
#include "game/bag/bag_data.h"
#include "game/common/language.h"
#include "game/common/xui_base_view.h"
#include "game/events/other_event_type.h"
#include "game/explore/explore_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/unlimit_explore/unlimit_explore_data.h"
#include "runtime/format_text.h"

namespace {

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kGrey{161, 161, 161};

}  // namespace

void SiXiangRecycleInfoPage::InitPage(XuiBaseView* window) {
  // The base init sets view, without which SetCanGetProps returns at once, so it goes before the
  // notices are registered.
  RecyclePageBase::InitPage(window);
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int, std::int64_t, std::int64_t) { SetCanGetProps(); });
  reward_num_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::RECYCLE_GETREWARD_NUM, [this](int, int) { SetCanGetProps(); }));
}

void SiXiangRecycleInfoPage::DeleteMe() {
  // The tab's own callbacks are dropped before the base clears the view and the grid.
  attr_token_.Reset();
  reward_num_binding_ = ScopedBinding();
  RecyclePageBase::DeleteMe();
}

// A warehouse hands over its four-symbol list directly. The bag keeps its own as a lookup by
// series, so the bag's items are walked and filtered against it.
std::vector<ItemPtr> SiXiangRecycleInfoPage::SourceItems() const {
  if (recycle_type == kSourceExplore)
    return ExploreData::Instance ? ExploreData::Instance->GetSiXiangDataList() : std::vector<ItemPtr>{};
  if (recycle_type == kSourceUnlimitExplore)
    return UnlimitExploreData::Instance ? UnlimitExploreData::Instance->GetSiXiangDataList() : std::vector<ItemPtr>{};
  std::vector<ItemPtr> out;
  if (!ItemData::Instance) return out;
  // The bag's four-symbol items in grid order.
  const auto& sixiang = ItemData::Instance->GetSiXiangDataList();
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
    if (item && item->series && sixiang.count(*item->series)) out.push_back(item);
  return out;
}

// The lists still belong to the data singletons and are not copied. Null means there is no source
// to count, which SetCheckBoxText shows as 0.
const std::map<int, std::vector<ItemPtr>>* SiXiangRecycleInfoPage::SourceClassLists() const {
  if (recycle_type == kSourceExplore)
    return ExploreData::Instance ? &ExploreData::Instance->GetRecycleSiXiangList() : nullptr;
  if (recycle_type == kSourceUnlimitExplore)
    return UnlimitExploreData::Instance ? &UnlimitExploreData::Instance->GetRecycleSiXiangList() : nullptr;
  return BagData::Instance ? &BagData::Instance->GetRecycleSiXiangBagList() : nullptr;
}

// An item without a recycle row is not offered. One with openday 5 is hidden on day 3 and offered
// from day 5 on; without an openday the day does not matter. If OtherData is absent the day counts
// as 0, which hides items with a positive openday.
bool SiXiangRecycleInfoPage::Offered(const ItemPtr& item) const {
  const nlohmann::json* entry = BagData::GetEquipRecycleEntry(item->item_id);
  if (!entry) return false;
  const std::optional<int> openday = entry->is_object() ? FieldInt<int>(*entry, "openday") : std::nullopt;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return !openday || *openday <= day;
}

int SiXiangRecycleInfoPage::ClassOf(const ItemPtr& item) const {
  // The base reads 0 as having no class, so no switch preselects the item.
  return BagData::Instance ? BagData::Instance->CheackRecycleSiXiangItem(item, false) : 0;
}

std::optional<bool> SiXiangRecycleInfoPage::GetSwitch(int box) const {
  return SettingCtrl::Instance ? SettingCtrl::Instance->GetSiXiangRecycle(box) : std::nullopt;
}

void SiXiangRecycleInfoPage::SetSwitch(int box, bool on) {
  if (SettingCtrl::Instance) SettingCtrl::Instance->SetSiXiangRecycle(box, on);
}

// The width of the band, not its upper end: a band from 3 to 10 gives 7, and the sliders then run
// over offsets 0 to 7.
int SiXiangRecycleInfoPage::ClassRange() const {
  const auto [lo, hi] = BagData::GetSiXiangRecycleClassNum();
  return hi - lo;
}

std::vector<int> SiXiangRecycleInfoPage::StoredClassNums() const {
  // Zeros stand in when the settings hold nothing, which puts the sliders at the lower end of the
  // band.
  std::array<int, 4> nums{0, 0, 0, 0};
  if (SettingCtrl::Instance)
    if (auto got = SettingCtrl::Instance->GetSiXiangRecycleClassNum()) nums = *got;
  return {nums.begin(), nums.end()};
}

void SiXiangRecycleInfoPage::StoreClassNums() {
  // Nothing is stored while no band holds the day.
  if (ClassRange() <= 0 || !SettingCtrl::Instance) return;
  SettingCtrl::Instance->SetSiXiangRecycleClassNum({ClassNum(1), ClassNum(2), ClassNum(3), ClassNum(4)});
}

void SiXiangRecycleInfoPage::SetCheckBoxText() {
  if (!view) return;
  const std::map<int, std::vector<ItemPtr>>* lists = SourceClassLists();
  // A lower end of 0 or less is shown as 1. With a lower end of 3 and ClassNum(k) at 4, the label
  // gets 3 and 7.
  const int base = BagData::GetSiXiangRecycleClassNum().first > 0 ? BagData::GetSiXiangRecycleClassNum().first : 1;
  for (int k = 1; k <= kClasses; ++k) {
    auto* label = dynamic_cast<engine::Text*>(BoxChild(k, "levelText"));
    if (!label) continue;
    int count = 0;
    // The count comes from the source's class list, not from the rows or the selection, so taps
    // leave it unchanged. A class without an entry counts 0 and turns grey.
    if (lists)
      if (auto it = lists->find(k); it != lists->end()) count = static_cast<int>(it->second.size());
    label->SetString(
        FormatText(Language::Text("Bag", "SiXiangRecycle" + std::to_string(k)), base, base + ClassNum(k), count));
    label->SetTextColor(count > 0 ? kGreen : kGrey);
  }
}

void SiXiangRecycleInfoPage::SetCanGetProps() {
  if (!view) return;
  std::int64_t sum = 0;
  // Adds the fourth addItems amount of the selected items; an item without one adds 0, and an
  // empty selection shows "0". The pointers need no test, since SetAllEq skips null items.
  for (const auto& [series, item] : selectItem) sum += YieldOf(item->item_id, 4);
  if (auto* t = view->GetNode<engine::Text>("sxpropsText")) t->SetString(std::to_string(sum));
}
