/*
 * Fills two pages for returning players: a plan bought once with daily rewards, and a level boost
 * with two priced options. On each page InitPage finds the nodes, binds clicks and the act's data
 * event, starts the remaining-time display and then draws from the data already held. Later data
 * events run the same OnDataChange, while UpdateData refreshes just the description. Clicks look
 * up the current data and send an operation or start a purchase; they do not change the displayed
 * state themselves. DeleteMe undoes InitPage and may be called repeatedly.
 */
#include "game/back_stage_activity/olduser_back_acts/olduser_plan_pages.h"

#include <algorithm>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/old_user_invest_plan_kind.h"
#include "game/back_stage_activity/kinds/old_user_up_level_kind.h"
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
using Data_ = BackStageActivityData;

// Does nothing without a view, node or data. An act without a configuration still gets the
// surrounding template, with an empty description inside it.
void ShowDesc(XuiBaseView* view, int act_id, std::string_view node) {
  auto* r = view ? view->GetNode<engine::RichText>(node) : nullptr;
  const Data_* d = Data();
  if (!r || !d) return;
  const BsActCfg* cfg = d->GetActCfgByActID(act_id);
  RichTextUtil::ParseRichText(r, FormatText(Lang("LaberActInterp"), cfg ? cfg->act_desc : std::string()), 22,
                              COLOR3B::YELLOW);
}

using node_util::Show;

// Writes the text when it differs from what the node shows, and skips a missing node. The view
// itself must not be null.
void SetViewText(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* t = view->GetNode<engine::Text>(name); t && t->GetString() != text) t->SetString(text);
}

// Returns null when the layout or the placeholder is missing, so users of the bar must test it. On
// success both the layout and the returned pointer hold the bar, which is why DeleteMe has to
// detach it as well as drop the pointer.
engine::RefPtr<NumberBar> MakeBar(XuiBaseView& view, engine::Node* layout, std::string_view ph_name, std::string name) {
  const std::optional<XuiPlaceholder> ph = view.GetPlaceholder(ph_name);
  if (!layout || !ph) return nullptr;
  engine::RefPtr<NumberBar> bar = NumberBar::Create();
  bar->SetName(std::move(name));
  bar->SetRootPath(ResPath::GetCommonPath("num_102_"));
  bar->SetGravity(NumberBarGravity::Center);
  bar->SetSpace(-2);
  bar->SetNumber(0);
  // The bar is centred on the placeholder's middle: x 100 and width 60 put it at x 130.
  bar->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
  layout->AddChild(bar.get(), 100);
  return bar;
}

// The entry an option's next use takes: uses so far + 1, at most the last.
const nlohmann::json* CurrentEntry(const nlohmann::json* list, std::int64_t used) {
  // An empty list must leave here, because the clamp below would otherwise give position 0, while
  // positions run from 1 to n.
  if (!list || !list->is_array() || list->empty()) return nullptr;
  const std::size_t n = list->size();
  // With 3 entries, 0 uses give position 1, 2 uses give 3, and 5 uses still give 3. A negative
  // count is caught before the cast to an unsigned type and gives 1.
  const std::size_t pos = used < 0 ? 1 : std::min<std::size_t>(static_cast<std::size_t>(used) + 1, n);
  return bs_cfg::At(*list, pos);
}

// The count of the first record of a list of award or consume records; 0 without one.
std::int64_t FirstCount(const nlohmann::json* entry, std::string_view key) {
  const nlohmann::json* list = bs_cfg::Field(entry, key);
  if (!list || !list->is_array() || list->empty()) return 0;
  return bs_cfg::Int(&list->front(), "count");
}

// One entry stands for one use, so the list's length is the total allowed. With 5 entries and 2
// uses, the page shows 3 remaining.
std::int64_t Uses(const nlohmann::json* list) {
  return list && list->is_array() ? static_cast<std::int64_t>(list->size()) : 0;
}

}  // namespace

// ---- Invest plan ----

void BackStageInvestPlanRender::CreateChild() {
  // The layout is built first because the lookups below search the nodes it creates. The award
  // list starts empty and is filled by OnFlush.
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_list")) {
    cells_ = std::make_unique<ListView>();
    cells_->Create(this, ph->GetPosition().x, ph->GetPosition().y, ph->GetContentSize().width,
                   ph->GetContentSize().height, MakeRenderFactory<BaseCell>(), ListView::Direction::Horizontal, 99);
    cells_->SetItemsInterval(2);
  }
  if (engine::Node* b = FindNode("btn_get_reward"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickFetch(); });
}

