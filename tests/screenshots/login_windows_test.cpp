// The login screen's notice and age windows, the anti-addiction notice and real-name form, and
// the full resource package window.
#include <gtest/gtest.h>

#include "config/startup_config.h"
#include "engine/services.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "support/sdl/window_screenshot.h"

class LoginWindowsShotTest : public WindowScreenshotTest {};

TEST_F(LoginWindowsShotTest, Notice) {
  engine::DataCacheSet(
      "GAME_UPDATE_NOTE",
      "开服公告@@@{color;ffff00;欢迎来到开发服务器}\n新服开启,登录即可领取礼包。|||活动@@@限时活动进行中。|||"
      "维护@@@每周三上午维护。");
  ExpectWindowScreenshot(ViewName::Notice, 1, "notice");
}

TEST_F(LoginWindowsShotTest, Age) { ExpectWindowScreenshot(ViewName::AgeView, 1, "age"); }

TEST_F(LoginWindowsShotTest, AntiAddictionNotice) {
  GLOBAL_CONFIG().switch_list["open_fcm"] = true;
  ViewManager::Instance->FlushView(ViewName::Fcm, 0, "fcm_type",
                                   {{"text", "根据国家规定,未成年玩家22时至次日8时不能登录游戏。"}});
  ExpectWindowScreenshot(ViewName::Fcm, 0, "anti_addiction_notice");
}

// The form is offered only while the channel gave no age and no number is stored.
TEST_F(LoginWindowsShotTest, RealNameForm) {
  GLOBAL_CONFIG().switch_list["open_fcm"] = true;
  GameVoManager::Instance->GetUserVo().user_age = -1;
  ExpectWindowScreenshot(ViewName::FcmIdent, 0, "real_name_form");
}

TEST_F(LoginWindowsShotTest, ResourcePackage) { ExpectWindowScreenshot(ViewName::CompleteBag, 1, "resource_package"); }
