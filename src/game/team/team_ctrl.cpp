/*
 * Creates the team data only when this controller holds the singleton slot.
 */
#include "game/team/team_ctrl.h"

TeamCtrl::TeamCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<TeamData>();
}

TeamCtrl::~TeamCtrl() = default;
