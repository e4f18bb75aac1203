/*
 * Builds a small status panel beside the minimap and keeps its texts current from two separate
 * feeds. The war info feed, bound by InitEvent, runs Redraw, which copies the controller's data
 * into the labels and starts a one-second countdown driven by Tick. The position feed, bound by
 * FollowRoleArea, turns the main role's tile into an area and rewrites the area line when that
 * area changes. Both need the widgets made by Init, so Init comes first; DeleteMe stops both feeds
 * and the timer before it lets the container go.
 */
#include "game/mainui/mainui_cross_chi_ji_state_view.h"

#include "core/stage_consts.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "core/game_map_helper.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_cfg.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_view.h"
#include "game/events/object_event_type.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"
#include "runtime/time_util.h"

namespace {

constexpr engine::Color3B kCream{255, 236, 194};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr double kWidth = 228;
constexpr double kFont = 20;

// The meaning of x depends on centred: it is the left edge of plain text, but the middle of a
// centred line. A centred line at kWidth / 2 = 114 has a text area 228 wide and so spans the panel
// from 0 to 228. Depth 2 keeps the text above the background at 0 and the separator at 1.
engine::RefPtr<engine::Text> Line(engine::Layout& parent, const std::string& name, const std::string& text,
                                  engine::Color3B colour, double x, double y, bool centred) {
  auto t = engine::Text::Create(text, kFont);
  t->SetName(name);
  t->SetTextColor(colour);
  t->SetAnchorPoint({centred ? 0.5 : 0.0, 0.5});
  if (centred) t->SetTextAreaSize({kWidth, 24});
  t->SetPosition(x, y);
  parent.AddChild(t, 2);
  return t;
}

}  // namespace

void MainuiCrossChiJiStateView::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // Returning here leaves container_ null, which the other methods test before they touch the
  // panel.
  if (!root || !root->TextureLayout()) return;
  const GlobalData& g = Globals().Slot<GlobalData>();
  container_ = engine::Layout::Create();
  container_->SetName("MainuiCrossChiJiStateView");
  container_->SetContentSize({1, 105});
  container_->SetAnchorPoint({0, 0});
  // Left of the minimap block, which its place beside the top-right corner would cover.
  container_->SetPosition(g.screen_w - VIEW_BORDER_RECT.r - MainuiSmallParts::kTopRightW - kWidth - 4,
                          g.screen_h - 45 - 105);
  auto bg = engine::ImageView::Create(ResPath::GetCommon("bg_10"));
  bg->SetScale9Enabled(true);
  bg->SetCapInsets({14, 10, 16, 14});
  bg->SetContentSize({kWidth, 126});
  bg->SetAnchorPoint({0, 0});
  bg->SetPosition(0, -10);
  bg->SetName("chiji_state_bg");
  container_->AddChild(bg, 0);
  Line(*container_, "killLabel", "击杀:", kCream, 20, 100, false);
  kill_ = Line(*container_, "killNum", "0", kGreen, 75, 100, false);
  Line(*container_, "leftLabel", "存活:", kCream, 120, 100, false);
  left_ = Line(*container_, "leftNum", "0", kRed, 175, 100, false);
  auto sep = Centred<engine::ImageView>(ResPath::GetMainui("h_line1"));
  sep->SetContentSize({226, 2});
  sep->SetPosition(kWidth / 2, 85);
  container_->AddChild(sep, 1);
  pos_ = Line(*container_, "pos", "--", kCream, kWidth / 2, 65, true);
  djs_ = Line(*container_, "djs", "--", kRed, kWidth / 2, 40, true);
  area_ = Line(*container_, "curArea", "--", kGreen, kWidth / 2, 15, true);
  container_->SetVisible(false);
  root->TextureLayout()->AddChild(container_, 1000);
}

