// The top-right block of the small parts: minimap button, delay, battery, clock, map name in
// its holder's colour, position and area.
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "engine/game_scene.h"
#include "game/common/colours.h"
#include "game/mainui/hud_colour.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/platform_adapter.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/guild/guild_data.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"

namespace {

// The texts start empty and are filled later by the event handlers and the clock timer. The anchor
// decides which way a text grows from its position as its string gets longer: {1, 0} grows to the
// left, {0, 0} to the right.
engine::RefPtr<engine::Text> MakeText(const char* name, double size, engine::Vec2 anchor, engine::Vec2 pos) {
  auto text = engine::Text::Create("", size);
  text->SetName(name);
  text->SetAnchorPoint(anchor);
  text->SetPosition(pos.x, pos.y);
  return text;
}

}  // namespace

// Both limits belong to the better level: 0.2 gives 1, 0.6 gives 2 and 0.61 gives 3. OnNetDelay
// uses the result as the suffix of the net_delay_ picture, so a new level also needs a picture of
// that number.
int MainuiSmallParts::NetDelayLevel(double delay) {
  if (delay <= 0.2) return 1;
  if (delay <= 0.6) return 2;
  return 3;
}

// The lower limits are inclusive: 75 gives battery_bg_1, 74.9 and 25 give battery_bg_2, 24.9 gives
// battery_bg_3. A negative reading also ends in battery_bg_3, since only the upper end is clamped.
std::string MainuiSmallParts::BatteryImage(double percent) {
  percent = std::min(percent, 100.0);
  if (percent >= 75) return "battery_bg_1";
  if (percent >= 25) return "battery_bg_2";
  return "battery_bg_3";
}

std::string MainuiSmallParts::ClockText(std::int64_t epoch_seconds) {
  const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(epoch_seconds);
  char buf[8];
  // The remainder holds both fields to two digits and a possible sign, so even the longest result,
  // such as -99:-99, fits the eight bytes with its terminator.
  std::snprintf(buf, sizeof buf, "%02d:%02d", c.hour % 100, c.minute % 100);
  return buf;
}

// Events may arrive before InitTopRightUi has built the widgets, so the handlers bound here test
// their widget first and drop the event when there is none.
void MainuiSmallParts::InitTopRight() {
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChangeComplete(); });
  Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) { OnMainRolePosChange(x, y); });
  Bind(SceneEventType::SCENE_AREA_ATTR_CHANGE, [this] { OnAreaChange(); });
  Bind(MapOccupyChangeEvent::MAP_OCCUPYCHANGE, [this] { OnOccpuyChange(); });
  Bind(LoginEventType::GAME_NET_DELAY, [this](double delay) { OnNetDelay(delay); });
}

void MainuiSmallParts::InitTopRightUi() {
  engine::GameScene* scene = engine::GameScene::Current();
  // Without a running scene the block is placed for a screen of 1136 by 640.
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  // The position is that of the bottom left corner. Subtracting the width and the border leaves
  // the right edge VIEW_BORDER_RECT.r short of the screen's right side, and subtracting the height
  // puts the top edge at the screen's top.
  mt_layout_top_right =
      MainuiMultiLayout::CreateMultiLayout(screen.width - kTopRightW - VIEW_BORDER_RECT.r, screen.height - kTopRightH,
                                           {0, 0}, {kTopRightW, kTopRightH}, root_, -1);
  mt_layout_top_right->SetName("layout_top_right");
  engine::Node* tex = mt_layout_top_right->TextureLayout();
  engine::Node* txt = mt_layout_top_right->TextLayout();

  minimap_btn = engine::Button::Create(ResPath::GetMainui("map_normal"));
  minimap_btn->SetName("btn_minimap");
  minimap_btn->SetAnchorPoint({0, 0});
  minimap_btn->AddClickEventListener([this](engine::Node*) { OnClickMinimap(); });
  tex->AddChild(minimap_btn, 999);
  img_net_delay = engine::ImageView::Create(ResPath::GetMainui("net_delay_1"));
  img_net_delay->SetName("img_net_delay");
  img_net_delay->SetAnchorPoint({0, 1});
  img_net_delay->SetPosition(0, kTopRightH);
  tex->AddChild(img_net_delay, 999);
  img_battery = engine::ImageView::Create(ResPath::GetMainui("battery_bg"));
  img_battery->SetName("img_battery");
  img_battery->SetAnchorPoint({0, 1});
  img_battery->SetPosition(30, kTopRightH);
  tex->AddChild(img_battery, 1000);
  battery_prog_1 = engine::LoadingBar::Create(ResPath::GetMainui("battery_bg_1"), 100);
  battery_prog_1->SetName("battery_prog_1");
  battery_prog_1->SetScale9Enabled(true);
  battery_prog_1->SetContentSize({30, 10});
  battery_prog_1->SetAnchorPoint({0, 1});
  // Set in by 3 from the left and the top of the battery picture, which stands at 30 and
  // kTopRightH.
  battery_prog_1->SetPosition(33, kTopRightH - 3);
  tex->AddChild(battery_prog_1, 1000);

  server_time_txt = MakeText("server_time_txt", 20, {0, 1}, {kTopRightW - 60, kTopRightH});
  server_time_txt->SetTextColor(HudColour(COLOR3B::GREEN));
  txt->AddChild(server_time_txt, 1);
  label_map_name = MakeText("label_map_name", 24, {0.5, 0.5}, {kTopRightW / 2, kTopRightH / 2});
  label_map_name->SetTextColor(HudColour(COLOR3B::OLIVE));
  txt->AddChild(label_map_name, 1);
  // Anchored by its bottom right corner at the middle, this label grows to the left, while the
  // area label starts 6 to the right of the middle. A longer position therefore never runs into
  // the area text.
  label_mainrole_pos = MakeText("label_mainrole_pos", 20, {1, 0}, {kTopRightW / 2, 0});
  label_mainrole_pos->SetTextColor(HudColour(COLOR3B::OLIVE));
  txt->AddChild(label_mainrole_pos, 1);
  label_mainrole_area = MakeText("label_mainrole_area", 20, {0, 0}, {kTopRightW / 2 + 6, 0});
  label_mainrole_area->SetTextColor(HudColour(COLOR3B::OLIVE));
  txt->AddChild(label_mainrole_area, 1);

  server_time_handler = GlobalTimerQuest::AddRunQuest([this] { OnServerTimeChange(); }, kClockInterval);
}

