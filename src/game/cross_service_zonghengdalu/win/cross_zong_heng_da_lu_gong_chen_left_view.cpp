/*
 * Shows the camps other than the player's as a grid of buttons, marks one standing camp as the
 * target and sends the player to the clicked camp's city. BuildEntries joins the camp record,
 * which tells who still stands, with the camp-rank record, which gives the list and the player's
 * rank. Refresh puts the result into the grid and runs on each flush and on a change of either
 * record. Each cell draws itself from its entry alone, so the target id is copied into all of
 * them.
 */
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_gong_chen_left_view.h"

#include <algorithm>
#include <climits>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// A camp counts as fallen when its id is not in teamIdArr.
bool Standing(const ZongHengDaLuCampRecord& camp, int id) {
  for (int t : camp.teamIdArr)
    if (t == id) return true;
  return false;
}

}  // namespace

// ---- cell ----

void CrossZongHengDaLuGongChenBtnCell::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize({150, 56});
  btn_ = engine::Button::Create(ResPath::GetCommon("btn_2"));
  btn_->SetName("camp_btn");
  btn_->SetContentSize({140, 52});
  btn_->SetAnchorPoint({0.5, 0.5});
  // The middle of the 150 x 56 cell. With the anchor at 0.5 the 140 x 52 button leaves 5 free at
  // the sides and 2 above and below.
  btn_->SetPosition(75, 28);
  btn_->SetTitleFontSize(20);
  btn_->AddClickEventListener([this](engine::Node*) { OnClick(); });
  AddChild(btn_, 1);
  effect_ = engine::AnimSprite::Create();
  effect_->SetName("camp_btn_effect");
  effect_->SetPosition(75, 28);
  AddChild(effect_, 2);
}

// Grid cells can be given new data, so both branches set texture and effect in full; otherwise a
// cell that once held the target would keep its mark.
void CrossZongHengDaLuGongChenBtnCell::OnFlush() {
  const GongChenCampEntry* e = GetDataAs<GongChenCampEntry>();
  if (!e || !btn_) return;
  if (e->targetId == e->id) {
    btn_->LoadTextures(ResPath::GetCommon("btn_25"));
    const AnimPath path = ResPath::GetEffectUiAnimPath(kTargetEffect);
    if (!path.empty()) effect_->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
    effect_->SetVisible(true);
  } else {
    btn_->LoadTextures(ResPath::GetCommon("btn_2"));
    effect_->Stop();
    effect_->SetVisible(false);
  }
  // Runs after the target branch so that a fallen camp shows no effect even if its id equals the
  // target.
  if (e->kill) {
    effect_->Stop();
    effect_->SetVisible(false);
  }
  btn_->SetEnabled(!e->kill);
  btn_->SetName("camp_btn_" + std::to_string(e->id));
  // Entry 1 of JiangJunBtnText follows the name of a standing camp, entry 2 that of a fallen one.
  btn_->SetTitleText(e->name + Language::Get("ZongHengDalu", "JiangJunBtnText", e->kill ? 2 : 1).value_or(""));
}

// The entry is checked again, so a click on a fallen camp does nothing. If the camp has no floor
// or there is no main role, the window stays open; it closes just after a walk was started.
void CrossZongHengDaLuGongChenBtnCell::OnClick() {
  const GongChenCampEntry* e = GetDataAs<GongChenCampEntry>();
  if (!e || e->kill) return;
  const std::optional<zhdl_cfg::Floor> floor = zhdl_cfg::FloorOf(e->id);
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!floor || !role) return;
  role->SetIsAutoFight(false);
  role->LeaveFor(floor->sceneId, floor->backX, floor->backY);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossZongHengDaLuGongChenLeftView);
}

// ---- window ----

CrossZongHengDaLuGongChenLeftView::CrossZongHengDaLuGongChenLeftView()
    : XuiBaseView(ViewName::CrossZongHengDaLuGongChenLeftView) {
  is_async_load = false;
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"cross_zonghendalu_ui_cfg", 9, {0}}};
}

CrossZongHengDaLuGongChenLeftView::~CrossZongHengDaLuGongChenLeftView() = default;

