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
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/boss/boss_data.h"
#include "game/events/recycle_event_type.h"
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

bool CardActive(int attr) {
  const std::int64_t v = Attr(attr);
  return v != 0 && static_cast<double>(CommonDataManager::changeShortTimeToLongTime(v)) > TimeCtrl::ServerNow();
}

std::string BoxName(int i) { return "checkBox" + std::to_string(i); }

engine::Node* BoxChild(XuiBaseView* view, int i, const char* part) {
  return view ? view->GetNode(BoxName(i) + "_" + part) : nullptr;
}

// The addItems amount `n` (from 1) of the item's recycle row; 0 without one.
std::int64_t YieldOf(int item_id, int n) {
  const json* entry = BagData::GetEquipRecycleEntry(item_id);
  if (!entry || !entry->is_object()) return 0;
  auto list = entry->find("addItems");
  if (list == entry->end()) return 0;
  const json* v = At1(*list, n);
  return v ? NumberAs<std::int64_t>(*v, "addItems").value_or(0) : 0;
}

// The points band of the open-server day: (reward, points needed).
struct PointBand {
  AwardRecord reward;
  std::int64_t needPoint = 0;
};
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
    if (!first || !first->is_object()) return std::nullopt;
    PointBand out;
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

void SetText(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = view ? view->GetNode<engine::Text>(name) : nullptr) t->SetString(text);
}

void SetBarPercent(XuiBaseView* view, std::string_view name, double percent) {
  if (auto* bar = view ? view->GetNode<engine::LoadingBar>(name) : nullptr) bar->SetPercent(percent);
}

}  // namespace

int RecycleInfoPage::ClassNumToPercent(int num) {
  return static_cast<int>(std::lround(static_cast<double>(std::clamp(num, 0, kClassRange)) * 100.0 / kClassRange));
}

int RecycleInfoPage::PercentToClassNum(double percent) {
  const double p = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 100.0);
  return static_cast<int>(std::lround(p * kClassRange / 100.0));
}

std::string RecycleInfoPage::WarehouseOf(const json& param_t) {
  auto all = param_t.find("all");
  if (all == param_t.end()) return {};
  const json* first = nullptr;
  if (all->is_array() && !all->empty()) first = &all->front();
  if (all->is_object() && all->contains("1")) first = &(*all)["1"];
  return first && first->is_string() ? first->get<std::string>() : std::string{};
}

