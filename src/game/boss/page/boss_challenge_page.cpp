/*
 * Lists the challenge bosses in sorted order beside a detail panel and a challenge button, and
 * keeps them current as time, server info and the player's level and circle change. InitPage
 * builds the widgets and hooks the triggers. An info event leads to OnInfoBack, which re-sorts and
 * reselects. A one-second timer leads to FlushTime, which moves the clock and the row tips. A row
 * selection stores a copy of the entry and leads to FlushViewData, which ends in FlushBtn; a level
 * or circle change goes straight to FlushBtn. Rows judge their own tip and flag through the page's
 * static rules.
 */
#include "game/boss/page/boss_challenge_page.h"

#include <algorithm>
#include <limits>

#include "core/game_math.h"
#include "core/stage_consts.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_tables.h"
#include "game/boss/page/boss_page_util.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {
int Circle() { return boss_tables::RoleAttrInt(OBJ_ATTR::ACTOR_CIRCLE); }
int Level() { return boss_tables::RoleAttrInt(OBJ_ATTR::CREATURE_LEVEL); }
// Fights left; the pair's second half is the refill time that FlushTime counts down to. Without
// boss data this is 0, which hides the flags and disables the button.
int RestCnt() { return BossData::Instance ? BossData::Instance->GetFightBossInfo().first : 0; }

// Remaining seconds of the boss's relive entry; nothing without one.
std::optional<double> ReliveLeft(int boss_id) {
  const BossReliveEntry* r = BossData::Instance ? BossData::Instance->GetFightBossReliveData(boss_id) : nullptr;
  if (!r) return std::nullopt;
  // remain_time is an end time on the server's clock, not a duration: an entry of 1000 read at 940
  // gives 60. The result turns negative once that time has passed.
  return r->remain_time - TimeCtrl::ServerNow();
}

engine::Color3B C3(const COLOR3B& c) { return {c.r, c.g, c.b}; }
}  // namespace

// ---- row ----

void BossChallengeRender::CreateChild() {
  BuildFromLayout();
  // Stays hidden until FlushTip has an entry to judge.
  if (engine::Node* flag = FindNode("img_flag")) flag->SetVisible(false);
}

void BossChallengeRender::OnFlush() {
  const auto* e = GetDataAs<BossData::FightBossEntry>();
  if (!e) return;
  SetName("challenge_row_" + std::to_string(GetIndex()));
  if (auto* name = FindNode<engine::Text>("lbl_boss_name")) name->SetString(e->boss_name);
  FlushTip();
  if (IsSelect() && !select_effect) CreateSelectEffect();
}

// Needs nothing but the held entry, so the page can call it every second to move the countdown
// without a full row refresh. Circle and level are read afresh, so a change in either shows here
// too.
void BossChallengeRender::FlushTip() {
  const auto* e = GetDataAs<BossData::FightBossEntry>();
  engine::Node* flag = FindNode("img_flag");
  auto* tip = FindNode<engine::Text>("lbl_boss_tip");
  if (!e || !flag || !tip) return;
  const bool can = BossChallengePage::CanEnter(*e, Circle(), Level());
  tip->SetTextColor(C3(can ? COLOR3B::WHITE : COLOR3B::RED));
  // An unmet limit takes precedence over the relive state: a player below the limits sees the
  // required circle and level even while the boss is still 60 seconds from standing.
  if (!can) {
    tip->SetString(FormatText(Language::Text("Boss", "CondText"), e->levellimit.first, e->levellimit.second));
  } else if (std::optional<double> left = ReliveLeft(e->boss_id); left && *left >= 0) {
    tip->SetString(FormatText(Language::Text("Boss", "Refreshtime"), TimeUtil::FormatSecond2Str(*left)));
  } else {
    tip->SetString(Language::Text("Boss", "HadRefresh"));
  }
  flag->SetVisible(BossChallengePage::ShowsFlag(*e, Circle(), Level()));
}

void BossChallengeRender::CreateSelectEffect() {
  // Without its background yet the frame is made at the next refresh.
  if (engine::Node* bg = FindNode("img_bg")) select_effect = boss_ui::MakeSelectFrame(this, *bg);
}

// ---- page ----

BossChallengePage::~BossChallengePage() { DeleteMe(); }

// levellimit is a pair of minima, circle in first and level in second, both inclusive: (1, 80)
// admits circle 1 at level 80. The maxima in levellimit2 are left to FlushBtn.
bool BossChallengePage::CanEnter(const BossData::FightBossEntry& e, int circle, int level) {
  return e.levellimit.second <= level && e.levellimit.first <= circle;
}

// Narrower than CanEnter: with limits (1, 80), a circle 2 player at level 90 can enter but gets no
// flag. A boss without a relive entry counts as standing.
bool BossChallengePage::ShowsFlag(const BossData::FightBossEntry& e, int circle, int level) {
  if (e.levellimit.second > level || e.levellimit.first != circle || RestCnt() <= 0) return false;
  const std::optional<double> left = ReliveLeft(e.boss_id);
  return !left || *left < 0;
}

