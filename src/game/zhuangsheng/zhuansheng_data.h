#pragma once
// The rebirth model, as far as other features ask it.

struct ZhuanshengData {
  // The highest rebirth circle a role can reach.
  static constexpr int kMaxCircle = 10;
  static int GetRoleMaxZhuanshengLv() { return kMaxCircle; }
};
