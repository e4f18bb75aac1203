/*
 * Runs the hub window with one tab button per open act, together with its buttons and a small
 * reward tip. The open-acts list in the activity data is the common source: GetBtnsData turns it
 * into button rows, and each button reads its own entry again when it flushes. The constructor
 * registers a page for each tab in PageTabs, while the sports acts share one page and the rank
 * acts share one panel. Act id and tab index are the same number throughout, so either can be
 * passed where the other is expected. Selecting a button can use up a click reminder, and the red
 * dot is then read again from the remind list. The reward tip keeps the row it was given until it
 * closes and lays itself out from that row on each flush.
 */
#include "game/back_stage_activity/back_stage_activity_view.h"

#include <algorithm>

#include "core/render_unit.h"
#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_kind_pages.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/back_stage_activity/kinds/festival_bounty_kind.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/other_event_type.h"
#include "runtime/format_text.h"

namespace ID = BACK_STAGE_ACT_ID;

namespace {

BackStageActivityCtrl* Ctrl() { return BackStageActivityCtrl::Instance; }
// Null while the controller does not exist, so each caller checks it before reading and falls back
// to an empty, false or null result.
BackStageActivityData* Data() { return Ctrl() ? Ctrl()->GetData() : nullptr; }

// Linear search by act id, null when the act is not open. The result points into the data's list,
// so use it within the current call and do not store it.
const BsOpenAct* EntryOf(int act_id) {
  const BackStageActivityData* d = Data();
  if (!d) return nullptr;
  for (const BsOpenAct& a : d->GetAllOpenActsList())
    if (a.act_id == act_id) return &a;
  return nullptr;
}

// An act missing from the list and an act stored as false both count as having no reminder.
bool RemindListHolds(int act_id) {
  const BackStageActivityData* d = Data();
  if (!d) return false;
  auto it = d->GetRemindList().find(act_id);
  return it != d->GetRemindList().end() && it->second;
}

// The tab index is passed as an act id, which works because the hub numbers its tabs by act.
bool IsRankTab(int tab) {
  return BackStageActivityData::GetBackStageActBigType(tab) == BackStageActivityData::BackStageActBigType::SPORTS_RANK;
}

}  // namespace

// ---- Tab button ----

void BackStageActBtnRender::CreateChild() {
  BuildFromLayout();
  name_ = FindNode<engine::Text>("lbl_act_name");
  remind_ = FindNode("img_remind");
  // The dot starts hidden and stays so until OnFlush has data to decide from.
  SetRemindVis(false);
  if (name_) {
    name_->EnableOutline({0, 0, 0}, 1);
    name_->SetTextColor(kNormalColour);
  }
  // A selection that came before the layout was built is replayed here. The flag is cleared first
  // because CreateSelectEffect sets it again if the background is still not found. The button may
  // have been deselected in the meantime, so the frame takes its visibility from the present
  // state.
  if (cache_select) {
    cache_select = false;
    CreateSelectEffect();
    if (select_effect) select_effect->SetVisible(IsSelect());
  }
}

int BackStageActBtnRender::ActId() const {
  const ActivitySetButton* b = GetDataAs<ActivitySetButton>();
  // A cell without data reports act 0.
  return b ? b->act_id : 0;
}

void BackStageActBtnRender::SetRemindVis(bool visible) {
  if (remind_) remind_->SetVisible(visible);
}

bool BackStageActBtnRender::IsRemindVisible() const { return remind_ && remind_->IsVisible(); }

