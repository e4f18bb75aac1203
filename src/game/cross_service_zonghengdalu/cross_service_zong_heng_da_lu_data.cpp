#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"

#include <map>

#include "engine/log.h"
#include "runtime/script_globals.h"

namespace {
struct ZongHengDaLuRows {
  std::map<int, ZongHengDaLuActInfo> rows;
  std::optional<int> open_camp_num;
};
ZongHengDaLuRows& Rows() { return Globals().Slot<ZongHengDaLuRows>(); }
}  // namespace

std::optional<ZongHengDaLuActInfo> CrossServiceZongHengDaLuData::GetActInfo(int index) {
  auto it = Rows().rows.find(index);
  if (it == Rows().rows.end()) {
    Log("CrossServiceZongHengDaLuData: no activity row ", index);
    return std::nullopt;
  }
  return it->second;
}

void CrossServiceZongHengDaLuData::SetActInfo(int index, const ZongHengDaLuActInfo& info) { Rows().rows[index] = info; }

void CrossServiceZongHengDaLuData::ClearActInfo() { Rows().rows.clear(); }

std::optional<int> CrossServiceZongHengDaLuData::OpenCampNum() { return Rows().open_camp_num; }

void CrossServiceZongHengDaLuData::SetOpenCampNum(int n) { Rows().open_camp_num = n; }
