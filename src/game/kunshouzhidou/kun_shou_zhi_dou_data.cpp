/*
 * Looks up a rank list by type, without adding an entry for an unanswered type.
 */
#include "game/kunshouzhidou/kun_shou_zhi_dou_data.h"

const std::vector<RankedCrossEntry>& KunShouZhiDouData::GetKunShouZhiDouRankInfo(int type) const {
  static const std::vector<RankedCrossEntry> kNone;
  auto it = rankInfo.find(type);
  return it == rankInfo.end() ? kNone : it->second;
}
