#pragma once
// Another player in the scene: drawn with the body of its profession and sex, its name over it,
// counted on the map helper's player tiles.
#include <optional>

#include "game/common/game_vo_manager.h"
#include "game/scene/obj/character.h"

class Role : public Character {
 public:
  // Body model 10 * profession + sex; a role without a profession wears the body 10.
  static int BodyModel(int prof, int sex);

  explicit Role(SceneObjVo vo) : Role(SceneObjType::Role, std::move(vo)) {}

  int GetModel() const;

 protected:
  Role(int type, SceneObjVo vo) : Character(type, std::move(vo)) {}

  AnimPath BodyAnim(const char* action, int dir) const override;
  void AddPosRef(PosHandle h) override;
  void ReleasePosRef(PosHandle h) override;

 public:
  // ---- the look the client stages (story actors) ----
  // The weapon, wing and fashion pieces and the mount's appearance id; the main role keeps its
  // own in its record.
  virtual RoleAppearance& GetAppearance() { return appearance; }
  virtual int& GetMountAppeId() { return mount_appeid; }
  RoleAppearance appearance;
  int mount_appeid = 0;
  // The mount's resource id from the mount table for the appearance id (0 without one).
  void UpdateMountResId();
  int GetMountResId() const { return mount_res_id_; }
  // The body is drawn again for the current look.
  void UpdateAppearance();
  void RefreshAnimation();
  int GetAppearanceVersion() const { return appearance_version_; }
  // A mount image's resource id from "mount_auto"; nothing (one log line) without a row.
  static std::optional<int> GetMountResIdByImage(int image_id);

 private:
  int mount_res_id_ = 0;
  int appearance_version_ = 0;
};
