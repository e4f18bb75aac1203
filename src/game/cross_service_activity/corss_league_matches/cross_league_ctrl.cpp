#include "game/cross_service_activity/corss_league_matches/cross_league_ctrl.h"

#include "runtime/singleton_slot.h"

CrossLeagueCtrl* CrossLeagueCtrl::Instance = nullptr;

CrossLeagueCtrl::CrossLeagueCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[CrossLeagueCtrl]:Attempt to create singleton twice!");
}

CrossLeagueCtrl::~CrossLeagueCtrl() { SingletonSlot::Release(Instance, this); }
