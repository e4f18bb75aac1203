#include "game/mainui/mainui_fb_act_guide.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/render_unit.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/escort/escort_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"

void MainuiFbActGuide::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  layout_ = MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l + 10, h - 200, {0, 1}, {240, 220}, root, 0);
  layout_->setVisible(false);
  if (engine::Layout* text = layout_->TextLayout()) {
    title_ = engine::Text::Create("", 20);
    title_->SetName("fb_guide_title");
    title_->SetPosition(120, 205);
    text->AddChild(title_);
  }
}

void MainuiFbActGuide::DeleteMe() {
  CleanData();
  if (layout_) layout_->removeFromParent();
  layout_.reset();
  title_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiFbActGuide::SetVisible(bool flag) {
  if (layout_) layout_->setVisible(flag);
}

void MainuiFbActGuide::InitShowData(const ActivityGuidePanelRecord& record) {
  show_data_ = record;
  if (title_) title_->SetString(record.title);
  ShowLines();
  StartEscortCountDown();
}

void MainuiFbActGuide::InitBossHomeShowData(const ActivityGuidePanelRecord& record) {
  if (!show_data_) show_data_ = record;
}

void MainuiFbActGuide::CleanData() {
  show_data_.reset();
  escort_timer_.Cancel();
  escort_cd_ = 0;
  auto_walk_btn_ = nullptr;
  if (title_) title_->SetString("");
  for (auto& n : line_nodes_) n->RemoveFromParent();
  line_nodes_.clear();
}

void MainuiFbActGuide::FlushContent(const ActivityGuideUpdateRecord& record) {
  if (!show_data_) return;
  if (record.contentList.empty() && record.btnsTypeT.empty() && record.awardStateT.empty() && record.state == 0) return;
  for (std::size_t i = 0; i < record.contentList.size() && i < show_data_->contentList.size(); ++i)
    show_data_->contentList[i] = record.contentList[i];
  show_data_->state = record.state;
  show_data_->btnsTypeT = record.btnsTypeT;
  ShowLines();
  if (!record.contentList.empty()) StartEscortCountDown();
}

void MainuiFbActGuide::ShowLines() {
  for (auto& n : line_nodes_) n->RemoveFromParent();
  line_nodes_.clear();
  auto_walk_btn_ = nullptr;
  if (!show_data_ || !layout_ || !layout_->TextLayout() || !layout_->TextureLayout()) return;
  double y = 180;
  for (const std::string& line : show_data_->contentList) {
    auto rich = engine::RichText::Create();
    RichTextUtil::ParseRichText(rich.get(), line, 18);
    rich->SetPosition(120, y);
    layout_->TextLayout()->AddChild(rich);
    line_nodes_.push_back(rich);
    y -= 24;
  }
  int i = 0;
  for (const ActivityGuideButton& b : show_data_->btnsTypeT) {
    auto btn = engine::Button::Create();
    btn->SetName("fb_guide_btn_" + std::to_string(++i));
    btn->SetContentSize({100, 40});
    btn->SetPosition(60 + (i - 1) % 2 * 120, y - 10);
    btn->AddClickEventListener([this, b](engine::Node*) { OnClickGuideButton(b); });
    if (b.btnType == kEscortAutoWalkBtn && show_data_->actId == ActiveFbID::ESCORT) {
      auto_walk_btn_ = btn;
      btn->SetTitleText(AutoWalkTitle());
    }
    layout_->TextureLayout()->AddChild(btn);
    line_nodes_.push_back(btn);
  }
}

// The escort guide's line 2 is its cool-down in seconds, counted down on the auto-walk button.
void MainuiFbActGuide::StartEscortCountDown() {
  escort_timer_.Cancel();
  escort_cd_ = 0;
  if (!show_data_ || show_data_->actId != ActiveFbID::ESCORT) return;
  if (show_data_->contentList.size() >= 2) {
    const std::string& line = show_data_->contentList[1];
    long long secs = 0;
    std::from_chars(line.data(), line.data() + line.size(), secs);
    // A day is past any real cool-down; the cap keeps the count inside int.
    escort_cd_ = static_cast<int>(std::clamp<long long>(secs, 0, 86400));
  }
  if (auto_walk_btn_) auto_walk_btn_->SetTitleText(AutoWalkTitle());
  if (escort_cd_ > 0) escort_timer_ = GlobalTimerQuest::AddRunQuest([this] { TickEscortCountDown(); }, 1);
}

void MainuiFbActGuide::TickEscortCountDown() {
  escort_cd_ = std::max(0, escort_cd_ - 1);
  if (auto_walk_btn_) auto_walk_btn_->SetTitleText(AutoWalkTitle());
  if (escort_cd_ == 0) escort_timer_.Cancel();
}

std::string MainuiFbActGuide::AutoWalkTitle() const {
  const std::string plain = Language::Get("Fuben", "BtnsTexts", kEscortAutoWalkBtn).value_or("");
  return escort_cd_ > 0 ? plain + "(" + std::to_string(escort_cd_) + "s)" : plain;
}

void MainuiFbActGuide::OnClickGuideButton(const ActivityGuideButton& button) {
  if (button.btnType == kEscortAutoWalkBtn || button.btnType == kEscortGiveupBtn) {
    if (EscortCtrl* escort = EscortCtrl::Instance) {
      if (button.btnType == kEscortAutoWalkBtn) {
        escort->SendAutoJumpReq();
      } else {
        escort->SendGiveupReq();
      }
    }
    return;
  }
  if (button.btnType != kGuildSecretRealmBtn) return;
  MainuiData* data = MainuiData::Instance;
  if (data && data->GetOnClickCdIsEnd()) {
    secret_realm_actions_.push_back(1);
    data->SetBtnOnclickCdEndTime();
    return;
  }
  SysMsgCtrl::Float(Language::Text("Fuben", "TipsOnclickCD"));
}
