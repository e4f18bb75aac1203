#pragma once
// A pay button as the player meets it: with the account's real server id the press calls the pay
// bridge once for the role and the price; with none, the next press floats the failure and calls
// nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "engine/log.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/login/agent_pay.h"
#include "support/floated_texts.h"
#include "support/harness.h"

namespace test_support {

// The pay bridge's line for the role at `yuan` on server 7.
inline std::string PaidLine(std::int64_t yuan) {
  return "充值接口调用:" + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " " +
         GameVoManager::Instance->GetMainRoleVo().name + " " + std::to_string(yuan) + " 7";
}

// `press` runs on server 7 and must pay `yuan`; `press_again` runs with no server id and must
// only float "充值操作失败！". The caller sets the server id to 7 before opening its window.
inline void ExpectPaysThenRefusesWithoutServer(Harness& h, std::int64_t yuan, const std::function<void()>& press,
                                               const std::function<void()>& press_again) {
  const std::string paid = PaidLine(yuan);
  {
    engine::logging::Capture cap;
    press();
    EXPECT_EQ(cap.Count(paid), 1u) << paid;
  }
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  engine::logging::Capture cap;
  const std::size_t floats = FloatedErrorTexts().size();
  press_again();
  EXPECT_FALSE(cap.Contains("充值接口调用"));
  ASSERT_EQ(FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(FloatedErrorTexts().back(), "充值操作失败！");
}

}  // namespace test_support
