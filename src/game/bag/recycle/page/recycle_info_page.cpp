/*
 * Supplies the recycle page with its items, class settings and yield display for three sources:
 * the bag, the explore store and the unlimited explore store. The overrides read recycle_type to
 * pick the source and keep switches and class numbers in SettingCtrl. SetCanGetProps turns the
 * chosen items in selectItem into the expected yield and the points bars, and it runs again when
 * the recycle points or the reward count change. InitPage takes the tokens and bindings behind
 * those updates, and DeleteMe gives them back.
 */
#include "game/bag/recycle/page/recycle_info_page.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/text.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/boss/boss_data.h"
#include "game/events/other_event_type.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_event_type.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/unlimit_explore/unlimit_explore_ctrl.h"
#include "game/unlimit_explore/unlimit_explore_event_type.h"
#include "game/vip/vip_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kGrey{161, 161, 161};
constexpr int kGiftGroup = 2;
constexpr int kCardBonusIndex = 6;
constexpr int kVipBonusIndex = 15;
constexpr int kFreeCellsForAutoRecycle = 5;

std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The attribute holds a short-form end time, converted before it is compared with the server
// clock. 0 means no card, and a card ending exactly now is no longer active.
bool CardActive(int attr) {
  const std::int64_t v = Attr(attr);
  return v != 0 && static_cast<double>(CommonDataManager::changeShortTimeToLongTime(v)) > TimeCtrl::ServerNow();
}

// The points band of the open-server day: (reward, points needed).
struct PointBand {
  AwardRecord reward;
  std::int64_t needPoint = 0;
};
// Finds the first band whose day range holds the current open-server day, both ends included: with
// a range of 1 to 7, day 7 matches and day 8 goes on to the next band. Without OtherData the day
// counts as 0.
std::optional<PointBand> PointBandOfToday() {
  TablePtr cfg = GetServerTable("EquipRecyclePointCfg");
  if (!cfg || !cfg->is_object()) return std::nullopt;
  auto bands = cfg->find("exchangeItem");
  if (bands == cfg->end() || !bands->is_array()) return std::nullopt;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (const json& band : *bands) {
    if (!band.is_object()) continue;
    auto range = band.find("openServerDay");
    const std::optional<std::pair<int, int>> days = range == band.end() ? std::nullopt : ReadIntPair(*range);
    if (!days || day < days->first || day > days->second) continue;
    auto exchange = band.find("exchange");
    const json* first = exchange == band.end() ? nullptr : At1(*exchange, 1);
    // A matching band without a usable first exchange entry ends the search with nothing; later
    // bands are not tried.
    if (!first || !first->is_object()) return std::nullopt;
    PointBand out;
    // A missing need becomes 0, which the page draws as full bars. A missing or unreadable reward
    // leaves the default AwardRecord.
    out.needPoint = FieldInt<std::int64_t>(*first, "needPoint").value_or(0);
    auto add = first->find("addItem");
    if (add != first->end())
      if (std::optional<ServerAward> a = ReadAward(*add)) {
        out.reward.type = a->type;
        out.reward.id = a->id;
        out.reward.count = a->count;
        out.reward.bind = a->bind;
      }
    return out;
  }
  return std::nullopt;
}

using node_util::SetText;

// Does nothing without a view or a bar of that name, and passes the percentage on unclamped, so a
// value above 100 reaches the bar as it is.
void SetBarPercent(XuiBaseView* view, std::string_view name, double percent) {
  if (auto* bar = view ? view->GetNode<engine::LoadingBar>(name) : nullptr) bar->SetPercent(percent);
}

}  // namespace