engine::Slider* RecycleInfoPage::GetSlider(int k) const {
  return k >= 1 && k <= 3 ? eqSliderArr[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

int& RecycleInfoPage::ClassNum(int k) { return k == 1 ? eqClassNum1 : k == 2 ? eqClassNum2 : eqClassNum3; }

void RecycleInfoPage::InitPage(XuiBaseView* window) {
  view = window;
  engine::Node* root = view->GetNode("layout_recycle");
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder("ph_recycle_grid");
  if (root && area) {
    BaseGrid::Config cfg;
    cfg.col = 5;
    cfg.row = 5;
    cfg.w = area->w;
    cfg.h = area->h;
    cfg.direction = BaseGrid::Direction::Vertical;
    cfg.cell_count = kGridCells;
    cfg.itemRender = [this] {
      auto cell = engine::MakeRef<RecycleRender>();
      cell->SetSelectedFn([this](const ItemSeries& s) { return selectItem.count(s) > 0; });
      return engine::RefPtr<BaseRender>(cell);
    };
    bag_grid = std::make_unique<BaseGrid>();
    bag_grid->CreateCells(cfg);
    bag_grid->SetGridName("recycle_grid");
    bag_grid->SetSelectEnabled(false);
    bag_grid->SetSelectCallBack([this](BaseRender* cell) { OnCellTap(cell); });
    bag_grid->GetView()->SetPosition(area->x, area->y);
    root->AddChild(bag_grid->GetView(), 5);
  }
  int slider = 0;
  for (int i = 1; i <= kAutoRecycleBox; ++i) {
    engine::Node* box = view->GetNode(BoxName(i));
    if (!box) continue;
    const bool on = SettingCtrl::Instance && SettingCtrl::Instance->GetEqRecycle(i).value_or(false);
    if (engine::Node* mark = BoxChild(view, i, "selectBg")) mark->SetVisible(on);
    XUI::AddClickEventListener(box, [this, i](engine::Node*) { OnCheckBox(i); });
    engine::Node* pane = BoxChild(view, i, "eqProtecrPane");
    if (!pane || slider >= 3) continue;
    auto s = engine::Slider::Create();
    s->SetName("eqSlider" + std::to_string(slider + 1));
    s->LoadBarTexture(ResPath::GetSetting("prog_104_1"));
    s->LoadProgressBarTexture(ResPath::GetSetting("prog_104_progress"));
    s->LoadSlidBallTexture(ResPath::GetSetting("slider_ball"));
    s->SetContentSize(pane->GetContentSize());
    const int k = ++slider;
    s->SetPercentListener([this, k](engine::Slider*, double percent) { OnSlider(k, percent); });
    pane->AddChild(s);
    eqSliderArr[static_cast<std::size_t>(k - 1)] = s;
  }
  XUI::AddClickEventListener(view->GetNode("recycleBtn"), [this](engine::Node*) { OnRecycle(); });
  // The smelt record and reward preview windows are reached from here.
  XUI::AddClickEventListener(view->GetNode("btn_smelt_record"), [](engine::Node*) {
    if (BagCtrl::Instance) BagCtrl::Instance->OpenRecordInfo();
  });
  XUI::AddClickEventListener(view->GetNode("btn_smelt_preview"), [](engine::Node*) {
    if (BagCtrl::Instance) BagCtrl::Instance->OpenRewardPreview();
  });
  confirm_btn_token_ = ClientCommonButtonDic::Set(CommonButtonType::RECYCLE_CONFIRM_BTN, view->GetNode("recycleBtn"));
  hook2_token_ = ClientCommonButtonDic::Set(CommonButtonType::RECYCLE_HOOK2, BoxChild(view, 2, "selectBg"));
  if (ItemData::Instance)
    bag_change_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { AskRebuild(); });
  explore_binding_ = ScopedBinding(GlobalEventSystem::Bind(ExploreEventType::XUNBAO_Bag_Change, [this] {
    if (recycle_type != kSourceBag) AskRebuild();
  }));
  unlimit_explore_binding_ = ScopedBinding(GlobalEventSystem::Bind(UnlimitExploreEventType::XUNBAO_Bag_Change, [this] {
    if (recycle_type != kSourceBag) AskRebuild();
  }));
  if (engine::Node* pane = view->GetNode("recycleRewardPane")) {
    showRecycleReward = engine::MakeRef<BaseCell>();
    showRecycleReward->SetName("recycle_reward_cell");
    showRecycleReward->Build();
    pane->AddChild(showRecycleReward);
  }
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
    ViewManager::Instance->Open(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10);
    ViewManager::Instance->FlushView(ViewName::XinQuTeHuiView, TabIndex::xinqutehui_page10, "SelectData",
                                     json{{"key", kGiftGroup}});
  });
  reward_num_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OtherEventType::RECYCLE_GETREWARD_NUM, [this](int, int) { SetCanGetProps(); }));
  gift_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_GIFT_GIRD_BACK, [this] { UpdateGiftPane(); }));
}

void RecycleInfoPage::DeleteMe() {
  confirm_btn_token_.Reset();
  hook2_token_.Reset();
  bag_change_token_.Reset();
  explore_binding_ = ScopedBinding();
  unlimit_explore_binding_ = ScopedBinding();
  bag_grid.reset();
  showRecycleReward.reset();
  attr_token_.Reset();
  reward_num_binding_ = ScopedBinding();
  gift_binding_ = ScopedBinding();
  delay_check_id = TimerHandle();
  rebuild_timer_ = TimerHandle();
  rebuild_pending_ = false;
  eqSliderArr = {};
  view = nullptr;
}