void BackStageInvestPlanRender::OnFlush() {
  const auto* t = GetDataAs<BsOldUserInvestPlanKind::OldUserInvestRow>();
  if (!t) return;
  // The row is named after its day, so day 3 becomes "investplan_day_3", and it is renamed when it
  // receives another day's data.
  if (std::string name = "investplan_day_" + std::to_string(t->idx); GetName() != name) SetName(std::move(name));
  if (cells_) cells_->SetDataList(t->awards);
  if (auto* txt = FindNode<engine::Text>("txt_item_name"))
    txt->SetString(FormatText(Language::Text("Common", "DayText"), t->idx));
  if (auto* stamp = FindNode<engine::ImageView>("Image_dabiao")) {
    // A claimable day shows the button and no stamp. Any other state shows a stamp and no button:
    // stamp_3 for CNNOT, stamp_10 for the rest.
    stamp->SetVisible(t->state != ST::CAN);
    if (t->state != ST::CAN) stamp->LoadTexture(ResPath::GetCommon(t->state == ST::CNNOT ? "stamp_3" : "stamp_10"));
  }
  Show(*this, "btn_get_reward", t->state == ST::CAN);
}

void BackStageInvestPlanRender::OnClickFetch() {
  // The day is read from the row's data at the click, so a row that was given new data claims the
  // day it now shows.
  if (const auto* t = GetDataAs<BsOldUserInvestPlanKind::OldUserInvestRow>())
    Operate(ID::OLDUSERBACK_INVESTPLAN, t->idx);
}

BackStageOldUserInvestPlanPage::~BackStageOldUserInvestPlanPage() { DeleteMe(); }

void BackStageOldUserInvestPlanPage::InitPage(XuiBaseView* view) {
  // Clears any earlier set-up, so a second call does not leave two bindings or an old list. It
  // must come before view_ is assigned, since DeleteMe sets view_ to null.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  list_ = MakeLayoutList<BackStageInvestPlanRender>(*view_, view_->GetNode("layout_olduser_investplan"),
                                                    "ph_olduser_investplan_list", "ph_olduser_investplan_item",
                                                    {.name = "olduser_investplan_list", .interval = 5, .z = 20});
  if (engine::Node* b = view_->GetNode("btn_olduser_investplan_1"))
    XUI::AddClickEventListener(b, [this](engine::Node*) { OnClickCharge(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::OLDUSERBACK_INVESTPLAN_DATA, [this] { OnDataChange(); }));
  remain_.Start(view_, ID::OLDUSERBACK_INVESTPLAN, "txt_olduser_investplan_time");
  // Draws at once from the data already held, since the binding above reports later changes only.
  OnDataChange();
}

void BackStageOldUserInvestPlanPage::UpdateData(const nlohmann::json& /*param_t*/) {
  ShowDesc(view_, ID::OLDUSERBACK_INVESTPLAN, "rich_olduser_investplan_des");
}

void BackStageOldUserInvestPlanPage::DeleteMe() {
  // The event handler captures this page, so its binding is dropped before the members it uses.
  binding_ = ScopedBinding();
  remain_.Cancel();
  list_.reset();
  view_ = nullptr;
}

void BackStageOldUserInvestPlanPage::OnDataChange() {
  const Data_* d = Data();
  if (!view_ || !d) return;
  // The remaining time is refreshed even when no plan has arrived yet and the rest of the page is
  // left as it was.
  remain_.Flush();
  const std::optional<BsOldUserInvestPlanKind::OldUserInvestPlan>& plan =
      d->Kind<BsOldUserInvestPlanKind>().GetOldUserInvestPlanData();
  if (!plan) return;
  if (auto* b = view_->GetNode<engine::Button>("btn_olduser_investplan_1")) {
    // The buy button disappears once charge_flg is 1. Its title carries the price, or 0 where no
    // price is available.
    b->SetVisible(plan->charge_flg != 1);
    b->SetTitleText(FormatText(LangAt("Vip", "BlackDiamondBtnText", 1),
                               d->Kind<BsOldUserInvestPlanKind>().GetOldUserInvestPlanRmb().value_or(0)));
  }
  if (list_) list_->SetDataList(d->Kind<BsOldUserInvestPlanKind>().GetOldUserInvestPlanAwardsData());
}

void BackStageOldUserInvestPlanPage::OnClickCharge() {
  const Data_* d = Data();
  if (!view_ || !d) return;
  // The window closes when the purchase call reports success; on failure it stays open. Closing is
  // the last step, so no member is used after it.
  if (d->Kind<BsOldUserInvestPlanKind>().BuyOldUserInvestPlan()) view_->Close();
}

// ---- Level-up boost ----

BackStageOldUserUpLevelPage::~BackStageOldUserUpLevelPage() { DeleteMe(); }

void BackStageOldUserUpLevelPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* layout = view_->GetNode("layout_olduser_uplv");
  // Either bar may come back null, so every later use tests it.
  bar1_ = MakeBar(*view_, layout, "ph_olduser_uplv_numbar1", "olduser_uplv_bar1");
  bar2_ = MakeBar(*view_, layout, "ph_olduser_uplv_numbar2", "olduser_uplv_bar2");
  // The option is captured by value because the loop variable no longer exists when the click
  // arrives.
  for (int option : {1, 2})
    if (engine::Node* b = view_->GetNode("btn_olduser_uplv_" + std::to_string(option)))
      XUI::AddClickEventListener(b, [this, option](engine::Node*) { OnClickOperate(option); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::OLDUSERBACK_UPLEVEL_DATA, [this] { OnDataChange(); }));
  remain_.Start(view_, ID::OLDUSERBACK_UPLEVEL, "txt_olduser_uplv_time");
  OnDataChange();
}