void RecycleInfoPage::InitPage(XuiBaseView* window) {
  // The base call comes first because everything after it works through view.
  RecyclePageBase::InitPage(window);
  // The smelt record and reward preview windows are reached from here.
  XUI::AddClickEventListener(view->GetNode("btn_smelt_record"), [](engine::Node*) {
    if (BagCtrl::Instance) BagCtrl::Instance->OpenRecordInfo();
  });
  XUI::AddClickEventListener(view->GetNode("btn_smelt_preview"), [](engine::Node*) {
    if (BagCtrl::Instance) BagCtrl::Instance->OpenRewardPreview();
  });
  // The tokens keep the confirm button and the second class's box registered under shared keys for
  // code outside the page, and are reset in DeleteMe.
  confirm_btn_token_ = ClientCommonButtonDic::Set(CommonButtonType::RECYCLE_CONFIRM_BTN, view->GetNode("recycleBtn"));
  hook2_token_ = ClientCommonButtonDic::Set(CommonButtonType::RECYCLE_HOOK2, BoxChild(2, "selectBg"));
  if (engine::Node* pane = view->GetNode("recycleRewardPane")) {
    showRecycleReward = engine::MakeRef<BaseCell>();
    showRecycleReward->SetName("recycle_reward_cell");
    showRecycleReward->Build();
    pane->AddChild(showRecycleReward);
  }
  // The listener captures this page, so its token must not outlive it. Other attributes change
  // often without touching the points, hence the key test.
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_RECYCLE_VALUE) SetCanGetProps();
    });
  SetText(view, "jiangMoGiftText", Language::Text("Bag", "JiangMoGiftText"));
  XUI::AddClickEventListener(view->GetNode("recycleHelpBtn"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Get("Bag", "Content", 1).value_or(""),
                                    Language::Get("Bag", "Title", 1).value_or(""));
  });
  XUI::AddClickEventListener(view->GetNode("jiangMoGiftBtn"), [](engine::Node*) {
    if (!ViewManager::Instance) return;
    // The view is opened before it is flushed, so that the selection goes to the page just opened.
    ViewManager::Instance->Open(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10);
    // The page selects by list position: the ladder's place among those on offer (0 selects nothing).
    const int position =
        OpenServiceAcitivityData::Instance ? OpenServiceAcitivityData::Instance->GetIndexByType(kGiftGroup) : 0;
    ViewManager::Instance->FlushView(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10, "SelectData",
                                     json{{"key", position}});
  });
  // Both callbacks also capture this page; the bindings are members so that DeleteMe can drop
  // them.
  reward_num_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::RECYCLE_GETREWARD_NUM, [this](int, int) { SetCanGetProps(); }));
  gift_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_GIFT_GIRD_BACK, [this] { UpdateGiftPane(); }));
}

// Drops the registrations that point at this page or its nodes before the base class tears down
// its own part.
void RecycleInfoPage::DeleteMe() {
  confirm_btn_token_.Reset();
  hook2_token_.Reset();
  showRecycleReward.reset();
  attr_token_.Reset();
  reward_num_binding_ = ScopedBinding();
  gift_binding_ = ScopedBinding();
  RecyclePageBase::DeleteMe();
}

// Automatic recycling works on the bag, so its box is hidden for the other two sources.
void RecycleInfoPage::OnSourceChosen() {
  if (engine::Node* box = BoxNode(kAutoRecycleBox)) box->SetVisible(recycle_type == kSourceBag);
}

// Slot 0 belongs to class row 1, matching the order in which StoreClassNums writes them. Without
// settings, or before any were stored, all three are 0.
std::vector<int> RecycleInfoPage::StoredClassNums() const {
  std::array<int, 3> nums{0, 0, 0};
  if (SettingCtrl::Instance)
    if (auto got = SettingCtrl::Instance->GetEqRecycleClassNum()) nums = *got;
  return {nums.begin(), nums.end()};
}

void RecycleInfoPage::StoreClassNums() {
  if (SettingCtrl::Instance) SettingCtrl::Instance->SetEqRecycleClassNum({ClassNum(1), ClassNum(2), ClassNum(3)});
}

// An empty result means there is no stored answer, which is different from a switch that is off.
std::optional<bool> RecycleInfoPage::GetSwitch(int box) const {
  return SettingCtrl::Instance ? SettingCtrl::Instance->GetEqRecycle(box) : std::nullopt;
}

void RecycleInfoPage::SetSwitch(int box, bool on) {
  if (SettingCtrl::Instance) SettingCtrl::Instance->SetEqRecycle(box, on);
}

// The item must not be null, as its id is read unchecked.
bool RecycleInfoPage::Offered(const ItemPtr& item) const {
  return BagData::GetEquipRecycleEntry(item->item_id) != nullptr;
}

// 0 stands for no class when the bag model is absent.
int RecycleInfoPage::ClassOf(const ItemPtr& item) const {
  return BagData::Instance ? BagData::Instance->CheackRecycleItem(item, false) : 0;
}

