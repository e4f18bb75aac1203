/*
 * Fills three kinds of guild list cells: boss cards, task lines and contribution rows. For bosses
 * and contributions, CreateChild builds the widgets once and OnFlush rewrites them from the cell's
 * current data, doing nothing when there is none. The text builders for tasks and contributions
 * depend only on the row passed in.
 */
#include "game/guild/cell/guild_activity_cells.h"

#include "config/table.h"
#include "core/game_math.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/language.h"
#include "game/common/name_text.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/guild/guild_page_util.h"
#include "runtime/format_text.h"

namespace {

// monsters[1].monsterId of a boss row, 0 when absent.
int FirstMonster(const nlohmann::json& row) {
  // A row that is no object or has no monsters gives 0, and so does an empty list; At1 counts from
  // 1.
  if (!row.is_object() || !row.contains("monsters")) return 0;
  const nlohmann::json* first = At1(row["monsters"], 1);
  return first ? LooseInt<int>(*first, "monsterId") : 0;
}

const nlohmann::json& OpenCond(const nlohmann::json& row) {
  // The function returns a reference, so the empty fallback has to outlive the call. Callers can
  // then read fields from it as from a real condition.
  static const nlohmann::json kNone = nlohmann::json::object();
  if (!row.is_object()) return kNone;
  auto it = row.find("openCond");
  return it != row.end() && it->is_object() ? *it : kNone;
}

}  // namespace

GuildBossCell::GuildBossCell() = default;
GuildBossCell::~GuildBossCell() = default;

void GuildBossCell::CreateChild() {
  SetContentSize({kW, kH});
  bg_ = engine::ImageView::Create(ResPath::GetBigPainting("guild_boss_99", true));
  bg_->SetName("img_boss_bg");
  bg_->SetPosition(kW / 2, kH / 2);
  AddChild(bg_, 0);
  model_pane_ = engine::Layout::Create();
  model_pane_->SetName("layout_boss_model");
  // The pane starts 40 up and is 40 shorter than the card, which keeps the strip at the bottom
  // free for the name.
  model_pane_->SetContentSize({kW, kH - 40});
  model_pane_->SetPosition(0, 40);
  model_pane_->SetVisible(false);
  AddChild(model_pane_, 1);
  name_ = guild_ui::AddText(this, "txt_boss_name", kW / 2, 24, 20);
  name_->SetVisible(false);
  lock_mark_ = engine::ImageView::Create(ResPath::GetGuild("img_boss_lock"));
  lock_mark_->SetName("img_boss_lock");
  lock_mark_->SetPosition(kW - 30, kH - 30);
  lock_mark_->SetVisible(false);
  AddChild(lock_mark_, 3);
  lock_msg_ = engine::ImageView::Create(ResPath::GetGuild("img_lock_msg"));
  lock_msg_->SetName("img_lock_msg");
  lock_msg_->SetPosition(kW / 2, kH / 2);
  lock_msg_->SetVisible(false);
  // The order values stack the card: painting 0, model 1, lock message 2, lock mark 3.
  AddChild(lock_msg_, 2);
  open_msg_ = guild_ui::AddText(this, "txt_boss_open_msg", kW / 2, 60, 18);
  open_msg_->SetVisible(false);
}

void GuildBossCell::OnFlush() {
  const GuildBossCardEntry* e = GetDataAs<GuildBossCardEntry>();
  if (!e) return;
  // The cell may have shown another boss before, so whatever only some states use is hidden first
  // and shown again below where it applies.
  model_pane_->SetVisible(false);
  name_->SetVisible(false);
  lock_mark_->SetVisible(false);
  // A closed boss gets the neutral painting and the lock message. The opening condition is written
  // each time but shown only when the entry asks for it.
  if (!e->isOpen) {
    bg_->LoadTexture(ResPath::GetBigPainting("guild_boss_99", true));
    lock_msg_->SetVisible(true);
    const nlohmann::json& cond = OpenCond(e->config);
    open_msg_->SetString(FormatText(Language::Text("Guild", "GuildBossOpenMsaaget"), LooseInt<int>(cond, "guildLevel"),
                                    LooseInt<int>(cond, "afterOpenServerDay")));
    open_msg_->SetVisible(e->isShowOpenMessage);
    return;
  }
  bg_->LoadTexture(ResPath::GetBigPainting("guild_boss_" + std::to_string(e->index), true));
  lock_msg_->SetVisible(false);
  open_msg_->SetVisible(false);
  if (const std::optional<MonsterRecord> monster = BossData::GetMosterRecord(FirstMonster(e->config))) {
    // The model is made on the first open boss and reused after that, with only its id changed.
    // Without a monster record the pane and name stay hidden from above.
    if (!model_) model_ = boss_ui::MakeMonsterModel(model_pane_.get(), GameMath::DirDownLeft);
    if (model_) model_->Show(monster->modelid);
    model_pane_->SetVisible(true);
    name_->SetString(DelNumByString(monster->name));
    name_->SetVisible(true);
  }
  // Reached by open bosses only; a closed one keeps the mark hidden even if isLock is set.
  lock_mark_->SetVisible(e->isLock);
}

std::string GuildTaskCell::LineText(const GuildTaskRow& row) {
  // The line is rich text, so the name is escaped to keep its characters from being read as
  // markup. Progress 3 of 10 adds a red (3/10), then two spaces and the state's text, or nothing
  // if that state has none.
  return RichTextUtil::Escape(row.name) +
         FormatText("{color;ff0000;(%s/%s)}", std::to_string(row.progressNum), std::to_string(row.allProgressNum)) +
         "  " + Language::Get("Guild", "GuildTaskState", row.state).value_or("");
}

std::string GuildContributionCell::ContributionText(const GuildContributionRow& row) {
  // Zero contribution switches to the second text, which shows the amount needed instead of the
  // amount given.
  if (row.contributionNum == 0)
    return FormatText(Language::Get("Guild", "ContributionText", 2).value_or(""), row.needNum);
  return FormatText(Language::Get("Guild", "ContributionText", 1).value_or(""), row.contributionNum);
}

void GuildContributionCell::CreateChild() {
  SetContentSize({kW, kH});
  rank_ = guild_ui::AddText(this, "txt_contribution_rank", 30, kH / 2, 20);
  name_ = guild_ui::AddText(this, "txt_contribution_name", 140, kH / 2, 20);
  // 230 + 65 is the middle of a box 130 wide that starts at 230.
  num_ = guild_ui::AddRichText(this, "txt_contribution_num", {130, kH}, 230 + 65, kH / 2);
}

void GuildContributionCell::OnFlush() {
  const GuildContributionRow* row = GetDataAs<GuildContributionRow>();
  if (!row) return;
  rank_->SetString(std::to_string(row->rankNum));
  name_->SetString(row->name);
  RichTextUtil::ParseRichText(num_.get(), ContributionText(*row), 20);
}
