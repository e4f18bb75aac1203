#include "game/guild/guild_pages.h"

#include <algorithm>

#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/tumota/tumota_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

// ---- activity, practice ----

void GuildActivityPage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  GuildCtrl::GetGuildActivityBossState();
  if (GuildCtrl::Instance) GuildCtrl::Instance->GetGuildTaskData();
  if (TumotaCtrl::Instance) TumotaCtrl::Instance->ReqGetTumotaRankInfo(kContributionRank);
  if (param_t.is_object() && param_t.contains("link_open")) {
    const nlohmann::json& link = param_t["link_open"];
    if (link.is_object()) open_index = LooseInt<int>(link, "open_index", open_index);
  }
}

void GuildPracticePage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  book_pane_shown = param_t.is_object() && param_t.contains("OpenBookPane");
}
