/*
 * Runs the map window: it fits the scene's small picture into a canvas, converts between logic
 * tiles and canvas positions, and lays markers, the walk path and tinted areas over the picture. A
 * flush with "all" starts loading the picture; OnPictureLoaded then sets the scales and redraws
 * the overlays, whose positions depend on them. After that, bound events, flush keys and a timer
 * refresh single overlays. SetItemList keeps the markers of each overlay in a list and reuses
 * them. Nodes exist from the first load to the release, so methods that events can reach test them
 * for null.
 */
#include "game/map/map_view.h"

#include <algorithm>
#include <cmath>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "config/named_tables.h"
#include "config/scene_list.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/log.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_escort/cross_service_escort_data.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/events/object_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/map/cross_camp_land_cfg.h"
#include "game/map/map_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/team/team_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

constexpr std::uint32_t kGuildEnemyNameColour = 0xFFFF6400u;

std::string LangAt(std::string_view module, std::string_view key, int n) {
  return Language::Get(module, key, n).value_or("");
}

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

int CurSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

}  // namespace

// ---- the shortcut cell ----

MapNpcBtnCell::MapNpcBtnCell(double width, bool narrow) : width_(narrow ? width - kNarrowBy : width) {
  SetContentSize({width_, kHeight});
}

void MapNpcBtnCell::CreateChild() {
  auto nine = [this](const std::string& image, bool visible) {
    auto img = engine::ImageView::Create(ResPath::GetCommon(image));
    img->SetScale9Enabled(true);
    img->SetContentSize({width_, kHeight});
    img->SetVisible(visible);
    AddChild(img);
    return img;
  };
  // Both backgrounds are stretched to the cell's size and lie on each other; selection only shows
  // or hides the second one.
  bg_normal_ = nine("toggle_4_normal", true);
  bg_select_ = nine("toggle_4_select", false);
  title_ = engine::Text::Create();
  title_->SetAnchorPoint({0.5, 0.5});
  title_->SetPosition(width_ / 2, kHeight / 2);
  title_->SetTextColor(C3(COLOR3B::OLIVE));
  AddChild(title_);
  triangle_ = engine::ImageView::Create(ResPath::GetCommon("btn_up_2"));
  triangle_->SetPosition(20, kHeight / 2);
  AddChild(triangle_, 99);
}

void MapNpcBtnCell::OnFlush() {
  const MapNpcBtnData* row = GetDataAs<MapNpcBtnData>();
  if (!row || !title_) return;
  title_->SetString(row->name);
  // Set first for both kinds, so a cell reused for a group loses the green of a shortcut row.
  title_->SetTextColor(C3(Str2C3b("ffe38c")));
  if (triangle_) triangle_->SetVisible(!IsChild());
  // A shortcut row reads as a link; a reused cell may have been one.
  title_->SetUnderline(IsChild());
  if (IsChild()) {
    if (bg_normal_) bg_normal_->LoadTexture(ResPath::GetCommon("bg_12"));
    title_->SetTextColor(C3(Str2C3b("00ff00")));
  }
}

void MapNpcBtnCell::OnSelectChange(bool selected) {
  if (triangle_) triangle_->LoadTexture(ResPath::GetCommon(selected ? "btn_down_2" : "btn_up_2"));
  if (bg_select_) bg_select_->SetVisible(selected);
}

// ---- the window ----

MapView::MapView() : XuiBaseView(ViewName::Map) {
  is_modal = true;
  texture_path_list = {"res/xui/map.png", "res/xui/mainui.png"};
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"map_ui_cfg", 2, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetMap("map_title");
}

MapView::~MapView() = default;

// Here i counts from 1 to 3, one more than the array index; other values give null.
engine::ImageView* MapView::GetFlagImage(int i) const {
  return i >= 1 && i <= 3 ? flag_images_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

engine::Text* MapView::GetFlagText(int i) const {
  return i >= 1 && i <= 2 ? flag_texts_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

const MapView::MarkerList& MapView::GetMarkers(int overlay) const {
  static const MarkerList kNone;
  return overlay >= 0 && overlay < kOverlayCount ? markers_[static_cast<std::size_t>(overlay)] : kNone;
}

void MapView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (BossCtrl::Instance) BossCtrl::Instance->SendBossDataReq();
  // Runs while the window is open; CloseCallBack and ReleaseCallBack cancel it, and the Active
  // test avoids starting a second timer.
  if (!mark_timer_.Active()) mark_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnFlushMapMark(); }, kMarkInterval);
  const int scene_id = CurSceneId();
  // Scenes with an entry in this table show the escort overlay, so live data is asked for at every
  // opening, by a different request on a cross server than elsewhere.
  if (TablePtr escort = NamedTables::Get("ClientCrossserviceEscortMap");
      escort && escort->is_object() && escort->contains(std::to_string(scene_id))) {
    if (Globals().IS_ON_CROSSSERVER) CrossActivityCtrl::ReqCrossServerBossTempleMap();
    else GuildCtrl::GuildGuanMingMapInfo();
  }
  Flush(0, "open");
  // Before the first load there is no tree; LoadCallBack builds and fills it then.
  if (tree_) UpdataBtnData();
  if (IsCampLandScene())
    if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendGetZongHengSmallMapData();
}

void MapView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Nodes and bindings are made at the first load only; making them again would leave every event
  // with two handlers.
  if (loaded_times <= 1) {
    BuildNodes();
    if (MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr) {
      // Filled by hand here, since the bound event updates the label only on a later position
      // change.
      const TilePoint at = role->GetLogicPos();
      UpdateNameLabel(at.x, at.y);
    }
    BindEvents();
    Flush(0, "all");
  }
  UpdateStoneText();
  if (!tree_) CreateTree();
}

