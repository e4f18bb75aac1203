#include "game/cross_service_activity/space_land/space_land_ctrl.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/award_rows.h"
#include "game/cross_service_activity/space_land/space_land_view.h"
#include "space_land.pb.h"

namespace {

const nlohmann::json* Land(const TablePtr& cfg, int land) {
  const nlohmann::json* lands = cfg ? FindMember(*cfg, "lands") : nullptr;
  return lands && land >= 1 ? At1(*lands, land) : nullptr;
}

}  // namespace

SpaceLandCtrl::SpaceLandCtrl() {
  if (Instance != this) return;
  view_ = MakeView<SpaceLandView>();
  REGISTER_PROTOCOL(SCSpaceDataBack, OnSCSpaceDataBack);
}

SpaceLandCtrl::~SpaceLandCtrl() { view_.reset(); }

void SpaceLandCtrl::SendSpaceLaneOpr(int operation, int land) {
  auto& req = NewProtocol<CSSpaceLandOpr>();
  req.set_index(operation);
  req.set_type(land);
  SendProtocol(req);
}

std::vector<AwardRecord> SpaceLandCtrl::GetShowAwardByIndex(int land) {
  const TablePtr cfg = NamedTables::Get("CrossTimeSpaceLandConfig");
  const nlohmann::json* row = Land(cfg, land);
  const nlohmann::json* awards = row ? FindMember(*row, "showAwards") : nullptr;
  return awards ? ReadAwardRecords(*awards, "CrossTimeSpaceLandConfig showAwards") : std::vector<AwardRecord>{};
}

std::optional<AwardRecord> SpaceLandCtrl::GetCost(int land) {
  const TablePtr cfg = NamedTables::Get("CrossTimeSpaceLandConfig");
  const nlohmann::json* row = Land(cfg, land);
  const nlohmann::json* cond = row ? FindMember(*row, "teleCond") : nullptr;
  const nlohmann::json* consumes = cond ? FindMember(*cond, "consumes") : nullptr;
  if (!consumes) return std::nullopt;
  std::vector<AwardRecord> list = ReadAwardRecords(*consumes, "CrossTimeSpaceLandConfig consumes");
  if (list.empty()) return std::nullopt;
  return list.front();
}

void SpaceLandCtrl::OnSCSpaceDataBack(const SCSpaceDataBack& msg) {
  if (msg.index() < 0 || msg.index() > kAllLands) {
    if (engine::logging::FirstTime("SpaceLand land index")) Log("SpaceLandCtrl: no land ", msg.index(), ", dropped");
    return;
  }
  curLandIndex = msg.index();
  leftTime = msg.lefttime();
  if (view_ && view_->IsLoaded()) view_->OnDataChange();
}
