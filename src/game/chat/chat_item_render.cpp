/*
 * Turns chat messages into list rows and keeps them right when a row is reused. A flush hands a
 * row its message; the row builds markup, parses it, measures the laid out text, sets its height
 * from that and tells the owning list. ChatMsgRender::OnFlush fixes this order for both row types,
 * and the voice step comes after the layout because it reads positions the layout has set. For a
 * voice message the content is the sound's name, which the voice item uses to find the sound in
 * ChatRecordMgr and to pick out its play events. Bubble rows also share one stored extra height,
 * so their heights depend on the order in which they are laid out.
 */
#include "game/chat/chat_item_render.h"

#include <algorithm>
#include <cmath>

#include "core/stage_consts.h"
#include "core/render_unit.h"
#include "game/boss/boss_ctrl.h"
#include "game/chat/arm_sound_event.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_record_mgr.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/role_head_cell.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/script_globals.h"

namespace {
// Columns follow the field order of ChatQiPaoPos. Style 1 makes the bubble 25 wider and 30 taller
// than a plain one, cuts it at insets 83, 52, 6 and 4, and adds 15 to the next bubble row. The
// array size comes from kMaxQiPaoStyle: raising that without adding a row here still compiles and
// leaves a style with all zeros.
constexpr std::array<ChatQiPaoPos, kMaxQiPaoStyle + 1> kQiPaoPos{{
    {0, 0, 14, 0, 0, 16, 29, 9, 3, 0},        // 0
    {25, 30, -9, 0, -14, 83, 52, 6, 4, 15},   // 1
    {25, 30, -9, 0, -14, 83, 52, 6, 4, 15},   // 2
    {40, 30, -9, 2, -16, 96, 54, 4, 3, 15},   // 3
    {45, 30, -9, 0, -14, 83, 52, 6, 4, 15},   // 4
    {25, 30, -9, 0, -14, 83, 52, 6, 4, 15},   // 5
    {25, 30, -9, 0, -14, 83, 52, 6, 4, 15},   // 6
    {25, 30, -15, 0, -20, 83, 52, 6, 4, 15},  // 7
    {25, 30, -15, 0, -20, 83, 52, 6, 4, 15},  // 8
    {25, 30, -15, 0, -20, 83, 52, 6, 4, 15},  // 9
    {25, 30, -15, 0, -20, 83, 52, 6, 4, 15},  // 10
    {25, 30, -15, 0, -20, 83, 52, 6, 4, 15},  // 11
    {25, 30, -15, 0, -20, 83, 52, 6, 5, 15},  // 12
}};

// Lives in a Globals() slot found by this type, so the value belongs to the game layer instead of
// being a plain static.
struct BubbleStatics {
  double old_render_h = 0;
};

// Yellow stands in twice: for a channel that has no colour text and for colour text that does not
// parse.
COLOR3B ChannelColour(int channel) {
  const std::string_view hex = CHANNEL_COLOR(channel);
  if (hex.empty()) return COLOR3B::YELLOW;
  std::optional<RichColour> c = RichTextUtil::ParseColour(hex);
  return c ? c->rgb : COLOR3B::YELLOW;
}

// Rects of nine-slice insets given as left, right, top, bottom.
engine::Rect Insets(double l, double r, double t, double b) { return {l, t, r, b}; }

std::string MainRoleName() {
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : std::string();
}
}  // namespace

const ChatQiPaoPos& PersonalizationPos(int style) {
  return kQiPaoPos[style >= 0 && style <= kMaxQiPaoStyle ? static_cast<std::size_t>(style) : 0];
}

// ---------------------------------------------------------------------------- voice item