// Brings the whole button in line with its data row. It can run many times on one cell, so each
// part is created only when absent and otherwise just shown, hidden or updated.
void BackStageActBtnRender::OnFlush() {
  const ActivitySetButton* b = GetDataAs<ActivitySetButton>();
  if (!b) return;
  // The root name follows the act id, so act 12 gives act_btn_12. It is set again only when the
  // cell has been given another act.
  if (std::string name = "act_btn_" + std::to_string(b->act_id); GetName() != name) SetName(std::move(name));
  const BsOpenAct* entry = EntryOf(b->act_id);
  const bool effect = entry && entry->show_effec;
  // The effect follows the entry's flag in both directions: created once when the flag turns on,
  // removed when it turns off or the act leaves the open list. Clearing the reference lets a later
  // flush create it afresh.
  if (effect && !effect_) {
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(kEffectId), this, 99, std::nullopt, engine::kMaxLoops);
    if (effect_) effect_->SetScaleX(1.5);
  } else if (!effect && effect_) {
    if (auto* anim = dynamic_cast<engine::AnimSprite*>(effect_.get())) anim->Stop();
    effect_->RemoveFromParent();
    effect_.reset();
  }
  if (b->act_id == ID::FESTIVAL_SPECIAL_BOUNTY) {
    // Bound once per cell. The handler captures this, and the binding is a member, so it ends with
    // the button. It outlives a change of act on the same cell, which is why SetStampVis checks
    // the act id again.
    if (!bounty_binding_.get()) {
      bounty_binding_ = ScopedBinding(
          GlobalEventSystem::Bind(BackStageActivityEventType::FESTIVAL_SPECIAL_BOUNTY_DATA, [this] { SetStampVis(); }));
      if (!stamp_) {
        stamp_ = engine::ImageView::Create(ResPath::GetCommon("stamp_19"));
        if (stamp_) {
          stamp_->SetName("act_btn_stamp");
          stamp_->SetAnchorPoint({0.5, 0.5});
          stamp_->SetPosition(GetContentSize().width * 0.5, GetContentSize().height * 0.5);
          AddChild(stamp_, 101);
        }
      }
    }
    // Sets the stamp from the data already held, since the event only reports later changes.
    SetStampVis();
  } else if (stamp_) {
    stamp_->SetVisible(false);
  }
  if (name_ && name_->GetString() != b->act_name) name_->SetString(b->act_name);
  // Its own refresh also shows the configuration's dot; the window's re-reads take the list alone.
  SetRemindVis(RemindListHolds(b->act_id) || (entry && entry->red_point));
}

void BackStageActBtnRender::SetStampVis() {
  if (!stamp_) return;
  const BackStageActivityData* d = Data();
  // Missing data hides the stamp, so it appears only when the data exists and says the boss is not
  // alive.
  stamp_->SetVisible(ActId() == ID::FESTIVAL_SPECIAL_BOUNTY && d &&
                     !d->Kind<BsFestivalBountyKind>().GetFestivalBountyBossAlive());
}

// Recolours the name, and on a real change to selected uses up one click reminder for the act. The
// frame is created last, and only for a selected button that has data.
void BackStageActBtnRender::OnSelectChange(bool selected) {
  if (name_) name_->SetTextColor(selected ? kSelectColour : kNormalColour);
  // True only on the step from unselected to selected. Repeated calls with true therefore do not
  // count as further clicks. The old state is replaced before the early return, so it stays right
  // even for a cell without data.
  const bool became = selected && !was_selected_;
  was_selected_ = selected;
  const ActivitySetButton* b = GetDataAs<ActivitySetButton>();
  if (!b || !selected) return;
  // A reference to the shared counts, so the decrease outlives this button when the hub rebuilds
  // its list.
  std::map<int, int>& clicked = BackStageClickedNoRemind();
  if (auto it = clicked.find(b->act_id); became && it != clicked.end()) {
    SetRemindVis(false);
    // The count goes down by one and stops at zero: 2 becomes 1, and 0 stays 0. It must change
    // before DoRemindByActID runs, so that the reminder is worked out from the new count.
    it->second = std::max(it->second - 1, 0);
    if (Ctrl()) Ctrl()->DoRemindByActID(b->act_id);
    // The reminder manager publishes changes only: the dot follows the list right away.
    SetRemindVis(RemindListHolds(b->act_id));
  }
  CreateSelectEffect();
}

// Creates the selection frame at most once. Without a background to cover, it only records the
// wish in cache_select, and CreateChild tries again after the layout is built.
void BackStageActBtnRender::CreateSelectEffect() {
  engine::Node* bg = IsBuilt() ? FindNode(BgNodeName()) : nullptr;
  if (!bg) {
    cache_select = true;
    return;
  }
  if (select_effect) return;
  select_effect = AddSelectFrame(*bg, *this, "act_btn_select");
  if (!select_effect) return;
  // The name and the dot stay readable over the frame.
  for (const char* name : {"lbl_act_name", "img_remind"})
    if (engine::Node* n = FindNode(name); n && n->GetParent() == select_effect->GetParent()) n->SetLocalZOrder(100);
}

// ---- Hub window ----

