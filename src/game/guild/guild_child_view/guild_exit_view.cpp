/*
 * Shows the warning before leaving a guild and, on confirmation, leaves it and closes both the
 * guild window and this pop-up.
 */
#include "game/guild/guild_child_view/guild_exit_view.h"

#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_page_util.h"

GuildExitView::GuildExitView() : GuildSoundPopup(ViewName::ExitGuild, 10) {}

void GuildExitView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  if (auto* r = GetNode<engine::RichText>("rich_txt_content"))
    RichTextUtil::ParseRichText(r, Language::Text("Guild", "Exit_Desc"), 20, COLOR3B::OLIVE);
  XUI::AddClickEventListener(GetNode("btn_exit_tip"), [this](engine::Node*) { OnExit(); });
  XUI::AddClickEventListener(GetNode("btn_colse"), [this](engine::Node*) { Close(); });
}

void GuildExitView::OnExit() {
  // The cross-server check stands before the request, so a refusal sends nothing and leaves both
  // windows open. The leave request goes out before the windows close.
  if (guild_ui::RefuseOnCrossServer()) return;
  GuildCtrl::LeaveGuild();
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Guild);
  Close();
}
