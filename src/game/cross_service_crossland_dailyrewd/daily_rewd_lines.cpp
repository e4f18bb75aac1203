/*
 * Turns bounty rows and boss health into display text, button states and walks, without touching a
 * widget. The line and button functions depend on the row or state passed in plus the language and
 * monster tables. The boss functions read CrossLandDailyRewdData, with BossBlocks going through
 * BossBlockRow to find each block's monster. The two walk functions act on the scene's main role
 * and report by their result whether a walk began.
 */
#include "game/cross_service_crossland_dailyrewd/daily_rewd_lines.h"

#include "engine/log.h"
#include "game/boss/boss_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/cross_service_zonghengdalu/zong_heng_da_lu_cfg.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace daily_rewd {

namespace {

std::string Contents(int n) { return Language::Get("CrossActivity", "DailyRewdContents", n).value_or(""); }

MainRole* Role() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }

// An id of 0 or less skips the table lookup; a missing record, or a name that is not a string,
// gives the same "--".
std::string MonsterName(int monster_id) {
  TablePtr m = monster_id > 0 ? BossData::GetMosterCfg(monster_id) : nullptr;
  if (!m || !m->is_object() || !m->contains("name") || !(*m)["name"].is_string()) return "--";
  return (*m)["name"].get<std::string>();
}

}  // namespace

std::string ProgressLine(const CrossLandDailyRewdRow& row) {
  const std::string monster = row.cmp_boss.empty() ? "--" : MonsterName(row.cmp_boss[0].monsterId);
  // The camp name comes from the server and the monster name from a table: neither may open a
  // segment of the line.
  return FormatText(Contents(1), RichTextUtil::Escape(row.cmp_name), RichTextUtil::Escape(monster),
                    row.task_info.prog_num >= row.cfg.num ? kReached : kShort, row.task_info.prog_num, row.cfg.num);
}

std::string CdLine(const CrossLandDailyRewdRow& row, double now) {
  // boss_st and now must share one clock in seconds. With boss_st 1000, now 940 formats 60, now
  // 1000 still formats 0, and now 1001 switches to the present text.
  const double remaining = row.task_info.boss_st - now;
  if (remaining < 0) return Contents(2);
  return FormatText(Language::Text("Boss", "Refreshtime"), TimeUtil::FormatSecond(remaining));
}

std::string ScoreLine(const CrossLandDailyRewdRow& row) { return FormatText(Contents(3), row.cfg.addScore); }

// State 0 shows the go button, state 1 an enabled claim button and state 2 a disabled one.
// claim_enabled is also true in state 0, where the claim button is hidden.
CardButtons CardButtonsFor(int tsk_st) {
  CardButtons b;
  b.go = tsk_st == 0;
  b.claim = tsk_st != 0;
  b.claim_enabled = tsk_st != 2;
  if (tsk_st == 1) b.claim_title = "领奖";
  if (tsk_st == 2) b.claim_title = "已完成";
  return b;
}

std::string RowButtonTitle(int tsk_st) {
  if (tsk_st == 0) return "前往";
  if (tsk_st == 1) return "完成";
  return "已完成";
}

// The result points into the data's own vector, so use it at once and do not keep it across an
// update of the rows.
const CrossLandDailyRewdRow* BossBlockRow(const CrossLandDailyRewdData& data, int block) {
  const std::vector<CrossLandDailyRewdRow>* rows = data.GetCrossLandDailyRewdViewInfo();
  if (!rows || block < 1 || block > 2) return nullptr;
  // Blocks count back from the last task: with 5 tasks, block 1 is task 5 at index 4 and block 2
  // is task 4 at index 3. With a single task, block 2 gives 0 and so no row.
  const int task = data.GetTaskCnt() - (block - 1);
  if (task < 1 || static_cast<std::size_t>(task) > rows->size()) return nullptr;
  return &(*rows)[static_cast<std::size_t>(task - 1)];
}

std::array<BossBlock, 2> BossBlocks(const CrossLandDailyRewdData& data) {
  std::array<BossBlock, 2> out{};
  const std::vector<std::int64_t>& hp = data.GetBossInfo();
  if (hp.empty() || !data.GetCrossLandDailyRewdViewInfo()) return out;
  for (int b = 1; b <= 2; ++b) {
    // A health list shorter than two entries counts as 0 for the absent boss, which turns its
    // block grey.
    const std::int64_t value = static_cast<std::size_t>(b) <= hp.size() ? hp[static_cast<std::size_t>(b - 1)] : 0;
    const CrossLandDailyRewdRow* row = BossBlockRow(data, b);
    const int monster = row && !row->cmp_boss.empty() ? row->cmp_boss[0].monsterId : 0;
    BossBlock& o = out[static_cast<std::size_t>(b - 1)];
    o.percent = zhdl_cfg::HpPercent(value, zhdl_cfg::MonsterMaxHp(monster));
    // Taken from the raw health, not the percentage, so a boss with health left is not grey even
    // if its percentage comes out as 0.
    o.grey = value <= 0;
  }
  return out;
}

bool WalkToTaskMonster(const CrossLandDailyRewdRow& row) {
  MainRole* role = Role();
  if (!role) return false;
  if (row.cmp_boss.empty()) {
    Log("CrossLandDailyRewd: task ", row.idx, " has no monster to walk to");
    return false;
  }
  const CrossDailyRewdMonster& m = row.cmp_boss[0];
  // Switched off after the checks above, so a walk that cannot start leaves auto-fight as it was.
  role->SetIsAutoFight(false);
  return role->LeaveFor(m.sceneId, m.x, m.y, MoveEndType::FightByMonsterId, m.monsterId);
}

bool WalkToBountyNpc() {
  MainRole* role = Role();
  if (!role) return false;
  const std::int64_t camp = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CAMP) : 0;
  const std::optional<NpcLocator> npc =
      CrossZongHengDaLuNpcCfg::ForCamp(CrossZongHengDaLuNpcCfg::meirixuanshangNpc, camp);
  if (!npc) {
    Log("CrossLandDailyRewd: no bounty NPC for camp ", camp);
    return false;
  }
  role->SetIsAutoFight(false);
  return role->LeaveFor(npc->sceneId, npc->x, npc->y, MoveEndType::NpcTask, npc->npcId);
}

}  // namespace daily_rewd
