#pragma once
// The market model, as far as the revive window reads it: the server's record lists by type.
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct ConsignRecordInfo {
  int type = 0;
  std::int64_t time = 0;  // epoch seconds
  int itemId = 0;
};

class ConsignData : public Singleton<ConsignData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ConsignData] Attemp to create a singleton twice !";
  static constexpr int kDeathList = 4;
  static constexpr int kDropList = 5;
  static constexpr int kCuiYuanList = 6;

  // Replaces every list; lists 4 and 5 then run newest first, the others keep their order.
  void UpdateAllRecordData(std::map<int, std::vector<ConsignRecordInfo>> lists);
  // The record goes to the front of its type's list.
  void AddRecordData(int type, const ConsignRecordInfo& record);
  // The newest death (the front of list 4), or nothing.
  std::optional<ConsignRecordInfo> GetRecordDropData() const;
  // Empty for a type that never arrived.
  std::vector<ConsignRecordInfo> GetRecordList(int type) const;

 private:
  std::map<int, std::vector<ConsignRecordInfo>> record_list_;
};
