/*
 * Forwards ranking requests to the dungeon controller and stores nothing itself.
 */
#include "game/magic_city/magic_city_ctrl.h"

#include "game/fuben/fuben_ctrl.h"

void MagicCityCtrl::ReqRankinglistData(int rankinglist_type) { FubenCtrl::SendFubenRankingReq(rankinglist_type); }