void MapView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Only the timer stops; the event bindings stay until the release, so a closed but loaded window
  // still follows scene changes.
  mark_timer_.Cancel();
}

void MapView::ReleaseCallBack() {
  // The timer, bindings and tokens hold callbacks that use this object, so they go before the
  // nodes those callbacks touch.
  mark_timer_.Cancel();
  bindings_.clear();
  bag_token_.Reset();
  attr_token_.Reset();
  tree_.reset();
  for (MarkerList& list : markers_) list.clear();
  boss_items_.clear();
  canvas_ = nullptr;
  backdrop_ = nullptr;
  picture_ = nullptr;
  role_marker_ = nullptr;
  tint_layer_ = path_layer_ = nullptr;
  for (auto& f : flag_images_) f = nullptr;
  for (auto& f : flag_texts_) f = nullptr;
  rich_text3_ = nullptr;
  picture_size_ = {};
  picture_fitted_ = false;
  select_data_.reset();
  map_scale = 1;
  // With the axis scales at 0, PositionChangeToScene answers (-1, -1), so taps do nothing until a
  // new picture is fitted.
  scale_x = scale_y = 0;
}

void MapView::BuildNodes() {
  engine::Node* local = GetNode("layout_local");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_map");
  // Without the pane or its placeholder nothing is built; the overlay methods then find null nodes
  // and draw nothing.
  if (!local || !ph) return;
  backdrop_ = engine::Layout::Create();
  backdrop_->SetBackGroundColor({0, 0, 0});
  backdrop_->SetContentSize({ph->w, ph->h});
  backdrop_->SetPosition(ph->x, ph->y);
  local->AddChild(backdrop_, 8);

  canvas_ = engine::Layout::Create();
  canvas_->SetName(kCanvasName);
  // Anchored at its centre, so that OnPictureLoaded can resize the canvas around a fixed middle.
  canvas_->SetAnchorPoint({0.5, 0.5});
  canvas_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
  canvas_->SetContentSize({ph->w, ph->h});
  canvas_->SetTouchEnabled(true);
  // Cuts off the rest of the picture when a scene uses only a part of another scene's map.
  canvas_->SetClippingEnabled(true);
  canvas_->AddTouchEventListener(
      [this](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) { OnCanvasTouch(phase, t); });
  local->AddChild(canvas_, 10);
  AddNode(kCanvasName, canvas_, "layout");

  picture_ = engine::ImageView::Create();
  // Anchored at its corner, so OnPictureLoaded can apply the offset of the scene's part directly
  // as a position.
  picture_->SetAnchorPoint({0, 0});
  canvas_->AddChild(picture_, 1);
  tint_layer_ = engine::DrawNode::Create();
  canvas_->AddChild(tint_layer_, kZTint);
  path_layer_ = engine::DrawNode::Create();
  canvas_->AddChild(path_layer_, kZPath);
  role_marker_ = engine::ImageView::Create(ResPath::GetMap("role_dir"));
  role_marker_->SetAnchorPoint({0.51, 0.276});
  canvas_->AddChild(role_marker_, kZRole);

  engine::Layout* root = GetRootNode();
  if (!root) return;
  auto flag_image = [root](const std::string& image, double x, double y) {
    auto img = engine::ImageView::Create(ResPath::GetMap(image));
    img->SetPosition(x, y);
    img->SetVisible(false);
    root->AddChild(img, 100);
    return img;
  };
  flag_images_[0] = flag_image("safe_area", 80, 150);
  flag_images_[1] = flag_image("safe_area", 130, 150);
  flag_images_[2] = flag_image("luck_2", 80, 160);
  for (int i = 0; i < 2; ++i) {
    auto text = engine::Text::Create({}, 20);
    text->SetAnchorPoint({0, 0.5});
    text->SetPosition(30, 150);
    text->SetTextColor(C3(COLOR3B::GREEN));
    text->SetVisible(false);
    root->AddChild(text, 100);
    flag_texts_[static_cast<std::size_t>(i)] = text;
  }
  rich_text3_ = engine::RichText::Create();
  rich_text3_->SetAnchorPoint({0, 0.5});
  rich_text3_->SetPosition(30, 160);
  rich_text3_->SetContentSize({300, 24});
  rich_text3_->SetVisible(false);
  root->AddChild(rich_text3_, 100);
  // Flag 2 is built and filled but never shown; flag 1's tap explains the rule it shows.
  flag_images_[0]->SetTouchEnabled(true);
  flag_images_[1]->SetTouchEnabled(true);
  XUI::AddClickEventListener(flag_images_[0].get(), [this](engine::Node*) { OnClickAreaFlag(); });

  if (auto* label = GetNode<engine::RichText>("label_map_name")) XUI::RichTextSetCenter(label);
  XUI::AddClickEventListener(GetNode("btn_juanzhou_1"), [this](engine::Node*) { OnClickStone(kReturnStone); });
  XUI::AddClickEventListener(GetNode("btn_juanzhou_2"), [this](engine::Node*) { OnClickStone(kRandomStone); });
}

