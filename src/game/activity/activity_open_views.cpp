/*
 * Shows two notices about an activity: a detail window with its texts, rewards and a join button,
 * and a small banner that closes itself after a delay. The detail window works from its own copy
 * of a calendar record, handed over by SetDescData, and redraws from it on each flush. The banner
 * receives only a name through its flush parameter, and looks the activity's id up in the calendar
 * lists so that a tap can send a request for it. Both do their one-time setup on the first load
 * and drop what they built in ReleaseCallBack.
 */
#include "game/activity/activity_open_views.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "engine/text.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"

namespace {

constexpr double kTextSize = 20;
constexpr double kRemindX = -40;
constexpr double kRemindY = 420;

void ShowRich(XuiBaseView& view, const char* name, const std::string& text) {
  if (auto* rich = view.GetNode<engine::RichText>(name)) RichTextUtil::ParseRichText(rich, text, kTextSize);
}

}  // namespace

ActivityOpenCommonView::ActivityOpenCommonView() : XuiBaseView(ViewName::ActOpenRemind) {
  is_any_click_close = true;
  texture_path_list = {"res/xui/activity.png"};
  config_tab = {XuiConfigEntry{"activity_ui_cfg", 2, {0}}};
}

ActivityOpenCommonView::~ActivityOpenCommonView() = default;

BaseCell* ActivityOpenCommonView::GetCell(int i) const {
  // Cells count from 1 like the layout's names, while the array starts at 0. The result is null
  // outside 1 to kGiftCells, and also before loading or after release.
  if (i < 1 || i > kGiftCells) return nullptr;
  return cell_gift_list[static_cast<std::size_t>(i - 1)].get();
}

void ActivityOpenCommonView::SetDescData(const ActivityOpenRecord& record) {
  // A copy, so later refreshes of the calendar's record do not reach this window until SetDescData
  // is called again.
  desc_data = record;
  Flush();
}

void ActivityOpenCommonView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* parent = GetNode("layout_gift_cells");
  for (int i = 1; i <= kGiftCells; ++i) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_gift_cell_" + std::to_string(i));
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("gift_cell_" + std::to_string(i));
    // Without a placeholder the cell is still built and kept, just not positioned, so the list has
    // no gaps for ActivityShowReward.
    if (ph) cell->SetPosition(ph->x, ph->y);
    if (parent) parent->AddChild(cell, 5);
    cell_gift_list[static_cast<std::size_t>(i - 1)] = std::move(cell);
  }
  XUI::AddClickEventListener(GetNode("btn_join"), [this](engine::Node*) { OnAcitiviJoinBtn(); });
}

void ActivityOpenCommonView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityOpenCommonView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityOpenCommonView::ShowIndexCallBack(int tab) { Flush(tab); }

void ActivityOpenCommonView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // The window can be flushed before a record has been handed over; nothing is drawn then.
  if (!desc_data) return;
  const ActivityOpenRecord& r = *desc_data;
  ShowRich(*this, "rich_acti_lev", r.act_condDesc);
  ShowRich(*this, "rich_acti_time", r.act_timeDesc);
  ShowRich(*this, "rich_acti_descrip", r.act_ruleDesc);
  const std::optional<AchieveConfig> achieve =
      r.act_acheveid > 0 ? AchieveData::GetAchieveConfig(r.act_acheveid) : std::nullopt;
  if (achieve) {
    // The first award's count is the number shown; the emptiness check must come before front(),
    // which is undefined on an empty vector.
    if (auto* degree = GetNode<engine::Text>("txt_active_degree"); degree && !achieve->awards.empty())
      degree->SetString(std::to_string(achieve->awards.front().count));
    if (auto* rest = GetNode<engine::Text>("txt_rest_time")) {
      // A finished achievement shows a fixed text. Otherwise the first condition gives the
      // progress: 3 events done of a target of 5 reads "3/5", and without achievement data the
      // done part is 0.
      const bool finished = AchieveData::Instance && AchieveData::Instance->GetAwardState(r.act_acheveid).finish == 1;
      if (finished) {
        rest->SetString(Language::Text("Activity", "Descfinish"));
      } else if (!achieve->conds.empty()) {
        const AchieveCond& cond = achieve->conds.front();
        const int done = AchieveData::Instance ? AchieveData::Instance->GetAchieveFinishCount(cond.eventId) : 0;
        rest->SetString(std::to_string(done) + "/" + std::to_string(cond.count));
      }
    }
  }
  ActivityShowReward();
  // The picture is chosen by the record's icon number, not its id: icon 7 loads "activity_bg_7".
  if (auto* icon = GetNode<engine::ImageView>("img_icon"))
    icon->LoadTexture(ResPath::GetBigPainting("activity_bg_" + std::to_string(r.icon), true));
}

