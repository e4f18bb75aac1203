/*
 * Lists the tiers of five reward ladders and sends the claims made on them. The base page owns the
 * list, the data binding, the clock and a delayed scroll; a concrete page supplies its act, its
 * data event, its node names through Stem and its Fill. A data event runs OnDataChange, which
 * updates the clock, lets Fill pass the model's rows to the list and then schedules a scroll to
 * the row Fill returns. The cells draw one row each in OnFlush and send claims through Operate,
 * without changing the model themselves. DeleteMe must cancel callbacks before it frees the list
 * they use.
 */
#include "game/back_stage_activity/olduser_back_acts/olduser_tier_pages.h"

#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/old_user_active_kind.h"
#include "game/back_stage_activity/kinds/old_user_promote_kind.h"
#include "game/back_stage_activity/kinds/old_user_recharge_kind.h"
#include "game/back_stage_activity/kinds/old_user_signup_kind.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = DAILY_CHARGE_FETCH_ST;
using namespace bs_row;
using Data_ = BackStageActivityData;

constexpr double kScrollDelay = 0.2;

// Tests the group an act belongs to and not one id, so the same page and cells work for every act
// of that group.
bool IsOldUserPromote(int act_id) {
  return Data_::GetBackStageActBigType(act_id) == Data_::BackStageActBigType::OLDUSERBACK_PROMOTE;
}

// Cells built from a layout hold their nodes below the layout's root.
using node_util::Show;

void SetString(const engine::Node& row, std::string_view name, const std::string& text) {
  // Text is set only when it differs, so repeated flushes with the same data leave the label
  // alone. A missing node, or one that is not a text, is ignored.
  if (auto* t = dynamic_cast<engine::Text*>(row.FindDescendantByName(name)); t && t->GetString() != text)
    t->SetString(text);
}

engine::ImageView* Stamp(const engine::Node& row) {
  return dynamic_cast<engine::ImageView*>(row.FindDescendantByName("Image_dabiao"));
}

// The stamp of the ladders that hide it on a claimable tier: "stamp_3" not reached, else `done`.
void SetStateStamp(const engine::Node& row, int state, bool shown, std::string_view done) {
  engine::ImageView* stamp = Stamp(row);
  if (!stamp) return;
  // A hidden stamp keeps its old picture; the right one is loaded when it is next shown. In the
  // login ladder a shown stamp is "stamp_3" for a day not reached and "stamp_10" otherwise.
  stamp->SetVisible(shown);
  if (shown) stamp->LoadTexture(ResPath::GetCommon(std::string(state == ST::CNNOT ? "stamp_3" : done)));
}

template <class Tier>
int FirstClaimable(const std::vector<Tier>& tiers) {
  // The result counts from 1, as the list's scroll call is given it. Tiers that are fetched,
  // fetched, claimable give 3; an empty list, or one with nothing to claim, gives 1, the top.
  for (std::size_t i = 0; i < tiers.size(); ++i)
    if (tiers[i].state == ST::CAN) return static_cast<int>(i + 1);
  return 1;
}

// For example "login" and 3 give "login_tier_3".
std::string CellName(std::string_view stem, int idx) { return std::string(stem) + "_tier_" + std::to_string(idx); }

}  // namespace

// ---- Cells ----