std::vector<BossData::FightBossEntry> BossChallengePage::Sorted(std::vector<BossData::FightBossEntry> list, int circle,
                                                                int level) {
  auto up = [](const BossData::FightBossEntry& e) {
    const std::optional<double> left = ReliveLeft(e.boss_id);
    return !left || *left <= 0;
  };
  auto before = [&](const BossData::FightBossEntry& a, const BossData::FightBossEntry& b) {
    // The weights keep the rules in rank: the two limit rules give at most 20, less than the 100
    // for standing, and those 120 together stay below the 1000 for being enterable. An enterable
    // boss still waiting at (1, 80) scores 2020 against a standing one out of reach at (2, 100),
    // which scores 1100.
    int pa = 1000;
    int pb = 1000;
    const bool ca = CanEnter(a, circle, level);
    const bool cb = CanEnter(b, circle, level);
    if (ca && !cb) pa += 1000;
    if (cb && !ca) pb += 1000;
    // Level and circle weigh the same, so (0, 90) against (1, 80) earns 10 on each side and, with
    // the rest equal, neither moves ahead.
    if (a.levellimit.second < b.levellimit.second) pa += 10;
    if (b.levellimit.second < a.levellimit.second) pb += 10;
    if (a.levellimit.first < b.levellimit.first) pa += 10;
    if (b.levellimit.first < a.levellimit.first) pb += 10;
    if (up(a)) pa += 100;
    if (up(b)) pb += 100;
    // Strictly greater, because >= would swap equal neighbours and lose the table order.
    return pa > pb;
  };
  // The points are pairwise and need not order the whole list consistently; an insertion
  // pass stays in bounds whatever they say and keeps equal entries in table order.
  for (std::size_t i = 1; i < list.size(); ++i)
    for (std::size_t j = i; j > 0 && before(list[j], list[j - 1]); --j) std::swap(list[j], list[j - 1]);
  return list;
}

// Falls back to the first boss in table order, which need not be the top row. The pointer leads
// into select_data_ or the boss table, so use it at once and don't keep it across a new selection
// or DeleteMe.
const BossData::FightBossEntry* BossChallengePage::Target() const {
  if (select_data_) return &*select_data_;
  if (!BossData::Instance || BossData::Instance->GetFightBossTotalCfg().empty()) return nullptr;
  return &BossData::Instance->GetFightBossTotalCfg().front();
}

void BossChallengePage::InitPage(XuiBaseView* view) {
  // Clears an earlier set-up first, so a second call doesn't leave an old timer, event binding or
  // list beside the new one.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* page = view_->GetNode("page13");
  if (!page) return;
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_page13_model"))
    model_ = std::make_unique<ModelAnimate>(
        page, engine::Vec2{ph->x + ph->w / 2, ph->y}, 1.0, GameMath::DirDown, FrameTime::RoleStand,
        [](int model, int d) { return ResPath::GetMonsterAnimPath(model, "stand", d); });
  // DeleteMe leaves 0, which selects nothing; 1 lets the OnInfoBack call at the end pick the top
  // row.
  select_index_ = 1;
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_personal_cell_1"))
    cells_ = boss_ui::MakeItemCells(page, {ph->x, ph->y}, kRewardStep, kRewardCells, 103, "challenge_reward");
  if (engine::Node* btn = view_->GetNode("page13_tianzhanBtn")) {
    const AnimPath anim = ResPath::GetEffectUiAnimPath(10);
    auto effect = engine::AnimSprite::Create(anim.path, anim.name, engine::kMaxLoops, FrameTime::Effect);
    effect->SetName("challenge_btn_effect");
    effect->SetScale(0.9);
    effect->SetPosition(btn->GetContentSize().width / 2, btn->GetContentSize().height / 2);
    // Hidden until FlushBtn finds that the target can be challenged.
    effect->SetVisible(false);
    btn->AddChild(effect, 10);
    effect_ = effect;
  }
  XUI::AddClickEventListener(view_->GetNode("page13_tianzhanBtn"), [this](engine::Node*) { OnClickChallenge(); });
  attr_evt_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // The button reacts at once; row tips follow at the next timer tick and the sort order at
        // the next OnInfoBack.
        if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) FlushBtn();
      }));
  if (engine::Node* lv = view_->GetNode("page13_layout_level")) {
    level_ = NumberBar::Create();
    level_->SetRootPath(ResPath::GetCommonPath("num_100_"));
    level_->SetSpace(-2);
    level_->SetGravity(NumberBarGravity::Center);
    lv->AddChild(level_);
  }
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  info_evt_ = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::FIGHT_BOSS_INFO_BACK, [this] { OnInfoBack(); }));
  list_ = MakeLayoutList<BossChallengeRender>(*view_, page, "ph_page13_scroll_bar", "ph_page13_scroll_item",
                                              {.interval = 10, .z = 10});
  if (list_) {
    list_->JumpToTop();
    list_->SetSelectCallBack([this](BaseRender* cell, int index) {
      const auto* e = cell ? cell->GetDataAs<BossData::FightBossEntry>() : nullptr;
      if (!e) return;
      // Copied, since OnInfoBack replaces the list's data and a kept pointer could outlive the
      // entry.
      select_data_ = *e;
      select_index_ = index;
      FlushViewData();
    });
  }
  // Fills the page from the data already held. It must come after the list and its callback exist,
  // or the first selection would not reach the detail panel.
  OnInfoBack();
}

