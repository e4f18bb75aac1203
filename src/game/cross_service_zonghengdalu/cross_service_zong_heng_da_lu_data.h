#pragma once
// The land war's activity rows as the HUD reads them: the NPC that an icon walks to. The
// activity list is not mirrored yet, so a row is there only once something stores it.
#include <optional>
#include <vector>

#include "game/common/common_struct.h"

struct ZongHengDaLuActNpc {
  int id = 0;
  int scene = 0;
  int posx = 0;
  int posy = 0;
};

struct ZongHengDaLuActInfo {
  ZongHengDaLuActNpc npc;
};

// A row of the land-war schedule (CrossZongHengDaLuActivityGuideCfg) as far as its timing goes.
struct ZongHengDaLuActSchedule {
  int id = 0;
  int teleId = 0;
  std::vector<AwardRecord> showAwards;
};

class CrossServiceZongHengDaLuData {
 public:
  // The activity row of that index; nothing (logged once) without one.
  static std::optional<ZongHengDaLuActInfo> GetActInfo(int index);
  static void SetActInfo(int index, const ZongHengDaLuActInfo& info);
  static void ClearActInfo();
  // The schedule row of the land-war activity running now (open-server day, week day and daily
  // window of the server clock in local time), or nothing; nothing without the tables.
  static std::optional<ZongHengDaLuActSchedule> GetActOpenStateInfo();
  // Whether {{h1, m1}, {h2, m2}} holds hour h, minute m: the start inclusive, the end exclusive,
  // and a window within one hour runs from its start minute to that hour's end.
  static bool InTimeWindow(int h1, int m1, int h2, int m2, int h, int m);
  // Whether the land war's award window is open: open-server day from `openDay` of
  // CrossZongHengDaLuActivityOpenCfg and the server clock in `openShowAwardsTime`, compared in
  // minutes, the start in and the end out.
  static bool IsGetAwardsTime();
  // The open camps of the small map's last answer; nothing before it.
  static std::optional<int> OpenCampNum();
  static void SetOpenCampNum(int n);
};
