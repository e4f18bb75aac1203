/*
 * Runs the chat strip of the HUD and what stands around it: the latest lines, the voice button, a
 * row of tip icons, the horn banner and the head for unread private chats. Init builds the layouts
 * and starts the hop timer; after that, outside calls and events drive the pieces, and the head is
 * made on first use. Tips are kept as one entry per kind, hidden on removal and reused, with
 * new_type_record deciding whether one flies in. Simple mode clears the tips and moves the strip.
 * DeleteMe takes everything down and also runs from the destructor.
 */
#include "game/mainui/mainui_chat.h"

#include <algorithm>
#include <cmath>

#include "core/render_unit.h"
#include "engine/action.h"
#include "core/setting_event_type.h"
#include "core/stage_consts.h"
#include "game/activity/activity_event_type.h"
#include "game/boss/boss_ctrl.h"
#include "game/chat/arm_sound_event.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_view.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_line_limit.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_chat_head.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "game/common/view_manager.h"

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

MainuiChat::MainuiChat(MainuiView* view) : MainuiPart(view) {
  Bind(ArmSoundEvent::ARMSOUND_UPLOAD_COMPLETE, [this](const std::string& name) { record_.OnUploadComplete(name); });
  Bind(ArmSoundEvent::ARMSOUND_UPLOAD_ERROR, [this](const std::string& name) { record_.OnUploadError(name); });
  // Bound at construction, before Init has built anything, so OnSimpleChange and what it calls
  // have to cope with a null strip_ and lines_.
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnSimpleChange(); });
}

// DeleteMe may already have run by now, so its steps must bear repeating; hence its null checks
// and resets.
MainuiChat::~MainuiChat() { MainuiChat::DeleteMe(); }

void MainuiChat::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  strip_ = MainuiMultiLayout::CreateMultiLayout(w / 2, kBottom, {0.5, 0}, {width, height}, root, 2);
  // The walks and tests reach the strip's nodes as MainuiChat/<name>: the lines and buttons stand
  // in the text layer.
  if (strip_->TextureLayout()) strip_->TextureLayout()->SetName("MainuiChat_bg");
  if (strip_->TextLayout()) strip_->TextLayout()->SetName("MainuiChat");
  if (strip_->EffectLayout()) strip_->EffectLayout()->SetName("MainuiChat_effect");
  if (strip_->BgEffectLayout()) strip_->BgEffectLayout()->SetName("MainuiChat_bg_effect");
  if (engine::Node* pictures = strip_->TextureLayout()) {
    chat_layer_ = engine::Layout::Create();
    chat_layer_->SetName("chat_layer");
    chat_layer_->SetContentSize({515, height});
    auto bg = engine::ImageView::Create(ResPath::GetMainui("chat_bg1"));
    bg->SetName("chat_bg1");
    bg->SetScale9Enabled(true);
    bg->SetContentSize({515, height});
    chat_layer_->AddChild(bg, 0);
    pictures->AddChild(chat_layer_, 0);
  }
  if (engine::Node* texts = strip_->TextLayout()) {
    lines_ = std::make_unique<ChatListView>();
    if (engine::ListView* list = lines_->Create(width / 2, height / 2, 478, height - 10)) {
      list->SetName("chat_lines");
      list->SetItemsMargin(2);
      list->SetInnerMargin(0);
      texts->AddChild(engine::RefPtr<engine::Node>(list), 1);
    }
    lines_->SetTouchHook([this](engine::TouchPhase phase) { OnLinesTouch(phase); });
    HudVoiceRecord::Look look;
    look.button = "chat_record_bg";
    look.main_name = "record_main";
    look.alt_name = "record_alt";
    // The right end, clear of the pet icon right of the strip.
    look.main_at = {width - HudVoiceRecord::kButtonH / 2 - 8, (height - HudVoiceRecord::kButtonH) / 2};
    look.alt_at = {look.main_at.x, look.main_at.y + HudVoiceRecord::kButtonH + 8};
    // The state panel above the strip's middle.
    look.state_at = {width / 2, height + 20 + HudVoiceRecord::kStateSize.height / 2};
    look.z = 10;
    record_.Build(texts, texts, look);
  }
  BuildHorn(w, h);
  tip_layout_ = MainuiMultiLayout::CreateMultiLayout(0, kTipRowY, {0, 0}, {400, 32}, root, 0);
  if (tip_layout_->TextureLayout()) {
    // Flying copies get a layer of their own, so FlyIn must convert the icon's place in the row
    // into this layer's space.
    fly_layer_ = engine::Layout::Create();
    fly_layer_->SetName("tip_fly_layer");
    fly_layer_->SetPosition(w / 2, kFlyY);
    tip_layout_->TextureLayout()->AddChild(fly_layer_, 20);
  }
  hop_timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { OnHopTick(); }, 1));
  Bind(SettingEventType::SYSTEM_SETTING_CHANGE,
       [this](int setting, std::int64_t value) { record_.OnSettingChange(setting, value); });
  Bind(ActivityEventType::Act_State_Change, [this] { OnActStateChange(); });
  comb_boss_icon_ = MainUiIcon::CreateMainuiIcon(strip_.get(), "140", nullptr, "icon_bg");
  comb_boss_icon_->SetName("comb_boss_icon");
  // The left end, above the lines.
  comb_boss_icon_->SetPosition(45, height + 45);
  // Stays hidden until OnActStateChange sees state 1.
  comb_boss_icon_->SetVisible(false);
  comb_boss_icon_->AddClickEventListener([](MainUiIcon*) {
    if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(kCombBossTele);
  });
  if (chat_layer_) EntryIconsDic::Set(ViewName::Chat, chat_layer_.get(), EntryIconType::Default);
  UpdateWorldChatContent();
}

