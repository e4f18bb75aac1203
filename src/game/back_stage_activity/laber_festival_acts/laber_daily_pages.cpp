/*
 * Runs the daily sign-up page and the daily-active page, together with their rows and a delayed
 * scroll helper. InitPage clears the old state, builds the lists, binds the data event, starts the
 * remaining-time display and fills the page once; each later event fills it again through
 * OnDataChange. The lists hand their entries to the rows, whose OnFlush draws buttons, stamps and
 * awards from them. Clicks go out through Operate with the act, the entry's index and an operation
 * number. They change no activity data here, so the display follows the next data event.
 */
#include "game/back_stage_activity/laber_festival_acts/laber_daily_pages.h"

#include <string>

#include "core/render_unit.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/laber_active_kind.h"
#include "game/back_stage_activity/kinds/laber_signup_kind.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = DAILY_CHARGE_FETCH_ST;
using namespace bs_row;
using Day = BsLaberSignupKind::LaberSignupDay;
using Goal = BsLaberActiveKind::LaberActiveGoal;

constexpr double kScrollDelay = 0.2;
constexpr int kChestEffect = 29;

// The row's layout must be built before this call, since the placeholder is searched among its
// nodes. Gives null when there is none, and the rows check for that before filling. The caller
// owns the list.
std::unique_ptr<ListView> AwardList(LayoutCell& row) {
  engine::Node* ph = row.FindDescendantByName("ph_list");
  if (!ph) return nullptr;
  auto list = std::make_unique<ListView>();
  list->Create(&row, ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width, ph->GetContentSize().height,
               MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 99);
  list->SetItemsInterval(2);
  return list;
}

void SetStamp(LayoutCell& row, bool visible, std::string_view picture, double scale = 1) {
  auto* stamp = dynamic_cast<engine::ImageView*>(row.FindDescendantByName("Image_dabiao"));
  if (!stamp) return;
  stamp->SetVisible(visible);
  // A hidden stamp keeps its old picture and scale, as both are set again whenever it is shown.
  if (!visible) return;
  stamp->LoadTexture(ResPath::GetCommon(std::string(picture)));
  // Set on every showing because a row may earlier have drawn the half-size stamp of a preview
  // goal.
  stamp->SetScale(scale);
}

// A missing node, or one that is not a text, is passed over, so a layout may leave out a label.
void SetString(const LayoutCell& row, std::string_view name, const std::string& text) {
  if (auto* t = dynamic_cast<engine::Text*>(row.FindDescendantByName(name))) t->SetString(text);
}

// The labour pages' description: the act's own text inside LaberActInterp.
void ShowDesc(XuiBaseView* view, int act_id, std::string_view node) {
  // A null view, as before InitPage or after DeleteMe, ends the call without an error.
  auto* r = view ? view->GetNode<engine::RichText>(node) : nullptr;
  if (!r) return;
  const BackStageActivityData* d = Data();
  const BsActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  RichTextUtil::ParseRichText(r, FormatText(Lang("LaberActInterp"), cfg ? cfg->act_desc : std::string()), 22,
                              COLOR3B::YELLOW);
}

// Rows built from a layout hold their nodes below the layout's root.
using node_util::Show;

}  // namespace

void LaberListScroll::Ask(ListView* list, int row) {
  // The first request wins: if row 1 is pending and row 3 is asked for, the list still scrolls to
  // row 1. The callback keeps the raw list pointer, so an owner must call Cancel before it
  // releases the list.
  if (!list || timer_.Active()) return;
  timer_ = GlobalTimerQuest::AddDelayTimer(
      [this, list, row] {
        // An empty handle ends the pending state, so the next fill can ask for a scroll again.
        timer_ = TimerHandle();
        list->SetSelectItemToTop(row);
      },
      kScrollDelay);
}

// ---- Sign-up row ----

void BackStageActLaberDailySignupRender::CreateChild() {
  // The layout comes first, because the award list and both buttons are looked up among the nodes
  // it creates.
  BuildFromLayout();
  cells_ = AwardList(*this);
  if (engine::Node* b = FindNode("btn_get_reward"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickGet(); });
  if (engine::Node* b = FindNode("btn_makeup")) {
    // Hidden until OnFlush knows whether the day needs a make-up.
    b->SetVisible(false);
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickMakeup(); });
  }
}