ChatMsgItemRecord::ChatMsgItemRecord(int show_type) : show_type_(show_type) {
  view_ = engine::Layout::Create();
  view_->SetName("chat_record_item");
  view_->SetContentSize({kW, kH});
  view_->SetTouchEnabled(true);
  view_->AddClickEventListener([this](engine::Node*) { OnTap(); });
  bg_ = engine::ImageView::Create(ResPath::GetMainui("chat_record_bg3"));
  bg_->SetScale9Enabled(true);
  bg_->SetContentSize({kW, kH});
  bg_->SetAnchorPoint({0, 0});
  view_->AddChild(bg_);
  unread_ = engine::ImageView::Create(ResPath::GetMainui("chat_record_icon1"));
  unread_->SetPosition(kW, kH);
  unread_->SetVisible(false);
  view_->AddChild(unread_, 2);
  speaker_ = engine::ImageView::Create(ResPath::GetMainui("chat_record_icon2"));
  speaker_->SetPosition(14, kH / 2);
  view_->AddChild(speaker_, 1);
  time_ = engine::Text::Create("", 18);
  time_->SetName("chat_record_time");
  time_->SetPosition(kW / 2, kH / 2);
  view_->AddChild(time_, 1);
  // Playing hides the speaker and, the message being heard then, the unread dot; the end of
  // playback shows the speaker again.
  auto show = [this](const std::string& name) {
    if (data_ && name == data_->content && ChatRecordMgr::Instance)
      ShowSoundState(ChatRecordMgr::Instance->GetSoundByName(name));
  };
  // Each voice item hears the sound events of all messages, so the handler compares the name with
  // its own content first. The handlers hold this, which is why the bindings are members that end
  // with the item and why the item cannot be copied.
  on_play_ = ScopedBinding(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_PLAY, show));
  on_stop_ = ScopedBinding(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_STOP, show));
  on_complete_ = ScopedBinding(GlobalEventSystem::Bind(ArmSoundEvent::ARMSOUND_PLAY_COMPLETE, show));
}

// A null sound, from a missing manager or an unusable name, shows the speaker and hides the dot.
void ChatMsgItemRecord::ShowSoundState(const ArmSound* sound) {
  unread_->SetVisible(sound && sound->GetIsFirstPlay());
  // Read from the message, not the event: a download that fails at once ends the playback
  // before its play event arrives.
  speaker_->SetVisible(!sound || !sound->GetIsPlaying());
}

const std::string& ChatMsgItemRecord::GetSoundName() const {
  static const std::string kNone;
  return data_ ? data_->content : kNone;
}

void ChatMsgItemRecord::SetData(const ChatMsgPtr& message) {
  // The message is stored before anything else because the queue call at the end can start
  // playback, and the event handlers compare names against data_. The length is cut, not rounded:
  // 37 tenths show as 3. Without a sound the item shows "-" at half opacity.
  data_ = message;
  ArmSound* sound = (data_ && ChatRecordMgr::Instance)
                        ? ChatRecordMgr::Instance->AddSoundByName(data_->content, data_->channel_type)
                        : nullptr;
  // The name carries tenths of a second; the item shows whole seconds. A name that is no voice
  // file name shows an item without a length.
  time_->SetString(sound ? std::to_string(sound->GetDuration() / 10) : std::string("-"));
  view_->SetOpacity(sound ? 255 : 128);
  // A reused item shows the state of its new message, not of the one it played before.
  ShowSoundState(sound);
  if (sound) ChatRecordMgr::Instance->AutoNextValidSound();
}

void ChatMsgItemRecord::SetDirection(int d) {
  direction_ = d;
  speaker_->SetScaleX(d == 0 ? -1 : 1);
}

void ChatMsgItemRecord::SetPosition(double x, double y) { view_->SetPosition(x, y); }

void ChatMsgItemRecord::OnTap() {
  if (!data_ || !ChatRecordMgr::Instance) return;
  // Looked up again on each tap, by name, so the item keeps no pointer to a sound that the manager
  // holds. An unknown name makes the tap do nothing.
  ArmSound* sound = ChatRecordMgr::Instance->GetSoundByName(data_->content);
  if (!sound) return;
  if (sound->GetIsPlaying()) sound->Stop();
  else ChatRecordMgr::Instance->HandPlayBySoundName(data_->content);
}

// ---------------------------------------------------------------------------- both rows

ChatMsgRender::ChatMsgRender(ChatListView* owner, double width, double def_h)
    : owner_(owner), layout_w_(width), layout_h_(def_h) {
  // Taps belong to the list (scrolling) and to the links of the texts.
  SetTouchEnabled(false);
  // The row has no height until its first message is laid out; def_h only seeds layout_h_.
  SetContentSize({width, 0});
}

bool ChatMsgRender::IsAudio() const { return message_ && message_->content_type == CHAT_CONTENT_TYPE::AUDIO; }

