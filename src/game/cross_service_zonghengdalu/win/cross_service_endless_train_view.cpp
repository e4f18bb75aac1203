/*
 * Shows the endless train's entry window and passes the player's wish to enter on to the
 * controller. The first load builds the static parts from one row of CrossActivityGuideCfg: the
 * time text, the reward strip and the button's click handler. Each opening asks the controller for
 * the activity's state, and EndlessTrainActStateChange brings it to UpdateState, which sets the
 * state line and the button title. ReleaseCallBack drops the binding and the strip.
 */
#include "game/cross_service_zonghengdalu/win/cross_service_endless_train_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/scroll_rule_text.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

CrossServiceZongHengDaLuCtrl* Ctrl() { return CrossServiceZongHengDaLuCtrl::Instance; }

// kGuideRow counts from 1, so row 2 is array index 1 and the table needs at least two entries. The
// size test stands before the indexing for that reason. A bad table is logged and gives nullopt,
// and the window then opens without time text and rewards.
std::optional<nlohmann::json> GuideRow() {
  TablePtr rows = NamedTables::Get("CrossActivityGuideCfg");
  const auto row = static_cast<std::size_t>(CrossServiceEndlessTrainView::kGuideRow);
  if (!rows || !rows->is_array() || rows->size() < row || !(*rows)[row - 1].is_object()) {
    Log("CrossServiceEndlessTrainView: no endless-train row in CrossActivityGuideCfg");
    return std::nullopt;
  }
  return (*rows)[row - 1];
}

}  // namespace

// Only state 1 counts as open; 0 and any other value give the closed pair with the daily opening
// time.
CrossServiceEndlessTrainView::StateShow CrossServiceEndlessTrainView::StateTexts(int state) {
  if (state == 1) return {"活动已开启", "进入试炼"};
  return {"每天17:20分开启", "未开启"};
}

CrossServiceEndlessTrainView::CrossServiceEndlessTrainView() : XuiBaseView(ViewName::CrossServerEndlessTrainView) {
  is_modal = true;
  is_async_load = false;
  title_path = ResPath::GetCrossActivityPath("title16");
  texture_path_list = {"res/xui/cross_activity.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"cross_endless_train_act_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

CrossServiceEndlessTrainView::~CrossServiceEndlessTrainView() = default;

void CrossServiceEndlessTrainView::LoadCallBack(int, int loaded_times) {
  // Building again on a later load would add a second click handler and replace the strip, so only
  // the first load passes.
  if (loaded_times != 1) return;
  const std::optional<nlohmann::json> row = GuideRow();
  std::string text;
  std::vector<AwardRecord> awards;
  if (row) {
    // Only the first activity's id is used, as the key of the time text. Each test guards the next
    // access, and if one fails the text stays empty.
    auto acts = row->find("activities");
    if (acts != row->end() && acts->is_array() && !acts->empty() && (*acts)[0].is_object() && (*acts)[0].contains("id"))
      if (const std::optional<int> id = ReadInt((*acts)[0]["id"]))
        text = Language::GetByKey("CrossActivity", "ActivityTime", std::to_string(*id)).value_or("");
    if (row->contains("showAwards"))
      awards = ReadAwardRecords((*row)["showAwards"], "CrossActivityGuideCfg showAwards");
  }
  ScrollRuleText(GetNode<engine::ScrollView>("messagePane"), text, kTextWidth, 20, COLOR3B::WHITE, 20);
  binding_ = ScopedBinding(
      GlobalEventSystem::Bind(CrossServiceEvent::EndlessTrainActStateChange, [this](int s) { UpdateState(s); }));
  // The cells take the size of the layout's sample cell.
  engine::Size cell{BaseCell::kSize, BaseCell::kSize};
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_cell")) cell = {ph->w, ph->h};
  award_list_ = MakeLayoutList(
      *this, GetNode("layout_endless_train"), "ph_cell_list",
      [cell] {
        auto c = engine::MakeRef<GridCell>();
        c->SetContentSize(cell);
        return engine::RefPtr<BaseRender>(c);
      },
      {.name = "endless_award_list", .interval = kCellGap, .direction = ListView::Direction::Horizontal, .z = 5});
  if (award_list_) award_list_->SetDataList(ItemData::AwardsToItems(awards));
  // The server decides whether the role may enter, whatever the state shown.
  XUI::AddClickEventListener(GetNode("btn_enter_act"), [](engine::Node*) {
    if (Ctrl()) Ctrl()->EnterCrossEndlessTrainReq();
  });
}

// Changes wording only: the button is not disabled in the closed state. A node missing from the
// layout is skipped.
void CrossServiceEndlessTrainView::UpdateState(int state) {
  const StateShow s = StateTexts(state);
  if (auto* t = GetNode<engine::Text>("txt_act_tips")) t->SetString(s.tips);
  if (auto* b = GetNode<engine::Button>("btn_enter_act")) b->SetTitleText(s.button);
}

void CrossServiceEndlessTrainView::OpenCallBack() {
  PlaySound();
  // Asked at each opening, since the state can change while the window is closed.
  if (Ctrl()) Ctrl()->CrossEndlessTrainInfoReq();
}

void CrossServiceEndlessTrainView::CloseCallBack() { PlaySound(); }
void CrossServiceEndlessTrainView::ShowIndexCallBack(int tab) { Flush(tab); }
// Empty because nothing here is drawn per flush: the content comes from the first load and the
// state event.
void CrossServiceEndlessTrainView::OnFlush(const nlohmann::json&, int) {}

void CrossServiceEndlessTrainView::ReleaseCallBack() {
  // The binding goes first, so no state event calls UpdateState during the release.
  binding_ = ScopedBinding();
  award_list_.reset();
}
