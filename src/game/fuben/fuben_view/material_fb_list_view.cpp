/*
 * Fills the material dungeon list and keeps the details beside it in step with the selected row.
 * LoadCallBack builds the list, award cells, click handlers and event bindings once; OnFlush then
 * picks a row, preferring one an unfinished guide task points to, and selects it. The select
 * callback leads to OnSelect, which stores index_ and data_ for FlushRight, while dungeon data and
 * bag events call FlushRight directly. Positions count from 1, and index_ is both the selected row
 * and the dungeon number that enter and sweep send.
 */
#include "game/fuben/fuben_view/material_fb_list_view.h"

#include <algorithm>
#include <climits>
#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/events/other_event_type.h"
#include "game/fuben/fuben_event_type.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

void Colour(engine::Text* t, bool enough) {
  if (!t) return;
  const COLOR3B c = enough ? COLOR3B::GREEN : COLOR3B::RED;
  t->SetTextColor({c.r, c.g, c.b});
}

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

std::string ItemName(int item_id) {
  const ItemConfigPtr cfg = ItemData::Config(item_id);
  return cfg ? cfg->name : std::string();
}

// Gives 0 without role data, so any row with a positive level limit then reads as not met. The
// clamp keeps the 64-bit attribute from wrapping when it is narrowed to int.
int RoleLevel() {
  if (!RoleData::Instance) return 0;
  return static_cast<int>(
      std::clamp<std::int64_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), INT_MIN, INT_MAX));
}

int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// The task-guide entries of this window: (list position, task id), in table order.
std::vector<std::pair<int, int>> TaskGuide() {
  std::vector<std::pair<int, int>> out;
  TablePtr guide = NamedTables::Get("ClientViewTaskGuide");
  if (!guide || !guide->is_object()) return out;
  auto it = guide->find("MaterialFbList");
  if (it == guide->end() || !it->is_array()) return out;
  // An entry counts only if both fields exist and read as integers; a bad one is skipped without
  // losing the rest.
  for (const json& e : *it) {
    if (!e.contains("btn_index") || !e.contains("task_id")) continue;
    const std::optional<int> pos = ReadInt(e["btn_index"]);
    const std::optional<int> task = ReadInt(e["task_id"]);
    if (pos && task) out.emplace_back(pos.value(), task.value());
  }
  return out;
}

}  // namespace

void MaterialFbEntryRender::CreateChild() {
  BuildFromLayout();
  // Read before OnFlush can redden the text, so that there is a layout colour to go back to.
  if (auto* lv = FindNode<engine::Text>("txt_lv")) lv_colour_ = lv->GetTextColor();
}

void MaterialFbEntryRender::OnFlush() {
  // The painting and the node name follow the cell's place in the list, while the level text
  // follows the row's data.
  const MaterialFubenRow* row = GetDataAs<MaterialFubenRow>();
  if (!row) return;
  SetName("material_fb_entry_" + std::to_string(GetIndex()));
  if (auto* bg = FindNode<engine::ImageView>("img_material_bg"))
    bg->LoadTexture(ResPath::GetBigPainting("material_" + std::to_string(GetIndex()), true));
  if (auto* lv = FindNode<engine::Text>("txt_lv")) {
    // Both halves of the limit are shown, but only the second is compared: with (2, 80) a role of
    // level 79 gets red text and one of level 80 the layout colour.
    lv->SetString(FormatText(Language::Text("Fuben", "ZhuanLvCond"), row->levelLimit.first, row->levelLimit.second));
    // Only a level short of the row reds the text; the circle never colours it.
    if (RoleLevel() < row->levelLimit.second) {
      Colour(lv, false);
    } else if (lv_colour_) {
      // A row can be flushed again after the role has levelled up; without this the earlier red
      // would stay.
      lv->SetTextColor(*lv_colour_);
    }
  }
}

MaterialFbListView::MaterialFbListView() : XuiBaseView(ViewName::MaterialFbList) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/fuben.png", "res/xui/charge.png", "res/xui/strength_fb.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"material_subtask_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetFuben("title_1");
}

MaterialFbListView::~MaterialFbListView() = default;

