/*
 * Turns a source's items into grid rows and a selection, and sends that selection to be smelted.
 * Switches, taps, slider saves and data changes all lead to RebuildPane, where SetAllEq derives
 * rows_ and selectItem again from the hooks and the hand choices, and the labels and preview
 * follow. A tap changes the row and the selection in place and records a hand choice, so that the
 * next rebuild keeps it. InitPage builds the nodes before UpdateData fills them, and DeleteMe
 * drops the timers and bindings whose callbacks hold this page.
 */
#include "game/bag/recycle/page/recycle_page_base.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "config/server_tables.h"
#include "config/table.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_event_type.h"
#include "game/unlimit_explore/unlimit_explore_ctrl.h"
#include "game/unlimit_explore/unlimit_explore_event_type.h"

using json = nlohmann::json;

// With range 19, class number 7 gives 700 / 19 = 36.8, so 37 percent; back again, 37 * 19 / 100 =
// 7.03 reads 7. The round trip holds for ranges up to 100, since above that neighbouring class
// numbers share a percent.
int RecyclePageBase::ClassNumToPercent(int num, int range) {
  if (range <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(std::clamp(num, 0, range)) * 100.0 / range));
}

int RecyclePageBase::PercentToClassNum(double percent, int range) {
  if (range <= 0) return 0;
  // NaN is replaced before the clamp, because clamp would pass it through and lround has no
  // defined result for it.
  const double p = std::clamp(std::isnan(percent) ? 0.0 : percent, 0.0, 100.0);
  return static_cast<int>(std::lround(p * range / 100.0));
}

// Accepts "all" as an array or as an object with the key "1". The key is tested before the const
// lookup, which must not be used on a missing key. Anything else, a null param_t included, gives
// an empty string.
std::string RecyclePageBase::WarehouseOf(const json& param_t) {
  auto all = param_t.find("all");
  if (all == param_t.end()) return {};
  const json* first = nullptr;
  if (all->is_array() && !all->empty()) first = &all->front();
  if (all->is_object() && all->contains("1")) first = &(*all)["1"];
  return first && first->is_string() ? first->get<std::string>() : std::string{};
}

std::int64_t RecyclePageBase::YieldOf(int item_id, int n) {
  const json* entry = BagData::GetEquipRecycleEntry(item_id);
  if (!entry || !entry->is_object()) return 0;
  auto list = entry->find("addItems");
  if (list == entry->end()) return 0;
  const json* v = At1(*list, n);
  return v ? NumberAs<std::int64_t>(*v, "addItems").value_or(0) : 0;
}

engine::Slider* RecyclePageBase::GetSlider(int k) const {
  return k >= 1 && k <= static_cast<int>(sliders_.size()) ? sliders_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

engine::Node* RecyclePageBase::BoxNode(int box) const {
  return view ? view->GetNode(std::string(policy_.box_prefix) + std::to_string(box)) : nullptr;
}

engine::Node* RecyclePageBase::BoxChild(int box, const char* part) const {
  return view ? view->GetNode(std::string(policy_.box_prefix) + std::to_string(box) + "_" + part) : nullptr;
}

void RecyclePageBase::InitPage(XuiBaseView* window) {
  view = window;
  BuildGrid();
  BuildBoxes();
  XUI::AddClickEventListener(view->GetNode(policy_.recycle_btn), [this](engine::Node*) { OnRecycle(); });
  if (ItemData::Instance)
    bag_change_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { AskRebuild(); });
  // The event comes whichever source is on show, so the tab's hook decides whether it concerns
  // this pane.
  explore_binding_ = ScopedBinding(GlobalEventSystem::Bind(ExploreEventType::XUNBAO_Bag_Change, [this] {
    if (FollowsWarehouse(kSourceExplore)) AskRebuild();
  }));
  unlimit_explore_binding_ = ScopedBinding(GlobalEventSystem::Bind(UnlimitExploreEventType::XUNBAO_Bag_Change, [this] {
    if (FollowsWarehouse(kSourceUnlimitExplore)) AskRebuild();
  }));
}

void RecyclePageBase::BuildGrid() {
  engine::Node* root = view->GetNode(policy_.root);
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder(policy_.grid_ph);
  // Without the root or the placeholder the page runs on with no grid, which is why later code
  // tests bag_grid.
  if (!root || !area) return;
  BaseGrid::Config cfg;
  cfg.col = 5;
  cfg.row = 5;
  cfg.w = area->w;
  cfg.h = area->h;
  cfg.direction = BaseGrid::Direction::Vertical;
  cfg.cell_count = kGridCells;
  cfg.itemRender = [this] {
    auto cell = engine::MakeRef<RecycleRender>();
    // The cell gets a lookup into selectItem instead of a flag of its own, so selectItem has to be
    // changed before the cell is flushed.
    cell->SetSelectedFn([this](const ItemSeries& s) { return selectItem.count(s) > 0; });
    return engine::RefPtr<BaseRender>(cell);
  };
  bag_grid = std::make_unique<BaseGrid>();
  bag_grid->CreateCells(cfg);
  bag_grid->SetGridName(std::string(policy_.grid_name));
  bag_grid->SetSelectEnabled(false);
  bag_grid->SetSelectCallBack([this](BaseRender* cell) { OnCellTap(cell); });
  bag_grid->GetView()->SetPosition(area->x, area->y);
  root->AddChild(bag_grid->GetView(), 5);
}