// Returns a new list for the current source, empty when that source's model does not exist.
std::vector<ItemPtr> RecycleInfoPage::SourceItems() const {
  if (recycle_type == kSourceExplore)
    return ExploreData::Instance ? ExploreData::Instance->GetEquipDataList() : std::vector<ItemPtr>{};
  if (recycle_type == kSourceUnlimitExplore)
    return UnlimitExploreData::Instance ? UnlimitExploreData::Instance->GetEquipDataList() : std::vector<ItemPtr>{};
  std::vector<ItemPtr> out;
  if (!ItemData::Instance) return out;
  // The bag's equipment in grid order.
  const auto& equip = ItemData::Instance->GetEquipDataList();
  // The walk goes over the bag cells rather than the equipment list so that the order follows the
  // grid. The equipment list serves only as a lookup by serial, so items without a serial are left
  // out.
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
    if (item && item->series && equip.count(*item->series)) out.push_back(item);
  return out;
}

// Points into the model's own map instead of copying it, so use the result at once and do not
// store it. Null when the model is absent, which SetCheckBoxText shows as counts of 0.
const std::map<int, std::vector<ItemPtr>>* RecycleInfoPage::SourceClassLists() const {
  if (recycle_type == kSourceExplore) return ExploreData::Instance ? &ExploreData::Instance->GetRecycleList() : nullptr;
  if (recycle_type == kSourceUnlimitExplore)
    return UnlimitExploreData::Instance ? &UnlimitExploreData::Instance->GetRecycleList() : nullptr;
  return BagData::Instance ? &BagData::Instance->GetRecycleBagList() : nullptr;
}

// Rewrites the label of each configured class with its tier range and the number of items the
// current source has in it. It must run again after the source, the class numbers or the lists
// change.
void RecycleInfoPage::SetCheckBoxText() {
  if (!view || !BagData::Instance) return;
  const std::map<int, std::vector<ItemPtr>>* lists = SourceClassLists();
  const int base = ClientSettingTables::Get().minEqClassNum;
  for (const RecycleCfgRow& row : BagData::Instance->GetRecycleCfgArr()) {
    auto* label = dynamic_cast<engine::Text*>(BoxChild(row.cls, "levelText"));
    if (!label) continue;
    // Rows of type 0 have a fixed upper tier. For other types it follows the player's class
    // number: with a base of 5 and a class number of 2 the label ends at 7.
    const int upper = row.row_type == 0 ? row.max_tier : base + ClassNum(row.row_type);
    int count = 0;
    if (lists)
      if (auto it = lists->find(row.cls); it != lists->end()) count = static_cast<int>(it->second.size());
    // Classes 1 and 2 share one text, and the later keys are shifted by one: class 3 reads
    // Recycle2 and class 4 reads Recycle3.
    const std::string key = row.cls <= 2 ? "Recycle1" : "Recycle" + std::to_string(row.cls - 1);
    label->SetString(FormatText(Language::Text("Bag", key), row.min_tier, upper, count));
    label->SetTextColor(count > 0 ? kGreen : kGrey);
  }
}