void BossChallengePage::UpdateData(const nlohmann::json& /*param_t*/) {
  BossCtrl::ReqFightBossInfo();
  if (list_ && list_->GetCount() > 0) list_->SelectIndex(1);
}

// Sorting happens here and not on the timer, so a boss that comes up between two info events
// changes its tip but keeps its row until the next one.
void BossChallengePage::OnInfoBack() {
  if (!view_ || !BossData::Instance) return;
  if (auto* t = view_->GetNode<engine::Text>("tiaozhanLevelText"))
    t->SetString(FormatText(Language::Text("Boss", "FightBossRestCnt"), RestCnt()));
  if (list_) {
    list_->SetDataList(Sorted(BossData::Instance->GetFightBossTotalCfg(), Circle(), Level()));
    // The position stays selected, whichever boss stands there now.
    if (select_index_ >= 1 && select_index_ <= list_->GetCount()) list_->SelectIndex(select_index_);
  }
  FlushTime();
}

void BossChallengePage::FlushTime() {
  if (!view_ || !BossData::Instance) return;
  const double remaining = BossData::Instance->GetFightBossInfo().second - Status::NowTime;
  // Once the stored refill time has passed, the held count may be out of date, so fresh info is
  // requested.
  if (remaining < 0) BossCtrl::ReqFightBossInfo();
  if (auto* t = view_->GetNode<engine::Text>("page13_lbl_addCntCD"))
    t->SetString(FormatText(Language::Text("Boss", "AddCntTip"), TimeUtil::FormatSecond2Str(remaining)));
  if (list_)
    for (BaseRender* cell : list_->GetAllItems())
      if (auto* row = dynamic_cast<BossChallengeRender*>(cell)) row->FlushTip();
}

void BossChallengePage::FlushBtn() {
  if (!view_) return;
  const BossData::FightBossEntry* e = Target();
  const int circle = Circle();
  const int level = Level();
  // Unlike CanEnter this also applies the maxima, inclusively. With limits (1, 80) to (2, 100), a
  // circle 2 player can challenge at level 100 but not at 101, although the row's tip stays white
  // there.
  const bool can = e && e->levellimit.second <= level && level <= e->levellimit2.second &&
                   e->levellimit.first <= circle && circle <= e->levellimit2.first && RestCnt() > 0;
  if (auto* btn = view_->GetNode<engine::Button>("page13_tianzhanBtn")) {
    btn->SetEnabled(can);
    btn->SetBright(can);
  }
  if (effect_) effect_->SetVisible(can);
}

void BossChallengePage::FlushViewData() {
  if (!view_) return;
  const BossData::FightBossEntry* e = Target();
  if (!e) return;
  if (std::optional<MonsterRecord> m = BossData::GetMosterRecord(e->boss_id)) {
    if (model_) model_->Show(m->modelid);
    if (level_) level_->SetNumber(m->level);
  }
  if (auto* name = view_->GetNode<engine::Text>("nameText_2")) name->SetString(e->boss_name);
  if (ItemConfigPtr cfg = ItemData::Config(e->consumeid))
    if (auto* cost = view_->GetNode<engine::RichText>("txt_consume"))
      RichTextUtil::ParseRichText(
          cost, FormatText(Language::Text("Boss", "Consume"), RichTextUtil::Escape(cfg->name), e->count), 20,
          COLOR3B::WHITE);
  const std::vector<std::vector<ServerAward>> rewards =
      BossData::Instance ? BossData::Instance->GetFightBossReward(e->boss_id) : std::vector<std::vector<ServerAward>>{};
  boss_ui::ShowItems(cells_, rewards.empty() ? std::vector<ItemDataWrapper>{} : boss_ui::AwardItems(rewards.front()));
  // A new target brings its own limits, so the button is judged again.
  FlushBtn();
}

void BossChallengePage::OnClickChallenge() {
  // The request takes the boss's boss_pos, not the boss_id used for records and rewards.
  if (const BossData::FightBossEntry* e = Target()) BossCtrl::ReqFightBossEnter(e->boss_pos);
}

// Runs from both InitPage and the destructor, so it has to cope with a page that was never set up
// or is already cleared.
void BossChallengePage::DeleteMe() {
  // The event and timer callbacks hold this page, so they are released before the widgets they
  // use.
  attr_evt_ = ScopedBinding();
  info_evt_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  model_.reset();
  boss_ui::DeleteCells(cells_);
  // The parent node holds the digits as well; dropping the reference alone would leave them on the
  // page.
  if (level_) level_->RemoveFromParent();
  level_ = nullptr;
  if (effect_) {
    effect_->StopAllActions();
    effect_->RemoveFromParent();
  }
  effect_ = nullptr;
  select_data_.reset();
  select_index_ = 0;
  view_ = nullptr;
}