void RecyclePageBase::BuildBoxes() {
  sliders_.clear();
  for (int i = 1; i <= policy_.boxes; ++i) {
    engine::Node* box = BoxNode(i);
    if (!box) continue;
    if (engine::Node* mark = BoxChild(i, "selectBg")) mark->SetVisible(GetSwitch(i).value_or(false));
    XUI::AddClickEventListener(box, [this, i](engine::Node*) { OnCheckBox(i); });
    engine::Node* pane = BoxChild(i, "eqProtecrPane");
    // Sliders are numbered by the holders found, not by box: if box 2 had no holder, the slider in
    // box 3 would be slider 2 and would drive ClassNum(2).
    if (!pane || static_cast<int>(sliders_.size()) >= policy_.sliders) continue;
    auto s = engine::Slider::Create();
    s->SetName(std::string(policy_.slider_name) + std::to_string(sliders_.size() + 1));
    s->LoadBarTexture(ResPath::GetSetting("prog_104_1"));
    s->LoadProgressBarTexture(ResPath::GetSetting("prog_104_progress"));
    s->LoadSlidBallTexture(ResPath::GetSetting("slider_ball"));
    s->SetContentSize(pane->GetContentSize());
    const int k = static_cast<int>(sliders_.size()) + 1;
    s->SetPercentListener([this, k](engine::Slider*, double percent) { OnSlider(k, percent); });
    pane->AddChild(s);
    sliders_.push_back(s);
  }
}

void RecyclePageBase::DeleteMe() {
  bag_change_token_.Reset();
  explore_binding_ = ScopedBinding();
  unlimit_explore_binding_ = ScopedBinding();
  bag_grid.reset();
  delay_check_id = TimerHandle();
  rebuild_timer_ = TimerHandle();
  // The dropped timer was what would have cleared this flag; left set, it would make AskRebuild
  // refuse after the next InitPage.
  rebuild_pending_ = false;
  sliders_.clear();
  view = nullptr;
}

void RecyclePageBase::ResetRecycleType() {
  recycle_type = kSourceBag;
  selectItem.clear();
  rows_.clear();
  bagSecetcNum = 0;
  bagMaxNum = 0;
  if (bag_grid) bag_grid->SetDataList(std::vector<std::any>{});
}

void RecyclePageBase::ForgetHandChoices() {
  mySelectItem.clear();
  myNotSelectItem.clear();
}

// Hand choices last from one update to the next, so a flush returns the selection to what the
// switches give. The source is settled before RebuildPane, because SourceItems depends on it.
void RecyclePageBase::UpdateData(const json& param_t) {
  ForgetHandChoices();
  const std::vector<int> nums = StoredClassNums();
  const int range = ClassRange();
  // While this is false OnSlider ignores percent changes, so filling the sliders from the stored
  // numbers cannot schedule a save.
  isCanUpdataPercent = false;
  for (int k = 1; k <= static_cast<int>(class_nums_.size()); ++k) {
    // A missing stored number counts as 0 and one beyond the range is cut: 25 with range 19
    // becomes 19.
    const int stored = k <= static_cast<int>(nums.size()) ? nums[static_cast<std::size_t>(k - 1)] : 0;
    ClassNum(k) = range > 0 ? std::clamp(stored, 0, range) : 0;
    if (engine::Slider* s = GetSlider(k)) s->SetPercent(ClassNumToPercent(ClassNum(k), range));
  }
  isCanUpdataPercent = true;
  if (param_t.contains("all")) {
    // A name that is neither warehouse keeps a warehouse chosen earlier, so a plain flush does not
    // throw the pane back to the bag; ResetRecycleType does that.
    const std::string what = WarehouseOf(param_t);
    if (what == "Explore") recycle_type = kSourceExplore;
    else if (what == "UnlimitExplore") recycle_type = kSourceUnlimitExplore;
    else if (recycle_type != kSourceExplore && recycle_type != kSourceUnlimitExplore) recycle_type = kSourceBag;
    OnSourceChosen();
  }
  RebuildPane();
  AfterUpdate();
}

// Gathers a burst of changes into one rebuild: the first request starts a zero-delay timer, and
// further ones return until it has fired.
void RecyclePageBase::AskRebuild() {
  if (!view || rebuild_pending_) return;
  rebuild_pending_ = true;
  rebuild_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this] {
        // Cleared before the rebuild, so a change raised during it can ask for another.
        rebuild_pending_ = false;
        RebuildPane();
      },
      0));
}

void RecyclePageBase::RebuildPane() {
  if (!view) return;
  ++rebuild_count_;
  // Has to run first, since the preview is worked out from the selectItem it fills.
  SetAllEq();
  SetCheckBoxText();
  SetCanGetProps();
}

