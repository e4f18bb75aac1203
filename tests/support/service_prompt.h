#pragma once
// The privilege prompt a tap brought up names the service scene and the NPC `npc_key` of the
// server's texts, where the player is sent.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/lang.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/tips/tips_ctrl.h"
#include "support/rich_plain.h"

namespace test_support {

inline void ExpectPromptNamesServicePlace(const char* npc_key) {
  const std::optional<std::string> scene = Lang::Get("SceneName", "s00004");
  const std::optional<std::string> npc = Lang::Get("EntityName", npc_key);
  ASSERT_TRUE(scene && npc && !scene->empty() && !npc->empty());
  Alert* prompt = TipsCtrl::Instance->GetVipAlert();
  ASSERT_TRUE(prompt && prompt->IsOpen());
  const std::string text = RichPlain(prompt->GetNode<engine::RichText>("rich_alert_content"));
  EXPECT_NE(text.find(*scene), std::string::npos) << text;
  EXPECT_NE(text.find(*npc), std::string::npos) << text;
}

}  // namespace test_support