void BackStageActLaberDailySignupRender::OnFlush() {
  const auto* day = GetDataAs<Day>();
  const BackStageActivityData* d = Data();
  // The model is needed besides the day, since the make-up costs and the number of days come from
  // it.
  if (!day || !d) return;
  if (std::string name = "signup_day_" + std::to_string(day->idx); GetName() != name) SetName(std::move(name));
  Show(*this, "btn_get_reward", day->state == ST::CAN);
  // The stamp gives way to either button. A missed day that can be made up shows btn_makeup and no
  // stamp, although its state is not claimable; without a make-up, an unreached day gets stamp_3
  // and any other unclaimable one stamp_10.
  SetStamp(*this, day->state != ST::CAN && !day->need_makeup, day->state == ST::CNNOT ? "stamp_3" : "stamp_10");
  Show(*this, "btn_makeup", day->need_makeup);
  Show(*this, "img_cost", day->need_makeup);
  // The last day's make-up is the one-key make-up of every day left.
  const bool one_key = day->need_makeup && day->idx == d->Kind<BsLaberSignupKind>().GetLaberSignupMaxCnt();
  std::int64_t cost = 0;
  // With seven days, a missed day 7 shows the one-key cost and the second title, while a missed
  // day 3 shows its own cost and the first title.
  if (day->need_makeup)
    cost = one_key ? d->Kind<BsLaberSignupKind>().GetLaberSignupOneKeyMakeupCost()
                   : d->Kind<BsLaberSignupKind>().GetLaberSignupMakeupCost(day->idx);
  if (auto* b = FindNode<engine::Button>("btn_makeup"))
    b->SetTitleText(LangAt("BackStageActivity", "MakeUpTxts", one_key ? 2 : 1));
  // A cost of 0 gives a blank label, which also clears the number left by an earlier day in this
  // row.
  SetString(*this, "txt_money", cost > 0 ? std::to_string(cost) : std::string());
  SetString(*this, "txt_need_name", day->desc);
  if (cells_) cells_->SetDataList(day->awards);
}

void BackStageActLaberDailySignupRender::OnClickGet() {
  // Operation 1 claims the day's reward; the make-up operations are 2 and 3.
  if (const auto* day = GetDataAs<Day>()) Operate(ID::LABER_DAILY_SIGNUP, day->idx, 1);
}

void BackStageActLaberDailySignupRender::OnClickMakeup() {
  const auto* day = GetDataAs<Day>();
  const BackStageActivityData* d = Data();
  if (!day || !d) return;
  // The same last-day test as in OnFlush picks the operation: 3 for the one-key make-up, 2 for a
  // single day. The two must agree, or the button would send something other than its title and
  // cost say.
  Operate(ID::LABER_DAILY_SIGNUP, day->idx, day->idx == d->Kind<BsLaberSignupKind>().GetLaberSignupMaxCnt() ? 3 : 2);
}

// ---- Sign-up page ----

BackStageLaberDailySignupPage::~BackStageLaberDailySignupPage() { DeleteMe(); }

void BackStageLaberDailySignupPage::InitPage(XuiBaseView* view) {
  // Releases what an earlier load built, so a repeated load does not leave two lists or two
  // bindings.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<BackStageActLaberDailySignupRender>(
      *view_, view_->GetNode("layout_laber_daily_signup"), "ph_laber_daily_signup_list", "ph_laber_daily_signup_item",
      {.name = "laber_daily_signup_list", .interval = 5, .z = 20});
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::LABER_SIGNUP_DATA_CHANGE, [this] { OnDataChange(); }));
  remain_.Start(view_, ID::LABER_DAILY_SIGNUP, "txt_laber_daily_signup_time");
  // Draws the data already held; the binding covers later changes.
  OnDataChange();
}

// Writes the description and requests nothing; the rows come from the data held and from events.
void BackStageLaberDailySignupPage::UpdateData(const nlohmann::json& /*param_t*/) {
  ShowDesc(view_, ID::LABER_DAILY_SIGNUP, "rich_laber_daily_signup_des");
}

void BackStageLaberDailySignupPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  // Must come before the list is released, as a pending scroll points at it.
  scroll_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void BackStageLaberDailySignupPage::OnDataChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d || !list_) return;
  remain_.Flush();
  const std::vector<Day>* rows = d->Kind<BsLaberSignupKind>().GetLaberSignupAwardsData();
  // No data empties the list instead of leaving old rows in place.
  list_->SetDataList(rows ? *rows : std::vector<Day>{});
  // Row numbers start at 1. If the third day is the first claimable one, i is 2 and the target 3;
  // with none the list goes to its top.
  int target = 1;
  if (rows)
    for (std::size_t i = 0; i < rows->size(); ++i)
      if ((*rows)[i].state == ST::CAN) {
        target = static_cast<int>(i + 1);
        break;
      }
  scroll_.Ask(list_.get(), target);
}

