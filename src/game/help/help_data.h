#pragma once
// The help topics and their rows (the table "helper_auto"), and the open-server line of the
// last SCServerTime for game-master accounts.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/singleton_slot.h"

class SCServerTime;

struct HelpRow {
  int type = 0;  // the topic, equal to its tab index
  std::string title;
  int star = 0;
  std::string btn_name;
  std::string open_view;  // "View" or "View#tab_key"; empty on teleport rows
  int fly_id = 0;         // the quick teleport when open_view is empty
};

struct OpenServerInfo {
  std::int64_t open_server_time = 0;
  int gm_level = 0;
  std::string logic_short_time;
};

class HelpData : public Singleton<HelpData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[HelpData]:Attempt to create singleton twice!";
  static constexpr std::string_view kTable = "helper_auto";

  // Both read the table on every call.
  static std::vector<std::string> GetHelpNameList();
  static std::vector<HelpRow> GetHelpListByType(int type);

  void SetOpenServerInfo(const SCServerTime& msg);
  const OpenServerInfo& GetOpenServerInfo() const { return open_server_info; }

  OpenServerInfo open_server_info;
};
