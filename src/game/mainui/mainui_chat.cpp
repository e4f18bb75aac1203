#include "game/mainui/mainui_chat.h"

#include <algorithm>

#include "core/render_unit.h"
#include "engine/action.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"

int MainuiChat::record_state = RecordState::Free;

namespace {
constexpr double kTipSize = 60;
constexpr double kTipGap = 6;

bool PlaysNoEffect(int kind) {
  using namespace MAINUI_TIP_TYPE;
  return kind == GUILD_BLESS || kind == BOSS_CHANGE || kind == COMPOSE || kind == COMPOSE_GoLdEq || kind == DeathDrop;
}

bool SimpleOn() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }
}  // namespace

void MainuiChat::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  chat_layout_ = MainuiMultiLayout::CreateMultiLayout(w / 2, 0, {0.5, 0}, {420, 120}, root, 2);
  tip_layout_ = MainuiMultiLayout::CreateMultiLayout(w / 2 - 210, 130, {0, 0}, {420, 140}, root, 0);
  if (chat_layout_->TextLayout()) {
    horn_bg_ = engine::Layout::Create();
    horn_bg_->SetName("chat_horn");
    horn_bg_->SetContentSize({420, 72});
    horn_bg_->SetAnchorPoint({0.5, 0});
    horn_bg_->SetPosition(210, 124);
    horn_bg_->SetBackGroundColor({0, 0, 0});
    horn_bg_->SetBackGroundColorOpacity(150);
    horn_bg_->SetVisible(false);
    horn_text_ = engine::RichText::Create();
    horn_text_->SetName("chat_horn_text");
    horn_text_->SetWrapWidth(400);
    horn_text_->SetPosition(210, 36);
    horn_bg_->AddChild(horn_text_);
    chat_layout_->TextLayout()->AddChild(horn_bg_, 10);
  }
  EntryIconsDic::Set(ViewName::Chat, chat_layout_->TextureLayout(), EntryIconType::Default);
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnSimpleChange(); });
}

void MainuiChat::DeleteMe() {
  horn_timer_.Cancel();
  fly_timers_.clear();
  for (auto& t : tips_) t.icon->DeleteMe();
  tips_.clear();
  if (tip_layout_) tip_layout_->removeFromParent();
  if (chat_layout_) chat_layout_->removeFromParent();
  tip_layout_.reset();
  chat_layout_.reset();
  horn_bg_ = nullptr;
  horn_text_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiChat::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}

void MainuiChat::UpdateWorldChatContent() {}

MainuiChat::TipEntry* MainuiChat::FindEntry(int kind) {
  for (auto& t : tips_)
    if (t.data.tip_type == kind) return &t;
  return nullptr;
}

MainUiIcon* MainuiChat::AddTipIcon(int kind, TipCallback callback, int count, int param, int effect_id) {
  if (!tip_layout_) return nullptr;
  if (SimpleOn() && kind != MAINUI_TIP_TYPE::DeathDrop) return nullptr;
  TipEntry* entry = FindEntry(kind);
  if (!entry) {
    TipEntry made;
    made.icon = std::make_unique<MainUiIcon>(kTipSize, kTipSize);
    made.icon->Create(tip_layout_.get());
    made.icon->SetName("tip_icon_" + std::to_string(kind));
    made.icon->SetBgFramePath(ResPath::GetMainui("icon_bg1"));
    made.icon->SetIconPath(ResPath::GetMainui("tip_" + std::to_string(kind)));
    made.icon->SetBottomPath(ResPath::GetMainui("tip_word_" + std::to_string(kind)), 5);
    made.icon->AddClickEventListener([this](MainUiIcon* icon) { ClickTipIconHandler(icon); });
    tips_.push_back(std::move(made));
    entry = &tips_.back();
  }
  entry->icon->SetVisible(true);
  entry->data = {kind, std::move(callback), static_cast<int>(tips_.size()), param};
  entry->icon->SetRemindNumTxt(count);
  if (!PlaysNoEffect(kind)) {
    entry->icon->PlayIconEffect(effect_id, std::nullopt, -1, 0.8);
    entry->has_effect = true;
  }
  LayTipIcons();
  if (!entry->raised) {
    entry->raised = true;
    FlyIn(entry->icon.get());
  }
  return entry->icon.get();
}

void MainuiChat::RemoveTipIcon(int kind) {
  for (auto& t : tips_) {
    if (t.data.tip_type != kind) continue;
    t.icon->SetVisible(false);
    if (t.has_effect) t.icon->StopIconEffect();
    t.raised = false;
  }
  LayTipIcons();
}

MainUiIcon* MainuiChat::GetTipIcon(int kind) const {
  for (const auto& t : tips_)
    if (t.data.tip_type == kind) return t.icon.get();
  return nullptr;
}

const MainuiChat::TipData* MainuiChat::GetTipData(const MainUiIcon* icon) const {
  for (const auto& t : tips_)
    if (t.icon.get() == icon) return &t.data;
  return nullptr;
}

void MainuiChat::LayTipIcons() {
  int n = 0;
  for (auto& t : tips_) {
    if (!t.icon->IsVisible()) continue;
    const int col = n % kTipsPerRow, row = n / kTipsPerRow;
    t.icon->SetPosition(kTipSize / 2 + col * (kTipSize + kTipGap), kTipSize / 2 + row * (kTipSize + kTipGap));
    ++n;
  }
}

void MainuiChat::FlyIn(MainUiIcon* icon) {
  if (!icon || !tip_layout_ || !tip_layout_->TextureLayout()) return;
  engine::Layout* layer = tip_layout_->TextureLayout();
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  const engine::Vec2 from = layer->ConvertToNodeSpace({w / 2, h / 2});
  auto copy = engine::ImageView::Create(icon->GetIconImg() ? icon->GetIconImg()->GetPath() : std::string());
  copy->SetPosition(from);
  layer->AddChild(copy, 100);
  copy->RunAction(
      engine::Sequence::Create({engine::DelayTime::Create(1), engine::MoveTo::Create(0.5, icon->GetPosition())}));
  engine::RefPtr<engine::ImageView> keep = copy;
  fly_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer([keep] { keep->RemoveFromParent(); }, 1.6));
}

void MainuiChat::ClickTipIconHandler(MainUiIcon* icon) {
  const TipData* data = GetTipData(icon);
  if (!data) return;
  if (Globals().IS_ON_CROSSSERVER && data->tip_type != MAINUI_TIP_TYPE::TEAM &&
      data->tip_type != MAINUI_TIP_TYPE::DeathDrop) {
    SysMsgCtrl::Float(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  TipCallback fn = data->callback;  // the callback may remove the tip
  if (fn) fn(icon);
}

void MainuiChat::OnSimpleChange() {
  if (!SimpleOn()) return;
  for (auto& t : tips_) {
    t.icon->SetVisible(false);
    t.raised = false;
  }
}

void MainuiChat::OpenHorn(const std::optional<HornMessage>& message) {
  if (!message || !horn_bg_) return;
  // Both come from another player: never read as markup.
  const std::string text = "{color;00ff00;" + RichTextUtil::Escape(message->name) + "}" + RichTextUtil::Escape(": ") +
                           RichTextUtil::Escape(message->content);
  RichTextUtil::ParseRichText(horn_text_.get(), text);
  horn_bg_->SetVisible(true);
  horn_timer_ = GlobalTimerQuest::AddDelayTimer(
      [this] {
        if (horn_bg_) horn_bg_->SetVisible(false);
      },
      kHornSeconds);
}

void MainuiChat::UpdataChatHead() {}
