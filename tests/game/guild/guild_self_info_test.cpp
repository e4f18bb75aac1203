/*
 * Checks that the guild info tab shows the player's own post and contribution and follows a later
 * change of the contribution. The test fills the role attributes and pushes the guild's details
 * first, then opens the tab and steps the harness before it reads any text. The fixture finds the
 * text nodes by name in the guild window.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/text.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "guild.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

class GuildSelfInfoTest : public InGameTest {
 protected:
  std::string Text(const char* name) {
    auto* t = GuildCtrl::Instance->GetView()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
};

TEST_F(GuildSelfInfoTest, TheOwnBlockShowsThePostAndTheContributionAsTheyChange) {
  test_support::OpenEveryWindow();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 320);
  SCGuildDetailedInfo info;
  info.mutable_info()->set_guild_name("龙腾");
  info.mutable_info()->set_self_position(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
  h.Push(info);
  h.Step(2);
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_info);
  h.Step(4);
  EXPECT_EQ(Text("txt_self_pos_name"), "职位：");
  EXPECT_EQ(Text("txt_self_pos_value"), "副会长");
  EXPECT_EQ(Text("txt_self_con_name"), "贡献：");
  EXPECT_EQ(Text("txt_self_con_value"), "320");

  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 90);
  // The tab is not reopened, so the 90 has to come from the attribute change alone.
  h.Step(3);
  EXPECT_EQ(Text("txt_self_con_value"), "90") << "a contribution change refreshes the tab";
}

}  // namespace
