#pragma once
// The markers of the map window's canvas. Each marker is made by the window for one key of an
// overlay's data list and lays itself out from the item it is given; the items are the window's
// own display records (name state, kill and refresh state), never the tables they come from.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/colours.h"
#include "game/common/name_text.h"
#include "game/map/map_data.h"

class MapView;

struct MapNpcItem {
  MapNpcRecord npc;
  bool name_visible = false;
};

struct MapDoorItem {
  MapDoorRecord door;
  bool name_visible = false;
};

struct MapMonsterItem {
  std::int64_t obj_id = 0;
  int x = 0;
  int y = 0;
  bool name_visible = false;
};

struct MapGuildEnemyItem {
  std::string name;
  COLOR3B color;
  int x = 0;
  int y = 0;
  bool name_visible = false;
};

// A boss label with what the window knows of its boss.
struct MapBossItem {
  MapBossLabel label;
  int had_kill = 1;               // 1: no boss id, or the boss is alive now
  std::int64_t refresh_time = 0;  // server time of the next refresh; 0 while it is up
  bool name_visible = false;
};

struct MapTeamMemberItem {
  int x = 0;
  int y = 0;
  bool name_visible = false;
};

struct MapEscortItem {
  int x = 0;
  int y = 0;
  std::optional<std::string> text;  // set by a live record without a tile
  bool name_visible = false;
};

// Places itself at its item's tile through the window's conversion.
class MapMarker : public BaseRender {
 public:
  static constexpr double kNameWidth = 200;
  static constexpr double kNameHeight = 18;
  static constexpr double kFontSize = 18;

  void SetOwner(const MapView* owner) { owner_ = owner; }
  engine::ImageView* GetIcon() const { return icon_.get(); }
  engine::Text* GetNameText() const { return name_.get(); }
  const char* Kind() const override { return "MapMarker"; }

 protected:
  void PlaceAt(int x, int y);
  // The icon (a map image) at the origin.
  void MakeIcon(const std::string& image);
  void MakeName(double y, COLOR3B colour);

  const MapView* owner_ = nullptr;
  engine::RefPtr<engine::ImageView> icon_;
  engine::RefPtr<engine::Text> name_;
};

class MapNpcRender : public MapMarker {
 public:
  // In the scenes that always name NPCs (MapIdNeedShowNpc); the window sets it per layout.
  bool always_name = false;
  const char* Kind() const override { return "MapNpcRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class MapDoorRender : public MapMarker {
 public:
  const char* Kind() const override { return "MapDoorRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  void OnClickDoor();
};

class MapMonsterRender : public MapMarker {
 public:
  const char* Kind() const override { return "MapMonsterRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class MapGuildEnemyRender : public MapMarker {
 public:
  const char* Kind() const override { return "MapGuildEnemyRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// Kill state: the boss is up (red name) or not (grey icon).
class MapBossRender : public MapMarker {
 public:
  const char* Kind() const override { return "MapBossRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// Refresh state: the boss refreshes at its item's refresh time.
class MapMayaBossRender : public MapMarker {
 public:
  const char* Kind() const override { return "MapMayaBossRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class MapTeamMemberRender : public MapMarker {
 public:
  const char* Kind() const override { return "MapTeamMemberRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class CrossServiceEscortCell : public MapMarker {
 public:
  const char* Kind() const override { return "CrossServiceEscortCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
};
