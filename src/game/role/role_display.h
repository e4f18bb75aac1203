#pragma once
// A role shown as a model: the standing body of a role record's ENTITY_MODEL_ID on a node of
// its own. Until the avatar assembly lands, the weapon, wing, foot and mount looks are kept but
// not drawn, and a record without a model shows nothing. Single parts can be replaced by
// resource id (a try-on) without a new record.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/widgets.h"
#include "game/common/model_animate.h"

// The resource ids the display wears; 0 is none.
struct RoleDisplayParts {
  int body = 0;
  int weapon = 0;
  int second_weapon = 0;
  int wing = 0;
  int foot = 0;
  int mount = 0;
  bool operator==(const RoleDisplayParts&) const = default;
};

class RoleDisplay {
 public:
  using RoleVo = std::map<int, std::int64_t>;  // OBJ_ATTR -> value
  static constexpr int kDefaultDir = 4;

  // `pos` is the display's origin, where a try-on puts it back.
  RoleDisplay(engine::Node* parent, engine::Vec2 pos);
  ~RoleDisplay();
  RoleDisplay(const RoleDisplay&) = delete;
  RoleDisplay& operator=(const RoleDisplay&) = delete;

  // Wears the record's look: body, weapon, wings and foot from it, no second weapon or mount.
  void SetRoleVo(const RoleVo& vo);
  const RoleVo& GetRoleVo() const { return vo_; }
  // The body shown now (the record's model until a try-on replaces it).
  int GetModelId() const { return parts_.body; }

  void SetRoleResId(int id);
  void SetWuQiResId(int id) { parts_.weapon = id; }
  void SetWuQiResId2(int id) { parts_.second_weapon = id; }
  void SetChiBangResId(int id) { parts_.wing = id; }
  void SetZhujiId(int id) { parts_.foot = id; }
  void SetMountResId(int id) { parts_.mount = id; }
  const RoleDisplayParts& GetParts() const { return parts_; }

  void SetPosition(engine::Vec2 pos);
  engine::Vec2 GetPosition() const { return pos_; }
  engine::Vec2 GetOrigin() const { return origin_; }
  // Turns the body to a GameMath direction.
  void SetDirectionAction(int dir);
  int GetDirection() const { return dir_; }

  engine::Node* GetView() const { return root_.get(); }
  void SetLocalZOrder(int z);
  void DeleteMe();

 private:
  void ShowBody();

  engine::RefPtr<engine::Layout> root_;
  std::unique_ptr<ModelAnimate> body_;
  RoleVo vo_;
  RoleDisplayParts parts_;
  engine::Vec2 origin_;
  engine::Vec2 pos_;
  int dir_ = kDefaultDir;
};
