/*
 * Builds a monster from its record and the config table, and routes its tile counts to the map
 * helper. The constructor settles model, tier and name once; BodyAnim then uses that model for
 * each sheet.
 */
#include "game/scene/obj/monster.h"

#include "config/config_manager.h"
#include "config/table.h"
#include "core/game_map_helper.h"

Monster::Monster(SceneObjVo vo) : Character(SceneObjType::Monster, std::move(vo)) {
  model_ = vo_.monster_id;
  TablePtr record = ConfigManager::Instance ? ConfigManager::Instance->GetMonsterConfig(vo_.monster_id) : nullptr;
  if (record && record->is_object()) {
    // Only a positive modelid replaces the monster id set above, so a missing or zero field keeps
    // that default.
    if (auto model = FieldInt<int>(*record, "modelid"); model && *model > 0) model_ = *model;
    tier_ = FieldInt<int>(*record, "tier").value_or(0);
    // A name already in the object's record wins over the table's.
    if (vo_.name.empty()) vo_.name = LooseName(*record, "name").value_or("");
  }
}

AnimPath Monster::BodyAnim(const char* action, int dir) const {
  return ResPath::GetMonsterAnimPath(model_, action, dir);
}

void Monster::AddPosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->AddMonsterPosRef(h);
}

void Monster::ReleasePosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->ReleaseMonsterPosRef(h);
}
