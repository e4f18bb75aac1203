/*
 * Passes an NPC's tile counts to the map helper, doing nothing while there is none.
 */
#include "game/scene/obj/npc.h"

#include "core/game_map_helper.h"

void Npc::AddPosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->AddNpcPosRef(h);
}

void Npc::ReleasePosRef(PosHandle h) {
  if (HandleGameMapHandler::Instance) HandleGameMapHandler::Instance->ReleaseNpcPosRef(h);
}
