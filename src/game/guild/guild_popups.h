#pragma once
// The guild's pop-ups, as far as the controller and the window drive them: the nine named ones
// open by name through ViewManager; the donation and open-one-envelope pop-ups have no name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/xui_base_view.h"
#include "game/guild/guild_data.h"

// The guild's dialogs read their labels as rich text; names from other players arrive escaped.
class GuildAlert : public Alert {
 protected:
  void ShowLabel(engine::RichText* rich, const std::string& text) override;
};

// A small framed pop-up with a title and a close button.
class GuildPopupView : public XuiBaseView {
 public:
  explicit GuildPopupView(std::string_view view_name);
  int flush_count = 0;
  nlohmann::json last_param;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};

// The stand-alone donation window: the kind's name and money image; its slider and buttons do
// nothing (donations are made on the information page).
class GuildDonateView : public GuildPopupView {
 public:
  GuildDonateView();
  void SetData(int donate_kind);
  int donate_kind = 0;

 protected:
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};

#include "game/guild/guild_child_view/guild_apply_view.h"
#include "game/guild/guild_child_view/guild_change_name_view.h"
#include "game/guild/guild_child_view/guild_create_view.h"
#include "game/guild/guild_child_view/guild_exit_view.h"
#include "game/guild/guild_child_view/guild_red_envelope_views.h"
