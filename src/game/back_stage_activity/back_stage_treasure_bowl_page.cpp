/*
 * Shows the treasure bowl for either framework, with the source choosing the model, texts and
 * events. ReadState converts the framework's state to one shape and fills the record list, Compute
 * turns that state and the role's gold into texts and flags without touching the view, and
 * FlushInfo writes them to the nodes. FlushInfo runs once at the end of InitPage and again on each
 * data-change event or gold change. The buttons only send a request or open the recharge view.
 */
#include "game/back_stage_activity/back_stage_treasure_bowl_page.h"

#include <string>
#include <vector>

#include "engine/text.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/kinds/treasure_bowl_kind.h"
#include "game/common/digit_set.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/operate_activity/kinds/jv_bao_pen_kind.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/group_draw_items.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
namespace E = BackStageActivityEventType;
namespace OE = OperateActivityEventType;

// Without role data the gold counts as 0, so a use with a positive cost is reported as short of
// gold once its recharge need is met.
std::int64_t RoleGold() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0; }

}  // namespace

std::string JvBaoBackStageRecordRender::LineText(const BsJvBaoRec& r) {
  const GameVoManager* vo = GameVoManager::Instance;
  // With no role manager a row counts as someone else's.
  const bool own = vo && r.player_name == vo->GetMainRoleVo().name;
  const std::string colour = own ? "CCCCCC" : "FFFF00";
  // The colour is passed three times because the language text has a slot for it before each
  // coloured part; the argument order must match that text. Escaping keeps markup characters in a
  // player's name from being parsed as markup.
  return FormatText(bs_row::Lang("JvBaoTxt"), colour, colour, RichTextUtil::Escape(r.player_name), colour, r.cost_money,
                    r.get_money);
}

void JvBaoBackStageRecordRender::CreateChild() {
  SetContentSize({kW, kH});
  bs_row::Rich(this, "rich_jvbao_record", 0, kH / 2, {0, 0.5});
}

void JvBaoBackStageRecordRender::OnFlush() {
  const BsJvBaoRec* r = GetDataAs<BsJvBaoRec>();
  if (!r) return;
  if (auto* t = bs_row::Child<engine::RichText>(*this, "rich_jvbao_record"))
    RichTextUtil::ParseRichText(t, LineText(*r), 18);
}

JvBaoPenPage::Shown JvBaoPenPage::Compute(ActFramework framework, const BsTreasureBowlKind::JvBaoPenView& v,
                                          std::int64_t gold) {
  const ActivitySource src{framework, 0};
  Shown s;
  // The uses left and the recharged sum are set before the early return, as the page shows them
  // even when no use remains.
  s.rest_cnt = v.rest_cnt;
  s.charge_text = FormatText(src.Lang("JvBaoYBNum"), v.charge_money);
  if (v.rest_cnt <= 0) return s;
  s.cost_group = true;
  // A missing step gives cost 0, and the return below for cost 0 is what makes the later reads of
  // v.step valid. A free use leaves the reason empty, which keeps the use button visible.
  s.cost = v.step ? v.step->costGoldNum : 0;
  if (s.cost == 0) {
    s.need_text = "0";
    return s;
  }
  // Suppose the need is 500 and the cost 100. With 300 recharged, the first reason is built from
  // 500 and 300, whatever the gold. With 500 recharged and 40 gold, the second is built from 100
  // and 40. With 500 and 100 both tests fail, and the empty reason shows the button.
  const std::int64_t need = v.step->needRechargeGoldNum;
  // A player short of both sees the missing recharge first.
  if (v.charge_money < need) s.reason = FormatText(src.LangAt("JvBaoRichContents", 1), Shortfall(need, v.charge_money));
  else if (gold < s.cost) s.reason = FormatText(src.LangAt("JvBaoRichContents", 2), Shortfall(s.cost, gold));
  s.need_text = FormatText(src.Lang("JvBaoYBNum"), need);
  return s;
}

void JvBaoPenPage::InitPage(XuiBaseView* view) {
  // A page that already has a view ignores the call, so listeners, binding and timer are not set
  // up twice; DeleteMe must run before another InitPage takes effect.
  if (view_ || !view) return;
  view_ = view;
  CreateRecordList();
  CreateRestCntNumberBar();
  if (auto* r = view_->GetNode<engine::RichText>("rich_jvbao_reason")) r->SetAnchorPoint({0.5, 0.5});
  XUI::AddClickEventListener(view_->GetNode("btn_jvbao_earn"), [this](engine::Node*) { OnEarnMoneyClick(); });
  XUI::AddClickEventListener(view_->GetNode("btn_jvbao_charge"), [this](engine::Node*) { OnChargeMoneyClick(); });
  binding_ = src_.Bind(E::JV_BAO_PEN_DATA_CHANGE, OE::JV_BAO_PEN_DATA_CHANGE, [this] { FlushInfo(); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Gold is the one role attribute Compute reads, so changes to others need no redraw.
      if (key == OBJ_ATTR::ACTOR_GOLD) FlushInfo();
    });
  // The back-stage label keeps its last text once the act has run out.
  time_.Start(view_, src_, "text_jvbao_rest_time",
              src_.IsOperated() ? ActRemainTimer::Mode::WriteEvery : ActRemainTimer::Mode::StopAtEmpty);
  // Runs after the list and number bar exist, since it fills both.
  FlushInfo();
}

