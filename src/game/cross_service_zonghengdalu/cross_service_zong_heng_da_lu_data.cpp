/*
 * Answers the land war's schedule, award-time and return-walk questions from configuration tables,
 * and keeps some of the records received for it. The schedule checks test the open-server day
 * first and end with a clock window that ReadWindow parses and InTimeWindow judges. Missing or
 * malformed table data gives an empty optional or false instead of an error. GoBackService turns
 * the role's camp into a floor entry through FloorOf and walks the main role to one of that
 * floor's two NPCs.
 */
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"

#include <array>
#include <cstdint>
#include <map>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"

namespace {
// Kept in a global slot and not in the singleton, so the static getter and setter work without an
// instance. The optional keeps a received 0 apart from no answer yet.
struct ZongHengDaLuRows {
  std::optional<int> open_camp_num;
};
ZongHengDaLuRows& Rows() { return Globals().Slot<ZongHengDaLuRows>(); }
}  // namespace

std::optional<ZongHengDaLuActInfo> CrossServiceZongHengDaLuData::GetActInfo(int id) {
  TablePtr rows = NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  if (!rows || !rows->is_array()) return std::nullopt;
  for (const nlohmann::json& row : *rows) {
    // The contains test has to come before the lookup, because operator[] on a const json object
    // must not be given a missing key. A row whose id is unreadable compares unequal and is passed
    // over.
    if (!row.is_object() || !row.contains("id") || ReadInt(row["id"]) != id) continue;
    ZongHengDaLuActInfo info{id, std::nullopt};
    if (auto n = row.find("npc"); n != row.end() && n->is_object()) {
      auto field = [&n](const char* key) { return n->contains(key) ? ReadInt((*n)[key]).value_or(0) : 0; };
      // An npc object with missing or unreadable fields still counts as an NPC, with 0 in those
      // fields; only a missing or non-object npc leaves info.npc empty.
      info.npc = ZongHengDaLuActNpc{field("id"), field("scene"), field("posx"), field("posy")};
    }
    return info;
  }
  return std::nullopt;
}

bool CrossServiceZongHengDaLuData::InTimeWindow(int h1, int m1, int h2, int m2, int h, int m) {
  // For a window of 19:30 to 21:00, 19:45 passes here, 20:10 passes below because 20 < 21, and
  // 21:00 fails because minute 0 is not below 0.
  if (h == h1 && m >= m1) return true;
  return h1 < h && h <= h2 && (h < h2 || m < m2);
}

namespace {

// {{start hour, start minute}, {end hour, end minute}}.
std::optional<std::array<int, 4>> ReadWindow(const nlohmann::json& v) {
  if (!v.is_array() || v.size() < 2 || !v[0].is_array() || !v[1].is_array() || v[0].size() < 2 || v[1].size() < 2)
    return std::nullopt;
  std::array<int, 4> w{};
  // Flattened into the order of InTimeWindow's first four arguments: {{19, 30}, {21, 0}} becomes
  // 19, 30, 21, 0. The shape check above must come first, since these lookups are not
  // bounds-checked.
  const nlohmann::json* parts[] = {&v[0][0], &v[0][1], &v[1][0], &v[1][1]};
  for (std::size_t i = 0; i < 4; ++i) {
    std::optional<int> n = ReadInt(*parts[i]);
    if (!n) return std::nullopt;
    w[i] = *n;
  }
  return w;
}

}  // namespace