const std::vector<int>& BackStageActivityView::PageTabs() {
  // Built on the first call and shared by every hub. The constructor adds one page per entry, so a
  // new act with its own page must be listed here. The last three entries are act ids used
  // directly as tab indexes.
  static const std::vector<int> tabs{TabIndex::backstageact_daily_recharge,
                                     TabIndex::backstageact_limit_time_goods,
                                     TabIndex::backstageact_accumulate_recharge,
                                     TabIndex::backstageact_accumulate_spend,
                                     TabIndex::backstageact_repeat_charge,
                                     TabIndex::backstageact_spend_score,
                                     TabIndex::backstageact_day_num_charge,
                                     TabIndex::backstageact_group_purchase,
                                     TabIndex::backstageact_wish_well,
                                     TabIndex::backstageact_addup_login,
                                     TabIndex::backstageact_yb_wheel,
                                     TabIndex::backstageact_pray_money_tree,
                                     TabIndex::backstageact_luck_turn,
                                     TabIndex::backstageact_limit_time_goods_2,
                                     TabIndex::backstageact_jvbao_pen,
                                     TabIndex::backstageact_pray_money_tree_2,
                                     TabIndex::backstageact_treasure_drop,
                                     TabIndex::backstageact_secret_key_treasure,
                                     TabIndex::backstageact_lucky_buy,
                                     TabIndex::backstageact_daily_consume,
                                     TabIndex::backstageact_daily_charge,
                                     TabIndex::backstageact_day_num_spend,
                                     TabIndex::backstageact_super_group_purchase,
                                     TabIndex::backstageact_discount_limit_buy,
                                     TabIndex::backstageact_discount_treasure,
                                     TabIndex::backstageact_pindan_qianggou,
                                     TabIndex::backstageact_time_limit_once_charge,
                                     TabIndex::backstageact_new_charge_rank,
                                     TabIndex::backstageact_new_spend_rank,
                                     TabIndex::backstageact_boss_atk_income,
                                     TabIndex::backstageact_convert_award,
                                     TabIndex::backstageact_continuous_login,
                                     TabIndex::backstageact_charge_give,
                                     TabIndex::backstageact_consume_give,
                                     TabIndex::backstageact_ten_time_expl_give,
                                     TabIndex::backstageact_spring_addup_login,
                                     TabIndex::backstageact_yb_send_gift,
                                     TabIndex::backstageact_addup_recharge_payback,
                                     TabIndex::backstageact_addup_spend_payback,
                                     TabIndex::backstageact_secret_shop,
                                     TabIndex::backstageact_world_cup_boss,
                                     TabIndex::backstageact_conti_addup_charge,
                                     TabIndex::backstageact_new_repeat_charge,
                                     TabIndex::backstageact_spendscore_exch_payback,
                                     TabIndex::backstageact_happy_shopping_cart,
                                     TabIndex::backstageact_multi_stage_payback,
                                     TabIndex::backstageact_first_charge_payback,
                                     TabIndex::backstageact_luck_turn_wheel_new,
                                     TabIndex::backstageact_customized_gift,
                                     TabIndex::backstageact_golden_antithetic,
                                     TabIndex::backstageact_rich_man,
                                     TabIndex::backstageact_12yard_shoot,
                                     BACK_STAGE_ACT_ID::DEFEND_CITY,
                                     BACK_STAGE_ACT_ID::BOSS_TREASURE,
                                     BACK_STAGE_ACT_ID::ROTATE_PANEL_AWARD};
  return tabs;
}

BackStageActivityView::BackStageActivityView() : ActivitySetWindow(ViewName::BackStageActivity) {
  is_modal = true;
  title_path = ResPath::GetOperateActsRes("wnd_title3");
  texture_path_list.assign(kSheets.begin(), kSheets.end());
  using E = XuiConfigEntry;
  // The sports acts all use layout 6 and the rank acts all use layout 7, so each group is a single
  // entry with many tabs.
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"backstage_activity_ui_cfg", 1, {0}}};
  config_tab.push_back(E{"backstage_activity_ui_cfg", 6,
                         std::vector<int>(back_stage_kinds::kSportsType.begin(), back_stage_kinds::kSportsType.end())});
  config_tab.push_back(E{"backstage_activity_ui_cfg", 7,
                         std::vector<int>(back_stage_kinds::kSportsRank.begin(), back_stage_kinds::kSportsRank.end())});
  // Consecutive rows of one layout entry share it.
  const ActKindPageRow* prev = nullptr;
  // Only neighbouring rows are merged: layouts 3, 3, 5 give two entries, while 3, 5, 3 give three.
  // Since prev starts as null, the first row opens its own entry and never joins the rank entry
  // pushed above.
  for (const ActKindPageRow* r : KindPageRowsOf(BackStageKindPageRows(), ViewName::BackStageActivity)) {
    if (prev && prev->layout == r->layout) config_tab.back().tabs.push_back(r->act_id);
    else config_tab.push_back(E{"backstage_activity_ui_cfg", r->layout, {r->act_id}});
    prev = r;
  }
  config_tab.push_back(E{"common_ui_cfg", 2, {0}});
  // Made once and owned by the window. GetSharedPage hands out the bare pointer, so it must not be
  // stored beyond the window's life.
  sports_page_ = std::make_unique<BackStageSportsActPage>();
  for (int tab : PageTabs()) {
    // A tab for which the factory returns null still gets a page, a plain HostedTabPage.
    if (std::unique_ptr<ActivityPage> page = MakeBackStageKindPage(ViewName::BackStageActivity, tab))
      AddPage(tab, std::move(page));
    else AddPage(tab, std::make_unique<HostedTabPage>());
  }
}

