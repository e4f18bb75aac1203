// Screenshots of the help window, the offline reward window and the store-review role windows.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/common/game_vo_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/login/audit/audit_combine_select_role_view.h"
#include "game/login/audit/audit_role_create_view.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the help window, the offline reward window and two role windows of the audit version. The
// first two tests run on the plain screenshot fixture and open their windows by name. The audit
// tests use a fixture that raises the global audit flag after the base set-up, and they build
// their views themselves with MakeView.
TEST_F(WindowScreenshotTest, HelpWithTheGameMastersOpenTime) {
  // The game masters' open time is a week and a half before the server's clock.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  SCServerTime time;
  time.set_server_time(now);
  // 1000000 seconds is about 11.6 days. Both times come from one reading of the clock, so the gap
  // between them is exact.
  time.set_open_server_time(now - 1000000);
  time.set_gm_level(1);
  h.Push(time);
  h.Step();
  ExpectWindowScreenshot(ViewName::Help, 2, "help");
}

TEST_F(WindowScreenshotTest, OfflineReward) {
  ExpectWindowScreenshot(ViewName::OfflineGuaJi, std::nullopt, "offline_guaji");
}

class AuditWindowScreenshotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    Globals().IS_AUDIT_VERSION = true;
  }
};

TEST_F(AuditWindowScreenshotTest, StoreReviewRoleCreation) {
  ViewPtr<AuditRoleCreateView> create = MakeView<AuditRoleCreateView>();
  ExpectWindowScreenshot(*create, std::nullopt, "audit_role_create");
}

TEST_F(AuditWindowScreenshotTest, StoreReviewRoleSelection) {
  // The list is stored before the view is made, so the selection view can find both roles from the
  // start.
  User().SetRoleList({RoleListEntry{.role_id = 1, .role_name = "s1.审核", .prof = 1, .sex = 1, .level = 12},
                      RoleListEntry{.role_id = 2, .role_name = "s1.评审", .prof = 2, .sex = 0, .level = 30}});
  ViewPtr<AuditCombineSelectRoleView> select = MakeView<AuditCombineSelectRoleView>();
  ExpectWindowScreenshot(*select, std::nullopt, "audit_role_select");
}

}  // namespace
