/*
 * Keeps a role's look as a set of part ids and draws the body on a node of its own. A record or a
 * single body id goes through ShowBody, while the other parts are only stored. Position and
 * direction are remembered as well as applied, so the getters still answer after DeleteMe.
 */
#include "game/role/role_display.h"

#include "core/stage_consts.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"

namespace {
// A key the record lacks reads as 0, which the parts take as none.
int VoInt(const RoleDisplay::RoleVo& vo, int key) {
  auto it = vo.find(key);
  return it == vo.end() ? 0 : static_cast<int>(it->second);
}
}  // namespace

RoleDisplay::RoleDisplay(engine::Node* parent, engine::Vec2 pos) : origin_(pos), pos_(pos) {
  root_ = engine::Layout::Create();
  root_->SetPosition(pos.x, pos.y);
  if (parent) parent->AddChild(root_);
  body_ = std::make_unique<ModelAnimate>(
      root_.get(), engine::Vec2{0, 0}, 1.0, kDefaultDir, FrameTime::RoleStand,
      [](int model, int dir) { return ResPath::GetRoleBigAnimPath(model, "stand", dir); });
}

RoleDisplay::~RoleDisplay() { DeleteMe(); }

void RoleDisplay::SetRoleVo(const RoleVo& vo) {
  vo_ = vo;
  parts_ = {.body = VoInt(vo, OBJ_ATTR::ENTITY_MODEL_ID),
            .weapon = VoInt(vo, OBJ_ATTR::ACTOR_WEAPON_APPEARANCE),
            .wing = VoInt(vo, OBJ_ATTR::ACTOR_WING_APPEARANCE),
            .foot = VoInt(vo, OBJ_ATTR::ACTOR_FOOT_APPEARANCE)};
  ShowBody();
}

void RoleDisplay::SetRoleResId(int id) {
  parts_.body = id;
  ShowBody();
}

void RoleDisplay::ShowBody() {
  // After DeleteMe there is no body to draw on, but the new id is still kept in parts_.
  if (!body_) return;
  if (parts_.body > 0) body_->Show(parts_.body);
  else body_->DeleteMe();
}

void RoleDisplay::SetPosition(engine::Vec2 pos) {
  pos_ = pos;
  if (root_) root_->SetPosition(pos.x, pos.y);
}

void RoleDisplay::SetDirectionAction(int dir) {
  dir_ = dir;
  if (body_) body_->SetDir(dir);
}

void RoleDisplay::SetLocalZOrder(int z) {
  if (root_) root_->SetLocalZOrder(z);
}

void RoleDisplay::DeleteMe() {
  // The body was built on the raw root pointer, so it goes before the root is detached and
  // released.
  body_.reset();
  if (root_) root_->RemoveFromParent();
  root_.reset();
}
