/*
 * Draws the escort state and turns button clicks into EscortCtrl requests, some of them behind a
 * confirmation. The first load binds the data event, wires the buttons and fills the fixed texts.
 * After that, flushes and ESCORT_DATA_UPDATE both lead to UpdateEscortData, which redraws from
 * EscortData. The window never edits that data: a click goes out through the controller, and the
 * change comes back with the event.
 */
#include "game/escort/escort_view.h"

#include <algorithm>
#include <limits>
#include <string>

#include "audio/audio_manager.h"
#include "engine/list_view.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/escort/escort_ctrl.h"
#include "game/escort/escort_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kExplainFont = 18;

// A missing node is skipped, and a null colour leaves the text's present colour alone.
void SetText(XuiBaseView& view, std::string_view name, const std::string& text, const COLOR3B* colour = nullptr) {
  auto* t = view.GetNode<engine::Text>(name);
  if (!t) return;
  t->SetString(text);
  if (colour) t->SetTextColor({colour->r, colour->g, colour->b});
}

// An id of 0, which callers pass when no cart is on offer, counts as none held.
std::int64_t BagCount(int item_id) {
  return ItemData::Instance && item_id > 0 ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
}

}  // namespace

EscortView::EscortView() : XuiBaseView(ViewName::Escort) {
  is_modal = true;
  texture_path_list = {"res/xui/escort.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"escort_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetEscort("escort_title");
}

EscortView::~EscortView() = default;

void EscortView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads stop here, or the buttons would get second listeners and the pane a second
  // explanation text.
  if (loaded_times != 1) return;
  data_binding_ = ScopedBinding(GlobalEventSystem::Bind(EscortEventType::ESCORT_DATA_UPDATE, [this] {
    // The event may arrive while the layout is not loaded, when there are no nodes to fill.
    if (IsLoaded()) UpdateEscortData();
  }));
  XUI::AddClickEventListener(GetNode("btn_refresh_dartcar"), [this](engine::Node*) { OnRefresh(); });
  XUI::AddClickEventListener(GetNode("btn_refresh_yijian"), [this](engine::Node*) { OnRefreshYiJian(); });
  XUI::AddClickEventListener(GetNode("btn_complete_yijian"), [this](engine::Node*) { OnCompleteYiJian(); });
  XUI::AddClickEventListener(GetNode("btn_start_yabiao"), [this](engine::Node*) { OnStart(); });
  FillStatic();
}

void EscortView::FillStatic() {
  for (int n = 1; n <= kCarts; ++n) {
    const EscortCart* cart = EscortData::GetCart(n);
    // These are the plain table rewards; double time shows only in the offered cart's reward,
    // text_yb_sz.
    SetText(*this, "car" + std::to_string(n) + "_text_1", cart ? std::to_string(cart->reward) : std::string());
  }
  auto* pane = GetNode<engine::ScrollView>("explain_text");
  if (!pane) return;
  explain_ = engine::RichText::Create();
  explain_->SetName("escort_explain_rich");
  explain_->SetAnchorPoint({0, 1});
  // The wrap width has to be set before the height is measured below, since the number of lines
  // depends on it.
  explain_->SetWrapWidth(pane->GetContentSize().width);
  RichTextUtil::ParseRichText(explain_.get(), Language::Get("Escort", "EscortExplain").value_or(""), kExplainFont);
  const double pane_h = pane->GetContentSize().height;
  // The container is never shorter than the pane: with a pane of 200, a text of 120 gives 200 and
  // a text of 350 gives 350, which scrolls. As the text is anchored at its top left corner,
  // placing it at inner_h starts it at the container's top edge.
  const double inner_h = std::max(pane_h, explain_->GetLaidOutSize().height);
  pane->SetInnerContainerSize({pane->GetContentSize().width, inner_h});
  explain_->SetPosition(0, inner_h);
  pane->AddToContainer(explain_, 1);
  pane->JumpToTop();
}

void EscortView::ShowIndexCallBack(int tab) { Flush(tab); }

void EscortView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { UpdateEscortData(); }

void EscortView::UpdateEscortData() {
  const EscortData* data = EscortData::Instance;
  if (!data) return;
  // Only the mark whose number equals escort_pos shows; at 0 all four are hidden.
  for (int n = 1; n <= kCarts; ++n)
    if (engine::Node* mark = GetNode("select_" + std::to_string(n))) mark->SetVisible(n == data->escort_pos);
  const EscortCart* cart = data->GetOfferedCart();
  SetText(*this, "text_yb_sz", cart ? std::to_string(data->GetOfferedReward()) : std::string());
  // Without a cart both numbers are 0, so the text reads 0/0 in green.
  const int need = cart ? cart->item_count : 0;
  const std::int64_t have = BagCount(cart ? cart->item_id : 0);
  SetText(*this, "text_sbl_sz", std::to_string(have) + "/" + std::to_string(need),
          need <= have ? &COLOR3B::GREEN : &COLOR3B::RED);
  // Bought runs raise the left number but not the maximum beside it: a maximum of 3 with 1 bought
  // and none done reads 4/3.
  const std::int64_t left = data->GetRunsLeft();
  SetText(*this, "text_jrcs_sz", std::to_string(left) + "/" + std::to_string(data->escort_maxnum),
          left < 1 ? &COLOR3B::RED : &COLOR3B::GREEN);
  SetText(*this, "gold_text", std::to_string(EscortData::GetEscortCfg().one_key_price));
}

