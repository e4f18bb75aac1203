/*
 * Builds a small bubble and decides on each check whether it shows a start notice, a sign-up
 * reminder or nothing. OnCheck adds the elapsed seconds and calls OnCheckTime, which two bound
 * events call as well; outside a siege that hands over to OnCheckBaoMingTips. Closing the bubble
 * sets the counter back to 0, which holds the reminder off until 3600 seconds have been added
 * again. The nodes exist only between Init and DeleteMe, so the methods test them before use.
 */
#include "game/mainui/mianui_sa_ba_ke_tips.h"

#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/guild_event_type.h"
#include "game/guild/guild_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"

namespace {
constexpr engine::Size kSize{240, 60};
}  // namespace

// The container is what the checks show and hide; the arrow folds its content away with the
// icons, so no plate stays behind on a folded area.
void MianuiSaBaKeTips::Init(engine::Node* text_layer) {
  // A second call while the bubble exists is ignored, which avoids double nodes and double
  // bindings.
  if (root_ || !text_layer) return;
  root_ = engine::Layout::Create();
  root_->SetName("sbk_baoming_tips");
  root_->SetContentSize(kSize);
  root_->SetAnchorPoint({0.5, 0.5});
  root_->SetVisible(false);
  content_ = engine::Layout::Create();
  content_->SetName("sbk_baoming_tips_content");
  content_->SetContentSize(kSize);
  root_->AddChild(content_);
  auto bg = engine::ImageView::Create(ResPath::GetCommon("chat_tips_bg"));
  bg->SetName("sbk_baoming_tips_bg");
  bg->SetScale9Enabled(true);
  bg->SetCapInsets({37, 9, 5, 5});
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetContentSize(kSize);
  // Turns the background picture upside down; the text is a sibling node and stays upright.
  bg->SetScaleY(-1);
  bg->SetPosition(kSize.width / 2, kSize.height / 2);
  bg->SetTouchEnabled(true);
  bg->AddClickEventListener([this](engine::Node*) { OnClickBg(); });
  // The order values stack the parts: background at -1, text at 1 and the close button at 2, so
  // the button lies over the tappable background.
  content_->AddChild(bg, -1);
  msg_ = engine::RichText::Create();
  msg_->SetName("sbk_baoming_tips_text");
  msg_->SetWrapWidth(210);
  msg_->SetAnchorPoint({0.5, 0.5});
  msg_->SetPosition(kSize.width / 2, kSize.height / 2);
  content_->AddChild(msg_, 1);
  SetText(Language::Get("Pet", "BuyPetText").value_or(""));
  // The common sheet's close cross; its "btn_1" is the plain plate of titled buttons.
  close_btn_ = engine::Button::Create(ResPath::GetCommon("btn_close"));
  close_btn_->SetName("sbk_baoming_tips_close");
  close_btn_->SetScale(0.8);
  close_btn_->SetPosition(kSize.width - 12, kSize.height - 12);
  close_btn_->AddClickEventListener([this](engine::Node*) { OnClickCloseBtn(); });
  content_->AddChild(close_btn_, 2);
  text_layer->AddChild(root_, 999);
  bindings_.emplace_back(GlobalEventSystem::Bind(GuildEventType::Guild_INFO_BACK, [this] { OnCheckTime(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(GongchengEventType::GONGCHENG_GUILD_LIST, [this] { OnCheckTime(); }));
}

void MianuiSaBaKeTips::SetText(const std::string& text) {
  text_ = text;
  if (msg_) RichTextUtil::ParseRichText(msg_.get(), text_, 20, COLOR3B::WHITE);
}

void MianuiSaBaKeTips::DeleteMe() {
  // The bindings go first, so no event can start a check while the nodes are being released. The
  // destructor calls this too; a repeated call finds the pointers null.
  bindings_.clear();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  content_ = nullptr;
  msg_ = nullptr;
  close_btn_ = nullptr;
}

void MianuiSaBaKeTips::SetPos(double x, double y) {
  if (root_) root_->SetPosition(x, y);
}

// Changes the content only. IsShown looks at the root, so folding the bubble does not alter what
// the checks decide.
void MianuiSaBaKeTips::SetTipsVisible(bool flag) {
  if (content_) content_->SetVisible(flag);
}

void MianuiSaBaKeTips::OnCheck(double seconds) {
  // With checks 60 seconds apart, the counter reaches 3600 on the 60th check after a close.
  counter_ += seconds;
  OnCheckTime();
}

void MianuiSaBaKeTips::OnCheckTime() {
  if (!root_) return;
  // Returns before the hide below, so the bubble keeps its present state while the window may not
  // be shown.
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::WangChengZhengBa)) return;
  // Hidden before deciding: OnCheckBaoMingTips gives up while the bubble is shown, so without this
  // an old text would stay even after its condition had ended.
  root_->SetVisible(false);
  const WangChengZhengBaData* siege = WangChengZhengBaData::Instance;
  const std::optional<SiegeOpenDate> next = siege ? siege->GetNextOpenTimeDate(true) : std::nullopt;
  if (next && next->days == 0) {
    const double now = TimeCtrl::ServerNow();
    const double start = static_cast<double>(siege->GetGCStartTime(next->date));
    const double end = static_cast<double>(siege->GetGCEndTime(next->date));
    // Both ends belong to the siege, so a check exactly at start or end counts as running. Outside
    // it the flag is cleared, which lets the next siege give its notice.
    if (now > end || now < start) {
      start_notice_shown_ = false;
      OnCheckBaoMingTips();
    } else if (!start_notice_shown_) {
      // Later checks in the same siege find the flag set and show nothing, so the notice lasts
      // until the next check hides it.
      start_notice_shown_ = true;
      Show(Language::Get("Guild", "GuildGongChengTips", 2).value_or(""));
      WangChengZhengBaCtrl::showCityCompetiTips();
    }
    return;
  }
  start_notice_shown_ = false;
  OnCheckBaoMingTips();
}

void MianuiSaBaKeTips::OnCheckBaoMingTips() {
  if (!root_ || counter_ < kRemindEvery || IsShown()) return;
  // A guild leader of a guild of level 2 or more not yet in the siege.
  const GuildInfo* guild = GuildData::Instance ? &GuildData::Instance->GetGuildInfo() : nullptr;
  if (!guild || guild->guild_id == 0 || (guild->self_position != 5 && guild->self_position != 6) ||
      guild->cur_guild_level < 2)
    return;
  if (WangChengZhengBaData::Instance && WangChengZhengBaData::Instance->IsInSiege(guild->guild_name)) {
    Hide();
    return;
  }
  // The counter is not reset here but only on closing, so an unanswered reminder keeps coming
  // back.
  Show(Language::Get("Guild", "GuildGongChengTips", 1).value_or(""));
}

void MianuiSaBaKeTips::OnClickBg() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::WangChengZhengBa);
  // Opening the window counts as an answer: the bubble closes and the reminder's wait starts over.
  OnClickCloseBtn();
}

void MianuiSaBaKeTips::OnClickCloseBtn() {
  if (root_) root_->SetVisible(false);
  counter_ = 0;
}

void MianuiSaBaKeTips::Show(const std::string& text) {
  if (!root_) return;
  SetText(text);
  root_->SetVisible(true);
}

void MianuiSaBaKeTips::Hide() {
  if (root_) root_->SetVisible(false);
}