// The timer's callback captures this, so the quest has to be cancelled before the object goes
// away.
void MainuiSmallParts::DeleteTopRight() { server_time_handler.Cancel(); }

void MainuiSmallParts::OnClickMinimap() {
  // In the arena scene the tap is swallowed. With no scene at all the map still opens.
  if (Scene::Instance && Scene::Instance->GetSceneId() == CrossMutilArenaCfg::SceneId()) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Map);
}

void MainuiSmallParts::OnSceneChangeComplete() {
  if (!label_map_name) return;
  label_map_name->SetString(Scene::Instance ? Scene::Instance->GetSceneName() : "");
  // Who holds the map depends on the scene id, so the name's colour is worked out again for the
  // new scene.
  OnOccpuyChange();
}

void MainuiSmallParts::OnOccpuyChange() {
  if (!label_map_name || !Scene::Instance || !GuildData::Instance) return;
  // Without role data the state is asked for guild id 0. A state that is neither MyGuild nor
  // OtherGuild shows the name in white.
  const std::int64_t guild_id = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) : 0;
  const int state = GuildData::Instance->GetMapOccupyState(Scene::Instance->GetSceneId(), guild_id);
  const COLOR3B& colour = state == GuildOccupyMapState::MyGuild      ? COLOR3B::GREEN
                          : state == GuildOccupyMapState::OtherGuild ? COLOR3B::RED
                                                                     : COLOR3B::WHITE;
  label_map_name->SetTextColor(HudColour(colour));
}

void MainuiSmallParts::OnMainRolePosChange(int x, int y) {
  if (label_mainrole_pos) label_mainrole_pos->SetString(std::to_string(x) + "," + std::to_string(y));
}

void MainuiSmallParts::OnAreaChange() {
  if (!label_mainrole_area || !Scene::Instance) return;
  const bool safe = Scene::Instance->IsPkArea();
  label_mainrole_area->SetString(Language::Text("Map", safe ? "SafeArea" : "PkArea"));
  label_mainrole_area->SetTextColor(HudColour(safe ? COLOR3B::GREEN : COLOR3B::RED));
}

void MainuiSmallParts::OnNetDelay(double delay) {
  if (!img_net_delay) return;
  img_net_delay->LoadTexture(ResPath::GetMainui("net_delay_" + std::to_string(NetDelayLevel(delay))));
  // No battery event is bound in InitTopRight, so the bar is refreshed at the pace of the delay
  // reports.
  OnBattery();
}

void MainuiSmallParts::OnBattery() {
  if (!battery_prog_1) return;
  // Clamped here as well as in BatteryImage, because the bar itself takes this value too.
  const double percent = std::min(PlatformAdapter::GetBatteryPercent(), 100.0);
  battery_prog_1->SetPercent(percent);
  battery_prog_1->LoadTexture(ResPath::GetMainui(BatteryImage(percent)));
}

void MainuiSmallParts::OnServerTimeChange() {
  if (!server_time_txt) return;
  // Before the server's clock is known the device's own time stands in.
  std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  if (TimeCtrl::Instance) {
    const auto [server, synced] = TimeCtrl::Instance->GetServerTime();
    if (synced) now = TimeCtrl::WholeSeconds(server);
  }
  server_time_txt->SetString(ClockText(now));
}
