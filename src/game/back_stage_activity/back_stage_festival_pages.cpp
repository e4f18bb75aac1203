/*
 * Drives two festival pages, the add-up login tiers and the bounty boss, from the back-stage
 * activity model. In both, InitPage builds the widgets, binds one data event, starts a repeating
 * timer and then paints once by hand; from there on the event and the timer do the repainting, as
 * UpdateData is empty in both. DeleteMe undoes all of it and runs at the start of InitPage as well
 * as in the destructor, so a page can be initialised again. A null view_ marks a page that is not
 * set up, and the repaint methods return at once on it.
 */
#include "game/back_stage_activity/back_stage_festival_pages.h"

#include <algorithm>
#include <string>

#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/festival_bounty_kind.h"
#include "game/back_stage_activity/kinds/festival_login_kind.h"
#include "game/boss/boss_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/time_util.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

constexpr int kFaceDown = 4;

// Gives the sort rank of a tier: state 1 comes first, state 0 next and every other value last.
// States 0, 2, 1 rank as 1, 2, 0 and so end up in the order 1, 0, 2.
int StateOrder(int state) { return state == 1 ? 0 : state == 0 ? 1 : 2; }

}  // namespace

// ---- Add-up login ----

BackStageFestivalAddupLoginPage::~BackStageFestivalAddupLoginPage() { DeleteMe(); }

void BackStageFestivalAddupLoginPage::InitPage(XuiBaseView* view) {
  // Must come before view_ is assigned, because DeleteMe sets view_ to null.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* box = view_->GetNode("layout_addup_login_festival");
  list_ = MakeLayoutList(*view_, box, "ph_list_addup_login_festival",
                         MakeRenderFactory<BackStageActFestivalAddupLoginRender>(),
                         {.name = "addup_login_festival_list", .interval = 15, .z = 20});
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  // Without the placeholder or the layout node numbar_ stays null, which is why its later uses
  // test it first.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_festival_numbar"); ph && box) {
    numbar_ = NumberBar::Create();
    numbar_->SetName("festival_login_numbar");
    numbar_->SetRootPath(ResPath::GetCommonPath("num_100_"));
    numbar_->SetSpace(-3);
    numbar_->SetGravity(NumberBarGravity::Center);
    numbar_->SetPosition({ph->x + ph->w / 2, ph->y + ph->h / 2});
    numbar_->SetNumber(0);
    box->AddChild(numbar_.get(), 300);
  }
  // The callbacks here and in the timer capture this, so both handles are members that DeleteMe
  // drops before the widgets go.
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::FESTIVAL_LOGIN_DATA, [this] { OnAddupLoginEvent(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  OnAddupLoginEvent();
}

void BackStageFestivalAddupLoginPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  list_.reset();
  // The bar is a child of the view's layout, not of the page, so it is detached before the page
  // gives up its reference.
  if (numbar_) numbar_->RemoveFromParent();
  numbar_.reset();
  view_ = nullptr;
}

void BackStageFestivalAddupLoginPage::FlushTime() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  std::string text = d->GetActRemainTimeStrByActId(ID::FESTIVAL_LOGIN).first;
  // Empty text stops the ticking and leaves the label as it was. Only InitPage starts the timer
  // again, though each login event still calls FlushTime once.
  if (text.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("txt_addup_login_time_festival")) t->SetString(std::move(text));
}

void BackStageFestivalAddupLoginPage::OnAddupLoginEvent() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  FlushTime();
  // The model keeps configuration order; the list shows a sorted copy.
  std::vector<BsTierRec> rows =
      d->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginData().value_or(std::vector<BsTierRec>{});
  // Sorts by state rank, then by rising idx. Tiers 1 to 4 with states 2, 0, 1, 1 are listed as 3,
  // 4, 2, 1.
  std::stable_sort(rows.begin(), rows.end(), [](const BsTierRec& a, const BsTierRec& b) {
    if (StateOrder(a.state) != StateOrder(b.state)) return StateOrder(a.state) < StateOrder(b.state);
    return a.idx < b.idx;
  });
  if (list_) list_->SetDataList(rows);
  if (numbar_) numbar_->SetNumber(d->Kind<BsFestivalLoginKind>().GetFestivalAddupLoginDayNum());
}