bool ChatMsgRender::IsOwn() const {
  // MainRoleName() is empty while there is no role data, so a line without a sender would match
  // it; this test keeps such lines on the other players' side. Without role data no row counts as
  // own.
  if (!message_ || message_->username.empty()) return false;
  return message_->username == MainRoleName();
}

// A voice message's content is a sound name and not meant for reading, so the text part stays
// empty. This and VipFlag() read message_ without a check; callers must have one.
std::string ChatMsgRender::ShownContent() const { return IsAudio() ? std::string() : message_->content; }

// Only the lowest bit counts: flag 3 is VIP, flag 2 is not.
bool ChatMsgRender::VipFlag() const { return (message_->flag & 1) != 0; }

engine::RichText* ChatMsgRender::MakeRichText(const std::string& name) {
  auto node = engine::RichText::Create();
  node->SetName(name);
  // Anchored at the top left, so a position names the top of the text and further lines grow
  // downwards.
  node->SetAnchorPoint({0, 1});
  node->SetVerticalSpace(2);
  node->EnableOutline({0, 0, 0});
  node->SetTouchEnabled(true);
  // A touch on a line's links reaches the list under it too, which scrolls or takes a tap.
  node->SetSwallowTouches(false);
  AddChild(node, 5);
  return node.get();
}

void ChatMsgRender::ParseInto(engine::RichText* node, const std::string& text) const {
  if (!node) return;
  RichTextUtil::ParseRichText(node, text, CHAT_FONT_SIZE, ChannelColour(message_ ? message_->channel_type : 0));
}

// The wrap width is set before parsing, and UpdataLayout measures afterwards. An override that
// changes max_text_w_ has to do so before calling this.
void ChatMsgRender::ParseContent() {
  ++parse_count_;
  if (rich_content_) {
    rich_content_->SetWrapWidth(max_text_w_);
    ParseInto(rich_content_.get(), ContentMarkup());
  }
}

// The list is told on every call, even when the height stays the same, so a layout that sets the
// height twice tells it twice.
void ChatMsgRender::SetRowHeight(double h) {
  SetContentSize({layout_w_, std::max(0.0, h)});
  if (owner_) owner_->OnItemHeightChange();
}

void ChatMsgRender::OnFlush() {
  // An empty row and a null message end the same way: number 0 and height 0. Since 0 marks a
  // cleared row, a message numbered 0 would count as already laid out.
  const ChatMsgPtr* row = GetDataAs<ChatMsgPtr>();
  if (!row || !*row) {
    message_.reset();
    msg_id_ = 0;
    Clear();
    return;
  }
  message_ = *row;
  // Runs before the number check, so a message object replaced under the same number still updates
  // what may change without a new parse, such as the fading of the one-line row. It also runs
  // before the layout, which places the nodes it creates.
  ApplyEveryFlush();
  if (message_->msg_id == msg_id_) return;
  // From here on the message is new to this row. Repeated flushes stop above, so they neither
  // parse again nor call SetData on the voice item, which would push the voice queue each time.
  msg_id_ = message_->msg_id;
  ParseContent();
  UpdataLayout();
  UpDataChatRecordLayout();
  OnNewMessage();
}

void ChatMsgRender::ClearData() {
  // Also drops the data held for the next flush; otherwise that flush would bring the old message
  // back.
  data.reset();
  message_.reset();
  msg_id_ = 0;
  Clear();
}

void ChatMsgRender::Clear() {
  if (rich_content_) rich_content_->ClearElements();
  if (record_) record_->GetView()->SetVisible(false);
  SetRowHeight(0);
}

// ---------------------------------------------------------------------------- bubble row

double& ChatItemRender::OldRenderH() { return Globals().Slot<BubbleStatics>().old_render_h; }

ChatItemRender::ChatItemRender(ChatListView* owner, double width) : ChatMsgRender(owner, width, DefH) {
  max_text_w_ = width - 181;
}

ChatItemRender::~ChatItemRender() = default;

