#pragma once
// The martial hall's current floor and which of its four buffs are active.
#include <array>
#include <string_view>
#include <vector>

#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace WuDaoChangEventType {
inline constexpr EventId<> WUDAOCHANG_BUFF_DATA_CHANGE{"WUDAOCHANG_BUFF_DATA_CHANGE"};
}  // namespace WuDaoChangEventType

struct WuDaoChangBuffData {
  int level = 0;              // floor of KungFuBossConfig.floors, from 1
  std::array<int, 4> buff{};  // buff_1 .. buff_4, 1 when active
};

struct KungFuBuff {
  int type = 0;
  double value = 0;
};

struct KungFuFloor {
  std::vector<KungFuBuff> buffs;
};

class WuDaoChangData : public Singleton<WuDaoChangData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WuDaoChangData]:Attempt to create singleton twice!";
  WuDaoChangData();
  ~WuDaoChangData();

  void SetWuDaoChangBuffData(const WuDaoChangBuffData& d) { buff_data_ = d; }
  const WuDaoChangBuffData& GetWuDaoChangBuffData() const { return buff_data_; }
  // The floor's row, null without one (logged once per floor).
  static const KungFuFloor* GetFloor(int level);

 private:
  WuDaoChangBuffData buff_data_;
};
