#pragma once
#include <string>

#include "game/guild/guild_child_view/guild_create_view.h"

// Renaming: closes as soon as the name is sent.
class GuildChangeNameView : public GuildNameView {
 public:
  GuildChangeNameView();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  bool Send(const std::string& name) override;
  void ShowPrice() override;
};