// The second AddChild argument sets the layer: bubbles at 2, head at 3, badges at 4, texts at 5,
// and the voice item at 6 when it is made. The voice background shares the bubble's layer because
// it takes the bubble's place.
void ChatItemRender::CreateChild() {
  bubble_ = engine::ImageView::Create(ResPath::GetChat("chat_content_bg"));
  bubble_->SetName("img_chat_bubble");
  bubble_->SetScale9Enabled(true);
  AddChild(bubble_, 2);
  voice_bg_ = engine::ImageView::Create(ResPath::GetChat("voice_bg"));
  voice_bg_->SetScale9Enabled(true);
  voice_bg_->SetCapInsets(Insets(31, 30, 8, 6));
  voice_bg_->SetContentSize({120, 40});
  voice_bg_->SetVisible(false);
  AddChild(voice_bg_, 2);
  rich_content_ = engine::RefPtr<engine::RichText>(MakeRichText("rich_content"));
  rich_content_->SetWrapWidth(max_text_w_);
  rich_name_ = engine::RefPtr<engine::RichText>(MakeRichText("rich_name"));
  head_ = engine::ImageView::Create(ResPath::GetChat("chat_head_0"));
  head_->SetName("img_chat_head");
  head_->SetAnchorPoint({0.5, 1});
  head_->SetTouchEnabled(true);
  head_->AddClickEventListener([this](engine::Node*) { OnClickHead(); });
  AddChild(head_, 3);
  vip_icon_ = engine::ImageView::Create(ResPath::GetChat("chat_vip"));
  AddChild(vip_icon_, 4);
  vip_num_ = NumberBar::Create();
  vip_num_->SetName("vip_num");
  vip_num_->SetRootPath(ResPath::GetCommonPath("num_102_"));
  vip_num_->SetSpace(-5);
  vip_num_->SetGravity(NumberBarGravity::Center);
  AddChild(engine::RefPtr<engine::Node>(vip_num_.get()), 4);
  channel_icon_ = engine::ImageView::Create(ResPath::GetChat("channel_type_10"));
  channel_icon_->SetName("img_channel");
  AddChild(channel_icon_, 4);
}

// The same range check as in PersonalizationPos, needed here because the style also goes into a
// texture name. Style 13 or a missing value gives 0, so picture and placement agree.
int ChatItemRender::Style() const {
  const int s = message_ ? message_->personalization_qipao.value_or(0) : 0;
  return s >= 0 && s <= kMaxQiPaoStyle ? s : 0;
}

void ChatItemRender::ApplyEffect() {
  const int s = Style();
  int effect = 0;
  if (s > 0 && message_->channel_type != CHANNEL_TYPE::TIPMSG && SettingData::Instance) {
    if (std::optional<AppearQiPaoCfg> row = SettingData::Instance->GetAppearQiPaoCfg(s)) effect = row->qipaoEffect;
  }
  // effect_id_ remembers the effect last created, not the one showing. A row going from effect 3
  // to a plain message only hides the node, and the next message with effect 3 shows it again
  // without creating one.
  if (effect > 0 && effect != effect_id_) {
    if (effect_) effect_->RemoveFromParent();
    effect_ = HandleRenderUnit::CreateEffect("qipao_" + std::to_string(effect), this, 1, FrameTime::Effect, 10);
    effect_id_ = effect;
  }
  if (effect_) effect_->SetVisible(effect > 0);
}

void ChatItemRender::ApplyEveryFlush() {
  ApplyEffect();
  if (message_->super_vip_lv > 0) {
    // Made for the first super VIP message and then kept; the layout decides for later messages
    // whether it shows.
    if (!head_frame_) {
      head_frame_ = engine::ImageView::Create(ResPath::GetChat("head_frame"));
      head_frame_->SetName("img_head_frame");
      AddChild(head_frame_, 3);
    }
    vip_icon_->LoadTexture(ResPath::GetChat("chat_svip"));
  } else {
    vip_icon_->LoadTexture(ResPath::GetChat("chat_vip"));
  }
}

