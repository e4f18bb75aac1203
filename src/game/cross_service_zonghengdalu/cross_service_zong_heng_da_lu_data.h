#pragma once
// The land war's activity rows as the HUD reads them: the NPC that an icon walks to. The
// activity list is not mirrored yet, so a row is there only once something stores it.
#include <optional>

struct ZongHengDaLuActNpc {
  int id = 0;
  int scene = 0;
  int posx = 0;
  int posy = 0;
};

struct ZongHengDaLuActInfo {
  ZongHengDaLuActNpc npc;
};

class CrossServiceZongHengDaLuData {
 public:
  // The activity row of that index; nothing (logged once) without one.
  static std::optional<ZongHengDaLuActInfo> GetActInfo(int index);
  static void SetActInfo(int index, const ZongHengDaLuActInfo& info);
  static void ClearActInfo();
  // The land-war small map's open camps from the last answer; nothing before.
  static std::optional<int> OpenCampNum();
  static void SetOpenCampNum(int n);
};
