/*
 * Runs the firework red envelope act on the client: a festival page showing how many envelopes are
 * left to send, a window that robs envelopes and a window that sends them by tier. All three read
 * BsFireworkKind from the shared activity data and refresh when SPRING_FIREWORK_RED_ENVELOP fires,
 * so a click only posts a request and the widgets follow the data. Robbing and sending go out
 * under the same act id and differ in the last argument, 2 for a rob and 1 for a send. The event
 * callbacks hold a raw this, so their bindings are dropped on release.
 */
#include "game/back_stage_activity/festival_sets/spring_firework.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/firework_kind.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/events/other_event_type.h"
#include "game/other/other_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
using namespace bs_row;

// Entries used here: 1 for a record line, 2 for the latest rob, 4 for a tier button, 5 when there
// is nothing to rob and 6 for the send question.
std::string Texts(int n) { return LangAt("BackStageActivity", "FireworkRedTxts", n); }

void PlayOpenClose() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Looked up again at each use instead of being kept, and null without activity data, so callers
// test the result first.
const BsActCfg* Cfg() {
  const BackStageActivityData* d = Data();
  return d ? d->GetActCfgByActID(ID::FIREWORK_RED_ENVELOP) : nullptr;
}

// Shared by the page and the send window, whose layouts both name the label txt_firework_cnt.
// Missing data writes 0, while a missing view or label is skipped.
void SetCount(XuiBaseView* view) {
  const BackStageActivityData* d = Data();
  if (auto* t = view ? view->GetNode<engine::Text>("txt_firework_cnt") : nullptr)
    t->SetString(std::to_string(d ? d->Kind<BsFireworkKind>().GetFireworkRedEnvelopRestCnt() : 0));
}

}  // namespace

// ---- Page ----

SpringFireworkRedEnvelopPage::~SpringFireworkRedEnvelopPage() { DeleteMe(); }

// Starts with DeleteMe, so a second set-up drops the old binding and timer before it takes the new
// view. With a null view the page stays empty and its other methods return early or skip the view.
void SpringFireworkRedEnvelopPage::InitPage(XuiBaseView* view) {
  DeleteMe();
  view_ = view;
  if (!view_) return;
  remain_.Start(view_, ID::FIREWORK_RED_ENVELOP, "spring_firework_red_rest_time", RemainTimeTimer::Mode::WriteEvery);
  XUI::AddClickEventListener(view_->GetNode("btn_spring_fireworkred_1"), [this](engine::Node*) { OnGo(); });
  // The send window's way in: shown while an envelope is left to send.
  XUI::AddClickEventListener(view_->GetNode("btn_spring_fireworkred_send"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::SpringSendFireworkRedEnvelop);
  });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPRING_FIREWORK_RED_ENVELOP, [this] { FlushCount(); }));
  if (auto* r = view_->GetNode<engine::RichText>("rich_spring_fireworkred_des")) r->SetVerticalSpace(1);
}

// Without configuration the description keeps its last text, while the count and the remaining
// time are still refreshed.
void SpringFireworkRedEnvelopPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  if (const BsActCfg* cfg = Cfg())
    if (auto* r = view_->GetNode<engine::RichText>("rich_spring_fireworkred_des"))
      RichTextUtil::ParseRichText(r, cfg->act_desc, 20, COLOR3B::YELLOW);
  FlushCount();
  remain_.Flush();
}

// Runs from InitPage and from the destructor, so it has to work on a page that was never set up
// and when called twice. The view is borrowed: it is forgotten here, not destroyed.
void SpringFireworkRedEnvelopPage::DeleteMe() {
  binding_ = ScopedBinding();
  remain_.Cancel();
  view_ = nullptr;
}

// The same number feeds the label and the send button: with 2 left the button shows, with 0 left
// or no data it hides.
void SpringFireworkRedEnvelopPage::FlushCount() {
  if (!view_) return;
  SetCount(view_);
  const BackStageActivityData* d = Data();
  if (engine::Node* send = view_->GetNode("btn_spring_fireworkred_send"))
    send->SetVisible(d && d->Kind<BsFireworkKind>().GetFireworkRedEnvelopRestCnt() > 0);
}