void OldUserTierCell::CreateChild() {
  // The layout comes first because every FindNode below searches the nodes it builds. For the same
  // reason subclasses call this method before they touch their own nodes.
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_list")) {
    cells_ = std::make_unique<ListView>();
    // The awards run sideways inside the placeholder's rectangle. Without the placeholder cells_
    // stays null and SetAwards does nothing.
    cells_->Create(this, ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width,
                   ph->GetContentSize().height, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 99);
    cells_->SetItemsInterval(2);
  }
  // The listener calls the virtual GetReward, so each ladder sends its own request while the
  // button is wired up once, here.
  if (engine::Node* b = FindNode("btn_get_reward"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { GetReward(); });
  const std::string root = DigitRoot();
  engine::Node* ph = FindNode("ph_numbar");
  // An empty root means the ladder has no digits. bar_ then stays null and SetBar does nothing, so
  // a subclass that wants a bar must override DigitRoot.
  if (root.empty() || !ph) return;
  bar_ = NumberBar::Create();
  bar_->SetName("tier_numbar");
  bar_->SetRootPath(root);
  bar_->SetGravity(NumberBarGravity::Center);
  bar_->SetSpace(-2);
  bar_->SetNumber(0);
  // Puts the bar on the placeholder's centre, to match its centre gravity: a placeholder at x 100
  // with width 60 puts it at x 130.
  bar_->SetPosition(ph->GetPosition().x + ph->GetContentSize().width / 2,
                    ph->GetPosition().y + ph->GetContentSize().height / 2);
  if (engine::Node* parent = ph->GetParent()) parent->AddChild(bar_.get(), 100);
}

void OldUserTierCell::SetAwards(const std::vector<ItemDataWrapper>& awards) {
  if (cells_) cells_->SetDataList(awards);
}

void OldUserTierCell::SetBar(std::int64_t n) {
  if (bar_) bar_->SetNumber(n);
}

// Add-up recharge: the claim stays in view and is enabled only on a claimable tier.

void OldUserBackAddupChargeItem::CreateChild() {
  OldUserTierCell::CreateChild();
  // The stamp is looked up after the base call, as it does not exist until the layout is built.
  if (engine::ImageView* stamp = Stamp(*this)) stamp->SetScale(0.8);
}

std::string OldUserBackAddupChargeItem::DigitRoot() const { return ResPath::GetCommonPath("num_100_"); }

void OldUserBackAddupChargeItem::OnFlush() {
  const auto* t = GetDataAs<BsOldUserRechargeKind::OldUserRechargeRow>();
  if (!t) return;
  if (std::string name = CellName("addupcharge", t->idx); GetName() != name) SetName(std::move(name));
  if (auto* b = FindNode<engine::Button>("btn_get_reward")) {
    b->SetVisible(true);
    XUI::SetButtonEnabled(b, t->state == ST::CAN);
  }
  // The stamp is shown in every state here, unlike in the other ladders: a claimable tier has
  // "stamp_48" in colour, a fetched one "stamp_47" in grey and one not reached "stamp_46" in grey.
  if (engine::ImageView* stamp = Stamp(*this)) {
    stamp->SetVisible(true);
    stamp->LoadTexture(ResPath::GetCommon(t->state == ST::CAN       ? "stamp_48"
                                          : t->state == ST::FETCHED ? "stamp_47"
                                                                    : "stamp_46"));
    stamp->SetGrey(t->state != ST::CAN);
  }
  SetAwards(t->awards);
  SetBar(t->money);
}

void OldUserBackAddupChargeItem::GetReward() {
  // The row is read at the click and not stored in the listener, so a cell that has since been
  // given another tier claims the one it shows now.
  if (const auto* t = GetDataAs<BsOldUserRechargeKind::OldUserRechargeRow>())
    Operate(ID::OLDUSERBACK_ADDUPCHARGE, t->idx);
}

// Login days: a day that needs making up shows only its make-up button and cost.

void BackStageActOldUserBackLoginRender::CreateChild() {
  OldUserTierCell::CreateChild();
  if (engine::Node* b = FindNode("btn_makeup")) {
    // Hidden until the first flush knows whether the day needs making up.
    b->SetVisible(false);
    XUI::AddClickEventListener(b, [this](engine::Node*) { MakeUpClick(); });
  }
}