std::string ChatItemRender::ContentMarkup() const {
  if (!message_) return {};
  const std::string content = ShownContent();
  // A line to a named player carries the whole sentence: to Ann with VIP level 3 it reads
  // 您对Ann[VIP3]说： and then the content. Names are escaped so that characters in them are not taken
  // for markup. Other lines with a sender return just the content, as the name has its own text
  // node.
  if (message_->to_name) {
    const std::string to = RichTextUtil::Escape(*message_->to_name);
    if (VipFlag()) {
      return FormatText(
          "{wordcolor;e6dfb9;您对}{rolename;00ff00;%s}{wordcolor;ffff00;[VIP}{wordcolor;ffff00;%d}{wordcolor;ffff00;]}"
          "{wordcolor;e6dfb9;说}：%s",
          to, message_->vip_lv, content);
    }
    return FormatText("{wordcolor;e6dfb9;您对}{rolename;00ff00;%s}{wordcolor;e6dfb9;说}：%s", to, content);
  }
  if (message_->username.empty() && VipFlag()) {
    return FormatText("{rolename;e6dfb9;%s}{wordcolor;ff00ff;[VIP}{wordcolor;ff00ff;%d}{wordcolor;ff00ff;]}：%s", "",
                      message_->vip_lv, content);
  }
  return content;
}

void ChatItemRender::OnClickHead() {
  // Another player's head opens the player menu on the sender; the own head does nothing.
  if (!message_ || IsOwn() || message_->username.empty() || !UiInstanceMgr::Instance) return;
  std::vector<CustomMenuEntry> entries;
  for (int index : RoleHeadCell::MenuEntries()) entries.push_back({index});
  UiInstanceMgr::Instance->OpenCustomMenu(entries,
                                          RoleHeadRecord{message_->from_uid, message_->username, 0, message_->sex});
}

std::string ChatItemRender::NameMarkup() const {
  // Empty when the content line already names the addressee or there is no sender; parsing the
  // empty text also removes the name of the row's previous message.
  if (!message_ || message_->to_name || message_->username.empty()) return {};
  return "{rolename;e6dfb9;" + RichTextUtil::Escape(message_->username) + "}";
}

void ChatItemRender::ParseContent() {
  // Computed from the row width each time, since a reused row may switch between notice and
  // bubble. In a 500 wide row a plain bubble line wraps at 319: another player's text starts at
  // 118 and ends by 437. A notice gets 419 and starts at 80, ending by 499.
  max_text_w_ = layout_w_ - 181 + (message_->channel_type == CHANNEL_TYPE::TIPMSG ? 100 : 0);
  ChatMsgRender::ParseContent();
  if (rich_name_) ParseInto(rich_name_.get(), NameMarkup());
  const bool svip = message_->super_vip_lv > 0;
  // Super VIP grades in the fight digits, the others in the common ones.
  vip_num_->SetRootPath(svip ? ResPath::GetFightRoot("o_") : ResPath::GetCommonPath("num_102_"));
  vip_num_->SetSpace(svip ? -18 : -5);
  vip_num_->SetNumber(svip ? message_->super_vip_lv : message_->vip_lv);
  vip_num_->SetScale(svip ? 0.6 : 0.75);
}