// Rows are tried in table order and the first one to pass every test is returned, so where two
// windows overlap the earlier row wins.
std::optional<ZongHengDaLuActSchedule> CrossServiceZongHengDaLuData::GetActOpenStateInfo() {
  TablePtr open_cfg = NamedTables::Get("CrossZongHengDaLuActivityOpenCfg");
  TablePtr rows = NamedTables::Get("CrossZongHengDaLuActivityGuideCfg");
  if (!open_cfg || !open_cfg->is_object() || !rows || !rows->is_array()) return std::nullopt;
  const auto first_day = open_cfg->contains("openDay") ? ReadInt((*open_cfg)["openDay"]) : std::nullopt;
  // Without OtherData the server counts as being on day 0, so an openDay of 1 or later closes the
  // whole schedule.
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (!first_day || *first_day > open_day) return std::nullopt;
  const auto now = TimeCtrl::ServerNowSeconds();
  const TimeCtrl::ClockTime clock = TimeCtrl::ClockOf(now);
  const int week_day = TimeCtrl::WeekDayOf(now);
  for (const nlohmann::json& row : *rows) {
    if (!row.is_object() || !row.contains("openTimes") || !row["openTimes"].is_object()) continue;
    const nlohmann::json& times = row["openTimes"];
    // A row can open later than the land war through its own openday and takes openDay when the
    // key is absent. A key that is present but unreadable skips the row instead of falling back.
    const std::optional<int> row_day = times.contains("openday") ? ReadInt(times["openday"]) : first_day;
    if (!row_day || *row_day > open_day) continue;
    auto weeks = times.find("weeks");
    // The week day is a zero-based index into weeks: week day 3 needs at least four entries, and
    // the fourth must be 1.
    if (weeks == times.end() || !weeks->is_array() || static_cast<int>(weeks->size()) <= week_day ||
        ReadInt((*weeks)[static_cast<std::size_t>(week_day)]) != 1)
      continue;
    auto valid = times.find("validTime");
    const std::optional<std::array<int, 4>> w = valid == times.end() ? std::nullopt : ReadWindow(*valid);
    if (!w || !InTimeWindow((*w)[0], (*w)[1], (*w)[2], (*w)[3], clock.hour, clock.minute)) continue;
    const std::optional<int> id = row.contains("id") ? ReadInt(row["id"]) : std::nullopt;
    if (!id) continue;
    ZongHengDaLuActSchedule found{*id, row.contains("teleId") ? ReadInt(row["teleId"]).value_or(0) : 0, {}};
    if (auto awards = row.find("showAwards"); awards != row.end()) {
      for (const ServerAward& a :
           ReadRows<ServerAward>(*awards, "CrossZongHengDaLuActivityGuideCfg showAwards", ReadAward)) {
        AwardRecord r;
        r.type = a.type;
        r.id = a.id;
        r.count = a.count;
        r.bind = a.bind;
        found.showAwards.push_back(std::move(r));
      }
    }
    return found;
  }
  return std::nullopt;
}
std::optional<int> CrossServiceZongHengDaLuData::OpenCampNum() { return Rows().open_camp_num; }

void CrossServiceZongHengDaLuData::SetOpenCampNum(int n) { Rows().open_camp_num = n; }

bool CrossServiceZongHengDaLuData::IsGetAwardsTime() {
  TablePtr cfg = NamedTables::Get("CrossZongHengDaLuActivityOpenCfg");
  if (!cfg || !cfg->is_object()) return false;
  const auto first_day = cfg->contains("openDay") ? ReadInt((*cfg)["openDay"]) : std::nullopt;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (!first_day || open_day < *first_day) return false;
  auto it = cfg->find("openShowAwardsTime");
  // This window belongs to the open config itself, not to a schedule row, so the answer does not
  // depend on any activity running.
  const std::optional<std::array<int, 4>> w = it == cfg->end() ? std::nullopt : ReadWindow(*it);
  if (!w) return false;
  const TimeCtrl::ClockTime clock = TimeCtrl::ClockOf(TimeCtrl::ServerNowSeconds());
  return InTimeWindow((*w)[0], (*w)[1], (*w)[2], (*w)[3], clock.hour, clock.minute);
}

void CrossServiceZongHengDaLuData::SetCongLinExchangeNum(int single, int batch, int saved) {
  conglin_ = CongLinNum{single, batch, saved};
}

void CrossServiceZongHengDaLuData::SetEndlessTrainBossState(int boss_state, int drop_item_i, int soul_body_i) {
  endless_train_info.boss_state = boss_state;
  endless_train_info.drop_item_i = drop_item_i;
  endless_train_info.soul_body_i = soul_body_i;
}