void BackStageActOldUserBackLoginRender::OnFlush() {
  const auto* day = GetDataAs<BsOldUserSignupKind::OldUserSignupDay>();
  const Data_* d = Data();
  if (!day || !d) return;
  if (std::string name = CellName("login", day->idx); GetName() != name) SetName(std::move(name));
  Show(*this, "btn_get_reward", day->state == ST::CAN);
  // A missed day shows neither claim button nor stamp, only the make-up button and its cost. A day
  // that is fetched, or not reached yet, shows the stamp alone.
  SetStateStamp(*this, day->state, day->state != ST::CAN && !day->need_makeup, "stamp_10");
  Show(*this, "btn_makeup", day->need_makeup);
  Show(*this, "img_cost", day->need_makeup);
  // The last day's make-up makes up every day left.
  const bool one_key = day->idx == d->Kind<BsOldUserSignupKind>().GetOldUserBackSignupMaxCnt();
  // Stays 0 for a day that needs no make-up, which blanks the cost text below. If the last day is
  // 7, day 7 takes the one-key cost and day 3 the cost of day 3 alone.
  std::int64_t cost = 0;
  if (day->need_makeup)
    cost = one_key ? d->Kind<BsOldUserSignupKind>().GetOldUserBackSignupOneKeyMakeupCost()
                   : d->Kind<BsOldUserSignupKind>().GetOldUserBackSignupMakeupCost(day->idx);
  // Entry 2 of the texts is for making up all days at once, entry 1 for a single day.
  if (auto* b = FindNode<engine::Button>("btn_makeup"))
    b->SetTitleText(LangAt("BackStageActivity", "MakeUpTxts", day->need_makeup && one_key ? 2 : 1));
  SetString(*this, "txt_money", cost > 0 ? std::to_string(cost) : std::string());
  SetString(*this, "txt_need_name", day->desc);
  SetAwards(day->awards);
}

void BackStageActOldUserBackLoginRender::GetReward() {
  // The last argument is the operation: 1 claims the day, while MakeUpClick sends 2 to make up one
  // day and 3 to make up all that are left.
  if (const auto* day = GetDataAs<BsOldUserSignupKind::OldUserSignupDay>()) Operate(ID::OLDUSERBACK_LOGIN, day->idx, 1);
}

void BackStageActOldUserBackLoginRender::MakeUpClick() {
  const auto* day = GetDataAs<BsOldUserSignupKind::OldUserSignupDay>();
  const Data_* d = Data();
  if (!day || !d) return;
  // The same last-day test as in OnFlush. The two must stay alike, or the button's title and cost
  // would no longer match the request it sends.
  Operate(ID::OLDUSERBACK_LOGIN, day->idx,
          day->idx == d->Kind<BsOldUserSignupKind>().GetOldUserBackSignupMaxCnt() ? 3 : 2);
}

// Promote thresholds: the progress reads the act's measured value.

std::string BackStageActOldUserPromoteAbilityRender::ProgressText(int act_id, std::int64_t cond) {
  // Finds the record by act id, so it needs no cell. The record holds what the player has reached
  // and cond is the threshold to compare it with.
  const Data_* d = Data();
  return PromoteConditionText(
      d ? d->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(act_id) : nullptr, cond);
}

void BackStageActOldUserPromoteAbilityRender::OnFlush() {
  const auto* t = GetDataAs<BsOldUserPromoteKind::OldUserPromoteRow>();
  const Data_* d = Data();
  if (!t || !d) return;
  if (std::string name = CellName("promote", t->idx); GetName() != name) SetName(std::move(name));
  Show(*this, "btn_get_reward", t->state == ST::CAN);
  SetStateStamp(*this, t->state, t->state != ST::CAN, "stamp_9");
  SetAwards(t->awards);
  // This check is what allows rec to be dereferenced below, as the second lookup uses the same act
  // id. Without a record the stamp, button and awards are already drawn and only the progress text
  // keeps its old content.
  if (!d->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(t->act_id)) return;
  const std::string text = ProgressText(t->act_id, t->cond);
  const BsOldUserPromoteKind::OldUserPromoteRecord* rec =
      d->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityAllDataByActId(t->act_id);
  // An item without configuration leaves the text as it was.
  if (text.empty() && rec->use_item) return;
  // An empty text gets here only when the act uses no item.
  if (auto* r = FindNode<engine::RichText>("txt_name")) RichTextUtil::ParseRichText(r, text, 18, COLOR3B::WHITE);
}