void ChatItemRender::UpdataLayout() {
  const int s = Style();
  const ChatQiPaoPos& pos = PersonalizationPos(s);
  const engine::Size t = rich_content_->GetLaidOutSize();
  // Text 30 high gives 94; anything up to 16 high stays at the minimum of 80.
  layout_h_ = std::max(t.height + 64, DefH);
  if (s == 0) {
    bubble_->LoadTexture(ResPath::GetChat("chat_content_bg"));
  } else {
    bubble_->LoadTexture(ResPath::GetHeadQiPaoPath("chat_qipao_" + std::to_string(s)));
  }
  bubble_->SetCapInsets(Insets(pos.r1, pos.r2, pos.r3, pos.r4));
  // The stored value must be read before it is overwritten: this row grows by what the bubble row
  // laid out before it left, then leaves its own. A plain row after a style 1 row gets 15 more,
  // and the next one nothing.
  const double row_h = layout_h_ + OldRenderH();
  OldRenderH() = pos.render_h;
  SetRowHeight(row_h);

  const int channel = message_->channel_type;
  // Judged by the map the player is on at layout time. The row keeps its camp or channel icon
  // after a scene change until it takes another message.
  const bool land_war = channel == CHANNEL_TYPE::WORLD && Scene::Instance &&
                        CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(Scene::Instance->GetSceneId());
  channel_icon_->LoadTexture(land_war ? ResPath::GetChat("camp_type_" + std::to_string(message_->camp_id))
                                      : ResPath::GetChat("channel_type_" + std::to_string(channel)));
  // Style 1 with text 100 wide gives 100 + 38 + 25 = 163; with text 60 wide it would be 123 and is
  // raised to 150.
  double bubble_w = t.width + 38 + pos.qp_w;
  if (s > 0) bubble_w = std::max(bubble_w, 150.0);
  bubble_->SetContentSize({bubble_w, t.height + 22 + pos.qp_h});
  const bool vip = message_->vip_lv != 0 || message_->super_vip_lv != 0;

  if (channel == CHANNEL_TYPE::TIPMSG) {
    // A notice line: no bubble, name or badges; the head shows the notice icon.
    for (engine::Node* n : {static_cast<engine::Node*>(bubble_.get()), static_cast<engine::Node*>(vip_icon_.get()),
                            static_cast<engine::Node*>(vip_num_.get()), static_cast<engine::Node*>(channel_icon_.get()),
                            static_cast<engine::Node*>(rich_name_.get())}) {
      n->SetVisible(false);
    }
    if (head_frame_) head_frame_->SetVisible(false);
    if (effect_) effect_->SetVisible(false);
    // Replaces the height set above, so a notice takes none of the extra height from the row
    // before it. A short notice becomes 80 - 38 = 42 high, and h must be read after this call.
    SetRowHeight(layout_h_ - 38);
    const double h = GetContentSize().height;
    head_->LoadTexture(ResPath::GetChat("channel_type_7"));
    head_->SetPosition(40, h - 4);
    rich_content_->SetPosition(80, h - 8);
    return;
  }
  // The row may have shown a notice before, which hid these nodes, so they are switched on again
  // here.
  bubble_->SetVisible(true);
  channel_icon_->SetVisible(true);
  rich_name_->SetVisible(true);
  vip_icon_->SetVisible(vip);
  vip_num_->SetVisible(vip);
  if (head_frame_) head_frame_->SetVisible(message_->super_vip_lv > 0);
  const int head_style = message_->personalization_head.value_or(0);
  head_->LoadTexture(
      head_style > 0 ? ResPath::GetHeadQiPaoPath("small_head_" + std::to_string(CountSum(head_style, message_->sex)))
                     : ResPath::GetChat("chat_head_" + std::to_string(message_->sex)));

  const bool own = IsOwn();
  const double edge = channel == CHANNEL_TYPE::SPEAKER ? 15 : 9;
  // Everything below is measured down from the final row height, which leaves any extra height at
  // the bottom of the row.
  const double h = GetContentSize().height;
  // The two sides mirror each other. In a 400 wide row on the world channel another player's head
  // sits at 49 and the bubble starts at 99; for an own line the head is at 351 and the bubble ends
  // at 301.
  const double head_x = own ? layout_w_ - edge - 40 : edge + 40;
  const double dir = own ? -1 : 1;  // from the head inwards
  head_->SetPosition(head_x, h - 4);
  if (head_frame_) head_frame_->SetPosition(head_x, h - 44);
  vip_icon_->SetPosition(head_x - 12, h - 92);
  vip_num_->SetPosition(head_x + 14, h - 92);
  const double inner = head_x + dir * 50;
  channel_icon_->SetAnchorPoint({own ? 1.0 : 0.0, 1});
  channel_icon_->SetPosition(inner, h - 6);
  rich_name_->SetAnchorPoint({own ? 1.0 : 0.0, 1});
  rich_name_->SetPosition(inner + dir * 50, h - 8);
  bubble_->SetAnchorPoint({own ? 1.0 : 0.0, 1});
  bubble_->SetFlippedX(!own);
  bubble_->SetPosition(inner, h - 36 - pos.qp_y + 14);
  // Centres short text in a styled bubble that was widened to the minimum: text 60 wide moves 10
  // to the right.
  const double narrow_pad = (s > 0 && t.width < 85) ? (80 - t.width) / 2 : 0;
  // An own bubble hangs from its right edge, so its width is taken off to find the left edge; the
  // text is anchored on the left on both sides.
  const double text_left = own ? inner - bubble_w + 19 + pos.cont_x + narrow_pad : inner + 19 + pos.cont_x + narrow_pad;
  rich_content_->SetPosition(text_left, h - 47 + pos.cont_y + 14);
  if (effect_) {
    effect_->SetPosition(own ? inner - bubble_w / 2 : inner + bubble_w / 2, h - 36 - t.height / 2);
    effect_->SetScaleX(own ? 1 : -1);
    if (s == 0) effect_->SetVisible(false);
  }
}