void MaterialFbListView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Everything below is built once per load; a second pass would add the award cells and listeners
  // again.
  if (loaded_times != 1) return;
  engine::Node* page = GetNode("layout_material_fb");
  // The list's own placeholder carries the row template.
  list_ = MakeLayoutList<MaterialFbEntryRender>(*this, page, "material_fb_list", "material_fb_list",
                                                {.interval = 3, .margin = 1, .z = 10});
  if (list_) {
    list_->SetSelectCallBack([this](BaseRender* cell, int i) { OnSelect(cell, i); });
    const auto& rows = FubenData::GetMaterialFbCfg();
    std::vector<std::any> list;
    // The std::any holds a copy typed MaterialFubenRow, the type that the cells and OnSelect ask
    // for.
    for (const MaterialFubenRow& r : rows) list.emplace_back(r);
    list_->SetDataList(std::move(list));
    list_->JumpToTop();
  }
  // As many award cells as dungeon 1's first single-rate row has awards.
  std::size_t n = 0;
  // With dungeon 1 or its awards absent, n stays 0 and no award cells are made.
  if (const MaterialFubenRow* first = FubenData::GetMaterialFbRow(1))
    if (!first->fubenAwards.empty() && !first->fubenAwards[0].empty()) n = first->fubenAwards[0][0].awards.size();
  for (std::size_t k = 1; k <= n; ++k) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_material_award_" + std::to_string(k));
    // Stopping at the first missing placeholder, rather than skipping it, keeps cells_t_[k - 1]
    // the cell of placeholder k.
    if (!ph || !page) break;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("material_award_cell_" + std::to_string(k));
    cell->SetAnchorPoint({0, 0});
    // A pair of awards is moved 50 to the right of its placeholders: one at x 100 puts its cell at
    // 150. Other counts sit right on them.
    cell->SetPosition(ph->x + (n == 2 ? 50 : 0), ph->y);
    page->AddChild(cell, 10);
    cells_t_.push_back(std::move(cell));
  }
  // The rate and the tick must agree, so both return to the single sweep when the window is built
  // anew.
  sweep_mul_rate_ = 1;
  if (engine::Node* tick = GetNode("img_check_mark")) tick->SetVisible(false);
  XUI::AddClickEventListener(GetNode("btn_enter"), [this](engine::Node*) { OnEnter(); });
  XUI::AddClickEventListener(GetNode("btn_sweep"), [this](engine::Node*) { OnSweep(); });
  XUI::AddClickEventListener(GetNode("img_check"), [this](engine::Node*) { OnCheck(); });
  // The dial the runs earn is turned from here; its dot says a chance is owned.
  XUI::AddClickEventListener(GetNode("btn_open_dial"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MaterialRotate);
  });
  remind_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int) {
        // The event is raised with the name of the reminder that changed, so other reminders are
        // ignored here.
        if (name == RemindName::MaterialFbRotate) FlushRotateRemind();
      }));
  XUI::AddClickEventListener(GetNode("go_text"), [this](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GoddessBlessingView);
    Close();
  });
  enter_token_ = ClientCommonButtonDic::Set(CommonButtonType::MATERIAL_FB_ENTER_BTN, GetNode("btn_enter"));
  // The registry is given the address of row_guide_, so its list is filled in first. The pointer
  // is not an owner, and ReleaseCallBack sets it back to null.
  row_guide_.list = list_.get();
  grid_token_ = ClientCommonButtonDic::Set(CommonButtonType::MATERIAL_FB_GRID, &row_guide_);
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(MaterialFbEventType::MATERIAL_FB_DATA_CHANGE, [this] { FlushRight(); }));
  // Of all bag changes, just those of the entry and sweep items refresh the right side.
  bag_binding_ = ScopedBinding(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    if (c.item_id == kEnterItem || c.item_id == kSweepItem) FlushRight();
  }));
  if (engine::Node* bubble = GetNode("layout_qipao")) bubble->SetVisible(false);
  if (auto* num = GetNode<engine::Text>("txt_qipao_num")) num->SetString(Language::Text("GoddessBlessing", "NumText2"));
}

