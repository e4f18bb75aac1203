#pragma once
// The beast battle as the server told it: the arena's elite monster, the rank lists by type
// and the player's standing (zeros until the first answer).
#include <map>
#include <optional>
#include <vector>

#include "game/common/ranked_cross.h"
#include "runtime/singleton_slot.h"

// The elite monster now: `index` names it (absent when the server left it out), `state` 1 apart.
struct KunShouZhiDouBoss {
  std::optional<int> index;
  int state = 0;
};

class KunShouZhiDouData : public Singleton<KunShouZhiDouData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[KunShouZhiDouData] Attemp to create a singleton twice !";

  void SetKunShouZhiDouBossStat(const KunShouZhiDouBoss& s) { bossState = s; }
  void SetKunShouZhiDouRankInfo(int type, std::vector<RankedCrossEntry> list) { rankInfo[type] = std::move(list); }
  void SetKunShouZhiDouMyInfo(const RankMyInfo& info) { myInfo = info; }

  // Empty before the first message.
  const std::optional<KunShouZhiDouBoss>& GetKunShouZhiDouBossStat() const { return bossState; }
  // The list of that type in rank order; empty before its first answer.
  const std::vector<RankedCrossEntry>& GetKunShouZhiDouRankInfo(int type) const;
  RankMyInfo GetKunShouZhiDouMyInfo() const { return myInfo.value_or(RankMyInfo{}); }

 private:
  std::optional<KunShouZhiDouBoss> bossState;
  std::map<int, std::vector<RankedCrossEntry>> rankInfo;
  std::optional<RankMyInfo> myInfo;
};