// The view is copied to a local first, so the close does not depend on view_ after the scene
// request. The window closes even if a missing configuration or scene keeps the transfer from
// starting.
void SpringFireworkRedEnvelopPage::OnGo() {
  XuiBaseView* view = view_;
  if (const BsActCfg* cfg = Cfg(); cfg && Scene::Instance)
    Scene::Instance->CommonSwitchTransmitSceneReq(static_cast<int>(bs_cfg::Int(&cfg->config, "teleId")));
  if (view) view->Close();
}

// ---- Cells ----

void BackStageFireworkRedEnvelopRender::CreateChild() {
  // The layout has to be built first, since txt_name can be found only after that.
  BuildFromLayout();
  XUI::RichTextSetHAlignment(FindNode("txt_name"), engine::Text::HAlign::Center);
}

void BackStageFireworkRedEnvelopRender::OnFlush() {
  const auto* e = GetDataAs<BsFireworkKind::FireworkEnvelop>();
  // A cell without data keeps what it last drew.
  if (!e) return;
  // The giver's name is escaped below because it goes through the rich text parser, which could
  // otherwise read parts of it as markup.
  if (auto* t = FindNode<engine::Text>("txt_count")) t->SetString(std::to_string(e->count));
  if (auto* r = FindNode<engine::RichText>("txt_name"))
    RichTextUtil::ParseRichText(r, RichTextUtil::Escape(e->give_name), 20, COLOR3B::G_Y);
}

void BackStageFireworkRedEnvelopRecordItem::CreateChild() { BuildFromLayout(); }

// The arguments fill the text in a fixed order: robber, giver, amount. A record of A robbing 5
// from B passes A, B, 5, and both names are escaped before they join the format.
void BackStageFireworkRedEnvelopRecordItem::OnFlush() {
  const auto* r = GetDataAs<BsFireworkKind::FireworkRecord>();
  if (!r) return;
  if (auto* rich = FindNode<engine::RichText>("rich_content"))
    RichTextUtil::ParseRichText(
        rich, FormatText(Texts(1), RichTextUtil::Escape(r->rob_name), RichTextUtil::Escape(r->give_name), r->count),
        20);
}

// ---- Rob window ----

RobFireworkRedEnvelopView::RobFireworkRedEnvelopView() : XuiBaseView(ViewName::SpringFireworkRedEnvelopRob) {
  is_modal = true;
  title_path = ResPath::GetSpringActRes("wnd_title2");
  texture_path_list = {"res/xui/limit_activity.png", "res/xui/operate_activity.png", "res/xui/spring_act.png"};
  using E_ = XuiConfigEntry;
  // The window's own layout, index 1, stands between two common_ui_cfg entries; the send window
  // takes index 2 of the same layout configuration without them.
  config_tab = {E_{"common_ui_cfg", 1, {0}}, E_{"firework_red_envelop_rob_ui_cfg", 1, {0}},
                E_{"common_ui_cfg", 2, {0}}};
}

RobFireworkRedEnvelopView::~RobFireworkRedEnvelopView() = default;

void RobFireworkRedEnvelopView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The lists, the click handler and the binding are made on the first load only; a later load
  // keeps them.
  if (loaded_times > 1) return;
  engine::Node* layout = GetNode("layout_firework_redenvelop_rob");
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_spring_firework_list1");
  const std::optional<XuiPlaceholder> item = GetPlaceholder("ph_spring_firework_item1");
  // If the layout or a placeholder is missing, grid_ stays null, which FlushInfo and OnRob both
  // check.
  if (layout && area && item) {
    grid_ = std::make_unique<GridScroll>();
    // Two columns share the area's width: an area 440 wide gives cells 220 wide, and an item 120
    // high takes 123 with the 3 added.
    grid_->Create(layout, area->x, area->y, area->w, area->h, 2, area->w / 2, item->h + 3,
                  LayoutRowFactory<BackStageFireworkRedEnvelopRender>(item->template_node), 10);
  }
  records_ = MakeLayoutList<BackStageFireworkRedEnvelopRecordItem>(
      *this, layout, "ph_spring_firework_list2", "ph_spring_firework_item2",
      {.name = "firework_record_list", .interval = 2, .z = 20});
  XUI::AddClickEventListener(GetNode("btn_rob_red"), [this](engine::Node*) { OnRob(); });
  binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPRING_FIREWORK_RED_ENVELOP, [this] { FlushInfo(); }));
}

