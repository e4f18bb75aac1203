#pragma once
// Another player in the scene: drawn with the body of its profession and sex, its name over it,
// counted on the map helper's player tiles.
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
};