void RecycleInfoPage::ResetRecycleType() {
  recycle_type = kSourceBag;
  selectItem.clear();
  rows_.clear();
  bagSecetcNum = 0;
  bagMaxNum = 0;
  if (bag_grid) bag_grid->SetDataList(std::vector<std::any>{});
}

void RecycleInfoPage::ForgetHandChoices() {
  mySelectItem.clear();
  myNotSelectItem.clear();
}

void RecycleInfoPage::UpdateData(const json& param_t) {
  ForgetHandChoices();
  std::array<int, 3> nums{0, 0, 0};
  if (SettingCtrl::Instance)
    if (auto got = SettingCtrl::Instance->GetEqRecycleClassNum()) nums = *got;
  isCanUpdataPercent = false;
  for (int k = 1; k <= 3; ++k) {
    ClassNum(k) = std::clamp(nums[static_cast<std::size_t>(k - 1)], 0, kClassRange);
    if (engine::Slider* s = GetSlider(k)) s->SetPercent(ClassNumToPercent(ClassNum(k)));
  }
  isCanUpdataPercent = true;
  if (param_t.contains("all")) {
    const std::string what = WarehouseOf(param_t);
    if (what == "Explore") recycle_type = kSourceExplore;
    else if (what == "UnlimitExplore") recycle_type = kSourceUnlimitExplore;
    else if (recycle_type != kSourceExplore && recycle_type != kSourceUnlimitExplore) recycle_type = kSourceBag;
    if (engine::Node* box = view ? view->GetNode(BoxName(kAutoRecycleBox)) : nullptr)
      box->SetVisible(recycle_type == kSourceBag);
  }
  RebuildPane();
  UpdateGiftPane();
}

void RecycleInfoPage::AskRebuild() {
  if (!view || rebuild_pending_) return;
  rebuild_pending_ = true;
  rebuild_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this] {
        rebuild_pending_ = false;
        RebuildPane();
      },
      0));
}

void RecycleInfoPage::RebuildPane() {
  if (!view) return;
  ++rebuild_count_;
  SetAllEq();
  SetCheckBoxText();
  SetCanGetProps();
}

std::vector<ItemPtr> RecycleInfoPage::SourceItems() const {
  if (recycle_type == kSourceExplore)
    return ExploreData::Instance ? ExploreData::Instance->GetEquipDataList() : std::vector<ItemPtr>{};
  if (recycle_type == kSourceUnlimitExplore)
    return UnlimitExploreData::Instance ? UnlimitExploreData::Instance->GetEquipDataList() : std::vector<ItemPtr>{};
  std::vector<ItemPtr> out;
  if (!ItemData::Instance) return out;
  // The bag's equipment in grid order.
  const auto& equip = ItemData::Instance->GetEquipDataList();
  for (const auto& [cell, item] : ItemData::Instance->GetBagItemDataList())
    if (item && item->series && equip.count(*item->series)) out.push_back(item);
  return out;
}

const std::map<int, std::vector<ItemPtr>>* RecycleInfoPage::SourceClassLists() const {
  if (recycle_type == kSourceExplore) return ExploreData::Instance ? &ExploreData::Instance->GetRecycleList() : nullptr;
  if (recycle_type == kSourceUnlimitExplore)
    return UnlimitExploreData::Instance ? &UnlimitExploreData::Instance->GetRecycleList() : nullptr;
  return BagData::Instance ? &BagData::Instance->GetRecycleBagList() : nullptr;
}