void MainuiCrossChiJiStateView::DeleteMe() {
  // The event and timer callbacks capture this, so they are dropped before the widgets they write
  // to.
  RemoveEvent();
  FollowRoleArea(false);
  if (container_) container_->RemoveFromParent();
  container_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiCrossChiJiStateView::SetVisible(bool flag) {
  if (container_) container_->SetVisible(flag);
}

void MainuiCrossChiJiStateView::InitEvent() {
  // A repeated call keeps the first binding, so one state change does not redraw twice.
  if (event_) return;
  event_.emplace(GlobalEventSystem::Bind(CrossServiceEvent::ChiJiTopStateChange, [this] { Redraw(); }));
}

void MainuiCrossChiJiStateView::RemoveEvent() {
  event_.reset();
  timer_.Cancel();
}

void MainuiCrossChiJiStateView::setCurMapPos(const std::string& area) {
  if (area_) area_->SetString("当前所在区域：" + area);
}

// The half added to both coordinates asks for the middle of the tile instead of its corner: tile
// (10, 4) is looked up as point (10.5, 4.5).
std::optional<int> MainuiCrossChiJiStateView::AreaOfTile(int x, int y, int map_w, int map_h) {
  // Tile rows grow upwards with the world: the top third of the map is its last rows.
  return ChiJiView::RangeAt(x + 0.5, y + 0.5, map_w, map_h);
}

void MainuiCrossChiJiStateView::FollowRoleArea(bool on) {
  area_event_.reset();
  // Forgetting the last area also when turning on makes the next position write the line again,
  // even if the role stands where it stood before.
  shown_area_.reset();
  if (!on) return;
  area_event_.emplace(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) { OnRolePos(x, y); }));
  // The event reports changes of position, so a role that is standing still needs this first
  // lookup to get its area shown.
  if (const MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr) {
    const TilePoint at = role->GetLogicPos();
    OnRolePos(at.x, at.y);
  }
}

void MainuiCrossChiJiStateView::OnRolePos(int x, int y) {
  const engine::TileMap* map = HandleGameMapHandler::Instance ? HandleGameMapHandler::Instance->GetGameMap() : nullptr;
  if (!map) return;
  const std::optional<int> area = AreaOfTile(x, y, map->GetWidth(), map->GetHeight());
  // Movement inside one area ends here, which spares the table lookup and text update on most
  // steps. A tile off the map leaves the last known area on display.
  if (!area || area == shown_area_) return;
  shown_area_ = area;
  setCurMapPos(ChiJiCfg::Read().RangeName(*area).value_or("--"));
}

void MainuiCrossChiJiStateView::Redraw() {
  const ChiJiCtrl* ctrl = ChiJiCtrl::Instance;
  // Testing container_ also covers the labels used below, since Init creates them together with
  // it.
  if (!ctrl || !ctrl->warInfo || !container_) return;
  info_ = ctrl->warInfo;
  left_->SetString(std::to_string(info_->alive_cnt));
  kill_->SetString(std::to_string(info_->kill_cnt));
  // Without a positive range the counts above are still updated, while the position line and a
  // countdown already running carry on from the earlier message.
  if (info_->range_id <= 0) return;
  const std::optional<std::string> name = ChiJiCfg::Read().RangeName(info_->range_id);
  // A range the table lacks reads "--"; the countdown still runs.
  pos_->SetString(name ? *name + Language::Text("ChiJi", "changeToDrug") : "--");
  rest_ = info_->rest_time;
  timer_.Cancel();
  Tick();
  // The test uses rest_time because Tick has already lowered rest_. With rest_time 1 the direct
  // call shows 1 and leaves rest_ at 0, yet one more tick is needed to clear the text.
  if (info_->rest_time > 0) timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
}

void MainuiCrossChiJiStateView::Tick() {
  if (!djs_) return;
  // The value is shown first and lowered afterwards, so a rest of 3 reads 3, 2, 1 and the fourth
  // call blanks the line and stops the timer.
  if (rest_ <= 0) {
    timer_.Cancel();
    djs_->SetString("");
    return;
  }
  djs_->SetString(Language::Text("CrossActivity", "spaceLandFreeTime") + TimeUtil::FormatSecond(rest_));
  --rest_;
}