std::vector<GongChenCampEntry> CrossZongHengDaLuGongChenLeftView::BuildEntries(std::int64_t camp) {
  std::vector<GongChenCampEntry> out;
  const CrossServiceZongHengDaLuData* data = CrossServiceZongHengDaLuData::Instance;
  if (!data) return out;
  // A player without a camp is treated as camp 1, so that camp is left out of the list.
  if (camp == 0) camp = 1;
  const ZongHengDaLuCampRecord standing = data->GetCampInfoData();
  const ZongHengDaLuCampRank rank = data->GetCampRankData();
  // Clamped before the cast because a wide value would wrap onto a real camp's key: 4294967298
  // would become 2.
  auto own = rank.campData.find(static_cast<int>(std::clamp<std::int64_t>(camp, INT32_MIN, INT32_MAX)));
  // 0 when the own camp has no rank record; pick then starts from 1.
  const std::int64_t r = own == rank.campData.end() ? 0 : own->second.rankNum;
  const std::int64_t n = static_cast<std::int64_t>(rank.rankData.size());
  // Returns the first camp id in the range that stands and is not the own one, or 0 for none.
  auto pick = [&](std::int64_t from, std::int64_t to) {
    // The server's rank may be anything: scan no further than the list's camps.
    for (std::int64_t id = std::max<std::int64_t>(from, 1); id <= std::min<std::int64_t>(to, n); ++id)
      if (id != camp && Standing(standing, static_cast<int>(id))) return static_cast<int>(id);
    return 0;
  };
  // The own rank number is where the scan of ids starts. With 4 camps, own camp 2 at rank 3 and
  // camps 1, 2 and 4 standing, pick(3, 4) passes over 3 and gives 4; if 4 had fallen too, pick(1,
  // 3) would give 1.
  int target = pick(r, n);
  if (target == 0) target = pick(1, r);
  // The entries keep the order of the rank list. Fallen camps stay in it, flagged by kill.
  for (const ZongHengDaLuCampRankEntry& e : rank.rankData) {
    if (e.campId <= 0 || e.campId == camp) continue;
    GongChenCampEntry entry;
    entry.id = e.campId;
    entry.name = Language::Get("ZongHengDalu", "TeamName", e.campId).value_or("--");
    entry.kill = !Standing(standing, e.campId);
    entry.targetId = target;
    out.push_back(std::move(entry));
  }
  return out;
}

engine::Node* CrossZongHengDaLuGongChenLeftView::GetPanel() const {
  // GetNode is not const, so the cast lets this const getter call it.
  return const_cast<CrossZongHengDaLuGongChenLeftView*>(this)->GetNode("gongchen_panel");
}

void CrossZongHengDaLuGongChenLeftView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  engine::Node* list = GetNode("gongchen_list");
  // Without the list node neither the grid nor the two event bindings are made.
  if (!list) return;
  const engine::Size s = list->GetContentSize();
  grid_ = std::make_unique<GridScroll>();
  // Four columns, each a quarter of the list's width, with rows 60 high: a list 640 wide gives
  // cells of 160.
  grid_->Create(list, 0, 0, s.width, s.height, 4, s.width / 4, 60,
                MakeRenderFactory<CrossZongHengDaLuGongChenBtnCell>());
  bindings_.emplace_back(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuCampRankDataChange, [this] { Refresh(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuCampDataChange, [this] { Refresh(); }));
}

void CrossZongHengDaLuGongChenLeftView::OpenCallBack() {
  PlaySound();
  if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendGetZongHengDaLuCampData();
}

void CrossZongHengDaLuGongChenLeftView::CloseCallBack() { PlaySound(); }

void CrossZongHengDaLuGongChenLeftView::ShowIndexCallBack(int tab) { Flush(tab); }

void CrossZongHengDaLuGongChenLeftView::OnFlush(const nlohmann::json& params, int) {
  // A flush without paneState leaves the panel where it is.
  if (params.is_object() && params.contains("paneState")) {
    // The pane's state comes as the list's first value, which the flush keeps under "1".
    const nlohmann::json& v = params["paneState"];
    const nlohmann::json* first = &v;
    if (v.is_array() && !v.empty()) first = &v[0];
    if (v.is_object() && v.contains("1")) first = &v["1"];
    // A value that is not a boolean counts as slid in. [false] moves the panel to 420 - 260 = 160,
    // [true] to 420.
    const bool slid_in = first->is_boolean() ? first->get<bool>() : true;
    if (engine::Node* panel = GetPanel()) panel->SetPositionX(slid_in ? kPaneX : kPaneX - kPaneShift);
  }
  Refresh();
}

void CrossZongHengDaLuGongChenLeftView::Refresh() {
  entries_ = BuildEntries(zhdl_cfg::PlayerCamp());
  // The grid may be missing when the list was not found; the entries are still kept for
  // GetEntries.
  if (grid_) {
    grid_->SetDataList(entries_);
    grid_->JumpToTop();
  }
  engine::Node* panel = GetPanel();
  if (!panel) return;
  const GlobalData& g = Globals().Slot<GlobalData>();
  // Made at the first refresh that finds the panel, then reused. At z-order -1 it lies behind the
  // panel, so it takes clicks that land outside and closes the window.
  if (!click_layer_) {
    click_layer_ = engine::Layout::Create();
    click_layer_->SetName("gongchen_click_layer");
    click_layer_->SetTouchEnabled(true);
    click_layer_->AddClickEventListener([](engine::Node*) {
      if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::CrossZongHengDaLuGongChenLeftView);
    });
    if (engine::Node* parent = panel->GetParent()) parent->AddChild(click_layer_, -1);
  }
  // Covers the whole screen from wherever the panel's parent stands.
  const engine::Vec2 origin = panel->GetParent() ? panel->GetParent()->ConvertToWorldSpace({0, 0}) : engine::Vec2{};
  click_layer_->SetContentSize({g.screen_w, g.screen_h});
  // Worked out at each refresh, since the parent may stand elsewhere by then. A parent at world
  // (100, 50) needs the layer at (-100, -50) to start at the screen's corner.
  click_layer_->SetPosition(-origin.x, -origin.y);
}

void CrossZongHengDaLuGongChenLeftView::ReleaseCallBack() {
  // The bound callbacks run Refresh on this window, so they go before the grid and the layer.
  bindings_.clear();
  grid_.reset();
  click_layer_ = nullptr;
}