void ChatItemRender::UpDataChatRecordLayout() {
  voice_bg_->SetVisible(false);
  const bool audio = IsAudio();
  if (!audio) {
    if (record_) record_->GetView()->SetVisible(false);
    return;
  }
  // The layout has just shown the bubble, so it is hidden again here. Its position is still used
  // below to place the voice background and the item.
  bubble_->SetVisible(false);
  if (!record_) {
    record_ = std::make_unique<ChatMsgItemRecord>();
    record_->GetBg()->SetVisible(false);
    record_->GetSpeaker()->LoadTexture(ResPath::GetChat("voice_icon"));
    record_->GetTimeText()->SetTextColor({0x52, 0x45, 0x3e});
    AddChild(engine::RefPtr<engine::Node>(record_->GetView()), 6);
  }
  const bool own = IsOwn();
  const engine::Vec2 bubble = bubble_->GetPosition();
  voice_bg_->SetVisible(true);
  voice_bg_->SetAnchorPoint({own ? 1.0 : 0.0, 1});
  voice_bg_->SetFlippedX(own);
  voice_bg_->SetPosition(bubble.x, bubble.y);
  record_->SetPosition(own ? bubble.x - 110 : bubble.x + 20, bubble.y - 32);
  record_->SetDirection(own ? 0 : 1);
  record_->SetData(message_);
  record_->GetView()->SetVisible(true);
}

void ChatItemRender::Clear() {
  ChatMsgRender::Clear();
  if (rich_name_) rich_name_->ClearElements();
  if (voice_bg_) voice_bg_->SetVisible(false);
}

// ---------------------------------------------------------------------------- one-line row

ChatItemRender2::ChatItemRender2(ChatListView* owner, double width) : ChatMsgRender(owner, width, DefH) {
  // Leaves 9 on either side of the text; on the speaker channel, where the text starts at 15, 3
  // remain on the right.
  max_text_w_ = width - 18;
}

// The registered link action holds this, so it must be withdrawn before the row goes away.
ChatItemRender2::~ChatItemRender2() { UnRegisterHelp(); }

void ChatItemRender2::CreateChild() {
  rich_content_ = engine::RefPtr<engine::RichText>(MakeRichText("rich_content"));
  rich_content_->SetWrapWidth(max_text_w_);
}

std::string ChatItemRender2::HelpLinkName(const ChatMsgInfo& m) {
  // The time is cut to whole seconds: helpIdx 5 with send_time 1700.8 gives help_5_1700. A change
  // here must be matched by the link name in the help line's text, or taps no longer find the
  // action.
  return "help_" + std::to_string(m.helpIdx.value_or(0)) + "_" + std::to_string(SaturatingFloor(m.send_time));
}

std::string ChatItemRender2::ContentMarkup() const {
  if (!message_) return {};
  const std::string channel =
      Language::GetByKey("Chat", "Channel", std::to_string(message_->channel_type)).value_or("null");
  const std::string label = "【" + channel + "】";
  const std::string content = ShownContent();
  const bool vip = VipFlag();
  // The super VIP grade needs the VIP flag too; without the flag no tag is written, whatever the
  // levels are.
  const bool svip = vip && message_->super_vip_lv > 0;
  const int grade = svip ? message_->super_vip_lv : message_->vip_lv;
  // The tags contain their own %d, so they are joined into the format string and the grade is
  // passed between the name and the content. A line from Ann with VIP level 3 reads as the channel
  // label, then Ann[VIP3]： and the content.
  const char* tag = svip ? "{wordcolor;ff4500;[SVIP}{wordcolor;ff4500;%d}{wordcolor;ff4500;]}"
                         : "{wordcolor;ff00ff;[VIP}{wordcolor;ff00ff;%d}{wordcolor;ff00ff;]}";
  if (message_->to_name) {
    const std::string to = RichTextUtil::Escape(*message_->to_name);
    if (!vip)
      return FormatText("%s {wordcolor;e6dfb9;您对}{rolename;00ff00;%s}{wordcolor;e6dfb9;说}：%s", label, to, content);
    const char* own_tag = svip ? tag : "{wordcolor;ffff00;[VIP}{wordcolor;ffff00;%d}{wordcolor;ffff00;]}";
    return FormatText(
        std::string("%s {wordcolor;e6dfb9;您对}{rolename;00ff00;%s}") + own_tag + "{wordcolor;e6dfb9;说}：%s", label,
        to, grade, content);
  }
  if (!vip) {
    // A line without sender or VIP flag has no name part and therefore no colon.
    if (message_->username.empty()) return FormatText("%s %s", label, content);
    return FormatText("%s {rolename;e6dfb9;%s}：%s", label, RichTextUtil::Escape(message_->username), content);
  }
  return FormatText(std::string("%s {rolename;e6dfb9;%s}") + tag + "：%s", label,
                    RichTextUtil::Escape(message_->username), grade, content);
}

