/*
 * Draws the map's markers: CreateChild builds an icon and, for some kinds, a name text, and
 * OnFlush reads the marker's item and applies position, text, colour and visibility as the kind
 * needs. Tile positions are converted by the owning MapView, so the owner must be set before a
 * flush can place the marker. A flush without an item changes nothing. Doors also react to taps
 * and send the main role to their tile.
 */
#include "game/map/map_markers.h"

#include "config/named_tables.h"
#include "engine/platform/utf8.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/map/map_view.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"

namespace {

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// The NPC's StdNpc row sets noshow.
bool IsNoShowNpc(int npc_id) {
  TablePtr table = NamedTables::Get("StdNpc");
  if (!table) return false;
  const nlohmann::json* row = nullptr;
  // The table may be an object keyed by id or an array of rows; the array loop runs to the end, so
  // the last matching row counts there.
  if (table->is_object()) {
    if (auto it = table->find(std::to_string(npc_id)); it != table->end()) row = &*it;
  } else if (table->is_array()) {
    for (const nlohmann::json& r : *table)
      if (r.is_object() && FieldInt<int>(r, "id") == npc_id) row = &r;
  }
  if (!row || !row->is_object()) return false;
  auto it = row->find("noshow");
  // The flag may be a boolean or a number, where anything but 0 hides the name.
  return it != row->end() && ((it->is_boolean() && it->get<bool>()) || (it->is_number() && it->get<double>() != 0));
}

}  // namespace

void MapMarker::PlaceAt(int x, int y) {
  // Without an owner there is no conversion, and the marker stays where it is.
  if (!owner_) return;
  const engine::Vec2 p = owner_->PositionChangeToLittle(x, y);
  SetPosition(p.x, p.y);
}

void MapMarker::MakeIcon(const std::string& image) {
  icon_ = engine::ImageView::Create(ResPath::GetMap(image));
  AddChild(icon_);
}

void MapMarker::MakeName(double y, COLOR3B colour) {
  name_ = engine::Text::Create({}, kFontSize);
  name_->SetTextAreaSize({kNameWidth, kNameHeight});
  name_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  name_->SetAnchorPoint({0.5, 0.5});
  name_->SetPosition(0, y);
  name_->SetTextColor(C3(colour));
  AddChild(name_);
}

void MapNpcRender::CreateChild() {
  MakeIcon("npc");
  MakeName(20, COLOR3B::GREEN);
}

void MapNpcRender::OnFlush() {
  const MapNpcItem* item = GetDataAs<MapNpcItem>();
  if (!item) return;
  PlaceAt(item->npc.x, item->npc.y);
  name_->SetString(item->npc.name);
  // always_name also overrides noshow; otherwise both the window's name state and the NPC's row
  // must allow the name.
  name_->SetVisible(always_name || (item->name_visible && !IsNoShowNpc(item->npc.npc_id)));
}

void MapDoorRender::CreateChild() {
  MakeIcon("door");
  MakeName(21, COLOR3B::BLUE);
  icon_->SetTouchEnabled(true);
  name_->SetTouchEnabled(true);
  XUI::AddClickEventListener(icon_.get(), [this](engine::Node*) { OnClickDoor(); });
  XUI::AddClickEventListener(name_.get(), [this](engine::Node*) { OnClickDoor(); });
}

void MapDoorRender::OnFlush() {
  const MapDoorItem* item = GetDataAs<MapDoorItem>();
  if (!item) return;
  PlaceAt(item->door.x, item->door.y);
  // The window makes a reused marker visible, so each flush has to hide a door whose show is not
  // 1.
  SetVisible(item->door.show == 1);
  name_->SetString(item->door.to_scene_name);
  name_->SetVisible(item->name_visible);
}

void MapDoorRender::OnClickDoor() {
  const MapDoorItem* item = GetDataAs<MapDoorItem>();
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!item || !role) return;
  // The current move is stopped before the new one is ordered, to the door's own tile in the
  // current scene.
  role->StopMove();
  role->LeaveFor(Scene::Instance->GetSceneId(), item->door.x, item->door.y);
}

void MapMonsterRender::CreateChild() { MakeIcon("monster"); }

void MapMonsterRender::OnFlush() {
  if (const MapMonsterItem* item = GetDataAs<MapMonsterItem>()) PlaceAt(item->x, item->y);
}

void MapGuildEnemyRender::CreateChild() {
  MakeIcon("guild_enemy");
  MakeName(20, COLOR3B::WHITE);
}

void MapGuildEnemyRender::OnFlush() {
  const MapGuildEnemyItem* item = GetDataAs<MapGuildEnemyItem>();
  if (!item) return;
  PlaceAt(item->x, item->y);
  name_->SetString(item->name);
  name_->SetTextColor(C3(item->color));
  name_->SetVisible(item->name_visible);
}

void MapBossRender::CreateChild() {
  MakeIcon("main_role");
  MakeName(20, COLOR3B::RED);
}

void MapBossRender::OnFlush() {
  const MapBossItem* item = GetDataAs<MapBossItem>();
  if (!item) return;
  PlaceAt(item->label.x, item->label.y);
  if (!item->label.name.empty()) name_->SetString(DelNumByString(item->label.name));
  name_->SetTextColor(C3(item->had_kill == 1 ? COLOR3B::RED : COLOR3B::G_W));
  icon_->SetGrey(item->had_kill == 0);
  name_->SetVisible(item->name_visible);
}

void MapMayaBossRender::CreateChild() {
  MakeIcon("monster");
  MakeName(20, COLOR3B::RED);
}

void MapMayaBossRender::OnFlush() {
  const MapBossItem* item = GetDataAs<MapBossItem>();
  if (!item) return;
  PlaceAt(item->label.x, item->label.y);
  if (!item->label.name.empty()) name_->SetString(DelNumByString(item->label.name));
  // Computed only at a flush, so the marker changes when the window's timer next flushes it. With
  // a refresh time of 1000 and a server time of 940, 60 is left and the icon is grey; a refresh
  // time of 0 gives a negative rest and reads as up.
  const double left = static_cast<double>(item->refresh_time) - TimeCtrl::ServerNow();
  name_->SetTextColor(C3(left <= 0 ? COLOR3B::RED : COLOR3B::G_W));
  icon_->SetGrey(left > 0);
  name_->SetVisible(item->name_visible);
}

void MapTeamMemberRender::CreateChild() { MakeIcon("team_member"); }

void MapTeamMemberRender::OnFlush() {
  if (const MapTeamMemberItem* item = GetDataAs<MapTeamMemberItem>()) PlaceAt(item->x, item->y);
}

void CrossServiceEscortCell::CreateChild() {
  auto bg = engine::ImageView::Create(ResPath::GetMap("escortPosBg"));
  bg->SetPosition(0, 20);
  AddChild(bg);
  // The plate doubles as the icon, so GetIcon finds it; name and plate share the height 20.
  icon_ = bg;
  MakeName(20, Str2C3b("00ff00"));
}

void CrossServiceEscortCell::OnFlush() {
  const MapEscortItem* item = GetDataAs<MapEscortItem>();
  if (!item) return;
  PlaceAt(item->x, item->y);
  // An item without text leaves the shown text alone, as with items built from the table's labels.
  if (item->text) name_->SetString(*item->text);
}