// Colours both prices by dungeon 1 as if it had not been entered today, before the selection has
// its say. FlushRight later overwrites the colours with those of the selected dungeon.
void MaterialFbListView::ColourPricesOfFirst() {
  const MaterialFubenRow* first = FubenData::GetMaterialFbRow(1);
  if (!first) return;
  const std::optional<ServerConsume> enter = FubenData::EnterPrice(*first, 0);
  // No price means nothing to pay, so it shows as affordable.
  Colour(GetNode<engine::Text>("txt_cost"), !enter || BagCount(kEnterItem) >= enter->count);
  // An empty sweep price asks for 0, which any bag count meets.
  const int sweep = first->sweepConsume.empty() ? 0 : first->sweepConsume.front().count;
  Colour(GetNode<engine::Text>("txt_cost_2"), BagCount(kSweepItem) >= sweep);
}

void MaterialFbListView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void MaterialFbListView::ShowIndexCallBack(int tab) {
  ColourPricesOfFirst();
  Flush(tab);
}

void MaterialFbListView::FlushRotateRemind() {
  const int num = RemindManager::Instance ? RemindManager::Instance->GetRemind(RemindName::MaterialFbRotate) : 0;
  if (engine::Node* dot = GetNode("img_open_dial_remind")) dot->SetVisible(num > 0);
}

void MaterialFbListView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  FlushRotateRemind();
  const GoddessBlessingData* bless = GoddessBlessingData::Instance;
  // The bubble needs both the show flag, which CloseCallBack clears, and a buy state of 0.
  const bool bubble = bless && bless->is_need_show_qipao == 1 && bless->GetGoddessBlessingBuyState() == 0;
  if (engine::Node* b = GetNode("layout_qipao")) b->SetVisible(bubble);
  if (TaskData* tasks = TaskData::Instance) {
    for (const auto& [pos, task_id] : TaskGuide()) {
      const TaskInfo* info = tasks->GetTaskInfo(task_id);
      // Entries are tried in table order; a task the role does not have, or has completed, gives
      // way to the next.
      if (!info || info->task_state == TaskState::Complete) continue;
      // A guide entry past the dungeons the table holds would select nothing and send its index.
      if (!FubenData::GetMaterialFbRow(pos)) {
        if (engine::logging::FirstTime("[MaterialFbList] guide " + std::to_string(pos)))
          WarnLog("[MaterialFbList] ", "task ", task_id, " guides to dungeon ", pos, ", which the table lacks");
        continue;
      }
      // Both are set before SelectIndex below, because OnSelect compares the new position with
      // task_index_ to decide on the guide window. The first usable entry wins. If there is none,
      // index_ keeps the earlier selection, or 1 after a release.
      task_index_ = pos;
      index_ = pos;
      break;
    }
  }
  if (list_) list_->SelectIndex(index_);
}

void MaterialFbListView::OnSelect(BaseRender* cell, int index) {
  // An empty cell leaves the current selection and its details as they are.
  if (!cell || !cell->GetDataAs<MaterialFubenRow>()) return;
  index_ = index;
  // Points at the config table's row rather than the copy inside the cell, and must be set before
  // FlushRight, which returns at once on null.
  data_ = FubenData::GetMaterialFbRow(index);
  FlushRight();
  GuideCtrl* guide = GuideCtrl::Instance;
  if (!guide) return;
  // With no guide task task_index_ is 0, which no list position equals, so the guide window is
  // hidden.
  if (index == task_index_) {
    guide->OpenGuideTaskWndView(GetNode("btn_enter"));
  } else {
    guide->SetGuideTaskWndViewVis(false);
  }
}