void MainuiChat::BuildHorn(double screen_w, double screen_h) {
  // Its lower-left corner at the screen's middle, 222 below the top.
  horn_ = MainuiMultiLayout::CreateMultiLayout(screen_w / 2, screen_h - 222, {0, 0}, {510, 50}, root_, 3);
  if (horn_->TextureLayout()) {
    horn_->TextureLayout()->SetName("chat_horn_pictures");
    horn_bg_ = engine::ImageView::Create(ResPath::GetMainui("chat_bg"));
    horn_bg_->SetName("chat_horn_bg");
    horn_bg_->SetScale9Enabled(true);
    horn_bg_->SetContentSize({510, 50});
    horn_->TextureLayout()->AddChild(horn_bg_, 0);
  }
  if (horn_->TextLayout()) {
    horn_->TextLayout()->SetName("chat_horn");
    horn_text_ = engine::RichText::Create();
    horn_text_->SetName("chat_horn_text");
    horn_text_->SetWrapWidth(490);
    horn_text_->SetVerticalSpace(1);
    horn_text_->SetAnchorPoint({0, 0.5});
    horn_text_->SetPosition(10, 25);
    horn_->TextLayout()->AddChild(horn_text_, 1);
  }
  horn_->setVisible(false);
}

void MainuiChat::DeleteMe() {
  // The timers are dealt with first because their callbacks reach the tips, the fly layer and the
  // horn nodes released below.
  horn_timer_.Cancel();
  hop_timer_.Cancel();
  fly_timers_.clear();
  new_type_record.clear();
  tmp_icon_num = 0;
  fly_layer_ = nullptr;
  // The icons are torn down while tip_layout_, in which they were created, is still in place.
  for (auto& t : tips_) t.icon->DeleteMe();
  tips_.clear();
  record_.Release();
  if (comb_boss_icon_) comb_boss_icon_->DeleteMe();
  comb_boss_icon_.reset();
  head_.reset();
  lines_.reset();
  if (tip_layout_) tip_layout_->removeFromParent();
  if (strip_) strip_->removeFromParent();
  if (horn_) horn_->removeFromParent();
  tip_layout_.reset();
  strip_.reset();
  horn_.reset();
  chat_layer_ = nullptr;
  horn_bg_ = nullptr;
  horn_text_ = nullptr;
  horn_effect_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiChat::RemindGroupChange(const std::string& /*group*/, int /*count*/) {}

void MainuiChat::UpdateWorldChatContent() {
  if (!lines_ || !ChatData::Instance) return;
  const ChatChannel* all = ChatData::Instance->GetChannel(CHANNEL_TYPE::ALL);
  if (!all) return;
  const std::size_t n = all->msg_list.size();
  // The test comes before the subtraction because the sizes are unsigned: with fewer messages than
  // kLines, n - kLines would wrap to a huge index.
  const std::size_t from = n > static_cast<std::size_t>(kLines) ? n - kLines : 0;
  const std::vector<ChatMsgPtr> last(all->msg_list.begin() + static_cast<std::ptrdiff_t>(from), all->msg_list.end());
  ChatView::UpdateContentListView(lines_.get(), &last, 0, false, ChatListView::kOneLine);
}

// A release within kTapSeconds of the press opens the chat window; a longer hold does nothing, and
// movement in between isn't looked at.
void MainuiChat::OnLinesTouch(engine::TouchPhase phase) {
  if (phase == engine::TouchPhase::Began) {
    chat_list_begin_time = Status::NowTime;
  } else if (phase == engine::TouchPhase::Ended) {
    if (Status::NowTime - chat_list_begin_time <= kTapSeconds && ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::Chat);
  }
}

void MainuiChat::OnActStateChange() {
  if (!comb_boss_icon_) return;
  comb_boss_icon_->SetVisible(BossCtrl::Instance && BossCtrl::Instance->GetCombServerBossState() == 1);
}

// The pointer leads into tips_, so don't keep it across a push; AddTipIcon takes a new one from
// back() after adding.
MainuiChat::TipEntry* MainuiChat::FindEntry(int kind) {
  for (auto& t : tips_)
    if (t.data.tip_type == kind) return &t;
  return nullptr;
}

// Makes or revives the icon of this kind and returns it, or returns null before Init and, in
// simple mode, for kinds other than DeathDrop. A second call for a kind replaces its callback,
// param and count instead of adding an icon.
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
  // Has to follow SetVisible, as hidden icons get no place, and precede FlyIn, which reads the
  // position as its landing point.
  LayTipIcons();
  entry->data = {kind, std::move(callback), static_cast<int>(tips_.size()), param};
  entry->icon->SetRemindNumTxt(count);
  if (!PlaysNoEffect(kind)) {
    entry->icon->PlayIconEffect(effect_id, std::nullopt, -1, 0.8);
    entry->has_effect = true;
  }
  // The insert succeeds for a kind not yet recorded, so counts of 2, 5, 0, 1 in a row fly in at
  // the 2 and at the 1: the 5 finds the kind recorded and the 0 erases it.
  if (count > 0 && new_type_record.insert(kind).second) {
    FlyIn(entry->icon.get());
  } else if (count <= 0) {
    new_type_record.erase(kind);
  }
  return entry->icon.get();
}