void BackStageActOldUserPromoteAbilityRender::GetReward() {
  // The act id comes from the tier itself and not from the selected tab, so the claim goes to the
  // act that this row belongs to.
  if (const auto* t = GetDataAs<BsOldUserPromoteKind::OldUserPromoteRow>()) Operate(t->act_id, t->idx);
}

// Callback and friend charge: the tier's threshold in digits.

std::string BackStageActOldUserCallbackRender::DigitRoot() const { return ResPath::GetCommonPath("num_102_"); }

void BackStageActOldUserCallbackRender::OnFlush() {
  // The friend charge cells inherit this method, since both ladders use the same tier type. Only
  // Stem and GetReward differ, giving names such as "callback_tier_1" and "friendcharge_tier_1".
  const auto* t = GetDataAs<BsOldUserActiveKind::OldUserActiveTier>();
  if (!t) return;
  if (std::string name = CellName(Stem(), t->idx); GetName() != name) SetName(std::move(name));
  Show(*this, "btn_get_reward", t->state == ST::CAN);
  SetStateStamp(*this, t->state, t->state != ST::CAN, "stamp_10");
  SetAwards(t->awards);
  SetBar(t->cond_num);
}

void BackStageActOldUserCallbackRender::GetReward() {
  if (const auto* t = GetDataAs<BsOldUserActiveKind::OldUserActiveTier>()) Operate(ID::OLDUSERBACK_CALLBACK, t->idx, 1);
}

void BackStageActOldUserFriendChargeRender::GetReward() {
  // Unlike the callback claim, this request has no operation argument.
  if (const auto* t = GetDataAs<BsOldUserActiveKind::OldUserActiveTier>())
    Operate(ID::OLDUSERBACK_BACKFRIENDCHARGE, t->idx);
}

// ---- Page skeleton ----

void OldUserTierPage::Scroll::Ask(ListView* list, int row) {
  // The first row asked for wins: if a fill asks for row 3 and another asks for row 4 before the
  // delay ends, the list scrolls to 3. Later calls do not restart the delay either.
  if (!list || timer_.Active()) return;
  row_ = row;
  // The callback holds the bare list pointer, so the owner must cancel the scroll before it frees
  // the list, as DeleteMe does.
  timer_ = GlobalTimerQuest::AddDelayTimer(
      [this, list, row] {
        // Empties the handle before scrolling, so PendingRow reports nothing from here on and the
        // next Ask is accepted.
        timer_ = TimerHandle();
        list->SetSelectItemToTop(row);
      },
      kScrollDelay);
}

// The derived part is already gone when this runs, so the OnDelete reached from here is the base's
// empty one. A page's own OnDelete runs only when DeleteMe is called on the complete object.
OldUserTierPage::~OldUserTierPage() { OldUserTierPage::DeleteMe(); }

// With the stem "login", "_list" gives "olduser_login_list" and an empty suffix gives
// "olduser_login". Callers put the node type in front, as in "ph_" or "layout_", so changing a
// stem means renaming the layout's nodes as well.
std::string OldUserTierPage::Node(std::string_view suffix) const {
  return "olduser_" + std::string(Stem()) + std::string(suffix);
}

void OldUserTierPage::InitPage(XuiBaseView* view) {
  // Clears what an earlier call set up, so the page never holds two bindings or timers. It also
  // clears view_, which is why the new view is stored after it.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  // MakeList dereferences view_, so the view must be stored and checked before this call.
  list_ = MakeList(view_->GetNode("layout_" + Node("")));
  if (list_) list_->SetJumpDirection(ListView::JumpEnd::Top);
  binding_ = ScopedBinding(GlobalEventSystem::Bind(DataEvent(), [this] { OnDataChange(); }));
  // Must come before OnDataChange, since FlushTime returns at once while the timer is inactive.
  timer_ = GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1);
  // Runs before the first fill, so nodes made here, such as the friend charge page's money bar,
  // exist when Fill writes to them.
  OnInit();
  // Draws what the model already holds without waiting for an event.
  OnDataChange();
}

