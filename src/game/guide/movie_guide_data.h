#pragma once
// The movie-guide table "MovieGuide": guide id -> the spoken steps, played in list order.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/table.h"
#include "runtime/singleton_slot.h"

struct MovieGuideStep {
  std::string say;  // inline rich-text markup
  int faceId = 0;   // -1: the player's own role
  std::string whoSay;
  int facePos = 0;  // 0: the portrait on the left; any other value on the right
};

struct MovieGuideEntry {
  int id = 0;
  std::vector<MovieGuideStep> steps;
};

class MovieGuideData : public Singleton<MovieGuideData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MovieGuideData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTableName = "MovieGuide";

  // The entry of the id; null when the table holds none.
  const MovieGuideEntry* GetGuideById(int id);

 private:
  TablePtr doc_;  // the document the entries were read from
  std::map<int, MovieGuideEntry> entries_;
};