// ---- Goal row ----

void BackStageActLaberDailyActiveRender::CreateChild() {
  BuildFromLayout();
  cells_ = AwardList(*this);
  if (engine::Node* b = FindNode("btn_get_reward"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickGet(); });
}

// Serves both tabs: a goal with a state belongs to today, one without is a preview of tomorrow.
void BackStageActLaberDailyActiveRender::OnFlush() {
  const auto* g = GetDataAs<Goal>();
  const BackStageActivityData* d = Data();
  if (!g || !d) return;
  if (std::string name = "active_goal_" + std::to_string(g->idx); GetName() != name) SetName(std::move(name));
  std::int64_t progress = 0;
  if (g->state) {
    Show(*this, "btn_get_reward", *g->state == ST::CAN);
    SetStamp(*this, *g->state != ST::CAN, *g->state == ST::CNNOT ? "stamp_3" : "stamp_9");
    // Progress is today's value, the same for each goal: with 30 points, goals of 20 and 50 read
    // 30/20 and 30/50. Previews, and goals drawn without data, keep 0.
    if (d->Kind<BsLaberActiveKind>().GetLaberDailyActiveData())
      progress = d->Kind<BsLaberActiveKind>().GetLaberDailyActiveData()->today_val;
  } else {
    // Tomorrow's goal: not reachable yet.
    Show(*this, "btn_get_reward", false);
    SetStamp(*this, true, "stamp_38", 0.5);
  }
  SetString(*this, "txt_name", g->desc);
  SetString(*this, "txt_need_name", std::to_string(progress) + "/" + std::to_string(g->cond));
  if (cells_) cells_->SetDataList(g->awards);
}

void BackStageActLaberDailyActiveRender::OnClickGet() {
  // Operation 1 claims a goal; the chest and the point pack use 2 and 3 under the same act id.
  if (const auto* g = GetDataAs<Goal>()) Operate(ID::LABER_DAILY_ACTIVE, g->idx, 1);
}

// ---- Chest ----

BackStageActLaberDailyActiveExtraRender::~BackStageActLaberDailyActiveExtraRender() {
  // The effect is held as a plain node, so it is cast back to be stopped before the row gives up
  // its reference.
  if (auto* anim = dynamic_cast<engine::AnimSprite*>(effect_.get())) anim->Stop();
}

// Both panels get a listener because the goal's index, which picks the panel, is known only once
// data arrives.
void BackStageActLaberDailyActiveExtraRender::CreateChild() {
  BuildFromLayout();
  for (const char* panel : {"panel1", "panel2"})
    if (engine::Node* p = FindNode(panel))
      if (engine::Node* box = p->GetChildByName("box")) {
        box->SetTouchEnabled(true);
        XUI::AddClickEventListener(box, [this](engine::Node*) { OnClickBox(); });
      }
}

// Index 3 uses panel1 and index 4 panel2. Gives null before the row has data.
engine::Node* BackStageActLaberDailyActiveExtraRender::Panel() const {
  const auto* g = GetDataAs<Goal>();
  if (!g) return nullptr;
  return FindNode(g->idx % 2 == 0 ? "panel2" : "panel1");
}

