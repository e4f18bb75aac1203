#include "game/rankinglist/ranking_list_ctrl.h"

#include "runtime/singleton_slot.h"

RankingListCtrl* RankingListCtrl::Instance = nullptr;

RankingListCtrl::RankingListCtrl() {
  SingletonSlot::Claim(Instance, this, SingletonPolicy::ReplaceFirst,
                       "[RankingListCtrl]:Attempt to create singleton twice!");
}

RankingListCtrl::~RankingListCtrl() { SingletonSlot::Release(Instance, this); }