// Recomputes everything from selectItem and the role's attributes on each call, so it can be
// called after any change without keeping running totals.
void RecycleInfoPage::SetCanGetProps() {
  if (!view) return;
  // The bonuses add up: each active card contributes its own, and the VIP grade adds one more if
  // its configuration has that privilege. Cards of 5 and 10 with a grade bonus of 3 give 18.
  int percent = 0;
  if (CardActive(OBJ_ATTR::ACTOR_VIP_BROZE))
    percent += VipData::GetCardPrivilege(VipData::kBronzeCard, kCardBonusIndex);
  if (CardActive(OBJ_ATTR::ACTOR_VIP_SILVER))
    percent += VipData::GetCardPrivilege(VipData::kSilverCard, kCardBonusIndex);
  if (CardActive(OBJ_ATTR::ACTOR_VIP_GOLD)) percent += VipData::GetCardPrivilege(VipData::kGoldCard, kCardBonusIndex);
  if (auto vip = VipData::GetVipCfg(static_cast<int>(Attr(OBJ_ATTR::ACTOR_VIP_GRADE)))) {
    auto it = vip->privValue.find(kVipBonusIndex);
    if (it != vip->privValue.end()) percent += it->second;
  }
  // Sums the three kinds of yield over the chosen items. Only the first earns the percentage; the
  // third is not written as a text but feeds the preview bar below.
  std::int64_t a = 0, b = 0, r = 0;
  for (const auto& [series, item] : selectItem) {
    a += YieldOf(item->item_id, 1);
    b += YieldOf(item->item_id, 2);
    r += YieldOf(item->item_id, 3);
  }
  // Multiplying before dividing keeps the precision, and the remainder is cut off: 250 at 15
  // percent gives 37, so the first text reads 287 and the bonus text holds 15%(+37).
  const std::int64_t bonus = a * percent / 100;
  SetText(view, "props1Text", std::to_string(a + bonus));
  SetText(view, "props2Text", std::to_string(b));
  if (auto* rich = view->GetNode<engine::RichText>("addGoldText")) {
    const std::string value = std::to_string(percent) + "%(+" + std::to_string(bonus) + ")";
    rich->SetElements({engine::RichSegment::MakeText(FormatText(Language::Text("Bag", "Recycle5"), value),
                                                     engine::Color3B{255, 255, 255}, 18)});
  }
  const std::optional<PointBand> band = PointBandOfToday();
  // Without a band for today the yield texts above are already updated, while the reward cell, the
  // reward count and the bars keep what they last showed.
  if (!band) return;
  const auto [max_num, left] = BossData::Instance ? BossData::Instance->GetRecycleGetRewardTime() : std::pair{0, 0};
  SetText(view, "recycleRewardNumText", std::to_string(left) + "/" + std::to_string(max_num));
  if (showRecycleReward) showRecycleReward->SetData(ItemData::AwardToItem(band->reward));
  const std::int64_t points = Attr(OBJ_ATTR::ACTOR_RECYCLE_VALUE);
  SetText(view, "txt_percent", std::to_string(points) + "/" + std::to_string(band->needPoint));
  // A need of 0 or less draws both bars full.
  const double need = static_cast<double>(band->needPoint);
  // The first bar is the current points, the second what they would be after recycling the
  // selection. With a need of 200, 50 points and a selection worth 30, they stand at 25 and 40
  // percent.
  SetBarPercent(view, "prog9_now", need > 0 ? static_cast<double>(points) / need * 100 : 100);
  SetBarPercent(view, "prog9_next", need > 0 ? static_cast<double>(points + r) / need * 100 : 100);
}

// Returns true when the tap has been used up: without an active gold card, tapping the automatic
// box opens the VIP view instead. Every other tap returns false.
bool RecycleInfoPage::TakeBoxTap(int box) {
  if (box != kAutoRecycleBox || CardActive(OBJ_ATTR::ACTOR_VIP_GOLD)) return false;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_TeQuan);
  return true;
}

// Switching the automatic box on checks at once whether the bag is nearly full. With 100 cells, 95
// held items start the recycle check and 94 do not.
void RecycleInfoPage::AfterSwitch(int box, bool on) {
  if (box != kAutoRecycleBox || !on || !BagData::Instance) return;
  const int held = ItemData::Instance ? ItemData::Instance->GetItemTotalNum() : 0;
  if (Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT) <= held + kFreeCellsForAutoRecycle) BagData::Instance->CheackAutoRecycle();
}

// Shows the gift pane only if all three conditions below hold; without the activity data it is
// hidden.
void RecycleInfoPage::UpdateGiftPane() {
  engine::Node* pane = view ? view->GetNode("jiangMoGiftPane") : nullptr;
  if (!pane) return;
  bool shown = false;
  if (const OpenServiceAcitivityData* data = OpenServiceAcitivityData::Instance) {
    const bool left = data->GetCanGiftDataByType(kGiftGroup).can;
    // Missing OtherData counts as a server that has not been merged.
    const bool unmerged = !OtherData::Instance || OtherData::Instance->GetCombindDays() == 0;
    // Stays false when the group has no state yet, so the pane appears only while the group's
    // stored index is 1.
    bool first_next = false;
    if (const auto& states = data->GetOpenServerGiftState())
      if (auto it = states->find(kGiftGroup); it != states->end()) first_next = it->second.index == 1;
    shown = left && unmerged && first_next;
  }
  pane->SetVisible(shown);
}
