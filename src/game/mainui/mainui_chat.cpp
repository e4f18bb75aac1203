#include "game/mainui/mainui_chat.h"

#include <algorithm>
#include <cmath>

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
// The row's layer: 400 by 32, 54 above the HUD's bottom edge; the fly-in starts 185 above it at
// the screen's middle.
constexpr double kTipRowY = 54;
constexpr double kFlyY = 185;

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
  tip_layout_ = MainuiMultiLayout::CreateMultiLayout(0, kTipRowY, {0, 0}, {400, 32}, root, 0);
  if (tip_layout_->TextureLayout()) {
    fly_layer_ = engine::Layout::Create();
    fly_layer_->SetName("tip_fly_layer");
    fly_layer_->SetPosition(w / 2, kFlyY);
    tip_layout_->TextureLayout()->AddChild(fly_layer_, 20);
  }
  hop_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { OnHopTick(); }, 1));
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
  hop_timer_.Cancel();
  fly_timers_.clear();
  new_type_record.clear();
  tmp_icon_num = 0;
  fly_layer_ = nullptr;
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
    made.data.tip_type = kind;
    tips_.push_back(std::move(made));
    entry = &tips_.back();
  }
  entry->icon->SetVisible(true);
  LayTipIcons();
  entry->data = {kind, std::move(callback), static_cast<int>(tips_.size()), param};
  entry->icon->SetRemindNumTxt(count);
  if (!PlaysNoEffect(kind)) {
    entry->icon->PlayIconEffect(effect_id, std::nullopt, -1, 0.8);
    entry->has_effect = true;
  }
  if (count > 0 && new_type_record.insert(kind).second) {
    FlyIn(entry->icon.get());
  } else if (count <= 0) {
    new_type_record.erase(kind);
  }
  return entry->icon.get();
}

void MainuiChat::RemoveTipIcon(int kind) {
  for (auto& t : tips_) {
    if (t.data.tip_type != kind) continue;
    t.icon->SetVisible(false);
    if (t.has_effect) t.icon->StopIconEffect();
  }
  new_type_record.erase(kind);
  LayTipIcons();
}

void MainuiChat::RemoveAllTipIcon() {
  for (auto& t : tips_) {
    t.icon->SetVisible(false);
    if (t.has_effect) t.icon->StopIconEffect();
  }
  new_type_record.clear();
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

engine::Vec2 MainuiChat::TipPlace(int n, double w) {
  const int c = (n - 1) % kTipsPerRow + 1;
  const int r = (n - 1) / kTipsPerRow + 1;
  const double x = r == 1 ? std::floor(w / 2 - 316 - kTipStep * c) : std::floor(458 - kTipStep * c);
  return {x, kTipStep * (r - 1)};
}

void MainuiChat::LayTipIcons() {
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  int n = 0;
  for (auto& t : tips_) {
    if (!t.icon->IsVisible()) continue;
    const engine::Vec2 at = TipPlace(++n, w);
    t.icon->SetPosition(at.x, at.y);
  }
}

void MainuiChat::FlyIn(MainUiIcon* icon) {
  if (!icon || !fly_layer_ || !icon->GetView()) return;
  icon->SetScale(0.1);
  ++tmp_icon_num;
  auto copy = engine::ImageView::Create(ResPath::GetMainui("icon_bg1"));
  copy->SetName("tip_fly_copy");
  copy->SetContentSize({kTipSize, kTipSize});
  if (engine::ImageView* img = icon->GetIconImg()) {
    auto picture = engine::ImageView::Create(img->GetPath());
    picture->SetPosition(kTipSize / 2, kTipSize / 2);
    copy->AddChild(picture, 1);
  }
  copy->SetPosition(0, 0);
  fly_layer_->AddChild(copy, -tmp_icon_num);
  // 5 above the icon's place in the row.
  engine::Node* row = tip_layout_ ? tip_layout_->TextureLayout() : nullptr;
  const engine::Vec2 at = icon->GetPosition();
  const engine::Vec2 to =
      row ? fly_layer_->ConvertToNodeSpace(row->ConvertToWorldSpace({at.x, at.y + 5})) : engine::Vec2{at.x, at.y + 5};
  copy->RunAction(engine::Sequence::Create({engine::DelayTime::Create(1), engine::MoveTo::Create(0.5, to)}));
  engine::RefPtr<engine::ImageView> keep = copy;
  fly_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer(
      [this, keep, icon] {
        keep->SetVisible(false);
        keep->RemoveFromParent();
        for (auto& t : tips_)
          if (t.icon.get() == icon) icon->SetScale(1);
        tmp_icon_num = std::max(0, tmp_icon_num - 1);
      },
      1.6));
}

void MainuiChat::OnHopTick() {
  if (efftimerNum <= kHopTicks) {
    ++efftimerNum;
    return;
  }
  efftimerNum = 0;
  ++hops_;
  for (auto& t : tips_) {
    MainuiMultiLayout* v = t.icon->GetView();
    if (!v) continue;
    v->stopAllActions();
    v->runAction(engine::Sequence::Create({engine::MoveBy::Create(0.2, {0, 5}), engine::MoveBy::Create(0.2, {0, -5}),
                                           engine::MoveBy::Create(0.2, {0, 5}), engine::MoveBy::Create(0.2, {0, -5})}));
  }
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
  if (SimpleOn()) RemoveAllTipIcon();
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