// Hides the icon but keeps its entry, so GetTipIcon still returns it. Erasing the record makes the
// kind fly in again when it returns with a positive count.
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

// n counts from 1. Places run right to left, kTipStep apart, and a full row is followed by another
// one kTipStep higher. The first icon has c = 1 and r = 1; number kTipsPerRow + 1 has c = 1 and r
// = 2, at y = kTipStep. The first row is measured from the screen's middle: at w = 1280 its places
// are 324 less kTipStep * c. Rows above it start from a fixed 458.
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
  if (engine::ImageView* word = icon->GetBottomImg()) {
    auto copied = engine::ImageView::Create(word->GetPath());
    copied->SetName("tip_fly_word");
    copied->SetPosition(word->GetPosition());
    copy->AddChild(copied, 2);
  }
  copy->SetPosition(0, 0);
  // The first copy gets order -1 and one started while it is in flight gets -2, so the earlier
  // copy is drawn on top.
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
        // The icon may have been dropped meanwhile, so the raw pointer is compared with the
        // current entries before it is used.
        for (auto& t : tips_)
          if (t.icon.get() == icon) icon->SetScale(1);
        tmp_icon_num = std::max(0, tmp_icon_num - 1);
      },
      1.6));
}

void MainuiChat::OnHopTick() {
  // Counts up to kHopTicks + 1 and hops on the call after, so hops are kHopTicks + 2 calls apart:
  // were it 3, the fifth call would hop.
  if (efftimerNum <= kHopTicks) {
    ++efftimerNum;
    return;
  }
  efftimerNum = 0;
  ++hops_;
  for (auto& t : tips_) {
    MainuiMultiLayout* v = t.icon->GetView();
    if (!v) continue;
    // Clears what is left of an earlier hop before starting anew. The four moves cancel out, so
    // the icon ends where it began.
    v->stopAllActions();
    v->runAction(engine::Sequence::Create({engine::MoveBy::Create(0.2, {0, 5}), engine::MoveBy::Create(0.2, {0, -5}),
                                           engine::MoveBy::Create(0.2, {0, 5}), engine::MoveBy::Create(0.2, {0, -5})}));
  }
}

