#include "game/guild/guild_ctrl.h"

GuildCtrl::GuildCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<GuildData>();
}

GuildCtrl::~GuildCtrl() = default;
