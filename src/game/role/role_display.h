#pragma once
// A role shown as a model: the standing body of a role record's ENTITY_MODEL_ID on a node of
// its own. Until the avatar assembly lands, the weapon, wing and foot looks are kept but not
// drawn, and a record without a model shows nothing.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/widgets.h"
#include "game/common/model_animate.h"

class RoleDisplay {
 public:
  using RoleVo = std::map<int, std::int64_t>;  // OBJ_ATTR -> value

  RoleDisplay(engine::Node* parent, engine::Vec2 pos);
  ~RoleDisplay();
  RoleDisplay(const RoleDisplay&) = delete;
  RoleDisplay& operator=(const RoleDisplay&) = delete;

  void SetRoleVo(const RoleVo& vo);
  const RoleVo& GetRoleVo() const { return vo_; }
  int GetModelId() const;
  engine::Node* GetView() const { return root_.get(); }
  void SetLocalZOrder(int z);
  void DeleteMe();

 private:
  engine::RefPtr<engine::Layout> root_;
  std::unique_ptr<ModelAnimate> body_;
  RoleVo vo_;
};