// ---- Special bounty ----

BackStageActFestivalBountyBossPage::~BackStageActFestivalBountyBossPage() { DeleteMe(); }

void BackStageActFestivalBountyBossPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* box = view_->GetNode("layout_festival_boss_bounty");
  awards_ = MakeLayoutList(
      *view_, box, "ph_item_list_festival_boss_bounty", MakeRenderFactory<BaseCell>(),
      {.name = "festival_boss_bounty_awards", .margin = 8, .direction = ListView::Direction::Horizontal, .z = 100});
  // The model is created without a monster; SetStaticInfo calls Show once the boss record yields a
  // modelid.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_festival_boss_bounty"); ph && box)
    model_ = std::make_unique<ModelAnimate>(
        box, engine::Vec2{ph->x + ph->w / 2, ph->y}, 0.7, kFaceDown, FrameTime::RoleStand,
        [](int model, int dir) { return ResPath::GetMonsterAnimPath(model, "stand", dir); });
  if (engine::Node* b = view_->GetNode("btn_festival_boss_bounty"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickGoSpendHandler(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::FESTIVAL_SPECIAL_BOUNTY_DATA, [this] { SetStaticInfo(); }));
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushRemainTime(); }, 1);
  FlushRemainTime();
  SetStaticInfo();
}

void BackStageActFestivalBountyBossPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  awards_.reset();
  if (model_) model_->DeleteMe();
  model_.reset();
  view_ = nullptr;
}

void BackStageActFestivalBountyBossPage::SetStaticInfo() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  const std::optional<BsFestivalBountyKind::FestivalBountyBoss> boss =
      d->Kind<BsFestivalBountyKind>().GetFestivalSpecialBountyData();
  // With no bounty data the page keeps what it already showed, awards included.
  if (!boss) return;
  if (awards_) awards_->SetDataList(boss->awards);
  // A monster without a record shows no model.
  const TablePtr m = boss->boss_id > 0 ? BossData::GetMosterCfg(boss->boss_id) : nullptr;
  if (!m || !model_) return;
  // The type check matters because get<int> throws on a value such as a string; a missing or
  // non-integer modelid just skips Show.
  if (const auto it = m->find("modelid"); it != m->end() && it->is_number_integer()) model_->Show(it->get<int>());
}

void BackStageActFestivalBountyBossPage::FlushRemainTime() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  // The title's visibility depends on whether a countdown exists, not on its value, so 0 still
  // shows. The timer keeps running without one, so a countdown that appears later is picked up.
  const std::optional<int> cd = d->Kind<BsFestivalBountyKind>().GetFestivalBountyBossReliveCd();
  if (engine::Node* title = view_->GetNode("bounty_boss_time_title")) title->SetVisible(cd.has_value());
  if (auto* t = view_->GetNode<engine::Text>("text_time_festival_boss_bounty"))
    t->SetString(cd ? TimeUtil::FormatSecond2Str(static_cast<double>(*cd), 1) : std::string());
}

void BackStageActFestivalBountyBossPage::OnClickGoSpendHandler() {
  BackStageActivityData* d = Data();
  // The command id is fetched before the window closes: with no open bounty activity the click
  // does nothing and the window stays. After Close only the local copy is used, not view_.
  const std::optional<int> cmd = d ? d->GetOneOpenActCmdID(ID::FESTIVAL_SPECIAL_BOUNTY) : std::nullopt;
  if (!cmd || !view_) return;
  view_->Close();
  Ctrl()->ReqBackStageActOpr(*cmd, ID::FESTIVAL_SPECIAL_BOUNTY);
}
