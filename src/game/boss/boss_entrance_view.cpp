/*
 * Builds and refreshes two pages of boss entrances. Each view creates its grid on the first load,
 * and its OnFlush hands the rows of BossData to the grid, whose cells then fill their widgets from
 * their own row. A change of the role's level or circle leads back to the same flush, so buttons
 * and conditions follow the role. Clicks leave through BossCtrl as requests. Only the tower cells
 * run a timer, which has to end with the cell.
 */
#include "game/boss/boss_entrance_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/object_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
engine::Color3B C3(COLOR3B c) { return engine::Color3B{c.r, c.g, c.b}; }
// Before the role data exists each attribute reads as 0, so entrances with a positive minimum stay
// disabled.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Takes size and position from the layout's ph_list placeholder. Without one the grid is sized for
// four cells, 4 * 200 = 800 wide and 380 high, and keeps its default position.
void PlaceGrid(XuiBaseView& view, BaseGrid& grid, RenderFactory factory, const char* name) {
  const std::optional<XuiPlaceholder> ph = view.GetPlaceholder("ph_list");
  BaseGrid::Config cfg;
  cfg.col = 4;
  cfg.row = 1;
  cfg.w = ph ? ph->w : 4 * BossEntranceCellBase::kW;
  cfg.h = ph ? ph->h : BossEntranceCellBase::kH;
  cfg.itemRender = std::move(factory);
  cfg.direction = BaseGrid::Direction::Horizontal;
  cfg.cell_count = 4;
  // The cells have to be created before the view is placed and added to the root below.
  grid.CreateCells(cfg);
  grid.SetGridName(name);
  if (ph) grid.GetView()->SetPosition(ph->x, ph->y);
  if (engine::Layout* root = view.GetRootNode()) root->AddChild(grid.GetView(), 5);
}
}  // namespace

// Creates the widgets without content and gives the button no listener; the derived cells attach
// their own in OnFlush, because the two kinds send different requests.
void BossEntranceCellBase::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({kW, kH});
  pic_ = engine::ImageView::Create();
  pic_->SetPosition(kW / 2, 230);
  AddChild(pic_);
  name_ = engine::Text::Create("", 22);
  name_->SetPosition(kW / 2, 350);
  AddChild(name_);
  time_ = engine::Text::Create("", 18);
  time_->SetPosition(kW / 2, 110);
  AddChild(time_);
  desc_ = engine::Text::Create("", 18);
  desc_->SetTextAreaSize({kW - 10, 44});
  desc_->SetPosition(kW / 2, 80);
  AddChild(desc_);
  btn_ = engine::Button::Create(ResPath::GetCommon("btn_101"));
  btn_->SetTitleText(Language::Text("Boss", "EnterBtn"));
  btn_->SetName("btn_enter");
  btn_->SetPosition(kW / 2, 30);
  AddChild(btn_);
}

// The timer's callback holds this, so it must not outlive the cell.
BossEntranceRender::~BossEntranceRender() { timer_.Cancel(); }