void RobFireworkRedEnvelopView::OpenCallBack() { PlayOpenClose(); }
void RobFireworkRedEnvelopView::CloseCallBack() { PlayOpenClose(); }

// Only a flush carrying the key "all" redraws; changes in the data arrive through the bound event
// instead.
void RobFireworkRedEnvelopView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  if (param_t.is_object() && param_t.contains("all")) FlushInfo();
}

void RobFireworkRedEnvelopView::FlushInfo() {
  const BackStageActivityData* d = Data();
  if (!d) return;
  if (records_) records_->SetDataList(d->Kind<BsFireworkKind>().GetFireworkRedEnvelopRecords());
  // New data sends the grid back to the top, which brings the first envelope, the one OnRob takes,
  // into view.
  if (grid_) {
    grid_->SetDataList(d->Kind<BsFireworkKind>().GetFireworkRedEnvelopList());
    grid_->JumpToTop();
  }
  if (auto* t = GetNode<engine::Text>("spring_firework_allrobmoney"))
    t->SetString(FormatText(Lang("Diamond"), d->Kind<BsFireworkKind>().GetFireworkRedEnvelopMyRobMoney()));
  const BsFireworkKind::FireworkCurRob& cur = d->Kind<BsFireworkKind>().GetFireworkRedEnvelopCurRobInfo();
  // The latest rob is written only with a positive amount and a known name; otherwise the line
  // keeps its previous text.
  if (cur.money > 0 && cur.name)
    if (auto* r = GetNode<engine::RichText>("rich_spring_firework_des2"))
      RichTextUtil::ParseRichText(r, FormatText(Texts(2), RichTextUtil::Escape(*cur.name), cur.money), 20,
                                  COLOR3B::YELLOW);
}

void RobFireworkRedEnvelopView::OnRob() {
  BackStageActivityData* d = Data();
  if (!d) return;
  // The command id is fetched here but tested only after the envelope. With nothing to rob the
  // player gets the message even if the act has no open command, while an envelope without an open
  // command ends silently.
  const std::optional<int> cmd = d->GetOneOpenActCmdID(ID::FIREWORK_RED_ENVELOP);
  BaseRender* first = grid_ ? grid_->GetItemAt(1) : nullptr;
  const auto* e = first ? first->GetDataAs<BsFireworkKind::FireworkEnvelop>() : nullptr;
  // An envelope without an id names none: robbing it would rob another envelope.
  if (!e || !e->id) {
    SysMsgCtrl::Float(Texts(5));
    return;
  }
  if (!cmd) return;
  Ctrl()->ReqBackStageActOpr(*cmd, ID::FIREWORK_RED_ENVELOP, *e->id, 2);
}

// Once the binding is gone, no event can call FlushInfo on the released window.
void RobFireworkRedEnvelopView::ReleaseCallBack() {
  grid_.reset();
  records_.reset();
  binding_ = ScopedBinding();
}

// ---- Send window ----

SendFireworkRedEnvelopView::SendFireworkRedEnvelopView() : XuiBaseView(ViewName::SpringSendFireworkRedEnvelop) {
  is_any_click_close = true;
  title_path = ResPath::GetSpringActRes("wnd_title2");
  texture_path_list = {"res/xui/spring_act.png", "res/xui/vip.png", "res/xui/login.png"};
  config_tab = {XuiConfigEntry{"firework_red_envelop_rob_ui_cfg", 2, {0}}};
}

SendFireworkRedEnvelopView::~SendFireworkRedEnvelopView() = default;

// Tiers count from 1 and the array from 0: tier 3 reads rows_[2], while 0 and 4 give null. A valid
// tier also gives null before its list is built.
ListView* SendFireworkRedEnvelopView::GetRowList(int tier) const {
  return tier >= 1 && tier <= kTiers ? rows_[static_cast<std::size_t>(tier - 1)].get() : nullptr;
}