void MapView::BindEvents() {
  // A finished scene load refits the picture, because the new scene may have another file and
  // another logic size.
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { Flush(0, "all"); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [this](int x, int y) {
    UpdateNameLabel(x, y);
    // The label follows the role even while the window is closed; the marker and the path are
    // redrawn only when the window is open and loaded.
    if (IsOpen() && IsLoadedIndex(0)) {
      UpdateRoleMarker();
      DrawWalkPath();
    }
  }));
  // DrawWalkPath runs only on position changes, so the last piece of a finished path has to be
  // cleared here.
  bindings_.emplace_back(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] {
    if (path_layer_) path_layer_->Clear();
  }));
  bindings_.emplace_back(GlobalEventSystem::Bind(SceneEventType::SCENE_AREA_ATTR_CHANGE, [this] { UpdateAreaFlag(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) {
    UpdataBtnData();
    UpdateOccupyLine();
    if (IsCampLandScene())
      if (CrossServiceZongHengDaLuCtrl::Instance) CrossServiceZongHengDaLuCtrl::Instance->SendGetZongHengSmallMapData();
  }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(TeamEvent::TEAM_MEMBER_POS_CHANGE, [this] { OnTeamMemberPosChange(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SceneEventType::SCENE_AREA_EFFECT_CHANGE, [this] { DrawEatChickenArea(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuSmallMapCampNumChange,
                                                 [this] { OnZongHengDaLuCampChange(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceEscortMapChange,
                                                 [this] { OnCrossServiceEscortMapChange(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(MapOccupyChangeEvent::MAP_OCCUPYCHANGE, [this] { UpdateOccupyLine(); }));
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_GUILD_CON) UpdateOccupyLine();
    });
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](auto&&...) { UpdateStoneText(); });
}

void MapView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  // Nothing is drawn before tab 0 is loaded or without a config for the current scene.
  if (!IsLoadedIndex(0) || !ConfigManager::Instance || !ConfigManager::Instance->GetSceneConfig(CurSceneId())) return;
  if (!params.is_object()) return;
  // One flush may carry several keys. "all" only starts the load; most overlays follow when the
  // picture arrives.
  if (params.contains("all")) FitPicture();
  if (params.contains("open")) FlushOpen();
  // Each group answers to its number as well as to its name.
  if (params.contains(std::to_string(kCheckOther)) || params.contains("Other")) {
    OnFlushMapDoor();
    OnFlushMapGuildEnemy();
  }
  if (params.contains(std::to_string(kCheckNpc)) || params.contains(MapViewCheckKey::Npc)) OnFlushMapNpc();
}

// ---- fitting and conversions ----

void MapView::FitPicture() {
  // The old path was drawn with the scales of the previous picture.
  if (path_layer_) path_layer_->Clear();
  if (!picture_) return;
  std::optional<SceneListRow> row = FindSceneListRow(CurSceneId());
  // A scene may borrow another map's picture: res_id names the file, and the scene's own id is the
  // fallback.
  const int res_id = row && row->res_id ? *row->res_id : CurSceneId();
  picture_->LoadTextureAsync(ResPath::GetGameSmallMapPath(res_id),
                             [this](bool ok, engine::Size size) { OnPictureLoaded(ok, size); });
  UpdateAreaFlag();
  UpdateOccupyLine();
  UpdataBtnData();
}

void MapView::OnPictureLoaded(bool ok, engine::Size size) {
  // A failed load keeps the present state. The node tests cover a window released before the
  // picture arrived, and the size test keeps the divisions below from dividing by zero.
  if (!ok || !picture_ || !canvas_ || size.width <= 0 || size.height <= 0) return;
  picture_size_ = size;
  // The smaller ratio keeps the proportions and fits both sides. Were the box 600 by 400, a
  // picture of 1200 by 1000 would get min(0.5, 0.4) = 0.4 and show as 480 by 400.
  map_scale = std::min(DEF_WIDTH / size.width, DEF_HEIGHT / size.height);
  // The values for a scene that uses its whole picture; they also replace the ratios of the scene
  // before.
  scale_x = scale_y = 1;
  picture_fitted_ = true;
  engine::Vec2 offset{0, 0};
  const int scene_id = CurSceneId();
  std::optional<SceneListRow> row = FindSceneListRow(scene_id);
  const int res_id = row && row->res_id ? *row->res_id : scene_id;
  if (res_id != scene_id && MapData::Instance) {
    const MapXmlRecord scene = MapData::Instance->GetMapXmlConfig(scene_id);
    const MapXmlRecord res = MapData::Instance->GetMapXmlConfig(res_id);
    // All four sizes are needed and the divisors must be positive; otherwise the picture is shown
    // whole.
    if (scene.logic_width && scene.logic_height && res.logic_width && res.logic_height && *res.logic_width > 0 &&
        *res.logic_height > 0) {
      // A scene 100 tiles wide inside a resource map of 400 gives 0.25: the canvas becomes a
      // quarter of the fitted picture's width, while the picture keeps its size and is clipped.
      scale_x = *scene.logic_width / *res.logic_width;
      scale_y = *scene.logic_height / *res.logic_height;
      // Uses the picture size and scales just set, so it has to come after them; the result is
      // where the scene's part begins within the picture.
      offset = PositionChangeToLittle(scene.res_x.value_or(0), scene.res_y.value_or(0));
    }
  }
  picture_->SetScale(map_scale);
  // Shifted the other way, so that the corner of the scene's part lands on the canvas origin.
  picture_->SetPosition(-offset.x, -offset.y);
  const engine::Vec2 centre = canvas_->GetPosition();
  canvas_->SetContentSize({size.width * map_scale * scale_x, size.height * map_scale * scale_y});
  canvas_->SetPosition(centre.x, centre.y);
  // The overlays are redrawn from here on, because their positions were computed with the old
  // scales.
  UpdateRoleMarker();
  OnFlushMapNpc();
  OnFlushMapDoor();
  OnFlushMapMark();
  // In scenes that show refresh times, OnFlushMapMark has just drawn the bosses; the kill state is
  // drawn only in the others.
  if (!MapData::BoolShowTime(scene_id)) OnFlushMapBoss();
  OnFlushCrossServiceEscort();
  OnTeamMemberPosChange();
  DrawEatChickenArea();
  // Has to follow OnFlushMapDoor, which makes reused door markers visible again; this hides those
  // beyond the open camps.
  OnZongHengDaLuCampChange();
}

// Tile to canvas: the tile's share of the logic size times the picture's pixels, then the scales.
// Tile 50 of 200 on a picture 1000 wide, with map_scale 0.5 and scale_x 1, gives 50 * 1000 / 200 *
// 0.5 = 125. Without a picture node or a logic size the result is (-1, -1).
engine::Vec2 MapView::PositionChangeToLittle(double x, double y) const {
  const HandleRenderUnit* unit = HandleRenderUnit::Instance;
  const double lw = unit ? unit->GetLogicWidth() : 0;
  const double lh = unit ? unit->GetLogicHeight() : 0;
  if (!picture_ || lw <= 0 || lh <= 0) return {-1, -1};
  return {x * picture_size_.width / lw * map_scale * scale_x, y * picture_size_.height / lh * map_scale * scale_y};
}

// The inverse of PositionChangeToLittle, rounded to the nearest tile: with the same numbers 125
// goes back to 125 * 200 / 1000 / 0.5 / 1 = 50. Without a fitted picture it gives (-1, -1).
std::pair<int, int> MapView::PositionChangeToScene(double x, double y) const {
  const double w = picture_size_.width, h = picture_size_.height;
  const HandleRenderUnit* unit = HandleRenderUnit::Instance;
  const double lw = unit ? unit->GetLogicWidth() : 0;
  const double lh = unit ? unit->GetLogicHeight() : 0;
  if (w <= 0 || h <= 0 || map_scale <= 0 || scale_x <= 0 || scale_y <= 0) return {-1, -1};
  return {static_cast<int>(std::lround(x * lw / w / map_scale / scale_x)),
          static_cast<int>(std::lround(y * lh / h / map_scale / scale_y))};
}

void MapView::FlushOpen() {
  UpdateRoleMarker();
  OnFlushMapNpc();
  OnFlushMapDoor();
  OnFlushMapMark();
  if (!MapData::BoolShowTime(CurSceneId())) OnFlushMapBoss();
}

// ---- role, path, tap ----

void MapView::UpdateNameLabel(int x, int y) {
  auto* label = GetNode<engine::RichText>("label_map_name");
  if (!label || !Scene::Instance) return;
  // The scene name is escaped, so characters in it are not read as rich text markup.
  RichTextUtil::ParseRichText(label,
                              "{color;fff1ca;" + RichTextUtil::Escape(Scene::Instance->GetSceneName()) + "(" +
                                  std::to_string(x) + "," + std::to_string(y) + ")}",
                              24);
}

void MapView::UpdateRoleMarker() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role || !role_marker_) return;
  const TilePoint at = role->GetLogicPos();
  const engine::Vec2 p = PositionChangeToLittle(at.x, at.y);
  role_marker_->SetPosition(p.x, p.y);
  // Each direction step is 45 degrees, so direction 2 turns the marker by 90.
  role_marker_->SetRotation(role->GetDirNumber() * 45.0);
}

// Draws from the role's tile through the waypoints still ahead. The layer is cleared first, so an
// empty path or a missing role leaves it blank.
void MapView::DrawWalkPath() {
  if (!path_layer_) return;
  path_layer_->Clear();
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  const HandleRenderUnit* unit = HandleRenderUnit::Instance;
  if (!role || !unit) return;
  const std::vector<engine::Vec2>& path = role->GetPathPosList();
  if (path.empty()) return;
  const TilePoint at = role->GetLogicPos();
  engine::Vec2 prev = PositionChangeToLittle(at.x, at.y);
  const engine::Color4F colour{0.894f, 0.741f, 0.137f, 1.0f};
  // A negative index counts as 0; cast to size_t without the clamp it would become huge and the
  // loop would draw nothing.
  for (std::size_t i = static_cast<std::size_t>(std::max(0, role->GetPathPosIndex())); i < path.size(); ++i) {
    // Waypoints are world positions and go through tiles to reach the canvas, while the role's own
    // position already is a tile.
    const TilePoint tile = unit->WorldToLogicXY(path[i].x, path[i].y);
    const engine::Vec2 p = PositionChangeToLittle(tile.x, tile.y);
    path_layer_->DrawSegment(prev, p, 1, colour);
    prev = p;
  }
}

void MapView::OnCanvasTouch(engine::TouchPhase phase, const engine::Touch& touch) {
  // Acts only when the touch ends, so one tap gives one walk order.
  if (phase != engine::TouchPhase::Ended || !canvas_) return;
  const engine::Vec2 local = canvas_->ConvertToNodeSpace(touch.location);
  const auto [x, y] = PositionChangeToScene(local.x, local.y);
  if (x == -1 && y == -1) return;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  Log("MapView: walk to (", x, ", ", y, ")");
  role->StopMove();
  role->LeaveFor(Scene::Instance->GetSceneId(), x, y);
}

// ---- area flag and sponsorship ----

void MapView::UpdateAreaFlag() {
  engine::ImageView* img1 = flag_images_[0].get();
  engine::ImageView* img2 = flag_images_[1].get();
  engine::Text* text1 = flag_texts_[0].get();
  engine::Text* text2 = flag_texts_[1].get();
  if (!img1 || !img2 || !text1 || !text2 || !Scene::Instance) return;
  if (Scene::Instance->IsPkArea()) {
    img1->LoadTexture(ResPath::GetMap("safe_area"));
    text1->SetString(LangAt("Map", "MapAreaTips", 1));
    text1->SetTextColor(C3(COLOR3B::GREEN));
    img2->SetVisible(false);
    text2->SetVisible(false);
    text2->SetString({});
  } else {
    // Entries 2 and 3 of MapAreaTips tell the equipment rule, 4 and 5 the luck rule; the first of
    // each pair goes with the red text.
    const bool no_drop = Scene::Instance->IsNoDropEquipArea();
    img1->LoadTexture(ResPath::GetMap(no_drop ? "equip_1" : "equip_2"));
    text1->SetString(LangAt("Map", "MapAreaTips", no_drop ? 2 : 3));
    text1->SetTextColor(C3(no_drop ? COLOR3B::RED : COLOR3B::YELLOW));
    const bool no_luck = Scene::Instance->IsNotDropLuck();
    img2->LoadTexture(ResPath::GetMap(no_luck ? "luck_1" : "luck_2"));
    text2->SetString(LangAt("Map", "MapAreaTips", no_luck ? 4 : 5));
    text2->SetTextColor(C3(no_luck ? COLOR3B::RED : COLOR3B::YELLOW));
  }
  img1->SetVisible(true);
  text1->SetVisible(true);
  text1->SetPosition(img1->GetPosition().x + 20, text1->GetPosition().y);
  if (flag_images_[2] && !MapData::GetBoolShow(CurSceneId())) {
    flag_images_[2]->SetVisible(false);
    if (rich_text3_) rich_text3_->SetVisible(false);
  }
}

void MapView::OnClickAreaFlag() {
  if (!DescTip::Instance || !flag_texts_[0]) return;
  DescTip::Instance->SetContent(flag_texts_[0]->GetString(), Language::Text("Map", "MapAreaTitle"));
}

void MapView::UpdateOccupyLine() {
  if (!rich_text3_ || !GuildData::Instance) return;
  const int scene_id = CurSceneId();
  const int state = GuildData::Instance->GetMapOccupyState(scene_id, RoleAttr(OBJ_ATTR::ACTOR_GUILD_ID));
  std::string line;
  // The state also serves as the index into MapOccpuy, except that NotGuild takes entry 1 and
  // needs no guild name.
  if (state == GuildOccupyMapState::NotGuild) {
    line = LangAt("Map", "MapOccpuy", 1);
  } else {
    const std::optional<std::int64_t> guild = GuildData::Instance->GetMapBoolOccupyBySceneId(scene_id);
    const std::string name = guild ? GuildData::Instance->GetGuildOtherName(*guild) : std::string();
    line = FormatText(LangAt("Map", "MapOccpuy", state), RichTextUtil::Escape(name));
  }
  RichTextUtil::ParseRichText(rich_text3_.get(), line);
}

// ---- stones ----

void MapView::UpdateStoneText() {
  // The order must match the numbered nodes and the BtnText entries: index 0 goes with
  // text_juanzhou_1 and entry 1.
  const int ids[2] = {kReturnStone, kRandomStone};
  for (int i = 0; i < 2; ++i) {
    auto* text = GetNode<engine::Text>("text_juanzhou_" + std::to_string(i + 1));
    if (!text) continue;
    const std::int64_t n = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(ids[i]) : 0;
    text->SetString(LangAt("Map", "BtnText", i + 1) + "(" + std::to_string(n) + ")");
  }
}

// Uses the stone when the bag has one; otherwise opens the bag window and flushes it with
// change_shop.
void MapView::OnClickStone(int item_id) {
  ItemPtr item = ItemData::Instance ? ItemData::Instance->GetOneItem(item_id) : nullptr;
  if (item && BagCtrl::Instance) {
    BagCtrl::Instance->SendUseItemByItem(*item);
    return;
  }
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Bag);
  ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_bag, "change_shop");
}