void BossEntranceRender::OnFlush() {
  const SuoYaoFloorEntry* e = GetDataAs<SuoYaoFloorEntry>();
  if (!e) return;
  // A cell is flushed again whenever its data is set, so the old timer is stopped first; otherwise
  // several would step the same cell.
  timer_.Cancel();
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { CountdownStep(); }, 1));
  if (btn_) {
    XUI::AddClickEventListener(btn_.get(), [this](engine::Node*) { OnClickEnter(); });
    const std::int64_t circle = Attr(OBJ_ATTR::ACTOR_CIRCLE);
    // Both ends are included and only the circle counts: with limits 3 and 5 the button works for
    // circles 3, 4 and 5.
    btn_->SetEnabled(circle >= e->level_min.first && circle <= e->level_max.first);
  }
  // Runs at once so that the time does not wait a second for the first tick. It comes before the
  // item lookup, so the time is written even when the return below is taken.
  CountdownStep();
  ItemConfigPtr item = ItemData::Config(e->consume.id);
  if (!item) return;
  // The last floor has no useful upper circle to show. With 6 floors, the one whose re_index is 6
  // names only its minimum; the others name both ends.
  const int floors = BossData::Instance ? static_cast<int>(BossData::Instance->GetSuoYaoData().size()) : 0;
  std::string desc;
  // The enabled state set above decides the text: the price for a role that may enter, the
  // condition for one that may not.
  if (btn_ && btn_->IsEnabled()) desc = FormatText(Language::Text("Boss", "Consume"), item->name, e->consume.count);
  else if (e->re_index == floors) desc = FormatText(Language::Text("Boss", "EnterCondition4"), e->level_min.first);
  else desc = FormatText(Language::Text("Boss", "EnterCondition"), e->level_min.first, e->level_max.first);
  if (desc_) desc_->SetString(desc);
  if (name_) name_->SetString(BossData::GetSceneCfg(e->scene_id));
  // The index counts from 0 and there are four pictures in use: index 2 loads number 3, and from
  // index 3 on it is number 4.
  if (pic_) pic_->LoadTexture(ResPath::GetBoss("suoyaota_icon_" + std::to_string(std::min(GetIndex() + 1, 4))));
}

// Called by the timer and by OnFlush. refresh_time is a point in server time, so the seconds left
// are worked out anew on each step and cannot drift.
void BossEntranceRender::CountdownStep() {
  const SuoYaoFloorEntry* e = GetDataAs<SuoYaoFloorEntry>();
  if (!e || !time_) return;
  const double left = static_cast<double>(e->refresh_time) - TimeCtrl::ServerNow();
  if (left > 0) {
    time_->SetString(FormatText(Language::Text("Boss", "RefrshTime"), TimeUtil::FormatSecond(left, 3)));
    time_->SetTextColor(C3(COLOR3B::WHITE));
  } else {
    time_->SetString(Language::Text("Boss", "BossAppear"));
    time_->SetTextColor(C3(COLOR3B::GREEN));
  }
  // At exactly 0 the boss already shows as present, but the timer stops only below 0. With 1, 0
  // and -1 seconds left, the step at -1 is the last.
  if (left < 0) timer_.Cancel();
}

// The request counts floors from 1, so the cell with index 0 asks for floor 1.
void BossEntranceRender::OnClickEnter() {
  if (BossCtrl::Instance && GetDataAs<SuoYaoFloorEntry>()) BossCtrl::Instance->SendEnterSouYaoTaReq(GetIndex() + 1);
}

void BossTemperRender::OnFlush() {
  const TempleHallEntry* e = GetDataAs<TempleHallEntry>();
  if (!e) return;
  if (btn_) XUI::AddClickEventListener(btn_.get(), [this](engine::Node*) { OnClickEnter(); });
  // A scene of 0 marks a hall without content: the cell stays in the grid but shows nothing.
  if (e->scene_id == 0) {
    if (btn_) btn_->SetVisible(false);
    if (name_) name_->SetString("");
    if (desc_) desc_->SetString("");
    if (pic_) pic_->SetVisible(false);
    return;
  }
  // In level_min, first is the circle and second the level, and both have to be reached. Unlike
  // the tower there is no upper end.
  const bool on =
      Attr(OBJ_ATTR::CREATURE_LEVEL) >= e->level_min.second && Attr(OBJ_ATTR::ACTOR_CIRCLE) >= e->level_min.first;
  if (btn_) {
    // A cell may have been blanked by an earlier flush, so button and picture are made visible
    // again.
    btn_->SetVisible(true);
    btn_->SetEnabled(on);
  }
  if (name_) name_->SetString(BossData::GetSceneCfg(e->scene_id));
  std::string desc;
  if (on) {
    // An unknown item only leaves its name empty; the rest of the cell is still filled.
    ItemConfigPtr item = ItemData::Config(e->consume.id);
    desc = FormatText(Language::Text("Boss", "Consume"), item ? item->name : std::string(), e->consume.count);
  } else if (e->level_min.first > 0) {
    desc = FormatText(Language::Text("Boss", "EnterCondition2"), e->level_min.first, e->level_min.second);
  } else {
    desc = FormatText(Language::Text("Boss", "EnterCondition1"), e->level_min.second);
  }
  if (desc_) desc_->SetString(desc);
  if (pic_) {
    pic_->SetVisible(true);
    pic_->LoadTexture(ResPath::GetBigPainting("boss_temp_icon_" + std::to_string(GetIndex() + 1), true));
  }
}