void SendFireworkRedEnvelopView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  // Both events are bound before the configuration check. If that check stops the load, the count
  // still follows the data, and FlushAwards skips the tiers that have no list.
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(E::SPRING_FIREWORK_RED_ENVELOP, [this] { FlushCount(); }));
  day_binding_ = ScopedBinding(GlobalEventSystem::Bind(OtherEventType::PASS_DAY, [this] { FlushAwards(true); }));
  const BackStageActivityData* d = Data();
  if (!Cfg() || !d) return;
  engine::Node* layout = GetNode("layout_firework_redenvelop_send");
  for (int tier = 1; tier <= kTiers; ++tier) {
    const std::string n = std::to_string(tier);
    if (auto* b = GetNode<engine::Button>("btn_" + n)) {
      b->SetScale9Enabled(true);
      b->SetContentSize({180, 49});
      b->SetTitleText(FormatText(Texts(4), d->Kind<BsFireworkKind>().GetFireworkTierPacketNum(tier)));
      // The tier is captured by value, so each button keeps its own number after the loop moves
      // on.
      XUI::AddClickEventListener(b, [this, tier](engine::Node*) { OnSend(tier); });
    }
    auto list = MakeLayoutList(*this, layout, "ph_list" + n, MakeRenderFactory<BaseCell>(),
                               {.interval = 8, .direction = ListView::Direction::Horizontal, .z = 10});
    if (list && list->GetView()) {
      list->GetView()->SetName("firework_tier_list_" + n);
      // With clipping off, cells may draw beyond the edges of the list.
      list->GetView()->SetClippingEnabled(false);
    }
    rows_[static_cast<std::size_t>(tier - 1)] = std::move(list);
  }
  FlushAwards(false);
}

void SendFireworkRedEnvelopView::FlushAwards(bool keep_without_row) {
  const BackStageActivityData* d = Data();
  if (!d || !Cfg()) return;
  // Read at each call, so the PASS_DAY handler looks up the new day; without OtherData the lookup
  // uses day 0.
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  for (int tier = 1; tier <= kTiers; ++tier) {
    ListView* list = GetRowList(tier);
    if (!list) continue;
    std::optional<std::vector<ItemDataWrapper>> row = d->Kind<BsFireworkKind>().GetFireworkTierAwards(tier, day);
    // Only a missing row is kept back. A row that exists but holds no awards still replaces the
    // cells, even with keep_without_row set.
    if (!row && keep_without_row) continue;
    list->SetDataList(row.value_or(std::vector<ItemDataWrapper>{}));
  }
}

void SendFireworkRedEnvelopView::OpenCallBack() { PlayOpenClose(); }
void SendFireworkRedEnvelopView::CloseCallBack() { PlayOpenClose(); }

void SendFireworkRedEnvelopView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  if (param_t.is_object() && param_t.contains("all")) FlushCount();
}

void SendFireworkRedEnvelopView::FlushCount() { SetCount(this); }

void SendFireworkRedEnvelopView::OnSend(int tier) {
  const BackStageActivityData* d = Data();
  if (!d || !Cfg()) return;
  // One alert serves all tiers and is made on the first click, which also turns on its check box.
  // The question and the OK action are set again on each click: after tier 1 is cancelled, a click
  // on tier 3 asks with tier 3's packet number and sends 3.
  if (!alert_) {
    alert_ = MakeView<Alert>();
    alert_->SetShowCheckBox(true);
  }
  alert_->SetLableString(FormatText(Texts(6), d->Kind<BsFireworkKind>().GetFireworkTierPacketNum(tier)));
  // The server decides whether an envelope is left; a closed act sends nothing.
  alert_->SetOkFunc([tier] { Operate(ID::FIREWORK_RED_ENVELOP, tier, 1); });
  alert_->Open();
}

// The array keeps its slots and only the lists go, so GetRowList returns null afterwards.
void SendFireworkRedEnvelopView::ReleaseCallBack() {
  data_binding_ = ScopedBinding();
  day_binding_ = ScopedBinding();
  for (auto& r : rows_) r.reset();
  alert_.reset();
}
