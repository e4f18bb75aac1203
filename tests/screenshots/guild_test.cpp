// The guild window's info tab for a member of "龙门", its join list for a role outside a guild,
// and the open-one-envelope pop-up.
#include <gtest/gtest.h>

#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_popups.h"
#include "game/role/role_data.h"
#include "guild.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the guild window from inside and outside a guild, and the envelope pop-up. SetUp pushes
// the same guild details and a single red envelope for all the tests. The two window tests then
// differ in the role's guild id, written straight into RoleData before the window opens: 1001 for
// the info tab, 0 for the join list.
class GuildShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    SCGuildDetailedInfo info;
    info.mutable_info()->set_guild_name("龙门");
    info.mutable_info()->set_cur_guild_level(3);
    info.mutable_info()->set_cur_member_num(5);
    info.mutable_info()->set_max_member_num(35);
    h.Push(info);
    SCGuildRedEnvelopeData bags;
    auto* bag = bags.add_red_envelope_list();
    // The envelope test passes the same 1 to SetRobRedEn, so the two numbers should change
    // together.
    bag->set_red_envelope_pos(1);
    bag->set_role_id(30001);
    bag->set_role_name("s1.龙头");
    bag->set_remind_gold(500);
    bag->set_remind_num(5);
    bag->set_remind_time(3600);
    bag->set_red_remarks("行会兴旺");
    h.Push(bags);
    h.Step(2);
  }
};

TEST_F(GuildShotTest, InfoTab) {
  // 1 << 5 is 32, so bit 5 alone is on in the social mask.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, 1 << 5);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 1001);
  ExpectWindowScreenshot(ViewName::Guild, TabIndex::guild_info, "guild_info");
}

TEST_F(GuildShotTest, JoinList) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 0);
  ExpectWindowScreenshot(ViewName::Guild, TabIndex::guild_join_list, "guild_join_list");
}

TEST_F(GuildShotTest, OpenOneEnvelope) {
  GuildCtrl::Instance->SetRobRedEn(1);
  h.Step(3);
  // The pop-up's view is read only after three steps, and must exist before it is dereferenced.
  ASSERT_TRUE(GuildCtrl::Instance->GetRobRedView());
  ExpectWindowScreenshot(*GuildCtrl::Instance->GetRobRedView(), std::nullopt, "guild_rob_red");
}

}  // namespace