void JvBaoPenPage::CreateRecordList() {
  engine::Node* layout = view_->GetNode("layout_jvbao_pen");
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_jvbao_record_list");
  if (records_ || !ph || !layout) return;
  records_ = std::make_unique<ListView>();
  records_->Create(
      layout, ph->x, ph->y, ph->w, ph->h,
      src_.IsOperated() ? MakeRenderFactory<JvBaoRecordRender>() : MakeRenderFactory<JvBaoBackStageRecordRender>(),
      ListView::Direction::Vertical, 100);
  records_->SetItemsInterval(5);
  records_->SetMargin(2);
  if (records_->GetView()) records_->GetView()->SetName("ph_jvbao_record_list_list");
}

void JvBaoPenPage::CreateRestCntNumberBar() {
  engine::Node* layout = view_->GetNode("layout_jvbao_pen");
  const std::optional<XuiPlaceholder> p = view_->GetPlaceholder("ph_jvbao_numbar");
  if (rest_bar_ || !p || !layout) return;
  rest_bar_ = NumberBar::Create();
  rest_bar_->SetName("jvbao_rest_bar");
  rest_bar_->SetRootPathEx(DigitSetPrefix(ResPath::GetVipResPath("vip_")));
  rest_bar_->SetSpace(-3);
  rest_bar_->SetGravity(NumberBarGravity::Center);
  // The bar is placed at the middle of the placeholder: x 100 and width 60 give 130.
  rest_bar_->SetPosition(p->x + p->w / 2, p->y + p->h / 2);
  rest_bar_->SetNumber(0);
  layout->AddChild(rest_bar_.get(), 300);
}

std::optional<BsTreasureBowlKind::JvBaoPenView> JvBaoPenPage::ReadState() {
  if (!src_.IsOperated()) {
    const BackStageActivityData* d = ActivitySource::BackStageData();
    if (!d) return std::nullopt;
    BsTreasureBowlKind::JvBaoPenView v = d->Kind<BsTreasureBowlKind>().GetJvBaoPenData();
    // The list is filled here because the two frameworks' records differ in type and suit
    // different row classes.
    if (records_ && v.records) records_->SetDataList(*v.records);
    return v;
  }
  const OperateActivityData* d = ActivitySource::OperatedData();
  if (!d) return std::nullopt;
  const JvBaoPenView o = d->Kind<OpJvBaoPenKind>().GetJvBaoPenData();
  std::vector<JvBaoRecordLine> lines;
  for (const JvBaoRecord& r : o.records) lines.push_back({r.player_name, r.cost_money, r.get_money});
  if (records_) records_->SetDataList(lines);
  std::optional<BsJvBaoStep> step;
  if (o.next) step = BsJvBaoStep{o.next->needRechargeGoldNum, o.next->costGoldNum};
  // The records pointer stays null because the operated lines were already handed to the list, and
  // FlushInfo does not read it.
  return BsTreasureBowlKind::JvBaoPenView{o.rest_cnt, step, nullptr, o.money};
}

void JvBaoPenPage::FlushInfo() {
  if (!view_) return;
  const std::optional<BsTreasureBowlKind::JvBaoPenView> state = ReadState();
  // Without model data the page keeps what it last showed.
  if (!state) return;
  const BsTreasureBowlKind::JvBaoPenView& v = *state;
  const Shown s = Compute(src_.framework, v, RoleGold());
  if (rest_bar_) rest_bar_->SetNumber(s.rest_cnt);
  if (auto* t = view_->GetNode<engine::Text>("txt_jvbao_charge")) t->SetString(s.charge_text);
  if (engine::Node* g = view_->GetNode("layout_jvbao_cost")) g->SetVisible(s.cost_group);
  // With no uses left the cost, need, reason and use button are not written; they are refreshed
  // once uses return.
  if (!s.cost_group) return;
  if (auto* t = view_->GetNode<engine::Text>("txt_jvbao_cost")) t->SetString(std::to_string(s.cost));
  if (auto* t = view_->GetNode<engine::Text>("txt_jvbao_need")) t->SetString(s.need_text);
  if (auto* r = view_->GetNode<engine::RichText>("rich_jvbao_reason")) RichTextUtil::ParseRichText(r, s.reason, 20);
  if (engine::Node* b = view_->GetNode("btn_jvbao_earn")) b->SetVisible(s.reason.empty());
}

// Changes nothing on the page itself; the new state appears when the data-change event or a gold
// change calls FlushInfo.
void JvBaoPenPage::OnEarnMoneyClick() { src_.Operate(); }

void JvBaoPenPage::OnChargeMoneyClick() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
}

void JvBaoPenPage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view_) return;
  // Asks for fresh state without redrawing the bowl; the bound event does that.
  src_.AskData();
  time_.Flush();
}

void JvBaoPenPage::DeleteMe() {
  // The event binding and attribute notice are dropped first, since both call FlushInfo on this
  // page.
  binding_ = ScopedBinding();
  attr_token_.Reset();
  time_.Cancel();
  records_.reset();
  // The layout holds the bar as a child, so dropping the reference alone would leave it on screen.
  if (rest_bar_) rest_bar_->RemoveFromParent();
  rest_bar_ = nullptr;
  // Clearing the view is what allows InitPage to run again.
  view_ = nullptr;
}
