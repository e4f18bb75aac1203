#pragma once
// The player's own role in the scene: its body figure standing at its tile, its name over it
// and its shadow under it, drawn through a DrawObj as every scene object is.
#include <string>

#include "core/draw_obj.h"
#include "core/render_unit.h"
#include "engine/text.h"

struct MainRoleVo;

class MainRole final : public DrawObjOwner {
 public:
  // The name of the role's node in GRQ_SCENE_OBJ and of its name label inside it.
  static constexpr const char* kNodeName = "scene_main_role";
  static constexpr const char* kNameLabelName = "name_label";
  static constexpr int kStandDir = 4;  // facing the viewer
  static constexpr double kNameLabelY = 90;  // over the figure's head, in pixels above its feet

  // Body model 10 * profession + sex; a role without a profession wears the body 10.
  static int BodyModel(int prof, int sex);

  explicit MainRole(const MainRoleVo& vo);

  // Stands the role on the centre of the tile.
  void SetTile(int x, int y);
  TilePoint GetTile() const { return tile_; }
  int GetModel() const { return model_; }
  DrawObj& GetDrawObj() { return draw_obj_; }
  engine::Text* GetNameLabel() const { return name_label_.get(); }

  void OnMainAnimateCallback(engine::AnimSprite*, engine::AnimEvent, int) override {}

 private:
  DrawObj draw_obj_;
  TilePoint tile_;
  int model_ = 0;
  engine::RefPtr<engine::Text> name_label_;
};