void RecyclePageBase::SetAllEq() {
  selectItem.clear();
  rows_.clear();
  for (const ItemPtr& item : SourceItems()) {
    if (!item || !item->series || !Offered(item)) continue;
    const int cls = ClassOf(item);
    // Class 0 has no switch, so such an item is selected by hand alone.
    const bool on = cls > 0 && GetSwitch(cls).value_or(false);
    const ItemSeries& s = *item->series;
    // Hand choices are exceptions to the switch. With class 2 on, its items are selected unless
    // listed in myNotSelectItem; with it off, only those in mySelectItem are.
    const bool selected = on ? !myNotSelectItem.count(s) : mySelectItem.count(s) > 0;
    rows_.push_back(RecycleRow{item, selected});
    if (selected) selectItem[s] = item;
  }
  // Rows are counted one by one, while the selection counts distinct series, being keyed by them.
  bagMaxNum = static_cast<int>(rows_.size());
  bagSecetcNum = static_cast<int>(selectItem.size());
  if (bag_grid) {
    // Every offered item gets a cell, so nothing is sent that the player could not see.
    bag_grid->ExtendGrid(std::max(kGridCells, bagMaxNum));
    std::vector<std::any> shown;
    shown.reserve(rows_.size());
    // The grid gets copies of the items in the order of rows_. OnCellTap relies on that order to
    // go from a cell's index back to its row.
    for (const RecycleRow& row : rows_) shown.emplace_back(*row.item);
    bag_grid->SetDataList(std::move(shown));
  }
  FlushCount();
}

void RecyclePageBase::FlushCount() {
  if (auto* t = view ? view->GetNode<engine::Text>(policy_.count_text) : nullptr)
    t->SetString(std::to_string(bagSecetcNum) + "/" + std::to_string(bagMaxNum));
}

void RecyclePageBase::OnCellTap(BaseRender* cell) {
  const ItemDataWrapper* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
  if (!item || !item->series || cell->GetIndex() < 0) return;
  const std::size_t index = static_cast<std::size_t>(cell->GetIndex());
  // Guards against a cell that still shows older data: its index must exist and hold the same
  // series, or the tap would change another item.
  if (index >= rows_.size() || rows_[index].item->series != item->series) return;
  RecycleRow& mine = rows_[index];
  const ItemSeries s = *mine.item->series;
  // The two hand sets stay exclusive: a series entering one leaves the other. Otherwise a later
  // switch state could bring an outdated choice back.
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

void RecyclePageBase::OnCheckBox(int box) {
  if (TakeBoxTap(box)) return;
  // A switch with no stored value reads as off, so the first tap turns it on.
  const bool on = !GetSwitch(box).value_or(false);
  if (engine::Node* mark = BoxChild(box, "selectBg")) mark->SetVisible(on);
  SetSwitch(box, on);
  AfterSwitch(box, on);
  // Flipping a switch overrides earlier taps, in the other classes too. The switch is already
  // stored here, as the rebuild reads it back through GetSwitch.
  ForgetHandChoices();
  RebuildPane();
}

void RecyclePageBase::OnSlider(int k, double percent) {
  const int range = ClassRange();
  if (!isCanUpdataPercent || range <= 0) return;
  const int num = PercentToClassNum(std::min(percent, 100.0), range);
  // Small drags often stay on one class number: with range 19, 35 percent (6.65) and 39 percent
  // (7.41) both read 7, and nothing is saved.
  if (num == ClassNum(k)) return;
  ClassNum(k) = num;
  SetCheckBoxText();
  // A further change replaces the pending timer, so a drag is stored once, kSaveDelay after its
  // last change. The labels follow at once, but the selection waits for the save.
  delay_check_id = TimerHandle(GlobalTimerQuest::AddDelayTimer([this] { SaveClassNums(); }, kSaveDelay));
}

// The order matters: the numbers are stored, the current source is told to bring its recycle data
// up to date, and then the pane is rebuilt from it.
void RecyclePageBase::SaveClassNums() {
  StoreClassNums();
  if (recycle_type == kSourceExplore) {
    if (ExploreData::Instance) ExploreData::Instance->UpdataRecycleList();
  } else if (recycle_type == kSourceUnlimitExplore) {
    if (UnlimitExploreData::Instance) UnlimitExploreData::Instance->UpdataRecycleList();
  } else if (BagCtrl::Instance) {
    BagCtrl::Instance->CheckRecycleEq();
  }
  RebuildPane();
}

// An empty selection sends nothing. The selection is left as it is here; the rows change when a
// later rebuild reads the source again. For a warehouse source its data is requested right after
// the smelt request.
void RecyclePageBase::OnRecycle() {
  std::vector<ItemSeries> serials;
  serials.reserve(selectItem.size());
  for (const auto& [series, item] : selectItem) serials.push_back(series);
  if (serials.empty()) return;
  BagCtrl::EquipRecycle(recycle_type, serials);
  if (recycle_type == kSourceExplore && ExploreCtrl::Instance) ExploreCtrl::Instance->SendWarehouseDataReq();
  if (recycle_type == kSourceUnlimitExplore && UnlimitExploreCtrl::Instance)
    UnlimitExploreCtrl::Instance->SendWarehouseDataReq();
}