BackStageActivityView::~BackStageActivityView() = default;

// Returns the button rows and a map from act id to position. Both are empty when there is no data.
std::pair<std::vector<ActivitySetButton>, std::map<int, int>> BackStageActivityView::GetBtnsData() const {
  std::vector<ActivitySetButton> out;
  std::map<int, int> idx;
  const BackStageActivityData* d = Data();
  if (!d) return {};
  // GetCommonShowActList's rows, read in place.
  for (const BsOpenAct& a : d->GetAllOpenActsList()) {
    if (!d->IsCommonListShowAct(a.act_id)) continue;
    out.push_back({a.act_id, a.act_name});
    // Positions count from 1 because the size is read after the push. With acts 30, 41 and 52 open
    // and 41 not a common-list act, the map holds 30 at 1 and 52 at 2.
    idx[a.act_id] = static_cast<int>(out.size());
  }
  return {std::move(out), std::move(idx)};
}

bool BackStageActivityView::IsActRemind(int act_id) const { return RemindListHolds(act_id); }

std::optional<int> BackStageActivityView::RemindNameActID(std::string_view remind_name) const {
  const BackStageActivityData* d = Data();
  return d ? d->RemindNameActID(remind_name) : std::nullopt;
}

RenderFactory BackStageActivityView::MakeButtonFactory(nlohmann::json row_layout) const {
  return LayoutRowFactory<BackStageActBtnRender>(std::move(row_layout));
}

std::vector<EventId<>> BackStageActivityView::RefillEvents() const {
  // Both events change the open-acts list, and with it what GetBtnsData returns.
  return {BackStageActivityEventType::DELETE_CLOSE_ACT, BackStageActivityEventType::ADD_OPEN_ACT};
}

// Null when the list is not built or no button shows the act. A cell without data reports act 0,
// so 0 is not a useful id to ask for.
BackStageActBtnRender* BackStageActivityView::GetButton(int act_id) const {
  if (!btns_list) return nullptr;
  for (BaseRender* cell : btns_list->GetAllItems())
    if (auto* b = dynamic_cast<BackStageActBtnRender*>(cell); b && b->ActId() == act_id) return b;
  return nullptr;
}

// Sends a request only for rank tabs, and only when a command id is found for the act. Otherwise
// it returns without a request.
void BackStageActivityView::ReqSportsRankData(int act_id) {
  if (!IsRankTab(act_id)) return;
  BackStageActivityData* d = Data();
  if (!d || !Ctrl()) return;
  if (const std::optional<int> cmd = d->GetOneOpenActCmdID(act_id)) Ctrl()->ReqBackStageActData(*cmd, act_id);
}

void BackStageActivityView::FlushPage(const nlohmann::json& param_t, int index) {
  const BackStageActivityData* d = Data();
  ActivityPage* page = GetPage(index);
  // An index without a page is ignored.
  if (!page) return;
  // The race page asks for its act's data at every flush; every other page is updated only while
  // its act has a configuration.
  if (page != sports_page_.get() && (!d || !d->GetActCfgByActID(index))) return;
  page->UpdateData(param_t);
}

void BackStageActivityView::LoadCallBack(int index, int loaded_times) {
  ActivitySetWindow::LoadCallBack(index, loaded_times);
  // Runs after the base load and is skipped when ClosedAtFirstLoad says so. It is reached by each
  // rank tab that loads, not just the first, so InitOperSportsRank has to cope with repeated
  // calls.
  if (!ClosedAtFirstLoad() && IsRankTab(index)) InitOperSportsRank();
}

