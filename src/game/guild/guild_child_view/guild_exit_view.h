#pragma once
#include "game/guild/guild_child_view/guild_sound_popup.h"

// The leave warning with its leave and close buttons.
class GuildExitView : public GuildSoundPopup {
 public:
  GuildExitView();
  void OnExit();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};
