#pragma once
// The privileges the role holds and the extra daily counts each grants by feature. The server
// tells which privileges are held; until it does the role holds none.
#include <map>
#include <set>
#include <utility>

#include "runtime/singleton_slot.h"

// The features a privilege adds daily counts to.
namespace AddCntTypeT {
inline constexpr int FuMoTask = 1;
}  // namespace AddCntTypeT

class PrivilegeData : public Singleton<PrivilegeData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PrivilegeData]:Attempt to create singleton twice!";

  // The highest privilege held; 0 for none.
  int GetCurPrivilege() const { return held_.empty() ? 0 : *held_.rbegin(); }
  // The extra count of that feature the privilege grants; 0 without one.
  int GetPrivilegeAddCntByType(int privilege, int type) const;

  void SetHeldPrivileges(std::set<int> held) { held_ = std::move(held); }
  void SetAddCnt(int privilege, int type, int count) { add_cnt_[{privilege, type}] = count; }

 private:
  std::set<int> held_;
  std::map<std::pair<int, int>, int> add_cnt_;
};
