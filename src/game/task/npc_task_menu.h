#pragma once
// The menu an NPC offers when the role comes to talk to it: the rows of the client table
// `ClientTaskMenuCfg` that name this NPC in the current scene, one button each, titled by the
// row. An OpenView row opens its window (at its tab when the row names one); a MoveNpc row
// walks the role to the row's cell. The type numbers are those of the table `ClientTaskMenuType`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/scoped_notify.h"

struct ClientTaskMenuRow {
  enum class Kind { MoveNpc, OpenView };
  int index = 0;  // position in the table, from 0
  Kind kind = Kind::OpenView;
  std::string title;
  int npc_id = 0;
  int scene_id = 0;
  int x = 0;
  int y = 0;
  std::string view_name;
  std::optional<int> view_index;  // absent for the empty text
};

class NpcTaskMenu {
 public:
  // Menu indices of the shared pop-up menu: kMenuBase + the row's position.
  static constexpr int kMenuBase = 2000;
  // Tiles between the role and the NPC at which the talk still counts.
  static constexpr int kTalkRange = 2;

  // The table's rows for that NPC in that scene, in table order; rows of an unknown type, without a
  // title or, opening a window, without its name are left out (logged once).
  static std::vector<ClientTaskMenuRow> RowsOf(int scene_id, int npc_id);

  // After a walk: a walk that ended at an NPC of the current scene with rows offers them; one
  // without rows opens the window that NPC stands for (npc_windows.h), if any.
  void OnMoveEnd();
  // Opens the menu of that NPC's rows; false (nothing opens) when it has none.
  bool Offer(int scene_id, int npc_id);

 private:
  static void Pick(const ClientTaskMenuRow& row);

  std::vector<ScopedNotify> actions_;
};