const std::vector<ZongHengDaLuRankRow>& CrossServiceZongHengDaLuData::GetZongHengDaLuRank(int type) const {
  // The method returns a reference, so the empty answer needs static storage. A reference to a
  // stored list shows new contents once SetZongHengDaLuRank replaces that type's list.
  static const std::vector<ZongHengDaLuRankRow> kNone;
  auto it = rank_.find(type);
  return it == rank_.end() ? kNone : it->second;
}

ZongHengDaLuCampRank CrossServiceZongHengDaLuData::GetCampRankData() const {
  if (camp_rank_) return *camp_rank_;
  // The default is built anew for each call and never stored, so camp_rank_ stays empty until a
  // real record is set. Camp 3, for example, gets rank 3 in both containers.
  ZongHengDaLuCampRank r;
  for (int n = 1; n <= 8; ++n) {
    r.rankData.push_back({n, n});
    r.campData[n] = {n, n};
  }
  return r;
}

namespace {

struct FloorReturn {
  int scene_id = 0;
  int npc2_x = 0, npc2_y = 0, npc2_id = 0;
  int npc_scene = 0, npc_x = 0, npc_y = 0, npc_id = 0;
};

int IntOf(const nlohmann::json& o, const char* key) {
  return o.is_object() && o.contains(key) ? ReadInt(o[key]).value_or(0) : 0;
}

// The camp's entry of `floors` of CrossCampBattleConfig, a list by camp id from 1 or an object
// keyed by it.
std::optional<FloorReturn> FloorOf(int camp) {
  TablePtr cfg = NamedTables::Get("CrossCampBattleConfig");
  if (!cfg || !cfg->is_object() || !cfg->contains("floors")) return std::nullopt;
  const nlohmann::json& floors = (*cfg)["floors"];
  const nlohmann::json* f = nullptr;
  // Camp 3 reads element 2 of a list, or key "3" of an object. The camp >= 1 test must precede the
  // cast, which would turn a negative camp into a huge index.
  if (floors.is_array() && camp >= 1 && static_cast<std::size_t>(camp) <= floors.size())
    f = &floors[static_cast<std::size_t>(camp - 1)];
  else if (floors.is_object() && floors.contains(std::to_string(camp))) f = &floors[std::to_string(camp)];
  if (!f || !f->is_object()) return std::nullopt;
  FloorReturn r;
  r.scene_id = IntOf(*f, "sceneId");
  if (f->contains("returnNPC2")) {
    const nlohmann::json& n = (*f)["returnNPC2"];
    r.npc2_x = IntOf(n, "posx");
    r.npc2_y = IntOf(n, "posy");
    r.npc2_id = IntOf(n, "id");
  }
  if (f->contains("returnNpc")) {
    const nlohmann::json& n = (*f)["returnNpc"];
    r.npc_scene = IntOf(n, "sceneId");
    r.npc_x = IntOf(n, "posx");
    r.npc_y = IntOf(n, "posy");
    r.npc_id = IntOf(n, "id");
  }
  return r;
}

}  // namespace

void CrossServiceZongHengDaLuData::GoBackService() {
  std::int64_t camp = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP) : 0;
  if (camp <= 0) camp = 1;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return;
  // The camp is still 64 bits wide here, so the upper bound is tested before it is narrowed to
  // int. A camp of 9 or more has no floor.
  const std::optional<FloorReturn> f = camp <= 8 ? FloorOf(static_cast<int>(camp)) : std::nullopt;
  if (!f) {
    if (engine::logging::FirstTime("ZongHengDaLu no floor " + std::to_string(camp)))
      Log("CrossServiceZongHengDaLuData: no return floor for camp ", camp);
    return;
  }
  // Auto fight is switched off only after a floor is found, so a failed lookup leaves it as it
  // was.
  role->SetIsAutoFight(false);
  if (Scene::Instance->GetSceneId() == f->scene_id) {
    role->LeaveFor(f->scene_id, f->npc2_x, f->npc2_y, MoveEndType::NpcTask, f->npc2_id);
  } else {
    role->LeaveFor(f->npc_scene, f->npc_x, f->npc_y, MoveEndType::NpcTask, f->npc_id);
  }
}