void BackStageActLaberDailyActiveExtraRender::OnFlush() {
  const auto* g = GetDataAs<Goal>();
  if (!g) return;
  if (std::string name = "active_chest_" + std::to_string(g->idx); GetName() != name) SetName(std::move(name));
  // A chest without a state is drawn as not reached, and OnClickBox treats it the same way.
  const int state = g->state.value_or(ST::CNNOT);
  const bool even = g->idx % 2 == 0;
  // The parity rule must match Panel(), or the values below would be written on the hidden panel.
  Show(*this, "panel1", !even);
  Show(*this, "panel2", even);
  engine::Node* panel = Panel();
  if (!panel) return;
  // Names that are absent or are not images are ignored, so the panels may differ in their parts.
  auto grey = [panel](std::string_view name, bool on) {
    if (auto* img = dynamic_cast<engine::ImageView*>(panel->GetChildByName(name))) img->SetGrey(on);
  };
  grey("box", state == ST::CNNOT);
  grey("img_arrow", state == ST::CNNOT);
  grey("img_prog", state == ST::CNNOT);
  ShowNode(*panel, "img_stamp2", state == ST::CNNOT);
  ShowNode(*panel, "img_stamp", state == ST::FETCHED);
  SetText(*panel, "txt_1", std::to_string(g->cond));
  engine::Node* box = panel->GetChildByName("box");
  // The looping effect is built once, on the first flush that finds a box, and later flushes just
  // show or hide it. It sits at the box's middle: a box of 80 by 60 puts it at (40, 30).
  if (!effect_ && box) {
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(kChestEffect), box, 10, std::nullopt, engine::kMaxLoops);
    if (effect_) {
      effect_->SetName("chest_effect");
      effect_->SetScale(0.7);
      effect_->SetPosition({box->GetContentSize().width / 2, box->GetContentSize().height / 2});
    }
  }
  if (effect_) effect_->SetVisible(state == ST::CAN);
}

void BackStageActLaberDailyActiveExtraRender::OnClickBox() {
  const auto* g = GetDataAs<Goal>();
  if (!g) return;
  if (g->state.value_or(ST::CNNOT) == ST::CAN) {
    // Operation 2 marks the index as a chest's; goals have indices of their own, claimed with 1.
    Operate(ID::LABER_DAILY_ACTIVE, g->idx, 2);
    return;
  }
  engine::Node* panel = Panel();
  engine::Node* box = panel ? panel->GetChildByName("box") : nullptr;
  BackStageActivityCtrl* c = Ctrl();
  if (!box || !c) return;
  // The reward view takes world coordinates, so the box's own origin is converted to open it at
  // the clicked chest.
  const engine::Vec2 at = box->ConvertToWorldSpace({0, 0});
  c->OpenShowRewardView(LaberRewardRow{g->awards, g->add_val}, at.x, at.y);
}

// ---- Daily-active page ----

BackStageLaberDailyActivePage::~BackStageLaberDailyActivePage() { DeleteMe(); }

void BackStageLaberDailyActivePage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // A new load starts on today's goals, whichever tab was chosen before.
  tab_ = 1;
  engine::Node* degree = view_->GetNode("layout_laber_daily_active_degree");
  goals_ = MakeLayoutList<BackStageActLaberDailyActiveRender>(
      *view_, degree, "ph_laber_daily_active_list1", "ph_laber_daily_active_item1",
      {.name = "laber_daily_active_list1", .interval = 5, .z = 20});
  if (goals_) goals_->SetJumpDirection(ListView::JumpEnd::Top);
  chests_ = MakeLayoutList<BackStageActLaberDailyActiveExtraRender>(
      *view_, degree, "ph_laber_daily_active_list2", "ph_laber_daily_active_item2",
      {.name = "laber_daily_active_list2", .interval = -2, .z = 3});
  if (engine::Node* arrow = view_->GetNode("img_laber_active_uparrow")) arrow->SetVisible(false);
  // Without the placeholder or the parent there is no tab bar, and tab_ stays on today's goals.
  // The lists are built earlier because the tab callback ends in OnDataChange, which fills them.
  if (const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_laber_active_tab"); ph && degree) {
    tabbar_ = std::make_unique<Tabbar>();
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_2_normal");
    style.font_size = 18;
    tabbar_->CreateWithNameList(
        degree, ph->x, ph->y, [this](int i) { SelectTab(i); }, {"今日任务", "明日目标"}, false, style);
    tabbar_->SetSpaceInterval(15);
    tabbar_->ChangeToIndex(1);
  }
  if (engine::Node* b = view_->GetNode("btn_laber_daily_active_buy"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickBuy(); });
  if (auto* t = view_->GetNode<engine::Text>("txt_laber_daily_active_val")) t->EnableOutline({0, 0, 0}, 1);
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::LABER_ACTIVE_DATA_CHANGE, [this] { OnDataChange(); }));
  remain_.Start(view_, ID::LABER_DAILY_ACTIVE, "txt_laber_daily_active_time");
  OnDataChange();
}

void BackStageLaberDailyActivePage::UpdateData(const nlohmann::json& /*param_t*/) {
  ShowDesc(view_, ID::LABER_DAILY_ACTIVE, "rich_laber_daily_active_des");
}

