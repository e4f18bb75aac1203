/*
 * Reads the secret land's floors out of their table and passes its requests and panel data between
 * server and client. The floor functions are static and parse the table again on each call, so
 * they work without a controller object. The send functions leave info_ alone; it changes when the
 * server's panel message arrives, which then notifies listeners through an event.
 */
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_ctrl.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "cross_boss_mijing.pb.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/cross_service_activity/cross_boss_mijing/cross_boss_mijing_view.h"
#include "game/cross_service_activity/cross_service_event.h"

CrossBossMijingCtrl::CrossBossMijingCtrl() {
  // An object that did not become Instance stops here, with no view and no protocol handler of its
  // own.
  if (Instance != this) return;
  view_ = MakeView<CrossBossMiJingView>();
  REGISTER_PROTOCOL(SCCrossBossMiJingPanelInfo, OnSCCrossBossMiJingPanelInfo);
}

CrossBossMijingCtrl::~CrossBossMijingCtrl() { view_.reset(); }

std::vector<CrossMysteriousFloor> CrossBossMijingCtrl::Floors() {
  std::vector<CrossMysteriousFloor> out;
  const TablePtr cfg = NamedTables::Get(kTable);
  const nlohmann::json* floors = cfg ? FindMember(*cfg, "floors") : nullptr;
  if (!floors || !floors->is_array()) return out;
  for (const nlohmann::json& row : *floors) {
    const std::optional<int> scene = FieldInt<int>(row, "sceneId");
    const std::optional<int> idx = FieldInt<int>(row, "floorIdx");
    // Both ids are required because the lookups below match on them; a default of 0 would let a
    // broken row answer for scene or floor 0.
    if (!scene || !idx) {
      if (engine::logging::FirstTime("CrossMysteriousLandCfg floor")) Log("CrossBossMijingCtrl: a floor without ids");
      continue;
    }
    CrossMysteriousFloor f;
    f.sceneId = *scene;
    f.floorIdx = *idx;
    f.buffDesc = FieldText(row, "buffDesc").value_or("");
    if (const nlohmann::json* awards = FindMember(row, "showAwards"))
      f.showAwards = ReadAwardRecords(*awards, "CrossMysteriousLandCfg showAwards");
    // Only the first clause of `cond` is read. Without `cond`, a first clause or its `tier`, the
    // tier stays 0 and the floor is still kept.
    if (const nlohmann::json* cond = FindMember(row, "cond"))
      if (const nlohmann::json* first = At1(*cond, 1)) f.tier = FieldInt<int>(*first, "tier").value_or(0);
    f.itemName = FieldText(row, "itemName").value_or("");
    f.purchaseNotice = FieldText(row, "purchaseNotice").value_or("");
    f.npcId = FieldInt<int>(row, "npcId").value_or(0);
    if (const nlohmann::json* monster = FindMember(row, "monster"))
      f.monsterId = FieldInt<int>(*monster, "monsterId").value_or(0);
    out.push_back(std::move(f));
  }
  return out;
}

int CrossBossMijingCtrl::GetFloorBySceneId(int scene_id) {
  for (const CrossMysteriousFloor& f : Floors())
    if (f.sceneId == scene_id) return f.floorIdx;
  return -1;
}

std::optional<CrossMysteriousFloor> CrossBossMijingCtrl::FloorByIdx(int floor) {
  // Floors() returns a fresh vector that lives until the loop ends, so the match can be moved out
  // instead of copied.
  for (CrossMysteriousFloor& f : Floors())
    if (f.floorIdx == floor) return std::move(f);
  return std::nullopt;
}

void CrossBossMijingCtrl::SendEnter() { SendProtocol(NewProtocol<CSCrossBossMiJing_Enter>()); }

void CrossBossMijingCtrl::SendBuyBuff(int floor) {
  auto& req = NewProtocol<CSCrossBossMiJing_BuyBuff>();
  req.set_floor(floor);
  SendProtocol(req);
}

void CrossBossMijingCtrl::GetPanelInfo() { SendProtocol(NewProtocol<CSCrossBossMiJing_getPanelInfo>()); }

void CrossBossMijingCtrl::OnSCCrossBossMiJingPanelInfo(const SCCrossBossMiJingPanelInfo& msg) {
  const auto& m = msg.info();
  // The values are matched to the struct's fields by position. All of them are int, so a changed
  // order here or in the struct would compile and silently swap values.
  info_ = CrossBossMiJingPanel{m.bossstate(), m.npcstate(), m.hasbuy(), m.lefttime(),
                               m.bossx(),     m.bossy(),    m.npcx(),   m.npcy()};
  // Fired after info_ is replaced, so a handler that reads info() sees the new panel.
  Fire(CrossServiceEvent::CrossServiceBossMiJingLeftDataChange);
}