void MainuiChat::ClickTipIconHandler(MainUiIcon* icon) {
  const TipData* data = GetTipData(icon);
  if (!data) return;
  // On a cross server, tips other than TEAM and DeathDrop stay in the row but answer a click with
  // a message instead of their callback.
  if (Globals().IS_ON_CROSSSERVER && data->tip_type != MAINUI_TIP_TYPE::TEAM &&
      data->tip_type != MAINUI_TIP_TYPE::DeathDrop) {
    SysMsgCtrl::Float(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  TipCallback fn = data->callback;  // the callback may remove the tip
  if (fn) fn(icon);
}

// Leaving simple mode refills the lines but restores no tips; they return when AddTipIcon is next
// called for them.
void MainuiChat::OnSimpleChange() {
  const bool simple = SimpleOn();
  if (strip_) {
    const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
    strip_->MoveTo(0.2, w / 2, simple ? kSimpleBottom : kBottom);
  }
  if (simple) {
    RemoveAllTipIcon();
  } else {
    UpdateWorldChatContent();
  }
}

void MainuiChat::OpenHorn(const std::optional<HornMessage>& message) {
  if (!message || !horn_ || !horn_text_) return;
  // A running timer is kept, because OnHornTick measures from transmit_start_time: a new message
  // during display starts the full kHornSeconds again.
  if (!horn_timer_.Active()) horn_timer_ = GlobalTimerQuest::AddRunQuest([this] { OnHornTick(); }, kHornTick);
  transmit_start_time = Status::NowTime;
  // The name is never read as markup; the content is chat markup the chat controller has already
  // cut to known links, shown as every chat line shows it.
  const std::string text = "{wordcolor;00ff00;" + RichTextUtil::Escape(message->name + ":") + "}" + message->content;
  RichTextUtil::ParseRichText(horn_text_.get(), text, 22, COLOR3B::YELLOW);
  LimitRichTextLines(horn_text_.get(), kHornMaxLines);
  // Measured after the line limit, so the banner fits what is really shown. A text 44 high gives a
  // banner of 64 with the text centred at 32, and an effect scaled 0.6 by 0.64 at (7.2, -3.2). The
  // floor of 1 keeps the text height above zero when nothing is laid out.
  const double text_h = std::max(1.0, horn_text_->GetLaidOutSize().height);
  horn_text_->SetContentSize({490, text_h});
  const double bg_h = text_h + 20;
  if (horn_bg_) horn_bg_->SetContentSize({510, bg_h});
  horn_->setContentSize({510, bg_h});
  horn_text_->SetPosition(10, bg_h / 2);
  if (!horn_effect_ && horn_->EffectLayout())
    horn_effect_ = HandleRenderUnit::CreateEffect("344", horn_->EffectLayout(), 1, FrameTime::Effect);
  if (horn_effect_) {
    const double sx = 510.0 / 850, sy = bg_h / 100;
    horn_effect_->SetScaleX(sx);
    horn_effect_->SetScaleY(sy);
    horn_effect_->SetPosition(12 * sx, -5 * sy);
    horn_effect_->SetVisible(true);
  }
  horn_->setVisible(true);
}

void MainuiChat::OnHornTick() {
  if (Status::NowTime - transmit_start_time < kHornSeconds) return;
  horn_timer_.Cancel();
  // OpenHorn creates the effect anew when the pointer is null, so the pointer has to be cleared
  // here along with the node.
  if (horn_effect_) {
    horn_effect_->RemoveFromParent();
    horn_effect_ = nullptr;
  }
  if (horn_) horn_->setVisible(false);
}

// Shows the first unread private chat and hides the head when none is left. An empty list leaves
// the last chat's data in the hidden head.
void MainuiChat::UpdataChatHead() {
  if (!strip_ || !strip_->TextLayout() || !ChatData::Instance) return;
  if (!head_) {
    head_ = std::make_unique<MainuiChatHead>();
    // Up and right of the strip's right end.
    head_->GetView()->SetPosition(width + 100, 125);
    head_->GetView()->AddClickEventListener([this](engine::Node*) { OnHeadClick(); });
    strip_->TextLayout()->AddChild(engine::RefPtr<engine::Node>(head_->GetView()), 20);
  }
  const auto& unread = ChatData::Instance->GetPrivateUnreadList();
  if (!unread.empty()) head_->SetChatData(unread.front());
  head_->GetView()->SetVisible(!unread.empty());
}

void MainuiChat::OnHeadClick() {
  if (!head_ || !ChatData::Instance) return;
  // Read before anything else, since UpdataChatHead at the end may load the next unread chat into
  // the head.
  const std::int64_t uid = head_->GetRoleUid();
  if (ChatCtrl::Instance) ChatCtrl::Instance->OpenPrivate(ChatData::Instance->GetPrivateIndex(uid));
  ChatData::Instance->RemPrivateUnreadMsg(uid);
  UpdataChatHead();
}
