#pragma once
// The cross league's model: the standing and its two award states, the score rankings by type,
// the three area brackets and the last match result, each as its answer last brought it.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct CrossLeagueMainInfoRecord {
  int myArea = 0;
  int myAreaRank = 0;
  std::int64_t myJiFen = 0;
  int myJiFenRank = 0;
  int myRankGetState = 0;   // area award: 0 not earned, 1 claimable, 2 claimed
  int myJiFenGetState = 0;  // score award, same codes
  int showBtnState = 0;
};
struct CrossLeagueRankEntry {
  std::string name;
  std::int64_t score = 0;
};
struct CrossLeagueEntrantRecord {
  std::string name;
  int srcIndex = 0;  // seat 1 to 8
  int state = 0;     // 7 champion, 3 finalist, 1 semi-finalist
};
struct CrossLeagueMatchRecord {
  int state = 0;
  int isFinal = 0;
};

class CrossLeagueData : public Singleton<CrossLeagueData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossLeagueData] attempt to create singleton twice!";
  static constexpr int kAreas = 3;

  void SetMainInfoBack(CrossLeagueMainInfoRecord info);
  void SetRankBack(int rank_type, std::vector<CrossLeagueRankEntry> list) { rankType[rank_type] = std::move(list); }
  // Areas 1 to 3; an answer replaces all three.
  void SetAreaBack(std::map<int, std::vector<CrossLeagueEntrantRecord>> areas) { areaList = std::move(areas); }
  // Stores the result and opens the result window.
  void SetMatchResultBack(CrossLeagueMatchRecord info);

  const std::optional<CrossLeagueMainInfoRecord>& GetMainInfo() const { return mainInfo; }
  std::optional<int> GetMyRankGetState() const { return myRankGetState; }
  std::optional<int> GetMyJiFenGetState() const { return myJiFenGetState; }
  // The list of that type; empty when it never came.
  const std::vector<CrossLeagueRankEntry>& GetRankList(int rank_type) const;
  const std::optional<std::map<int, std::vector<CrossLeagueEntrantRecord>>>& GetAreaList() const { return areaList; }
  const std::optional<CrossLeagueMatchRecord>& GetMatchInfo() const { return matchInfo; }

 private:
  std::optional<CrossLeagueMainInfoRecord> mainInfo;
  std::optional<int> myRankGetState;
  std::optional<int> myJiFenGetState;
  std::map<int, std::vector<CrossLeagueRankEntry>> rankType;
  std::optional<std::map<int, std::vector<CrossLeagueEntrantRecord>>> areaList;
  std::optional<CrossLeagueMatchRecord> matchInfo;
};
