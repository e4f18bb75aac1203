#include "game/mainui/mianui_sa_ba_ke_tips.h"

#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/guild_event_type.h"
#include "game/guild/guild_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"

namespace {
constexpr engine::Size kSize{260, 70};
}  // namespace

engine::RefPtr<engine::Layout> MakeHudBubble(const std::string& name, engine::Size size) {
  auto root = engine::Layout::Create();
  root->SetName(name);
  root->SetContentSize(size);
  root->SetAnchorPoint({0.5, 0.5});
  auto bg = engine::ImageView::Create(ResPath::GetMainui("common_bg"));
  bg->SetScale9Enabled(true);
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetContentSize(size);
  bg->SetPosition(size.width / 2, size.height / 2);
  root->AddChild(bg, -1);
  root->SetVisible(false);
  return root;
}

void MianuiSaBaKeTips::Init(engine::Node* text_layer) {
  if (root_ || !text_layer) return;
  root_ = MakeHudBubble("sbk_baoming_tips", kSize);
  root_->SetTouchEnabled(true);
  root_->AddClickEventListener([this](engine::Node*) { OnClickBg(); });
  msg_ = engine::Text::Create({}, 18);
  msg_->SetPosition(kSize.width / 2 - 10, kSize.height / 2);
  root_->AddChild(msg_, 1);
  close_btn_ = engine::Button::Create(ResPath::GetCommon("btn_close"));
  close_btn_->SetName("sbk_baoming_tips_close");
  close_btn_->SetPosition(kSize.width - 12, kSize.height - 12);
  close_btn_->AddClickEventListener([this](engine::Node*) { OnClickCloseBtn(); });
  root_->AddChild(close_btn_, 2);
  text_layer->AddChild(root_, 10);
  bindings_.emplace_back(GlobalEventSystem::Bind(GuildEventType::Guild_INFO_BACK, [this] { OnCheckTime(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(GongchengEventType::GONGCHENG_GUILD_LIST, [this] { OnCheckTime(); }));
}

void MianuiSaBaKeTips::DeleteMe() {
  bindings_.clear();
  if (root_) root_->RemoveFromParent();
  root_ = nullptr;
  msg_ = nullptr;
  close_btn_ = nullptr;
}

void MianuiSaBaKeTips::SetPos(double x, double y) {
  if (root_) root_->SetPosition(x, y);
}

void MianuiSaBaKeTips::SetTipsVisible(bool flag) {
  if (msg_) msg_->SetVisible(flag);
}

void MianuiSaBaKeTips::OnCheck(double seconds) {
  counter_ += seconds;
  OnCheckTime();
}

void MianuiSaBaKeTips::OnCheckTime() {
  if (!root_) return;
  if (ViewManager::Instance && !ViewManager::Instance->CanShowUi(ViewName::WangChengZhengBa)) return;
  root_->SetVisible(false);
  const WangChengZhengBaData* siege = WangChengZhengBaData::Instance;
  const std::optional<SiegeOpenDate> next = siege ? siege->GetNextOpenTimeDate(true) : std::nullopt;
  if (next && next->days == 0) {
    const double now = TimeCtrl::ServerNow();
    const double start = static_cast<double>(siege->GetGCStartTime(next->date));
    const double end = static_cast<double>(siege->GetGCEndTime(next->date));
    if (now > end || now < start) {
      start_notice_shown_ = false;
      OnCheckBaoMingTips();
    } else if (!start_notice_shown_) {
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
  if (WangChengZhengBaData::Instance && WangChengZhengBaData::Instance->IsInSiege(guild->guild_id)) {
    Hide();
    return;
  }
  Show(Language::Get("Guild", "GuildGongChengTips", 1).value_or(""));
}

void MianuiSaBaKeTips::OnClickBg() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::WangChengZhengBa);
  OnClickCloseBtn();
}

void MianuiSaBaKeTips::OnClickCloseBtn() {
  if (root_) root_->SetVisible(false);
  counter_ = 0;
}

void MianuiSaBaKeTips::Show(const std::string& text) {
  if (!root_) return;
  msg_->SetString(text);
  root_->SetVisible(true);
}

void MianuiSaBaKeTips::Hide() {
  if (root_) root_->SetVisible(false);
}