void MapView::OpenEqCompose() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::EqCompose);
}

// ---- shortcut tree ----

std::vector<AccordionRow> MapView::BuildBtnData(int scene_id, bool on_cross_server) {
  std::vector<AccordionRow> rows;
  TablePtr groups = NamedTables::Get("ClientMapNPCFlyCfg");
  TablePtr defaults = NamedTables::Get("SmallMapShowDefaultMapId");
  if (!groups || !groups->is_object()) return rows;
  std::optional<int> group;
  if (defaults && defaults->is_object())
    if (auto it = defaults->find(std::to_string(scene_id)); it != defaults->end())
      group = LooseNumberAs<int>(*it, "SmallMapShowDefaultMapId");
  // The scene's own group wins; a scene without one gets 999 on a cross server and 1 elsewhere.
  const int id = group.value_or(on_cross_server ? 999 : 1);
  auto it = groups->find(std::to_string(id));
  if (it == groups->end() || !it->is_array()) return rows;
  int main_index = 0;
  for (const nlohmann::json& sub : *it) {
    // Counted before the type test, so the index keeps the entry's place in the table when a bad
    // row is skipped: if the second of three is bad, the others get 1 and 3.
    ++main_index;
    if (!sub.is_object()) continue;
    AccordionRow row;
    row.data = MapNpcBtnData{sub.value("name", std::string()), main_index, 0, std::nullopt, std::nullopt};
    int sub_index = 0;
    if (auto list = sub.find("npcList"); list != sub.end() && list->is_array()) {
      for (const nlohmann::json& npc : *list) {
        ++sub_index;
        if (!npc.is_object()) continue;
        MapNpcBtnData child{npc.value("name", std::string()), main_index, sub_index, FieldInt<int>(npc, "tele_id"),
                            std::nullopt};
        // Only the cross-server branch of FlyToNpc reads npcType, so other rows leave it empty.
        if (on_cross_server) child.npcType = FieldInt<int>(npc, "npcType");
        row.child.emplace_back(std::move(child));
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void MapView::CreateTree() {
  engine::Node* pane = GetNode("layout_BtnPane");
  if (!pane) return;
  const engine::Size size = pane->GetContentSize();
  tree_ = std::make_unique<Accordion>();
  const double width = size.width;
  // The factory may run after this method has returned, so it captures the width by value.
  tree_->Create(pane, 0, -3, size.width, size.height, [width](bool) {
    return engine::RefPtr<AccordionItemRender>(engine::MakeRef<MapNpcBtnCell>(width, false));
  });
  tree_->SetItemsInterval(8);
  tree_->SetChildrenInterval(4);
  tree_->SetTreeItemSelectCallBack([this](AccordionItemRender* item) {
    if (!item || !item->IsChild()) return;
    if (const MapNpcBtnData* row = item->GetDataAs<MapNpcBtnData>()) {
      // A copy, because FlyToNpc can close the window while the row still belongs to the cell.
      const MapNpcBtnData picked = *row;
      select_data_ = picked;
      FlyToNpc(picked);
    }
  });
  UpdataBtnData();
}

void MapView::UpdataBtnData() {
  if (!tree_) return;
  std::vector<AccordionRow> rows = BuildBtnData(CurSceneId(), Globals().IS_ON_CROSSSERVER);
  // The old choice belongs to the old rows; the first shortcut of the first group, if there is
  // one, takes its place.
  select_data_.reset();
  if (!rows.empty() && !rows.front().child.empty())
    if (const auto* first = std::any_cast<MapNpcBtnData>(&rows.front().child.front())) select_data_ = *first;
  tree_->SetData(std::move(rows));
  if (AccordionItemRender* first = tree_->GetChildItem(1, 1)) first->SetSelect(true);
}

void MapView::FlyToNpc(const MapNpcBtnData& row) {
  if (Globals().IS_ON_CROSSSERVER) {
    // On a cross server only rows of type 2 work; a row without a type differs from 2 as well and
    // is refused.
    if (row.npcType != 2) {
      SysMsgCtrl::Float(Language::Text("CrossActivity", "CrossCantUse"));
      return;
    }
    // The target is looked up by the role's camp and not taken from the row.
    const std::optional<NpcLocator> npc =
        CrossZongHengDaLuNpcCfg::ForCamp(CrossZongHengDaLuNpcCfg::huixueNpc, RoleAttr(OBJ_ATTR::ACTOR_CAMP));
    MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
    if (!npc || !role) return;
    role->SetIsAutoFight(false);
    role->LeaveFor(npc->sceneId, npc->x, npc->y, MoveEndType::NpcTask, npc->npcId);
    Close();
    return;
  }
  // A row without a teleport id does nothing and leaves the window open.
  if (!row.tele_id) return;
  ActivityCtrl::DoTelActionByTelId(*row.tele_id);
  Close();
}

// ---- overlays ----

template <class Marker, class Item>
void MapView::SetItemList(MarkerList& list, std::vector<Item>* data, std::optional<int> name_key, int z) {
  // Marker i belongs to item i. All markers are hidden first and those with an item are shown
  // again, so three items after five leave the last two markers hidden for later use. A null list
  // just hides the overlay.
  if (!canvas_) return;
  for (auto& marker : list)
    if (marker) marker->SetVisible(false);
  if (!data) return;
  const bool state = name_key ? check_state_list[*name_key] : false;
  for (std::size_t i = 0; i < data->size(); ++i) {
    if (i >= list.size()) list.resize(i + 1);
    engine::RefPtr<MapMarker>& marker = list[i];
    // A key whose marker is of another kind (the other boss kind) gets one of its own.
    if (marker && !dynamic_cast<Marker*>(marker.get())) {
      marker->RemoveFromParent();
      marker = nullptr;
    }
    if (!marker) {
      auto made = engine::MakeRef<Marker>();
      // Set before SetData, since placing the marker needs the owner's conversion.
      made->SetOwner(this);
      canvas_->AddChild(made, z);
      marker = made;
    } else {
      marker->SetVisible(true);
    }
    (*data)[i].name_visible = state;
    marker->SetData((*data)[i]);
  }
}

// The part the timer repeats: other roles and monsters move and refresh times run out, and no
// event bound in this window reports that.
void MapView::OnFlushMapMark() {
  OnFlushMapGuildEnemy();
  OnFlushMapMonster();
  if (MapData::BoolShowTime(CurSceneId())) OnFlushMayaMapBoss();
}

void MapView::OnFlushMapNpc() {
  if (!MapData::Instance) return;
  std::vector<MapNpcItem> items;
  // The first call for a scene may send a request and return an empty list; the reply flushes the
  // window with the Npc key, which leads back here.
  for (const MapNpcRecord& npc : MapData::Instance->GetNpcList(CurSceneId())) items.push_back({npc, false});
  MarkerList& list = markers_[kNpcs];
  SetItemList<MapNpcRender>(list, &items, kCheckNpc, kZNpc);
  // Scenes of MapIdNeedShowNpc name every NPC.
  const bool always = MapCtrl::Instance && MapCtrl::Instance->CheckShowNpcNameSmallMapId();
  // always_name lies on the marker and not in the item, so a change needs a flush of its own. A
  // reused marker may still carry the value of the scene before.
  for (std::size_t i = 0; i < items.size() && i < list.size(); ++i)
    if (auto* npc = dynamic_cast<MapNpcRender*>(list[i].get()); npc && npc->always_name != always) {
      npc->always_name = always;
      npc->Flush();
    }
}

void MapView::OnFlushMapDoor() {
  if (!MapData::Instance) return;
  std::vector<MapDoorItem> items;
  for (const MapDoorRecord& door : MapData::Instance->GetDoorList(CurSceneId())) items.push_back({door, false});
  SetItemList<MapDoorRender>(markers_[kDoors], &items, kCheckOther, kZDoor);
}

void MapView::OnFlushMapGuildEnemy() {
  if (!Scene::Instance) return;
  std::vector<MapGuildEnemyItem> items;
  for (Role* role : Scene::Instance->GetRoleList()) {
    if (!role || role->GetVo().name_color != kGuildEnemyNameColour) continue;
    const TilePoint at = role->GetLogicPos();
    items.push_back({role->GetName(), UInt2C3b(role->GetVo().name_color), at.x, at.y, false});
  }
  SetItemList<MapGuildEnemyRender>(markers_[kGuildEnemies], &items, kCheckOther, kZGuildEnemy);
}

void MapView::OnFlushMapMonster() {
  if (!Scene::Instance) return;
  std::vector<MapMonsterItem> items;
  const std::vector<Monster*> monsters = Scene::Instance->GetMonsterList();
  items.reserve(monsters.size());
  for (Monster* m : monsters) {
    if (!m) continue;
    const TilePoint at = m->GetLogicPos();
    items.push_back({m->GetObjId(), at.x, at.y, false});
  }
  SetItemList<MapMonsterRender>(markers_[kMonsters], &items, std::nullopt, kZMonster);
}

// The window's own boss items follow the scene's labels, keeping their state while the labels
// stay the same.
void MapView::SyncBossItems(int scene_id) {
  const std::vector<MapBossLabel>& labels = MapData::GetMapBossList(scene_id);
  if (boss_items_scene_ != scene_id || boss_items_.size() != labels.size()) {
    boss_items_.clear();
    for (const MapBossLabel& label : labels) {
      MapBossItem item;
      // A copy, so the kill and refresh state written later does not touch the shared label rows.
      item.label = label;
      boss_items_.push_back(item);
    }
    boss_items_scene_ = scene_id;
  }
}

void MapView::OnFlushMapBoss() {
  const int scene_id = CurSceneId();
  SyncBossItems(scene_id);
  static const std::vector<CanKillBossRow> kNone;
  const auto& alive = BossData::Instance ? BossData::Instance->GetCanKillBoss() : kNone;
  for (MapBossItem& item : boss_items_) {
    // Reset first, so a boss that has left the list of living ones turns grey.
    item.had_kill = 0;
    // A label without a boss id has nothing to look up and shows as up.
    if (item.label.bossid == 0) {
      item.had_kill = 1;
      continue;
    }
    for (const auto& row : alive)
      if (row.scene_id == scene_id && row.boss_id == item.label.bossid) item.had_kill = 1;
  }
  SetItemList<MapBossRender>(markers_[kBosses], &boss_items_, kCheckOther, kZTop);
}

void MapView::OnFlushMayaMapBoss() {
  const int scene_id = CurSceneId();
  SyncBossItems(scene_id);
  static std::vector<ActivityBossRow> kNone;
  const auto& content = BossData::Instance ? BossData::Instance->GetContent() : kNone;
  for (MapBossItem& item : boss_items_) {
    for (const auto& row : content) {
      if (row.boss_id != item.label.bossid) continue;
      // A positive value is kept as a server time, which MapMayaBossRender compares with the
      // clock; anything else is stored as 0 and reads as up.
      item.refresh_time = row.remaintime > 0 ? static_cast<std::int64_t>(row.remaintime) : 0;
      break;
    }
  }
  // Shares its marker list with OnFlushMapBoss; a change between the two kinds makes SetItemList
  // replace the markers.
  SetItemList<MapMayaBossRender>(markers_[kBosses], &boss_items_, kCheckOther, kZTop);
}

void MapView::OnTeamMemberPosChange() {
  if (!TeamData::Instance) return;
  std::vector<MapTeamMemberItem> items;
  for (const TeamData::TeamMember& m : TeamData::Instance->GetTeamMemberBySceneID(CurSceneId()))
    items.push_back({m.pos_info.x, m.pos_info.y, false});
  SetItemList<MapTeamMemberRender>(markers_[kTeam], &items, kCheckOther, kZTop);
}

void MapView::OnFlushCrossServiceEscort() {
  TablePtr table = NamedTables::Get("ClientCrossserviceEscortMap");
  const nlohmann::json* row = nullptr;
  if (table && table->is_object())
    if (auto it = table->find(std::to_string(CurSceneId())); it != table->end() && it->is_object()) row = &*it;
  if (!row) {
    // The scene has no escort entry, so markers left from another scene are hidden.
    SetItemList<CrossServiceEscortCell, MapEscortItem>(markers_[kEscorts], nullptr, kCheckOther, kZTop);
    return;
  }
  std::vector<MapEscortItem> items;
  if (auto labels = row->find("labels"); labels != row->end() && labels->is_array())
    for (const nlohmann::json& label : *labels)
      items.push_back(
          {FieldInt<int>(label, "x").value_or(0), FieldInt<int>(label, "y").value_or(0), std::nullopt, false});
  SetItemList<CrossServiceEscortCell>(markers_[kEscorts], &items, kCheckOther, kZTop);
  // The items just built carry only the table's tiles, so the live records have to be applied
  // again.
  OnCrossServiceEscortMapChange();
}

void MapView::OnCrossServiceEscortMapChange() {
  TablePtr table = NamedTables::Get("ClientCrossserviceEscortMap");
  if (!table || !table->is_object()) return;
  auto it = table->find(std::to_string(CurSceneId()));
  if (it == table->end() || !it->is_object()) return;
  // The entry's id selects the source of the records: 1 takes the carts, 2 the boss temple
  // records, 3 the guild list; other values change nothing.
  const int id = FieldInt<int>(*it, "id").value_or(0);
  MarkerList& list = markers_[kEscorts];
  // The record under each marker's key, turned into what the marker shows.
  auto apply = [&list](std::size_t i, std::optional<int> x, std::optional<int> y, int map_info,
                       std::optional<std::int64_t> guild_id) {
    // Records beyond the table's labels have no marker and are dropped.
    if (i >= list.size() || !list[i]) return;
    // Starts from the present item, so a record that brings only a position or only a text keeps
    // the rest.
    const MapEscortItem* old = list[i]->GetDataAs<MapEscortItem>();
    MapEscortItem item = old ? *old : MapEscortItem{};
    // A record with a tile only moves the marker. Without one, the text comes from map_info when
    // no guild id is passed, and otherwise from the guild id; 0 in either gives the same GetPos
    // entry 1.
    if (x) {
      item.x = *x;
      item.y = y.value_or(item.y);
    } else if (!guild_id) {
      item.text =
          map_info == 0 ? LangAt("CrossServiceEscort", "GetPos", 1) : LangAt("ZongHengDalu", "TeamName", map_info);
    } else if (*guild_id > 0) {
      // A holder the guild list does not name yet still reads as held.
      const std::string name = GuildData::Instance ? GuildData::Instance->GetGuildInfoById(*guild_id).guild_name : "";
      item.text = FormatText(LangAt("CrossServiceEscort", "GetPos", 3), name);
    } else {
      item.text = LangAt("CrossServiceEscort", "GetPos", 1);
    }
    list[i]->SetData(item);
  };
  if (id == 1 && CrossServiceEscortData::Instance) {
    // Carts are keyed by their label, from 1.
    for (const auto& [key, cart] : CrossServiceEscortData::Instance->GetMapInfo())
      if (key >= 1) apply(static_cast<std::size_t>(key - 1), cart.x, cart.y, cart.mapInfo, std::nullopt);
  } else if (id == 2 && CrossActivityData::Instance && CrossActivityData::Instance->BossTempleMapData) {
    const auto& records = *CrossActivityData::Instance->BossTempleMapData;
    // A guild id of 0 is passed as nothing, so map_info decides the text.
    for (std::size_t i = 0; i < records.size(); ++i)
      apply(i, std::nullopt, std::nullopt, records[i].mapInfo,
            records[i].guild_id ? std::optional<std::int64_t>(records[i].guild_id) : std::nullopt);
  } else if (id == 3 && GuildData::Instance) {
    const auto& records = GuildData::Instance->GetSponorShipMap();
    // Here a guild id of 0 is passed on as it is and gives GetPos entry 1.
    for (std::size_t i = 0; i < records.size(); ++i) apply(i, std::nullopt, std::nullopt, 0, records[i].guild_id);
  }
}

bool MapView::IsCampLandScene() const { return CurSceneId() == CrossCampLandConfig::SceneId; }

void MapView::OnZongHengDaLuCampChange() {
  if (!IsCampLandScene()) return;
  // Doors beyond the number of open camps are hidden: with 2, the doors at index 0 and 1 show. An
  // unknown number counts as 0 and hides them all.
  const int n = CrossServiceZongHengDaLuData::OpenCampNum().value_or(0);
  MarkerList& doors = markers_[kDoors];
  for (std::size_t i = 0; i < doors.size(); ++i)
    if (doors[i]) doors[i]->SetVisible(static_cast<int>(i) < n);
}

void MapView::DrawEatChickenArea() {
  if (!tint_layer_ || !Scene::Instance) return;
  // Cleared before the tests below, so a scene without areas also loses the old tint.
  tint_layer_->Clear();
  const Scene& scene = *Scene::Instance;
  const std::vector<int>& indexes = scene.area_effect_indexs;
  const std::vector<int>& ranges = scene.eat_chicken_range_list;
  if (indexes.empty() || ranges.empty()) return;
  const HandleRenderUnit* unit = HandleRenderUnit::Instance;
  const double lw = unit ? unit->GetLogicWidth() : 0;
  const double lh = unit ? unit->GetLogicHeight() : 0;
  // The ranges come flat, four numbers each: x1, y1, x2, y2; an index counts from 1.
  auto range_at = [&ranges](int index) -> std::optional<std::array<double, 4>> {
    // With eight numbers, index 2 passes (2 * 4 = 8) and reads positions 4 to 7; index 3 would
    // need 12 and gives nothing.
    if (index < 1 || static_cast<std::size_t>(index) * 4 > ranges.size()) return std::nullopt;
    const std::size_t at = static_cast<std::size_t>(index - 1) * 4;
    std::array<double, 4> r{double(ranges[at]), double(ranges[at + 1]), double(ranges[at + 2]), double(ranges[at + 3])};
    if (r[2] < r[0] || r[3] < r[1]) {
      Log("MapView: tint range ", index, " skipped: its corners are reversed");
      return std::nullopt;
    }
    return r;
  };
  auto tint = [this](double xa, double ya, double xb, double yb) {
    tint_layer_->DrawPolygon({PositionChangeToLittle(xa, ya), PositionChangeToLittle(xb, ya),
                              PositionChangeToLittle(xb, yb), PositionChangeToLittle(xa, yb)},
                             {1, 0, 0, 0.2f}, 0.01, {0, 0, 0, 0.01f});
  };
  // Type 1 tints what lies outside the first range, with four bands that meet without overlapping,
  // so the translucent red stays even. For the range 10, 20, 30, 40 on a map of 100 by 80 they run
  // from (0, 0) to (100, 20), (0, 20) to (10, 40), (0, 40) to (100, 80) and (30, 20) to (100, 40).
  if (scene.eat_chicken_range_type == 1) {
    const std::optional<std::array<double, 4>> r = range_at(indexes.front());
    if (!r) return;
    const auto [x1, y1, x2, y2] = *r;
    tint(0, 0, lw, y1);
    tint(0, y1, x1, y2);
    tint(0, y2, lw, lh);
    tint(x2, y1, lw, y2);
    return;
  }
  // Other types tint the ranges themselves, skipping an index that gives none. The far corner gets
  // 1 added so that its tile is covered too: 5 to 7 is drawn from 5 to 8, three tiles.
  for (int index : indexes)
    if (const std::optional<std::array<double, 4>> r = range_at(index))
      tint((*r)[0], (*r)[1], (*r)[2] + 1, (*r)[3] + 1);
}