void RecycleInfoPage::SetAllEq() {
  selectItem.clear();
  rows_.clear();
  for (const ItemPtr& item : SourceItems()) {
    if (!item || !item->series || !BagData::GetEquipRecycleEntry(item->item_id)) continue;
    const int cls = BagData::Instance ? BagData::Instance->CheackRecycleItem(item, false) : 0;
    const bool on = cls > 0 && SettingCtrl::Instance && SettingCtrl::Instance->GetEqRecycle(cls).value_or(false);
    const ItemSeries& s = *item->series;
    const bool selected = on ? !myNotSelectItem.count(s) : mySelectItem.count(s) > 0;
    rows_.push_back(RecycleRow{item, selected});
    if (selected) selectItem[s] = item;
  }
  bagMaxNum = static_cast<int>(rows_.size());
  bagSecetcNum = static_cast<int>(selectItem.size());
  if (bag_grid) {
    // Every offered item gets a cell, so nothing is sent that the player could not see.
    bag_grid->ExtendGrid(std::max(kGridCells, bagMaxNum));
    std::vector<std::any> shown;
    shown.reserve(rows_.size());
    for (const RecycleRow& row : rows_) shown.emplace_back(*row.item);
    bag_grid->SetDataList(std::move(shown));
  }
  FlushCount();
}

void RecycleInfoPage::FlushCount() {
  SetText(view, "bagNumText", std::to_string(bagSecetcNum) + "/" + std::to_string(bagMaxNum));
}

void RecycleInfoPage::SetCheckBoxText() {
  if (!view || !BagData::Instance) return;
  const std::map<int, std::vector<ItemPtr>>* lists = SourceClassLists();
  const int base = ClientSettingTables::Get().minEqClassNum;
  for (const RecycleCfgRow& row : BagData::Instance->GetRecycleCfgArr()) {
    auto* label = dynamic_cast<engine::Text*>(BoxChild(view, row.cls, "levelText"));
    if (!label) continue;
    const int upper = row.row_type == 0 ? row.max_tier : base + ClassNum(row.row_type);
    int count = 0;
    if (lists)
      if (auto it = lists->find(row.cls); it != lists->end()) count = static_cast<int>(it->second.size());
    const std::string key = row.cls <= 2 ? "Recycle1" : "Recycle" + std::to_string(row.cls - 1);
    label->SetString(FormatText(Language::Text("Bag", key), row.min_tier, upper, count));
    label->SetTextColor(count > 0 ? kGreen : kGrey);
  }
}

void RecycleInfoPage::SetCanGetProps() {
  if (!view) return;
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
  std::int64_t a = 0, b = 0, r = 0;
  for (const auto& [series, item] : selectItem) {
    a += YieldOf(item->item_id, 1);
    b += YieldOf(item->item_id, 2);
    r += YieldOf(item->item_id, 3);
  }
  const std::int64_t bonus = a * percent / 100;
  SetText(view, "props1Text", std::to_string(a + bonus));
  SetText(view, "props2Text", std::to_string(b));
  if (auto* rich = view->GetNode<engine::RichText>("addGoldText")) {
    const std::string value = std::to_string(percent) + "%(+" + std::to_string(bonus) + ")";
    rich->SetElements({engine::RichSegment::MakeText(FormatText(Language::Text("Bag", "Recycle5"), value),
                                                     engine::Color3B{255, 255, 255}, 18)});
  }
  const std::optional<PointBand> band = PointBandOfToday();
  if (!band) return;
  const auto [max_num, left] = BossData::Instance ? BossData::Instance->GetRecycleGetRewardTime() : std::pair{0, 0};
  SetText(view, "recycleRewardNumText", std::to_string(left) + "/" + std::to_string(max_num));
  if (showRecycleReward) showRecycleReward->SetData(ItemData::AwardToItem(band->reward));
  const std::int64_t points = Attr(OBJ_ATTR::ACTOR_RECYCLE_VALUE);
  SetText(view, "txt_percent", std::to_string(points) + "/" + std::to_string(band->needPoint));
  // A need of 0 or less draws both bars full.
  const double need = static_cast<double>(band->needPoint);
  SetBarPercent(view, "prog9_now", need > 0 ? static_cast<double>(points) / need * 100 : 100);
  SetBarPercent(view, "prog9_next", need > 0 ? static_cast<double>(points + r) / need * 100 : 100);
}

