#include "game/consign/consign_data.h"

#include <algorithm>

void ConsignData::UpdateAllRecordData(std::map<int, std::vector<ConsignRecordInfo>> lists) {
  record_list_ = std::move(lists);
  for (int type : {kDeathList, kDropList}) {
    auto it = record_list_.find(type);
    if (it == record_list_.end()) continue;
    std::stable_sort(it->second.begin(), it->second.end(),
                     [](const ConsignRecordInfo& a, const ConsignRecordInfo& b) { return a.time > b.time; });
  }
}

void ConsignData::AddRecordData(int type, const ConsignRecordInfo& record) {
  auto& list = record_list_[type];
  list.insert(list.begin(), record);
}

std::optional<ConsignRecordInfo> ConsignData::GetRecordDropData() const {
  auto it = record_list_.find(kDeathList);
  if (it == record_list_.end() || it->second.empty()) return std::nullopt;
  return it->second.front();
}

std::vector<ConsignRecordInfo> ConsignData::GetRecordList(int type) const {
  auto it = record_list_.find(type);
  return it == record_list_.end() ? std::vector<ConsignRecordInfo>{} : it->second;
}