void ActivityOpenCommonView::ActivityShowReward() {
  if (!desc_data) return;
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(desc_data->act_showAwards);
  ShowItemsInCells(cell_gift_list, items);
}

void ActivityOpenCommonView::OnAcitiviJoinBtn() {
  if (!desc_data || !ActivityCtrl::Instance) return;
  // The local copy keeps the argument intact even if desc_data is replaced while the join is being
  // handled.
  const ActivityOpenRecord record = *desc_data;
  ActivityCtrl::Instance->JoinFromNotice(record);
  Close();
}

void ActivityOpenCommonView::ReleaseCallBack() {
  // Empties the slots but keeps the array's size; the next first load fills them again.
  for (auto& cell : cell_gift_list) cell.reset();
}

ActivityOpenRemindView::ActivityOpenRemindView() : XuiBaseView(ViewName::ActivityGuild) {
  zorder = -1;
  can_penetrate = true;
  texture_path_list = {"res/xui/activity.png"};
  config_tab = {XuiConfigEntry{"activity_ui_cfg", 11, {0}}};
}

ActivityOpenRemindView::~ActivityOpenRemindView() = default;

void ActivityOpenRemindView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times == 1) {
    if (engine::Layout* root = GetRootNode()) {
      root->SetAnchorPoint({0, 1});
      root->SetPosition(kRemindX, kRemindY);
    }
    if (auto* content = GetNode<engine::RichText>("rich_content")) content->SetAnchorPoint({0, 0.5});
    engine::Node* banner = GetNode("layout_act_open_remind");
    XUI::AddClickEventListener(banner, [this](engine::Node*) { OnLayoutClicked(); });
    if (banner) {
      // The returned handle is kept in a member so that ReleaseCallBack can drop the effect
      // together with the layout it plays on.
      banner_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kBannerEffect), banner, std::nullopt, std::nullopt,
                                                      engine::kMaxLoops);
      if (banner_effect_) banner_effect_->SetScaleX(kBannerEffectScaleX);
    }
  }
  // The delayed call captures this, which is why ReleaseCallBack has to cancel the timer.
  timer = GlobalTimerQuest::AddDelayTimer([this] { DelayClose(); }, kCloseSeconds);
}

void ActivityOpenRemindView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityOpenRemindView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ActivityOpenRemindView::DelayClose() { Close(); }

void ActivityOpenRemindView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  // The name arrives nested, as {"type": {"type": "some name"}}. Any other shape is ignored and
  // leaves the banner's texts and item_id as they were.
  if (!param_t.is_object()) return;
  auto it = param_t.find("type");
  if (it == param_t.end() || !it->is_object()) return;
  auto name_it = it->find("type");
  if (name_it == it->end() || !name_it->is_string()) return;
  const std::string name = name_it->get<std::string>();
  // The name is plain text, so it is escaped to keep the rich-text parser from reading markup in
  // it. The search below compares the unescaped name.
  ShowRich(*this, "rich_content", RichTextUtil::Escape(name));
  ShowRich(*this, "rich_open", Language::Text("Activity", "Explain"));
  if (!ActivityData::Instance) return;
  // The loop does not stop at a match, so the last one wins: if lists 1 and 3 both hold the name,
  // the id comes from list 3.
  for (int list = 1; list <= kActTypeCnt; ++list)
    for (const ActivityOpenRecord* r : ActivityData::Instance->GetTotalShowActCfgs(list))
      if (r->act_name == name) item_id = r->act_id;
}

void ActivityOpenRemindView::OnLayoutClicked() {
  Close();
  // The id is a member that CloseCallBack leaves alone, so it can be read after Close. If no name
  // has been matched yet, the tap only closes the banner.
  if (item_id && ActivityCtrl::Instance) ActivityCtrl::Instance->SendActiveGuidanceReq(*item_id);
}

void ActivityOpenRemindView::ReleaseCallBack() {
  // Stops a pending DelayClose from reaching a view that has already been released.
  timer.Cancel();
  banner_effect_.reset();
}
