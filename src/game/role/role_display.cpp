#include "game/role/role_display.h"

#include "core/stage_consts.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"

RoleDisplay::RoleDisplay(engine::Node* parent, engine::Vec2 pos) {
  root_ = engine::Layout::Create();
  root_->SetPosition(pos.x, pos.y);
  if (parent) parent->AddChild(root_);
  body_ = std::make_unique<ModelAnimate>(
      root_.get(), engine::Vec2{0, 0}, 1.0, 4, FrameTime::RoleStand,
      [](int model, int dir) { return ResPath::GetRoleBigAnimPath(model, "stand", dir); });
}

RoleDisplay::~RoleDisplay() { DeleteMe(); }

void RoleDisplay::SetRoleVo(const RoleVo& vo) {
  vo_ = vo;
  if (!body_) return;
  const int model = GetModelId();
  if (model > 0) body_->Show(model);
  else body_->DeleteMe();
}

int RoleDisplay::GetModelId() const {
  auto it = vo_.find(OBJ_ATTR::ENTITY_MODEL_ID);
  return it == vo_.end() ? 0 : static_cast<int>(it->second);
}

void RoleDisplay::SetLocalZOrder(int z) {
  if (root_) root_->SetLocalZOrder(z);
}

void RoleDisplay::DeleteMe() {
  body_.reset();
  if (root_) root_->RemoveFromParent();
  root_.reset();
}