void BackStageLaberDailyActivePage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  // Cancelled before chests_ is released, since the pending scroll holds that list's raw pointer.
  scroll_.Cancel();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  goals_.reset();
  chests_.reset();
  view_ = nullptr;
}

// Redraws the whole page for the new tab. Choosing 2 while there is no preview falls back to 1 in
// OnDataChange.
void BackStageLaberDailyActivePage::SelectTab(int tab) {
  tab_ = tab;
  OnDataChange();
}

void BackStageLaberDailyActivePage::OnDataChange() {
  const BackStageActivityData* d = Data();
  if (!view_ || !d) return;
  remain_.Flush();
  const auto& s = d->Kind<BsLaberActiveKind>().GetLaberDailyActiveData();
  if (!s) return;
  const BsLaberActiveKind::LaberActivePack* pack = nullptr;
  // The pack on offer is the first with state 0 in list order: states 1, 0, 0 offer the second.
  // With none left, cost and points read 0 and the button is disabled.
  for (const auto& p : s->buy_info)
    if (p.state == 0) {
      pack = &p;
      break;
    }
  if (auto* t = view_->GetNode<engine::Text>("txt_laber_active_total_val")) t->SetString(std::to_string(s->total_val));
  if (auto* t = view_->GetNode<engine::Text>("txt_laber_daily_active_buy_need"))
    t->SetString(std::to_string(pack ? pack->cost_money : 0));
  if (auto* t = view_->GetNode<engine::Text>("txt_laber_daily_active_val"))
    t->SetString(std::to_string(pack ? pack->activity : 0));
  XUI::SetButtonEnabled(view_->GetNode("btn_laber_daily_active_buy"), pack != nullptr);
  if (tabbar_) tabbar_->SetToggleVisible(2, !s->nextday_show.empty());
  // Has to run before the goals are filled, or a preview that has become empty would leave the tab
  // 2 list blank.
  if (tab_ == 2 && s->nextday_show.empty()) tab_ = 1;
  if (goals_) goals_->SetDataList(tab_ == 2 ? s->nextday_show : s->today_info);
  if (!chests_) return;
  chests_->SetDataList(s->total_info);
  // Starts at the last chest, unlike the sign-up list, which starts at the first. Of five chests
  // with the second claimable the target is 2; with none claimable it is 5; an empty list gives 0
  // and asks for no scroll.
  int target = static_cast<int>(s->total_info.size());
  for (std::size_t i = 0; i < s->total_info.size(); ++i)
    if (s->total_info[i].state == ST::CAN) {
      target = static_cast<int>(i + 1);
      break;
    }
  if (target > 0) scroll_.Ask(chests_.get(), target);
}

// Asks before buying: the alert quotes the first pack with state 0, chosen as in OnDataChange. No
// data, no command id for the act or no such pack means no alert.
void BackStageLaberDailyActivePage::OnClickBuy() {
  BackStageActivityData* d = Data();
  if (!d || !d->Kind<BsLaberActiveKind>().GetLaberDailyActiveData() || !d->GetOneOpenActCmdID(ID::LABER_DAILY_ACTIVE))
    return;
  const BsLaberActiveKind::LaberActivePack* pack = nullptr;
  for (const auto& p : d->Kind<BsLaberActiveKind>().GetLaberDailyActiveData()->buy_info)
    if (p.state == 0) {
      pack = &p;
      break;
    }
  if (!pack) return;
  // One alert is made at the first purchase and reused; its text and OK action are set anew at
  // each click.
  if (!buy_alert_) buy_alert_ = MakeView<Alert>();
  buy_alert_->SetLableString(FormatText(Lang("LaberActiveBuyTip"), pack->cost_money, pack->activity));
  // The pack current when OK is pressed is bought (none left: nothing).
  buy_alert_->SetOkFunc([] {
    // The callback captures nothing and looks the data up again, because the page may be gone by
    // then and the pack pointer refers to a list that an update can replace.
    const BackStageActivityData* dd = Data();
    if (!dd || !dd->Kind<BsLaberActiveKind>().GetLaberDailyActiveData()) return;
    for (const auto& p : dd->Kind<BsLaberActiveKind>().GetLaberDailyActiveData()->buy_info)
      if (p.state == 0) {
        // Operation 3 buys a pack. Returning at once keeps one press to one purchase.
        Operate(ID::LABER_DAILY_ACTIVE, p.idx, 3);
        return;
      }
  });
  buy_alert_->Open();
}