void RecycleInfoPage::OnCellTap(BaseRender* cell) {
  const ItemDataWrapper* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
  if (!item || !item->series || cell->GetIndex() < 0) return;
  const std::size_t index = static_cast<std::size_t>(cell->GetIndex());
  if (index >= rows_.size() || rows_[index].item->series != item->series) return;
  RecycleRow& mine = rows_[index];
  const ItemSeries s = *mine.item->series;
  if (mine.recycleSelect) {
    mine.recycleSelect = false;
    selectItem.erase(s);
    mySelectItem.erase(s);
    myNotSelectItem.insert(s);
  } else {
    mine.recycleSelect = true;
    selectItem[s] = mine.item;
    mySelectItem.insert(s);
    myNotSelectItem.erase(s);
  }
  bagSecetcNum = static_cast<int>(selectItem.size());
  cell->Flush();
  FlushCount();
  SetCanGetProps();
}

void RecycleInfoPage::OnCheckBox(int i) {
  if (i == kAutoRecycleBox && !CardActive(OBJ_ATTR::ACTOR_VIP_GOLD)) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_TeQuan);
    return;
  }
  if (!SettingCtrl::Instance) return;
  const bool on = !SettingCtrl::Instance->GetEqRecycle(i).value_or(false);
  if (engine::Node* mark = BoxChild(view, i, "selectBg")) mark->SetVisible(on);
  SettingCtrl::Instance->SetEqRecycle(i, on);
  if (i == kAutoRecycleBox && on && BagData::Instance) {
    const int held = ItemData::Instance ? ItemData::Instance->GetItemTotalNum() : 0;
    if (Attr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT) <= held + kFreeCellsForAutoRecycle) BagData::Instance->CheackAutoRecycle();
  }
  ForgetHandChoices();
  RebuildPane();
}

void RecycleInfoPage::OnSlider(int k, double percent) {
  if (!isCanUpdataPercent) return;
  const int num = PercentToClassNum(std::min(percent, 100.0));
  if (num == ClassNum(k)) return;
  ClassNum(k) = num;
  SetCheckBoxText();
  delay_check_id = TimerHandle(GlobalTimerQuest::AddDelayTimer([this] { SaveClassNums(); }, kSaveDelay));
}

void RecycleInfoPage::SaveClassNums() {
  if (SettingCtrl::Instance) SettingCtrl::Instance->SetEqRecycleClassNum({eqClassNum1, eqClassNum2, eqClassNum3});
  if (recycle_type == kSourceExplore) {
    if (ExploreData::Instance) ExploreData::Instance->UpdataRecycleList();
  } else if (recycle_type == kSourceUnlimitExplore) {
    if (UnlimitExploreData::Instance) UnlimitExploreData::Instance->UpdataRecycleList();
  } else if (BagCtrl::Instance) {
    BagCtrl::Instance->CheckRecycleEq();
  }
  RebuildPane();
}

void RecycleInfoPage::OnRecycle() {
  std::vector<ItemSeries> serials;
  serials.reserve(selectItem.size());
  for (const auto& [series, item] : selectItem) serials.push_back(series);
  if (serials.empty()) return;
  BagCtrl::EquipRecycle(recycle_type, serials);
  if (recycle_type == kSourceExplore && ExploreCtrl::Instance) ExploreCtrl::Instance->SendWarehouseDataReq();
  if (recycle_type == kSourceUnlimitExplore && UnlimitExploreCtrl::Instance)
    UnlimitExploreCtrl::Instance->SendWarehouseDataReq();
}

void RecycleInfoPage::UpdateGiftPane() {
  engine::Node* pane = view ? view->GetNode("jiangMoGiftPane") : nullptr;
  if (!pane) return;
  bool shown = false;
  if (const OpenServiceAcitivityData* data = OpenServiceAcitivityData::Instance) {
    const bool left = data->GetCanGiftDataByType(kGiftGroup).can;
    const bool unmerged = !OtherData::Instance || OtherData::Instance->GetCombindDays() == 0;
    bool first_next = false;
    if (const auto& states = data->GetOpenServerGiftState())
      if (auto it = states->find(kGiftGroup); it != states->end()) first_next = it->second.index == 1;
    shown = left && unmerged && first_next;
  }
  pane->SetVisible(shown);
}