void ChatItemRender2::UpdataLayout() {
  const engine::Size t = rich_content_->GetLaidOutSize();
  layout_h_ = std::max(t.height, DefH);
  SetRowHeight(layout_h_);
  // The text is anchored at its top, so layout_h_ puts its first line at the top edge of the row.
  rich_content_->SetPosition(message_->channel_type == CHANNEL_TYPE::SPEAKER ? 15 : 9, layout_h_);
}

void ChatItemRender2::UpDataChatRecordLayout() {
  if (!IsAudio()) {
    if (record_) record_->GetView()->SetVisible(false);
    return;
  }
  if (!record_) {
    record_ = std::make_unique<ChatMsgItemRecord>();
    AddChild(engine::RefPtr<engine::Node>(record_->GetView()), 6);
  }
  // For a voice message the text holds just the label and names, so the item follows directly
  // after them. This needs the position and size from UpdataLayout.
  record_->SetPosition(rich_content_->GetPosition().x + rich_content_->GetLaidOutSize().width, 0);
  record_->SetDirection(IsOwn() ? 0 : 1);
  record_->SetData(message_);
  record_->GetView()->SetVisible(true);
}

void ChatItemRender2::SetItemOpacity() {
  SetOpacity(255);
  if (!rich_content_) return;
  int opacity = 255;
  if (message_ && message_->nowPosIndex && MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) {
    // Position 1 is fully opaque, 2 gives 195, 3 gives 135, and from 4 on it stays at 75. The
    // clamp treats positions below 1 as 1. Only the text fades; the row itself stays at 255.
    opacity = std::max(75, 255 - 60 * (std::clamp(*message_->nowPosIndex, 1, 100) - 1));
  }
  rich_content_->SetOpacity(opacity);
}

void ChatItemRender2::OnNewMessage() {
  // The old link goes first, because its name is about to be overwritten and could not be
  // withdrawn afterwards. This happens for messages without a help request too.
  UnRegisterHelp();
  if (!message_->helpIdx || !TipsCtrl::Instance) return;
  help_link_ = HelpLinkName(*message_);
  TipsCtrl::Instance->RegisterLinkLine(help_link_, [this] { DoBtnHelp(); });
}

void ChatItemRender2::UnRegisterHelp() {
  if (help_link_.empty()) return;
  // Uses the saved name, not one built from message_, which already is the new message when
  // OnNewMessage calls this.
  if (TipsCtrl::Instance) TipsCtrl::Instance->UnRegisterLinkLine(help_link_);
  help_link_.clear();
}

// send_time serves as the deadline of the request: with send_time 1000 it is live at server time
// 999 and expired at 1000. A cleared row keeps its link registered until its next new message or
// its end, so the action can run with no message and then does nothing.
void ChatItemRender2::DoBtnHelp() {
  if (!message_ || !message_->helpIdx) return;
  // send_time is the server's epoch time: only the server clock tells whether it has passed.
  if (message_->send_time - TimeCtrl::ServerNow() <= 0) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Chat", "HelpGuoQiTip"));
    return;
  }
  if (BossCtrl::Instance) BossCtrl::Instance->BossGoToHelpReq(*message_->helpIdx);
}