void BackStageOldUserUpLevelPage::UpdateData(const nlohmann::json& /*param_t*/) {
  ShowDesc(view_, ID::OLDUSERBACK_UPLEVEL, "rich_olduser_uplv_des");
}

void BackStageOldUserUpLevelPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  // The loop goes over the members' addresses so that the members themselves are reset. Resetting
  // alone would leave a bar on the layout, and the next InitPage would add a second one over it.
  for (engine::RefPtr<NumberBar>* bar : {&bar1_, &bar2_}) {
    if (*bar) (*bar)->RemoveFromParent();
    bar->reset();
  }
  alert_.reset();
  view_ = nullptr;
}

void BackStageOldUserUpLevelPage::OnDataChange() {
  const Data_* d = Data();
  if (!view_ || !d) return;
  remain_.Flush();
  const std::optional<BsOldUserUpLevelKind::OldUserUpLevel>& rec =
      d->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelData();
  const nlohmann::json* free_list = d->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelCurCfg1();
  const nlohmann::json* paid_list = d->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelCurCfg2();
  // The record and both option lists are needed together. If one is missing, the page keeps what
  // it showed before.
  if (!rec || !free_list || !paid_list) return;
  // For this option both the award and the cost are lists of records, and the count of the first
  // record is shown. After the last use the last entry stays on display while the remaining count
  // reads 0.
  const nlohmann::json* one = CurrentEntry(free_list, rec->free_usedcnt);
  if (bar1_) bar1_->SetNumber(FirstCount(one, "awards"));
  if (auto* r = view_->GetNode<engine::RichText>("txt_olduser_uplv_cnt1"))
    RichTextUtil::ParseRichText(r, FormatText("{color;aaaa7f;绑元剩余次数：}%s", Uses(free_list) - rec->free_usedcnt),
                                20, COLOR3B::WHITE);
  SetViewText(view_, "txt_olduser_uplv_cost1", std::to_string(FirstCount(one, "cost")));
  // For this option addLevel and cost are plain numbers, so they are read directly and not through
  // FirstCount.
  const nlohmann::json* two = CurrentEntry(paid_list, rec->cost_usedcnt);
  const std::int64_t add_level = bs_cfg::Int(two, "addLevel");
  if (bar2_) bar2_->SetNumber(add_level);
  if (auto* r = view_->GetNode<engine::RichText>("txt_olduser_uplv_cnt2"))
    RichTextUtil::ParseRichText(r, FormatText("{color;aaaa7f;钻石剩余次数：}%s", Uses(paid_list) - rec->cost_usedcnt),
                                20, COLOR3B::WHITE);
  SetViewText(view_, "txt_olduser_uplv_cost2", std::to_string(bs_cfg::Int(two, "cost")));
  if (auto* b = view_->GetNode<engine::Button>("btn_olduser_uplv_2"))
    b->SetTitleText(FormatText("直升%s级", add_level));
}

// The command is looked up at the click, and nothing happens while the act has none open. Option 1
// is sent at once; any other value goes through the confirmation and is sent as operation 2.
void BackStageOldUserUpLevelPage::OnClickOperate(int option) {
  const Data_* d = Data();
  const std::optional<int> cmd = d ? d->GetOneOpenActCmdID(ID::OLDUSERBACK_UPLEVEL) : std::nullopt;
  if (!cmd || !Ctrl()) return;
  if (option == 1) {
    Ctrl()->ReqBackStageActOpr(*cmd, ID::OLDUSERBACK_UPLEVEL, 1);
    return;
  }
  // The alert is made at the first need and reused until DeleteMe. Each click gives it a new text
  // and a new OK handler.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
  }
  const std::optional<BsOldUserUpLevelKind::OldUserUpLevel>& rec =
      d->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelData();
  const nlohmann::json* paid_list = d->Kind<BsOldUserUpLevelKind>().GetOldUserUpLevelCurCfg2();
  if (!rec || !paid_list) return;
  // Uses the same entry choice as OnDataChange, so the price and levels in the question follow the
  // current record.
  const nlohmann::json* two = CurrentEntry(paid_list, rec->cost_usedcnt);
  alert_->SetLableString(
      FormatText(Lang("OldUserUpLevAlertStr"), bs_cfg::Int(two, "cost"), bs_cfg::Int(two, "addLevel")));
  // The command of this click: a later opening of the act does not change what this OK sends.
  const int cmd_id = *cmd;
  // The handler holds the command number and not the page, and fetches the controller again when
  // OK is pressed.
  alert_->SetOkFunc([cmd_id] {
    if (BackStageActivityCtrl* c = Ctrl()) c->ReqBackStageActOpr(cmd_id, ID::OLDUSERBACK_UPLEVEL, 2);
  });
  alert_->Open();
}