void OldUserTierPage::UpdateData(const nlohmann::json& /*param_t*/) {
  const Data_* d = Data();
  if (!view_ || !d) return;
  const int act = ActId();
  if (auto* r = view_->GetNode<engine::RichText>("rich_" + Node("_des"))) {
    const BsActCfg* cfg = d->GetActCfgByActID(act);
    RichTextUtil::ParseRichText(r, FormatText(Lang("LaberActInterp"), cfg ? cfg->act_desc : std::string()), 22,
                                COLOR3B::YELLOW);
  }
  // Only the add-up recharge page turns AsksData on; the promote page sends its own request from
  // its override of this method.
  if (AsksData()) AskData(act);
}

void OldUserTierPage::DeleteMe() {
  binding_ = ScopedBinding();
  timer_.Cancel();
  // Has to precede list_.reset(), because a pending scroll would otherwise fire on a freed list.
  scroll_.Cancel();
  // The hook runs while view_ and list_ are still set, so a page can take its own nodes down with
  // both at hand.
  OnDelete();
  list_.reset();
  view_ = nullptr;
}

void OldUserTierPage::FlushTime() {
  // An act with no time left cancels the timer below. After that this test also stops the calls
  // from OnDataChange, and the text stays as it was until the next InitPage.
  if (!view_ || !timer_.Active()) return;
  const Data_* d = Data();
  if (!d) return;
  std::string text = d->GetActRemainTimeStrByActId(ActId()).first;
  if (text.empty()) {
    timer_.Cancel();
    return;
  }
  if (auto* t = view_->GetNode<engine::Text>("txt_" + Node("_time")); t && t->GetString() != text)
    t->SetString(std::move(text));
}

void OldUserTierPage::OnDataChange() {
  // Fill and FlushTexts are called from here only, so they may use view_ and list_ without testing
  // them again.
  if (!view_ || !list_) return;
  FlushTime();
  const std::optional<int> target = Fill();
  // Nothing from Fill means there are no rows to show: no scroll is scheduled and the page's texts
  // stay, though the clock above was updated.
  if (!target) return;
  scroll_.Ask(list_.get(), *target);
  FlushTexts();
}

// ---- Add-up recharge ----

int BackStageOldUserBackAddupChargePage::ActId() const { return ID::OLDUSERBACK_ADDUPCHARGE; }
const EventId<>& BackStageOldUserBackAddupChargePage::DataEvent() const { return E::OLDUSERBACK_ADDUPCHARGE_DATA; }

std::unique_ptr<ListView> BackStageOldUserBackAddupChargePage::MakeList(engine::Node* parent) {
  return MakeLayoutList<OldUserBackAddupChargeItem>(*view_, parent, "ph_" + Node("_list"), "ph_" + Node("_item"),
                                                    {.name = Node("_list"), .interval = 5, .z = 20});
}

void BackStageOldUserBackAddupChargePage::OnInit() {
  // The amount is anchored at its right end in the layout.
  if (engine::Node* b = view_->GetNode("btn_" + Node("")))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickCharge(); });
}

std::optional<int> BackStageOldUserBackAddupChargePage::Fill() {
  const Data_* d = Data();
  if (!d) return std::nullopt;
  const auto& rows = d->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeData();
  // No data empties the list but still returns 1, so FlushTexts runs. The login page does the
  // same, while the promote, callback and friend charge pages return nothing and keep the old
  // rows.
  list_->SetDataList(rows ? *rows : std::vector<BsOldUserRechargeKind::OldUserRechargeRow>{});
  return rows ? FirstClaimable(*rows) : 1;
}

void BackStageOldUserBackAddupChargePage::FlushTexts() {
  const Data_* d = Data();
  auto* r = view_->GetNode<engine::RichText>("rich_" + Node("_money"));
  if (!d || !r) return;
  // Writes the amount recharged so far, which the model keeps apart from the tier rows.
  RichTextUtil::ParseRichText(
      r, FormatText(Lang("ChargeGiveMyMoney"), d->Kind<BsOldUserRechargeKind>().GetOldUserBackRechargeMoney()), 20,
      COLOR3B::WHITE);
}

