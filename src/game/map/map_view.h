#pragma once
// The map window of the current scene: the scene's small picture fitted into 750 x 460, the main
// role's marker and walk path, the markers of every overlay, a tap that walks the role to the
// tile, the area flag, the NPC shortcut tree and the two stone buttons. Made by MapCtrl.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/accordion.h"
#include "game/common/xui_base_view.h"
#include "game/map/map_markers.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// A row of the shortcut tree: a group title, or an NPC row with its teleport.
struct MapNpcBtnData {
  std::string name;
  int mainIndex = 0;  // the sub-group's position, from 1
  int subIndex = 0;   // the row's position, from 1 (0 for a group title)
  std::optional<int> tele_id;
  std::optional<int> npcType;  // on a cross server
};

class MapNpcBtnCell : public AccordionItemRender {
 public:
  static constexpr double kHeight = 54;
  static constexpr double kNarrowBy = 16;

  MapNpcBtnCell(double width, bool narrow);
  engine::Text* GetTitle() const { return title_.get(); }
  engine::ImageView* GetTriangle() const { return triangle_.get(); }
  const char* Kind() const override { return "MapNpcBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  double width_;
  engine::RefPtr<engine::ImageView> bg_normal_, bg_select_, triangle_;
  engine::RefPtr<engine::Text> title_;
};

class MapView : public XuiBaseView {
 public:
  static constexpr double DEF_WIDTH = 750;
  static constexpr double DEF_HEIGHT = 460;
  static constexpr int kReturnStone = 2102;
  static constexpr int kRandomStone = 2103;
  static constexpr double kMarkInterval = 0.5;
  static constexpr const char* kCanvasName = "map_canvas";
  // Name visibility per MapViewCheckKey: Npc off, Other on.
  static constexpr int kCheckNpc = 1;
  static constexpr int kCheckOther = 2;
  // z-orders on the canvas.
  static constexpr int kZMonster = 30, kZNpc = 31, kZGuildEnemy = 32, kZDoor = 34, kZTop = 35;
  static constexpr int kZTint = 97, kZPath = 98, kZRole = 99;

  MapView();
  ~MapView() override;

  // Fits a loaded picture of that size and lays every overlay out on it.
  void OnPictureLoaded(bool ok, engine::Size size);
  // A tile of the current scene to a canvas point; (-1, -1) without a picture or a scene size.
  engine::Vec2 PositionChangeToLittle(double x, double y) const;
  // A canvas point to the nearest tile; (-1, -1) while no picture is fitted.
  std::pair<int, int> PositionChangeToScene(double x, double y) const;

  // Lays one overlay out: every marker hidden, then one per data item shown (made on first
  // need), each given its item with the name state of `name_key`.
  using MarkerList = std::vector<engine::RefPtr<MapMarker>>;
  template <class Marker, class Item>
  void SetItemList(MarkerList& list, std::vector<Item>* data, std::optional<int> name_key, int z);

  // The overlays.
  void OnFlushMapMark();
  void OnFlushMapNpc();
  void OnFlushMapDoor();
  void OnFlushMapGuildEnemy();
  void OnFlushMapMonster();
  void OnFlushMapBoss();
  void OnFlushMayaMapBoss();
  void OnTeamMemberPosChange();
  void OnFlushCrossServiceEscort();
  void OnCrossServiceEscortMapChange();
  void OnZongHengDaLuCampChange();
  void DrawEatChickenArea();
  // The shortcut tree's data from the tables, for the current scene and server.
  static std::vector<AccordionRow> BuildBtnData(int scene_id, bool on_cross_server);
  void UpdataBtnData();
  void FlyToNpc(const MapNpcBtnData& row);
  // A stone button: uses the first stack of the stone, or opens the bag's shop without one.
  void OnClickStone(int item_id);
  // An action no control calls yet.
  void OpenEqCompose();
  // The area flag's tap: the rule it shows, explained in the description pop-up.
  void OnClickAreaFlag();

  // What tests and the markers read.
  engine::Layout* GetCanvas() const { return canvas_.get(); }
  engine::ImageView* GetPicture() const { return picture_.get(); }
  engine::ImageView* GetRoleMarker() const { return role_marker_.get(); }
  engine::DrawNode* GetTintLayer() const { return tint_layer_.get(); }
  engine::DrawNode* GetPathLayer() const { return path_layer_.get(); }
  engine::ImageView* GetFlagImage(int i) const;
  engine::Text* GetFlagText(int i) const;
  engine::RichText* GetOccupyText() const { return rich_text3_.get(); }
  Accordion* GetTree() const { return tree_.get(); }
  const MarkerList& GetMarkers(int overlay) const;
  enum Overlay { kNpcs, kDoors, kMonsters, kGuildEnemies, kBosses, kEscorts, kTeam, kOverlayCount };
  const std::vector<MapBossItem>& GetBossItems() const { return boss_items_; }
  bool IsMarkTimerRunning() const { return mark_timer_.Active(); }
  const MapNpcBtnData* GetSelectData() const { return select_data_ ? &*select_data_ : nullptr; }

  double map_scale = 1;
  double scale_x = 0;
  double scale_y = 0;

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const nlohmann::json& params, int tab) override;

 private:
  void BuildNodes();
  void BindEvents();
  void FitPicture();
  void FlushOpen();
  void UpdateNameLabel(int x, int y);
  void UpdateRoleMarker();
  void DrawWalkPath();
  void UpdateAreaFlag();
  void UpdateOccupyLine();
  void UpdateStoneText();
  void CreateTree();
  void OnCanvasTouch(engine::TouchPhase phase, const engine::Touch& touch);
  bool IsCampLandScene() const;
  void SyncBossItems(int scene_id);

  std::map<int, bool> check_state_list{{kCheckNpc, false}, {kCheckOther, true}};
  std::optional<MapNpcBtnData> select_data_;

  engine::RefPtr<engine::Layout> canvas_;
  engine::RefPtr<engine::Layout> backdrop_;
  engine::RefPtr<engine::ImageView> picture_;
  engine::RefPtr<engine::ImageView> role_marker_;
  engine::RefPtr<engine::DrawNode> tint_layer_, path_layer_;
  std::array<engine::RefPtr<engine::ImageView>, 3> flag_images_;
  std::array<engine::RefPtr<engine::Text>, 2> flag_texts_;
  engine::RefPtr<engine::RichText> rich_text3_;
  std::unique_ptr<Accordion> tree_;
  engine::Size picture_size_;
  bool picture_fitted_ = false;
  std::array<MarkerList, kOverlayCount> markers_;
  std::vector<MapBossItem> boss_items_;
  int boss_items_scene_ = 0;

  TimerHandle mark_timer_;
  std::vector<ScopedBinding> bindings_;
  ScopedNotify bag_token_, attr_token_;
};