// After the normal flush, looks for a rank update of the form {"flush_sports_rank": {"act_id":
// 12}}, which refreshes the panel for act 12 whatever the flushed index is. A missing key or an id
// that is not an integer is ignored.
void BackStageActivityView::OnFlush(const nlohmann::json& param_t, int index) {
  ActivitySetWindow::OnFlush(param_t, index);
  if (!param_t.is_object()) return;
  if (auto it = param_t.find("flush_sports_rank"); it != param_t.end() && it->is_object())
    if (auto id = it->find("act_id"); id != it->end() && id->is_number_integer()) FlushRankView(id->get<int>());
}

void BackStageActivityView::ReleaseCallBack() {
  // The ranking panel goes before the base releases the window, the reverse of the order in
  // LoadCallBack.
  DeleteOperSportsRank();
  ActivitySetWindow::ReleaseCallBack();
}

// Sports acts all get the one race page. Null for any other act means it has no shared page.
ActivityPage* BackStageActivityView::GetSharedPage(int act_id) {
  if (BackStageActivityData::GetBackStageActBigType(act_id) == BackStageActivityData::BackStageActBigType::SPORTS_TYPE)
    return sports_page_.get();
  return nullptr;
}

void BackStageActivityView::ReleaseSharedPages() {
  // DeleteMe clears the page's contents but the object stays, so GetSharedPage still has a page to
  // return after a release.
  if (sports_page_) sports_page_->DeleteMe();
}

// ---- Reward tip ----

LaberRewardTips::LaberRewardTips() : XuiBaseView(ViewName::LaberActiveRewardTip) {
  is_any_click_close = true;
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"backstage_laber_festival_ui_cfg", 7, {0}}};
}

LaberRewardTips::~LaberRewardTips() = default;

// Stores the row and the point, and redraws at once only if the tip is open. Otherwise
// ShowIndexCallBack flushes when it is shown. Closing drops the row, so call this again for each
// new opening.
void LaberRewardTips::SetData(const LaberRewardRow& row, double x, double y) {
  row_ = row;
  x_ = x;
  y_ = y;
  if (IsOpen()) Flush();
}

void LaberRewardTips::LoadCallBack(int /*tab*/, int loaded_times) {
  // The set-up must happen once. A second pass would move the background left by another half
  // width.
  if (loaded_times > 1) return;
  // The background grows to the right from its left edge.
  if (engine::Node* bg = GetNode("reward_bg")) {
    bg->SetAnchorPoint({0, 0.5});
    // Moving the anchor from the centre to the left edge would shift the picture, so x is reduced
    // by half the width. A centre at 200 with width 100 becomes a left edge at 150.
    bg->SetPositionX(bg->GetPosition().x - bg->GetContentSize().width * 0.5);
  }
  engine::Node* layout = GetNode("layout_laber_active_reward_tips");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("award_list_1");
  // Without the layout or placeholder there is no award list. OnFlush checks for that and still
  // sets the background, position and text.
  if (!layout || !ph) return;
  award_list_ = std::make_unique<ListView>();
  award_list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<BaseCell>(),
                      ListView::Direction::Horizontal, 100);
  // OnFlush uses the same gap to work out the list's width, so the two must stay equal.
  award_list_->SetItemsInterval(kGap);
  if (engine::Node* v = award_list_->GetView()) {
    v->SetAnchorPoint({0, 0});
    v->SetName("reward_tip_award_list");
  }
}

void LaberRewardTips::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Nothing is drawn before SetData or after closing, when no row is held.
  if (!row_) return;
  const double n = static_cast<double>(row_->awards.size());
  // Gaps lie only between cells: 3 awards give 76 * 3 + 8 * 2 = 244, and the background becomes
  // 244 + 36 = 280 wide. With no awards the width is 0, where the formula alone would give -8.
  const double w = n > 0 ? kCell * n + kGap * (n - 1) : 0;
  if (award_list_) {
    award_list_->SetDataList(row_->awards);
    if (engine::Node* v = award_list_->GetView()) v->SetContentSize({w, kCell});
  }
  if (engine::Node* bg = GetNode("reward_bg")) bg->SetContentSize({w + 36, 160});
  if (engine::Node* layout = GetNode("layout_laber_active_reward_tips")) {
    engine::Node* parent = layout->GetParent();
    // The stored point is in screen coordinates, so it is offset first and then converted to the
    // parent's space. A point of (600, 400) gives (370, 240) before conversion.
    const engine::Vec2 at{x_ - 230, y_ - 160};
    layout->SetPosition(parent ? parent->ConvertToNodeSpace(at) : at);
  }
  if (auto* t = GetNode<engine::Text>("txt_extr_val")) t->SetString(std::to_string(row_->add_val) + "个");
}

void LaberRewardTips::ReleaseCallBack() { award_list_.reset(); }
