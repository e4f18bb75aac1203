#pragma once
// The first job change's table (VocationExchangeConfig, one record): when a job may be chosen,
// what the preview screens show, the tasks before the change and the awards after it.
#include <optional>
#include <string>
#include <vector>

#include "game/achieve/achieve_data.h"
#include "game/common/common_struct.h"

struct VocationExchangeCfg {
  int openDay = 0;
  int openLevel = 0;
  int openCircle = 0;
  // PreviewPanel.Panel_1: page one.
  std::vector<int> item;
  std::vector<AttrRecord> attr_list;
  std::vector<int> skill_list_1;
  // PreviewPanel.Panel_2: the skill preview.
  std::vector<int> warrior_list, mage_list, taoist_list;
  std::vector<int> new_skill_list, forget_list;
  // PreviewPanel.Panel_3: the awards after the change; desc[p - 1] is "desc<p>".
  std::vector<int> achieve_list;
  std::vector<std::string> replace_name;  // by profession, from 1
  std::vector<std::string> desc;
  // vocationSkillList[j - 1]: the skills on job j's card.
  std::vector<std::vector<int>> vocationSkillList;
  // preVocation: the tasks before the change, where their go buttons lead, and the progress
  // needed.
  std::vector<int> achieveList;
  std::vector<int> openLinkList;
  int totalProgress = 0;
};

// The record, read once per call from the named table; nothing, with one log line, without it.
std::optional<VocationExchangeCfg> GetVocationExchangeCfg();

// The open-server day (0 before the server said).
int ChangeJobOpenServerDay();
// A job may be chosen: the open-server day, the level and the rebirth circle reach the table's.
bool CanChooseJob(const VocationExchangeCfg& cfg);

// An achievement of the job change as its lists show it: the tasks before the change and the
// awards after it.
struct ChangeJobAchieveEntry {
  std::optional<AchieveConfig> config;
  AchieveAwardState state;
  int count = 0;  // the counter of its first condition's event
  int index = 0;  // position in its table list, from 1
  int achieve_id = 0;
  int tele_id = 0;  // tasks: where the go button leads
  int sort = 0;
};
ChangeJobAchieveEntry MakeChangeJobAchieveEntry(int index, int achieve_id);
