/*
 * Opens a menu or a window when the role's walk ends at an NPC. OnMoveEnd finds the NPC, Offer
 * turns its table rows into buttons, and Pick carries out the chosen row. The registered button
 * actions are held in actions_ until the next offer replaces them or the object goes.
 */
#include "game/task/npc_task_menu.h"

#include <utility>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/scene/scene.h"
#include "game/task/npc_windows.h"

namespace {

// The log counts rows from 1, while the index counts from 0.
void LogRowOnce(int index, std::string_view why) {
  if (engine::logging::FirstTime("ClientTaskMenuCfg " + std::to_string(index)))
    Log("[NpcTaskMenu] ClientTaskMenuCfg row ", index + 1, " ", why);
}

// The number `ClientTaskMenuType` gives a kind; nothing when the table lacks it.
std::optional<int> TypeCode(std::string_view kind) {
  TablePtr types = NamedTables::Get("ClientTaskMenuType");
  return types ? FieldInt<int>(*types, kind) : std::nullopt;
}

}  // namespace

std::vector<ClientTaskMenuRow> NpcTaskMenu::RowsOf(int scene_id, int npc_id) {
  std::vector<ClientTaskMenuRow> rows;
  TablePtr table = NamedTables::Get("ClientTaskMenuCfg");
  if (!table || !table->is_array()) return rows;
  const std::optional<int> move_npc = TypeCode("MoveNpc");
  const std::optional<int> open_view = TypeCode("OpenView");
  for (std::size_t k = 0; k < table->size(); ++k) {
    const nlohmann::json& r = (*table)[k];
    // An absent id never equals the wanted one, so rows without an NPC or scene are skipped
    // without a log entry.
    if (FieldInt<int>(r, "npc_id") != npc_id || FieldInt<int>(r, "scene_id") != scene_id) continue;
    ClientTaskMenuRow row;
    row.index = static_cast<int>(k);
    const std::optional<int> type = FieldInt<int>(r, "type");
    row.title = FieldText(r, "title").value_or("");
    row.npc_id = npc_id;
    row.scene_id = scene_id;
    row.x = FieldInt<int>(r, "x").value_or(0);
    row.y = FieldInt<int>(r, "y").value_or(0);
    row.view_name = FieldText(r, "view_name").value_or("");
    row.view_index = FieldInt<int>(r, "view_index");
    if (row.title.empty()) {
      LogRowOnce(row.index, "has no title");
      continue;
    }
    // The type must be present before it is compared: two empty optionals are equal, so a row
    // without a type would otherwise match a kind that the type table lacks.
    if (type && type == open_view) {
      row.kind = ClientTaskMenuRow::Kind::OpenView;
    } else if (type && type == move_npc) {
      row.kind = ClientTaskMenuRow::Kind::MoveNpc;
    } else {
      LogRowOnce(row.index, "has an unknown type");
      continue;
    }
    if (row.kind == ClientTaskMenuRow::Kind::OpenView && row.view_name.empty()) {
      LogRowOnce(row.index, "opens no window");
      continue;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void NpcTaskMenu::OnMoveEnd() {
  Scene* scene = Scene::Instance;
  MainRole* me = scene ? scene->GetMainRole() : nullptr;
  // The role must have stopped, and the walk must have been made to reach an NPC; other walks open
  // nothing.
  if (!me || me->GetIsPathing() || me->GetMoveEndType() != MoveEndType::NpcTask) return;
  const std::int64_t target = me->GetMoveEndTarget();
  for (Npc* npc : scene->GetNpcList()) {
    // The id alone is not enough: the role must also stand within kTalkRange tiles, so at distance
    // 3 the NPC is passed over.
    if (npc->GetNpcId() != target || TileDistance(npc->GetLogicPos(), me->GetLogicPos()) > kTalkRange) continue;
    if (Offer(scene->GetSceneId(), npc->GetNpcId())) return;
    // An NPC without menu rows may be a feature's NPC that opens its window at once.
    if (const std::optional<std::string_view> window = NpcWindowOf(scene->GetSceneId(), npc->GetNpcId());
        window && ViewManager::Instance)
      ViewManager::Instance->Open(*window);
    // The first matching NPC settles the matter, whether or not a window opened.
    return;
  }
}

bool NpcTaskMenu::Offer(int scene_id, int npc_id) {
  UiInstanceMgr* menu = UiInstanceMgr::Instance;
  std::vector<ClientTaskMenuRow> rows = RowsOf(scene_id, npc_id);
  if (!menu || rows.empty()) return false;
  // The previous offer's handles go before the same indices are registered again: the row at
  // position 3 always uses 2003.
  actions_.clear();
  std::vector<CustomMenuEntry> entries;
  for (const ClientTaskMenuRow& row : rows) {
    entries.emplace_back(kMenuBase + row.index, row.title);
    // The row is captured by copy because the local list is gone by the time a button is pressed.
    actions_.push_back(menu->RegisterCustomMenuAction(kMenuBase + row.index, [row](const std::any&) { Pick(row); }));
  }
  menu->OpenCustomMenu(entries, {});
  // True only if a menu really exists after the call; on false, OnMoveEnd goes on to the NPC's
  // window.
  return menu->GetCustomMenu() != nullptr;
}

void NpcTaskMenu::Pick(const ClientTaskMenuRow& row) {
  if (row.kind == ClientTaskMenuRow::Kind::OpenView) {
    // The optional tab index is passed on as it is, empty when the row names none.
    if (ViewManager::Instance) ViewManager::Instance->Open(row.view_name, row.view_index);
    return;
  }
  // The walk ends with no talk, so arriving does not offer the menu again.
  MainRole* me = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (me) me->LeaveFor(row.scene_id, row.x, row.y);
}
