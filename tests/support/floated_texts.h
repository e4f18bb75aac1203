#pragma once
// The error and top-right texts floating now, as plain text.
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace test_support {

inline std::vector<std::string> PlainTexts(const std::vector<engine::RichText*>& texts) {
  std::vector<std::string> out;
  for (const engine::RichText* t : texts) {
    std::string s;
    for (const auto& seg : t->GetElements()) s += seg.text;
    out.push_back(s);
  }
  return out;
}

inline std::vector<std::string> FloatedErrorTexts() {
  return SysMsgCtrl::Instance ? PlainTexts(SysMsgCtrl::Instance->GetErrorTexts()) : std::vector<std::string>{};
}

// The texts floating at the top right now (oldest first).
inline std::vector<std::string> FloatedTopRightTexts() {
  return SysMsgCtrl::Instance ? PlainTexts(SysMsgCtrl::Instance->GetTopRightTexts()) : std::vector<std::string>{};
}

}  // namespace test_support
