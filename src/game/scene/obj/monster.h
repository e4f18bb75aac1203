#pragma once
// A monster: its model and name from its monster record ("monster/MonsterClass/<id>"), the
// monster id itself as the model when it has none; counted on the map helper's monster tiles.
#include "game/scene/obj/character.h"

class Monster final : public Character {
 public:
  explicit Monster(SceneObjVo vo);

  int GetMonsterId() const { return vo_.monster_id; }
  int GetModel() const { return model_; }
  // A monster whose record gives it a boss tier (above 0).
  bool IsBoss() const override { return tier_ > 0; }

 protected:
  AnimPath BodyAnim(const char* action, int dir) const override;
  COLOR3B NameColour() const override { return COLOR3B::ORANGE; }
  void AddPosRef(PosHandle h) override;
  void ReleasePosRef(PosHandle h) override;

 private:
  int model_ = 0;
  int tier_ = 0;
};
