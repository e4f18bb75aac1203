/*
 * Presents the outcome of a fight and closes itself when a countdown runs out. Opening requests
 * the awards and starts a repeating timer, and a flush carrying the key "all" draws the win state
 * and award cells from ArenaData. Button and timer both end in OnClickConfirm. What follows the
 * result sits in CloseCallBack, so it does not depend on which of them closed the window.
 */
#include "game/arena/arena_win_result.h"

#include <cmath>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/arena/arena_ctrl.h"
#include "game/arena/arena_data.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "runtime/status.h"

ArenaWinResult::ArenaWinResult() : XuiBaseView(ViewName::ArenaWinResult) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/arena.png"};
  config_tab = {XuiConfigEntry{"arena_ui_cfg", 4, {0}}};
}

ArenaWinResult::~ArenaWinResult() = default;

void ArenaWinResult::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_confirm"), [this](engine::Node*) { OnClickConfirm(); });
  // The cell width feeds the centring in FlushCells; without the placeholder the default of 80
  // stays.
  if (const auto cell = GetPlaceholder("ph_cell_1")) cell_w_ = cell->w;
  cell_list_ = MakeLayoutList(
      *this, GetNode("layout_fight_result"), "ph_cells_list", MakeRenderFactory<GridCell>(),
      {.name = "arena_result_cells", .interval = kCellGap, .direction = ListView::Direction::Horizontal});
}

void ArenaWinResult::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  ArenaCtrl::ArenaFetchFightAwardsReq();
  StartCountdown();
}

void ArenaWinResult::StartCountdown() {
  countdown_end_ = Status::NowTime + kCountdown;
  // Repeats until the time is over: a fixed number of runs can end before the last second.
  countdown_timer_ = GlobalTimerQuest::AddRunQuest([this] { UpdateCountdown(); }, 1);
  // The first update runs at once, so the label does not wait a second for the timer's first run.
  UpdateCountdown();
}

void ArenaWinResult::UpdateCountdown() {
  // Rounding down makes 3.7 seconds left read "(3)". At 0.4 left the label reads "(0)" and the
  // window stays open; once the end has passed, -0.1 becomes -1 and the branch below confirms.
  const double left = std::floor(countdown_end_ - Status::NowTime);
  auto* label = GetNode<engine::Text>("txt_btn_title");
  const std::string confirm = Language::Text("Common", "Confirm");
  if (left >= 0) {
    if (label) label->SetString(confirm + "(" + std::to_string(static_cast<int>(left)) + ")");
    return;
  }
  if (label) label->SetString(confirm);
  // The timer stops before the window closes, so no further run can confirm a second time.
  countdown_timer_.Cancel();
  OnClickConfirm();
}

void ArenaWinResult::OnClickConfirm() { Close(); }

void ArenaWinResult::ShowIndexCallBack(int tab) { Flush(tab); }

void ArenaWinResult::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  // A flush without the key "all" leaves the window as it is.
  if (!param_t.is_object() || !param_t.contains("all")) return;
  // Without ArenaData the state counts as 0, which also greys the background.
  const int win = ArenaData::Instance ? ArenaData::Instance->GetWinState() : 0;
  if (auto* bg = GetNode<engine::ImageView>("img_big_bg")) bg->SetGrey(win == 0);
  if (auto* title = GetNode<engine::ImageView>("img_title"))
    title->LoadTexture(ResPath::GetArena("win_state_" + std::to_string(win)));
  if (auto* tip = GetNode<engine::Text>("txt_result_tip")) {
    // Indexed by the win state itself.
    const nlohmann::json* list = Language::GetRaw("Arena", "ResultTip");
    std::string text;
    // The index is checked against both ends of the list and the entry must be a string; otherwise
    // the tip is set to empty text, not left with an earlier one.
    if (list && list->is_array() && win >= 0 && static_cast<std::size_t>(win) < list->size() &&
        (*list)[static_cast<std::size_t>(win)].is_string())
      text = (*list)[static_cast<std::size_t>(win)].get<std::string>();
    tip->SetString(text);
  }
  FlushCells();
  // An asynchronous build has no label yet when the window opens.
  if (countdown_timer_.Active()) UpdateCountdown();
}

void ArenaWinResult::FlushCells() {
  if (!cell_list_ || !ArenaData::Instance) return;
  const std::vector<AwardRecord> awards = ArenaData::Instance->GetFightResultAwardCfg();
  // With no awards, the cells and their position stay as they were.
  if (awards.empty()) return;
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  cell_list_->SetDataList(items);
  const auto ph = GetPlaceholder("ph_cells_list");
  if (ph && cell_list_->GetView()) {
    const int n = static_cast<int>(items.size());
    // The offset is added to the placeholder's x and not to the strip's current position, so
    // repeated flushes do not push the strip further along.
    cell_list_->GetView()->SetPosition(ph->x + StripOffset(ph->w, cell_w_, kCellGap, n), ph->y);
  }
}

void ArenaWinResult::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  countdown_timer_.Cancel();
  countdown_end_ = Status::NowTime + kCountdown;
  // This runs on closing, whether by button, timer or a tap elsewhere: the fight scene goes first,
  // then the arena tab opens.
  if (ViewManager::Instance) {
    ViewManager::Instance->Close(ViewName::ArenaFightSceneView);
    ViewManager::Instance->Open(ViewName::Honor, TabIndex::honor_arena);
  }
}

void ArenaWinResult::ReleaseCallBack() {
  // The timer's callback uses this object, so it is cancelled here as well as on closing.
  countdown_timer_.Cancel();
  countdown_end_ = Status::NowTime + kCountdown;
  cell_list_.reset();
}