// Creates the alert on first use and keeps it for later clicks. The check box is set only at
// creation, so callers set the label and the OK function anew each time.
Alert& EscortView::Ask(ViewPtr<Alert>& alert, bool check_box) {
  if (!alert) {
    alert = MakeView<Alert>();
    alert->SetShowCheckBox(check_box);
  }
  return *alert;
}

void EscortView::OnRefresh() {
  EscortCtrl* ctrl = EscortCtrl::Instance;
  const EscortData* data = EscortData::Instance;
  if (!ctrl || !data) return;
  const EscortCart* cart = data->GetOfferedCart();
  const int need = cart ? cart->item_count : 0;
  // The question comes up only when items are short and runs remain. Needing 2 and holding 1 with
  // a run left opens the alert; with no runs left the plain request is sent and the server
  // decides.
  if (BagCount(cart ? cart->item_id : 0) < need && data->GetRunsLeft() > 0) {
    // The price shown is the first cart's, whichever is on offer.
    const EscortCart* first = EscortData::GetCart(1);
    Alert& a = Ask(flush_alert_, true);
    a.SetLableString(FormatText(Language::Text("Escort", "EscortFlushTip"), first ? first->yb_price : 0));
    // The controller is looked up again on confirmation, because it may be gone by the time the
    // player answers.
    a.SetOkFunc([] {
      if (EscortCtrl::Instance) EscortCtrl::Instance->SendRefreshReq(1, 0);
    });
    a.Open();
  } else {
    ctrl->SendRefreshReq(0, 0);
  }
  ctrl->SendDataInitReq();
}

void EscortView::OnRefreshYiJian() {
  Alert& a = Ask(yijian_alert_, false);
  a.SetLableString(FormatText(Language::Text("Escort", "EscortYiJianTip"), EscortData::GetEscortCfg().one_key_price));
  a.SetOkFunc([] {
    if (!EscortCtrl::Instance) return;
    EscortCtrl::Instance->SendRefreshReq(1, 1);
    // The controller registers no handler for a refresh answer, so the new state is asked for
    // explicitly and arrives as an escort data message.
    EscortCtrl::Instance->SendDataInitReq();
  });
  a.Open();
}

void EscortView::OnCompleteYiJian() {
  const EscortData* data = EscortData::Instance;
  if (!data) return;
  // Kept within int so the products below stay inside 64 bits.
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  const std::int64_t left = std::clamp(data->GetRunsLeft(), -kMax, kMax);
  if (left == 0) {
    SysMsgCtrl::Float(Language::Text("Escort", "EscortTip"));
    return;
  }
  // The reward is reckoned with the cart of quality 4, whichever is on offer. With 3 runs left,
  // 1000 per run and double time it is 3 * 1000 * 2 = 6000; at 20 per run the price is 60.
  const EscortCart* best = EscortData::GetCart(EscortView::kCarts);
  const std::int64_t reward = left * (best ? best->reward : 0) * (data->IsDoubleTime() ? 2 : 1);
  const std::int64_t price = left * EscortData::GetEscortCfg().finish_one_price;
  Alert& a = Ask(complete_alert_, false);
  a.SetLableString(FormatText(Language::Text("Escort", "EscortYiJianCompleteTip"), price, left, reward));
  a.SetOkFunc([] {
    if (!EscortCtrl::Instance) return;
    // Completion has no message of its own: it is a refresh request with the pair (2, 1), where
    // the refreshes use (0, 0), (1, 0) and (1, 1).
    EscortCtrl::Instance->SendRefreshReq(2, 1);
    EscortCtrl::Instance->SendDataInitReq();
  });
  a.Open();
}

void EscortView::OnStart() {
  if (EscortCtrl::Instance) EscortCtrl::Instance->SendStartReq();
  // Closes at once without waiting for the server's answer.
  if (IsOpen()) Close();
}

void EscortView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EscortView::ReleaseCallBack() {
  // Dropping the binding ends the redraws for this layout; the next first load binds again and
  // FillStatic builds a new explanation text. The alerts are not reset here.
  data_binding_ = ScopedBinding();
  explain_ = nullptr;
}