void BossTemperRender::OnClickEnter() {
  const TempleHallEntry* e = GetDataAs<TempleHallEntry>();
  // The hall is addressed by the pos of its row, not by the cell's index. A pos of 0 or less sends
  // nothing.
  if (BossCtrl::Instance && e && e->pos > 0) BossCtrl::Instance->SendEnterMaYaTempleReq(e->pos);
}

BossEntranceView::BossEntranceView() : XuiBaseView(ViewName::BossEntrance) {
  texture_path_list = {"res/xui/boss.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"souyaota_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

void BossEntranceView::LoadCallBack(int, int loaded_times) {
  // The grid and the binding are made once; a repeated load must not add a second grid to the
  // root.
  if (loaded_times > 1) return;
  grid_ = std::make_unique<BaseGrid>();
  PlaceGrid(*this, *grid_, MakeRenderFactory<BossEntranceRender>(), "souyaota_grid");
  // Bound for as long as the view is loaded, whereas the temple view listens only while it is
  // open.
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) Flush(0);
      }));
}

void BossEntranceView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  AddMoveAutoClose();
  if (BossCtrl::Instance) BossCtrl::Instance->ReqBossRreshTime();
}

void BossEntranceView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void BossEntranceView::ShowIndexCallBack(int tab) { Flush(tab); }

void BossEntranceView::OnFlush(const nlohmann::json&, int) {
  if (!grid_ || !BossData::Instance) return;
  // Circle 8 shows page 1, circle 9 page 2.
  grid_->ChangeToPage(Attr(OBJ_ATTR::ACTOR_CIRCLE) >= kPageCircle ? 2 : 1);
  grid_->SetDataList(BossData::Instance->GetSuoYaoData());
}

void BossEntranceView::ReleaseCallBack() {
  grid_.reset();
  // The handler holds this and calls Flush, so it is unbound when the grid goes.
  attr_binding_ = ScopedBinding();
}

BossTempleView::BossTempleView() : XuiBaseView(ViewName::BossTemple) {
  texture_path_list = {"res/xui/boss.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"boss_temp_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

void BossTempleView::LoadCallBack(int, int loaded_times) {
  // The same guard as in the tower view: one grid for each loaded view.
  if (loaded_times > 1) return;
  grid_ = std::make_unique<BaseGrid>();
  PlaceGrid(*this, *grid_, MakeRenderFactory<BossTemperRender>(), "boss_temple_grid");
  for (BaseRender* cell : grid_->GetAllCell())
    if (cell->GetIndex() > 3) cell->SetVisible(false);
}

void BossTempleView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  AddMoveAutoClose();
  // Subscribed on each opening and dropped in CloseCallBack, so a closed view is not flushed by
  // attribute changes.
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) Flush(0);
    });
}

void BossTempleView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  attr_token_.Reset();
}

void BossTempleView::ShowIndexCallBack(int tab) { Flush(tab); }

void BossTempleView::OnFlush(const nlohmann::json&, int) {
  // The rows come from a static function, so no BossData instance is needed here.
  if (grid_) grid_->SetDataList(BossData::GetTempleCfg());
}

void BossTempleView::ReleaseCallBack() { grid_.reset(); }