// Joins two sources for the selected dungeon: data_ from the config table, and the server's entry
// with the counts used so far. It can be called at any time, since it returns early until both are
// there.
void MaterialFbListView::FlushRight() {
  if (!data_ || !FubenData::Instance) return;
  const std::vector<MaterialFbEntry>& entries = FubenData::Instance->GetMaterialFbData();
  // index_ counts from 1 and the vector from 0: index_ 3 reads entries[2], and with only two
  // entries the method returns. The test for below 1 comes first, so the cast never sees a
  // negative number.
  if (index_ < 1 || static_cast<std::size_t>(index_) > entries.size()) return;
  const MaterialFbEntry& e = entries[static_cast<std::size_t>(index_ - 1)];
  const int left = CountDiff(e.totalTime, e.enterTime);
  if (auto* cost = GetNode<engine::Text>("txt_cost")) {
    // The price depends on how often the dungeon has been entered, which is why a data change has
    // to redraw it. Without a price the count is 0 and the text turns green.
    const std::optional<ServerConsume> price = FubenData::EnterPrice(*data_, e.enterTime);
    const int count = price ? price->count : 0;
    cost->SetString(FormatText(Language::Text("Fuben", "MaterialEnterCost"), ItemName(price ? price->id : 0), count));
    Colour(cost, BagCount(kEnterItem) >= count);
  }
  if (auto* cost = GetNode<engine::Text>("txt_cost_2")) {
    const ServerConsume sweep = data_->sweepConsume.empty() ? ServerConsume{} : data_->sweepConsume.front();
    cost->SetString(FormatText(Language::Text("Fuben", "MaterialEnterCost"), ItemName(sweep.id), sweep.count));
    Colour(cost, BagCount(sweep.id) >= sweep.count);
  }
  if (auto* rest = GetNode<engine::Text>("txt_rest_time")) {
    // Only the shown number is held at 0 or above: a left of -1 with a total of 2 reads "0/2", in
    // red.
    rest->SetString(std::to_string(std::max(left, 0)) + "/" + std::to_string(e.totalTime));
    Colour(rest, left > 0);
  }
  // Integer division drops the rest, so a fubenTime of 150 shows as 2.
  if (auto* t = GetNode<engine::Text>("txt_finish_time")) t->SetString(std::to_string(data_->fubenTime / 60) + "分钟");
  // The last single-rate row that holds today.
  const std::vector<AwardRecord>* awards = nullptr;
  if (!data_->fubenAwards.empty()) {
    const int day = OpenServerDay();
    // Both ends of the range count, and the loop runs on after a match so that a later row wins:
    // with rows for days 1 to 7 and 5 to 10, day 6 takes the second.
    for (const DayAwardRow& r : data_->fubenAwards[0])
      if (day >= r.cond.first && day <= r.cond.second) awards = &r.awards;
  }
  const std::size_t n = awards ? awards->size() : 0;
  for (std::size_t k = 0; k < cells_t_.size(); ++k) {
    BaseCell* cell = cells_t_[k].get();
    const bool shown = n >= 2 || (n == 1 && k == 0);
    // The cells are fixed in number at load, so those past today's awards are hidden instead of
    // removed. With no row for today, n is 0 and all of them hide.
    cell->SetVisible(shown && k < n);
    if (!shown || k >= n) continue;
    ItemDataWrapper item = ItemData::AwardToItem((*awards)[k]);
    // The cell is given the item with its count set to 0, so the awarded amount is not passed on.
    item.num = 0;
    cell->SetData(item);
  }
}

void MaterialFbListView::OnEnter() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->EnterMaterialFbReq(index_);
}

void MaterialFbListView::OnSweep() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->SweepMaterialFbReq(index_, sweep_mul_rate_);
}

void MaterialFbListView::OnCheck() {
  // Flips between 1 and 2, the number that OnSweep sends along.
  sweep_mul_rate_ = sweep_mul_rate_ == 2 ? 1 : 2;
  if (engine::Node* tick = GetNode("img_check_mark")) tick->SetVisible(sweep_mul_rate_ == 2);
}

void MaterialFbListView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Forgets the guide target but keeps index_, so a window reopened without a release returns to
  // the same dungeon.
  task_index_ = 0;
  if (GoddessBlessingData::Instance) GoddessBlessingData::Instance->is_need_show_qipao = 0;
}

engine::Node* MaterialFbListView::RowGuide::GetView() { return list ? list->GetView() : nullptr; }

// Takes the position as a JSON integer; anything else, or a list already released, finds no node.
engine::Node* MaterialFbListView::RowGuide::GetGuideNodeByData(const nlohmann::json& data) {
  if (!list || !data.is_number_integer()) return nullptr;
  return list->GetItemAt(data.get<int>());
}

// Undoes LoadCallBack and puts the selection back to its starting values. The bindings go before
// the list and cells, so no event can start a FlushRight halfway through. sweep_mul_rate_ is left
// alone here, as the next load sets it.
void MaterialFbListView::ReleaseCallBack() {
  task_index_ = 0;
  index_ = 1;
  data_ = nullptr;
  data_binding_ = ScopedBinding();
  bag_binding_ = ScopedBinding();
  remind_binding_ = ScopedBinding();
  list_.reset();
  cells_t_.clear();
  enter_token_.Reset();
  grid_token_.Reset();
  row_guide_.list = nullptr;
}
