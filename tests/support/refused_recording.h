#pragma once
// A hold on a record button whose recorder refuses to start, on each platform: iPhone and iPad
// name the microphone permission, the others the plain failure; the microphone stays free.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/game_scene.h"
#include "engine/input.h"
#include "game/mainui/mainui_chat.h"
#include "runtime/device_platform.h"
#include "support/floated_texts.h"
#include "support/harness.h"

namespace test_support {

inline void ExpectRefusedStartTextsPerPlatform(Harness& h, engine::Node* record_btn) {
  const engine::Rect box = record_btn->GetBoundingBoxInWorld();
  const engine::Vec2 centre{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  const std::string was = PLATFORM();
  int touch = 900;
  for (const auto& [platform, text] : std::vector<std::pair<std::string, std::string>>{
           {"iPhone", "请在设置中允许使用麦克风"}, {"iPad", "请在设置中允许使用麦克风"}, {"Android", "录音失败"}}) {
    PLATFORM() = platform;
    h.Advance(3);  // the last float fades
    engine::GameScene::Current()->Input().TouchBegan(touch, centre);
    h.Advance(0.5);
    engine::GameScene::Current()->Input().TouchEnded(touch++, centre);
    EXPECT_EQ(FloatedErrorTexts(), (std::vector<std::string>{text})) << platform;
    EXPECT_EQ(MainuiChat::record_state, RecordState::Free) << platform;
  }
  PLATFORM() = was;
}

}  // namespace test_support
