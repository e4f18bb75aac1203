#pragma once
// The error and top-right texts floating now, as plain text.
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace test_support {

inline std::vector<std::string> FloatedErrorTexts() {
  std::vector<std::string> out;
  if (!SysMsgCtrl::Instance) return out;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetErrorTexts()) {
    std::string s;
    for (const auto& seg : t->GetElements()) s += seg.text;
    out.push_back(s);
  }
  return out;
}

// The texts floating at the top right now (oldest first), as plain text.
inline std::vector<std::string> FloatedTopRightTexts() {
  std::vector<std::string> out;
  if (!SysMsgCtrl::Instance) return out;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts()) {
    std::string s;
    for (const auto& seg : t->GetElements()) s += seg.text;
    out.push_back(s);
  }
  return out;
}

}  // namespace test_support