void BackStageOldUserBackAddupChargePage::OnClickCharge() {
  // After Close only the view manager is used and no member of the page, so it does not matter
  // whether closing takes the page down.
  if (view_) view_->Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

// ---- Login days ----

int BackStageOldUserBackLoginPage::ActId() const { return ID::OLDUSERBACK_LOGIN; }
const EventId<>& BackStageOldUserBackLoginPage::DataEvent() const { return E::OLDUSERBACK_LOGIN_DATA; }

std::unique_ptr<ListView> BackStageOldUserBackLoginPage::MakeList(engine::Node* parent) {
  return MakeLayoutList<BackStageActOldUserBackLoginRender>(
      *view_, parent, "ph_" + Node("_list"), "ph_" + Node("_item"), {.name = Node("_list"), .interval = 5, .z = 20});
}

std::optional<int> BackStageOldUserBackLoginPage::Fill() {
  const Data_* d = Data();
  if (!d) return std::nullopt;
  const std::vector<BsOldUserSignupKind::OldUserSignupDay>* rows =
      d->Kind<BsOldUserSignupKind>().GetOldUserBackSignupAwardsData();
  // The rows are copied from a pointer into the model, which is null when there are none; the list
  // is then cleared.
  list_->SetDataList(rows ? *rows : std::vector<BsOldUserSignupKind::OldUserSignupDay>{});
  return rows ? FirstClaimable(*rows) : 1;
}

// ---- Promote acts ----

void BackStageOldUserPromoteAbilityPage::InitPage(XuiBaseView* view) {
  // One page serves every promote tab: a second tab's load finds it bound. Its list fills when
  // the selected act's data arrive.
  if (view_ || !view) return;
  // Reached once per view. Without the test above, each further promote tab would run the base's
  // DeleteMe and rebuild the list, its binding and its timer.
  OldUserTierPage::InitPage(view);
}

int BackStageOldUserPromoteAbilityPage::ActId() const {
  // A null view_, or a view that is not such a window, fails the cast and gives 0, so ActId can be
  // called before InitPage.
  const auto* w = dynamic_cast<const ActivitySetWindow*>(view_);
  return w ? w->GetSelecActId() : 0;
}

const EventId<>& BackStageOldUserPromoteAbilityPage::DataEvent() const { return E::OLDUSERPROMOTE_ABILITY_DATA_CHANGE; }

std::unique_ptr<ListView> BackStageOldUserPromoteAbilityPage::MakeList(engine::Node* parent) {
  return MakeLayoutList<BackStageActOldUserPromoteAbilityRender>(
      *view_, parent, "ph_" + Node("_list"), "ph_" + Node("_item"), {.name = Node("_list"), .interval = 5, .z = 20});
}

void BackStageOldUserPromoteAbilityPage::UpdateData(const nlohmann::json& param_t) {
  const Data_* d = Data();
  const int act = ActId();
  // The window may have another kind of act selected, or one that is closed; neither is described
  // or requested.
  if (!view_ || !d || !IsOldUserPromote(act) || !d->CheckActIsOpen(act)) return;
  // Without configuration the old description stays, where the base method would write an empty
  // one. The base sends no request for this page, as AsksData is off, so the call below is the
  // only one.
  if (d->GetActCfgByActID(act)) {
    OldUserTierPage::UpdateData(param_t);  // the description
  }
  AskData(act);
}

std::optional<int> BackStageOldUserPromoteAbilityPage::Fill() {
  const Data_* d = Data();
  const int act = ActId();
  // Before a promote tab is selected there is nothing to show.
  if (!d || !IsOldUserPromote(act)) return std::nullopt;
  // The event carries no act id, so the act selected now decides which tiers are read. Data
  // arriving for another promote act just fills in the selected act's tiers again.
  const std::vector<BsOldUserPromoteKind::OldUserPromoteRow>* tiers =
      d->Kind<BsOldUserPromoteKind>().GetOldUserPromoteAbilityDataByActId(act);
  if (!tiers) return std::nullopt;
  list_->SetDataList(*tiers);
  return FirstClaimable(*tiers);
}

// ---- Callback ----

int BackStageOldUserCallbackPage::ActId() const { return ID::OLDUSERBACK_CALLBACK; }
const EventId<>& BackStageOldUserCallbackPage::DataEvent() const { return E::OLDUSERBACK_CALLBACK_DATA; }

std::unique_ptr<ListView> BackStageOldUserCallbackPage::MakeList(engine::Node* parent) {
  return MakeLayoutList<BackStageActOldUserCallbackRender>(*view_, parent, "ph_" + Node("_list"), "ph_" + Node("_item"),
                                                           {.name = Node("_list"), .interval = 5, .z = 20});
}

std::optional<int> BackStageOldUserCallbackPage::Fill() {
  const Data_* d = Data();
  const auto* rec = d ? &d->Kind<BsOldUserActiveKind>().GetOldUserCallbackFriendData() : nullptr;
  // Two cases end here: no model at all, so rec is null, and a model that holds no callback record
  // yet. Both leave the list and the number as they were.
  if (!rec || !*rec) return std::nullopt;
  list_->SetDataList((*rec)->awards_info);
  if (auto* t = view_->GetNode<engine::Text>("txt_callfriendback_num")) t->SetString(std::to_string((*rec)->recom_num));
  return FirstClaimable((*rec)->awards_info);
}

// ---- Friend charge ----

int BackStageOldUserFriendChargePage::ActId() const { return ID::OLDUSERBACK_BACKFRIENDCHARGE; }
const EventId<>& BackStageOldUserFriendChargePage::DataEvent() const { return E::OLDUSERBACK_FRIENDCHARGE_DATA; }

std::unique_ptr<ListView> BackStageOldUserFriendChargePage::MakeList(engine::Node* parent) {
  return MakeLayoutList<BackStageActOldUserFriendChargeRender>(
      *view_, parent, "ph_" + Node("_list"), "ph_" + Node("_item"), {.name = Node("_list"), .interval = 5, .z = 20});
}

void BackStageOldUserFriendChargePage::OnInit() {
  engine::Node* layout = view_->GetNode("layout_" + Node(""));
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_" + Node("_numbar"));
  // Without the layout or the placeholder money_ stays null, and Fill and OnDelete skip the bar.
  if (!layout || !ph) return;
  money_ = NumberBar::Create();
  money_->SetName("comeback_money");
  money_->SetRootPath(ResPath::GetCommonPath("num_102_"));
  money_->SetGravity(NumberBarGravity::Center);
  money_->SetSpace(-2);
  money_->SetNumber(0);
  money_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
  // The bar hangs on the window's layout and not in the list, so freeing the list does not remove
  // it; OnDelete does.
  layout->AddChild(money_.get(), 100);
}

void BackStageOldUserFriendChargePage::OnDelete() {
  // Taking the bar off its parent comes before dropping the reference, since the layout still
  // holds it as a child. Otherwise a second InitPage would draw a new bar over the old one.
  if (money_) money_->RemoveFromParent();
  money_.reset();
}

std::optional<int> BackStageOldUserFriendChargePage::Fill() {
  const Data_* d = Data();
  const auto* rec = d ? &d->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeData() : nullptr;
  if (!rec || !*rec) return std::nullopt;
  list_->SetDataList((*rec)->awards_info);
  if (auto* t = view_->GetNode<engine::Text>("txt_recommend_num")) t->SetString(std::to_string((*rec)->recom_num));
  // The bar shows the total kept by the model; the tier cells show their thresholds in their own
  // bars.
  if (money_) money_->SetNumber(d->Kind<BsOldUserActiveKind>().GetOldUserBackFriendRechargeMoney());
  return FirstClaimable((*rec)->awards_info);
}
