/*
 * Assembles the player's figure on one DrawObj, with a shadow, a body animation and a name label,
 * and places it on a tile. The constructor reads profession and sex once to choose the body model,
 * so a later change in the record does not alter the figure. SetTile is the last construction step
 * and also the way to move the role afterwards.
 */
#include "game/scene/main_role.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"

namespace {

// A missing key reads as 0, which for the profession leads BodyModel to body 10.
int Attr(const MainRoleVo& vo, int key) {
  auto it = vo.attrs.find(key);
  return it == vo.attrs.end() ? 0 : static_cast<int>(it->second);
}

engine::RefPtr<engine::DrawNode> MakeShadow() {
  auto shadow = engine::DrawNode::Create();
  constexpr int kPoints = 24;
  constexpr double kRx = 30, kRy = 10;
  std::vector<engine::Vec2> ring;
  ring.reserve(kPoints);
  // The points trace a flat ellipse 60 wide and 20 high: i = 6 is a quarter turn and gives (0,
  // 10).
  for (int i = 0; i < kPoints; ++i) {
    const double a = 2 * std::numbers::pi * i / kPoints;
    ring.push_back({kRx * std::cos(a), kRy * std::sin(a)});
  }
  shadow->DrawPolygon(std::move(ring), engine::Color4F{0, 0, 0, 0.3f}, 0, engine::Color4F{0, 0, 0, 0});
  return shadow;
}

}  // namespace

int MainRole::BodyModel(int prof, int sex) {
  if (prof <= 0 || prof > 9) return 10;  // professions are single digits
  // Profession 3 gives 30 for a male and 31 for any other sex value.
  return 10 * prof + (sex == GameEnum::MALE ? 0 : 1);
}

MainRole::MainRole(const MainRoleVo& vo) : draw_obj_(this) {
  model_ = BodyModel(Attr(vo, OBJ_ATTR::ACTOR_PROF), Attr(vo, OBJ_ATTR::ACTOR_SEX));
  draw_obj_.SetName(kNodeName);
  draw_obj_.AttachNode(MakeShadow(), engine::Vec2{0, 0}, GRQ_SHADOW, InnerLayerType::Shadow, true);
  const AnimPath body = ResPath::GetRoleAnimPath(model_, "stand", kStandDir);
  draw_obj_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, body.path, body.name);

  const COLOR3B green = COLOR3B::GREEN;
  name_label_ = engine::Text::Create(vo.name, 20);
  name_label_->SetName(kNameLabelName);
  name_label_->SetTextColor({green.r, green.g, green.b});
  name_label_->EnableOutline({0, 0, 0}, 1);
  name_label_->SetAnchorPoint({0.5, 0});
  draw_obj_.AttachNode(name_label_, engine::Vec2{0, kNameLabelY}, GRQ_SCENE_OBJ, InnerLayerType::Name, true);
  SetTile(vo.pos_x, vo.pos_y);
}

void MainRole::SetTile(int x, int y) {
  tile_ = {x, y};
  const HandleRenderUnit* stage = HandleRenderUnit::Instance;
  // Without a stage the figure is drawn at the origin, though tile_ still holds the requested
  // tile.
  const engine::Vec2 at = stage ? stage->LogicToWorldXY(x, y) : engine::Vec2{};
  draw_obj_.SetPos(at.x, at.y);
}
