/*
 * Moves chat between the server, the chat data and the windows. An incoming line becomes a
 * ChatMsgInfo, is dropped if its sender is blacklisted, has its links and words cleaned, is stored
 * in data_, and is then announced by a view flush and a CHAT_CHANGE event carrying a copy.
 * Outgoing lines pass the channel rules first, are reported when reporting is configured, and then
 * become a request; a private line is also stored locally. The controller owns the chat windows
 * and opens them for other modules.
 */
#include "game/chat/chat_ctrl.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/agent_ms.h"
#include "engine/http/base64.h"
#include "chat.pb.h"
#include "config/config_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "engine/services.h"
#include "game/bag/item_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/chat/chat_limit_cfg.h"
#include "game/chat/blacklist_view.h"
#include "game/chat/chat_face_view.h"
#include "game/chat/chat_horn_views.h"
#include "game/chat/chat_item_view.h"
#include "game/chat/chat_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/login/main_prober.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/scene_obj.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/society/society_ctrl.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/sysmsg/system_hint.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

// SendChannelChat casts the client's content type straight to the protocol's enum, so a mismatch
// in these values has to fail the build.
static_assert(CHAT_CONTENT_TYPE::TEXT == CSChatReq::TEXT && CHAT_CONTENT_TYPE::AUDIO == CSChatReq::AUDIO);

namespace {
// Reads 0 while there is no role data, so callers need no test of their own.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

const MainRoleVo* OwnRoleVo() { return GameVoManager::Instance ? &GameVoManager::Instance->GetMainRoleVo() : nullptr; }

std::string Spid() {
  const AgentAdapter* agent = AgentAdapter::Current();
  return agent ? agent->GetSpid() : std::string();
}

std::string ClockText(double epoch) {
  // A server clock no time_t holds (a faulty answer) reads as the epoch itself.
  constexpr double kLastSecond = 253402300799.0;  // 9999-12-31 23:59:59
  // The test is written as a negated range so that a NaN, which fails every comparison, also
  // becomes 0. The bound keeps the cast to an integer defined.
  if (!(epoch >= 0 && epoch <= kLastSecond)) epoch = 0;
  const TimeCtrl::ClockTime c = TimeCtrl::ClockOf(static_cast<std::int64_t>(epoch));
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", c.hour, c.minute, c.second);
  return buf;
}

bool IsBlacklisted(std::string_view name) {
  return SocietyData::Instance && SocietyData::Instance->IsInBlackList(name);
}

// The whole text must be one decimal int: "12" and "-3" pass, while "", "12a", "+5" and a number
// too big for int give nothing.
std::optional<int> Number(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

// An empty result means the scene is unknown or has no name in its configuration; callers rely on
// that to refuse a link or show the id instead.
std::string SceneName(int scene_id) {
  TablePtr scene = ConfigManager::Instance ? ConfigManager::Instance->GetSceneConfig(scene_id) : nullptr;
  if (scene && scene->is_object()) {
    if (auto it = scene->find("name"); it != scene->end() && it->is_string()) return it->get<std::string>();
  }
  return {};
}

// The link a player's segment stands for, when it is one the client draws; nothing otherwise.
std::optional<std::string> KnownLink(std::string_view segment) {
  const std::vector<std::string> parts = ChatData::GetSplitData(segment);
  // A face number has exactly two characters and lies in 1 to 32: "07" passes, "7" and "33" do
  // not. The segment is returned unchanged, as nothing in it can vary further.
  if (parts.size() == 2 && parts[0] == "face" && parts[1].size() == 2) {
    const std::optional<int> n = Number(parts[1]);
    if (n && *n >= 1 && *n <= 32) return std::string(segment);
    return std::nullopt;
  }
  // Only the parameter string in the fourth part is used. The link is rebuilt from the parsed
  // item, so the other parts the sender wrote are never shown.
  if (parts.size() == 4 && parts[0] == "i") {
    std::optional<ItemDataWrapper> item = RichTextUtil::ParseItemParamsStr(parts[3]);
    if (!item) return std::nullopt;
    return ChatData::MakeItemLink(*item);
  }
  // The sender's scene name is thrown away and replaced by the configured name of the id in the
  // last part. For example {point;Anything;10;20;3} keeps 10, 20 and 3 but is labelled with scene
  // 3's own name. A scene without a name refuses the link.
  if (parts.size() == 5 && parts[0] == "point") {
    const std::optional<int> x = Number(parts[2]);
    const std::optional<int> y = Number(parts[3]);
    const std::optional<int> id = Number(parts[4]);
    if (!x || !y || !id) return std::nullopt;
    const std::string name = SceneName(*id);
    if (name.empty()) return std::nullopt;
    return "{point;" + RichTextUtil::Escape(name) + ";" + parts[2] + ";" + parts[3] + ";" + parts[4] + "}";
  }
  return std::nullopt;
}

// A new record with the sender's fields that channel and private lines share.
template <class Msg>
ChatMsgInfo FromSender(const Msg& msg, int channel) {
  // A template because the channel and private messages are separate protocol types with the same
  // sender fields.
  ChatMsgInfo r = ChatData::CreateMsgInfo();
  r.channel_type = channel;
  r.username = engine::utf8::Valid(msg.name());
  r.from_uid = msg.from_uid();
  r.sex = msg.sex();
  r.flag = msg.flag();
  r.zhuansheng = msg.zhuansheng();
  r.vip_lv = msg.vip_lv();
  r.super_vip_lv = msg.super_vip_lv();
  // Both looks are optional in the message; when one is absent the record keeps its default.
  if (msg.has_personalization_qipao()) r.personalization_qipao = msg.personalization_qipao();
  if (msg.has_personalization_head()) r.personalization_head = msg.personalization_head();
  r.identifying_code = msg.identifying_code();
  // Both times are the client's view of server time on arrival, not a time taken from the message.
  r.nowServerTime = TimeCtrl::ServerNow();
  r.send_time = TimeCtrl::ServerNow();
  return r;
}

ChatMsgInfo FromChannelAck(const SCChannelChatAck& msg) {
  ChatMsgInfo r = FromSender(msg, msg.channel_type());
  r.content = engine::utf8::Valid(msg.content());
  r.content_type = msg.content_type();
  r.sbk_occupation = msg.sbk_occupation();
  r.camp_id = msg.camp_id();
  r.camp_occupation = msg.camp_occupation();
  return r;
}

// The set bits of a tip's flags, highest first; none for 0 or a negative value.
std::vector<int> TipBits(int tips_type) {
  std::vector<int> bits;
  if (tips_type <= 0) return bits;
  // Starts at bit 30 because bit 31 is the sign of an int, and negative values have already
  // returned. A value of 5 gives 4, then 1.
  for (int b = 30; b >= 0; --b) {
    if (tips_type & (1 << b)) bits.push_back(1 << b);
  }
  return bits;
}
}  // namespace

ChatCtrl::ChatCtrl() {
  // Only the object registered as the instance builds windows and listens to the protocol; a
  // second one would otherwise handle messages twice.
  if (Instance != this) return;
  view_ = MakeView<ChatView>();
  face_view_ = MakeView<ChatFaceView>();
  item_view_ = MakeView<ChatItemView>();
  channel_select_ = MakeView<ChannelSelectView>();
  trumpet_view_ = MakeView<ChatTrumpetView>();
  blacklist_view_ = MakeView<BlacklistView>();
  add_blacklist_view_ = MakeView<AddBlacklistView>();
  // A tapped item link shows the item as the link describes it.
  RichTextUtil::SetLinkHandler("i", [](const RichTextLink& link) {
    // The arguments do not count the leading "i", so index 2 here is the same parameter string
    // that KnownLink reads as part 3.
    if (link.args.size() < 3 || !TipsCtrl::Instance) return;
    if (std::optional<ItemDataWrapper> item = RichTextUtil::ParseItemParamsStr(link.args[2])) {
      TipsCtrl::Instance->OpenItem(*item, EquipTip::FROM_NORMAL, nlohmann::json::object(), false);
    }
  });
  REGISTER_PROTOCOL(SCChannelChatAck, OnChannelChat);
  REGISTER_PROTOCOL(SCSystemTipsMsg, OnSystemMsg);
  REGISTER_PROTOCOL(SCPrivateChat, OnPrivateChat);
  REGISTER_PROTOCOL(SCSurplusHornCount, OnSurplusHornCount);
  REGISTER_PROTOCOL(SCVipFaceBroadcast, OnVipFaceBroadcast);
  REGISTER_PROTOCOL(SCPrivateChatVipLvIss, OnPrivateChatVipLv);
  REGISTER_PROTOCOL(SCMonsterNearBroadcast, OnMonsterNearBroadcast);
}

ChatCtrl::~ChatCtrl() {
  // The windows are released in the body, while data_ and the base class still exist, because
  // members and bases are destroyed only after it.
  view_.reset();
  friend_alert_.reset();
  face_view_.reset();
  item_view_.reset();
  channel_select_.reset();
  trumpet_view_.reset();
  blacklist_view_.reset();
  add_blacklist_view_.reset();
}

// Copies the text while letting through only braces that KnownLink approved; every other brace
// becomes a round bracket, so the words survive but draw no link. "a{b}c" becomes "a(b)c". No
// brace reaches the result except as part of an accepted link.
std::string ChatCtrl::KeepKnownLinks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find_first_of("{}", pos);
    if (open == std::string_view::npos) {
      out.append(text.substr(pos));
      break;
    }
    out.append(text.substr(pos, open - pos));
    if (text[open] == '}') {
      out += ')';
      pos = open + 1;
      continue;
    }
    // The search stops at either kind of brace, so an unclosed one cannot swallow a good link
    // after it: "{x{face;01}" becomes "(x{face;01}".
    const std::size_t close = text.find_first_of("{}", open + 1);
    if (close != std::string_view::npos && text[close] == '}') {
      if (std::optional<std::string> link = KnownLink(text.substr(open, close - open + 1))) {
        out += *link;
        pos = close + 1;
        continue;
      }
    }
    // Only the opening brace is consumed; the scan goes on right behind it, so the text inside is
    // examined again.
    out += '(';
    pos = open + 1;
  }
  return out;
}

// Without a filter the text passes unchanged.
std::string ChatCtrl::Filtered(std::string_view text) const {
  return filter_ ? filter_->Filter(text) : std::string(text);
}

void ChatCtrl::FlushView(std::string_view key) { Fire(ChatEventType::VIEW_FLUSH, std::string(key)); }

void ChatCtrl::OnChannelChat(const SCChannelChatAck& msg) {
  ChatMsgInfo r = FromChannelAck(msg);
  // Blocking goes by the sender's name and comes before storing, so a blocked line leaves no
  // record and fires no event.
  if (IsBlacklisted(r.username)) return;
  // System and audio lines keep their content as received. For the others the links are settled
  // first, so the word filter works on the text that will be shown, rebuilt links included.
  if (r.channel_type != CHANNEL_TYPE::SYSTEM && r.content_type != CHAT_CONTENT_TYPE::AUDIO) {
    r.content = Filtered(KeepKnownLinks(r.content));
  }
  // The result refers to the record kept by data_, since r has been moved from. Listeners
  // therefore get a copy in the event below.
  const ChatMsgInfo& stored = data_->AddChannelMsg(std::move(r));
  // A horn line flushes its own key and also opens the horn on the main screen.
  if (stored.channel_type == CHANNEL_TYPE::SPEAKER) {
    FlushView("speaker");
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->OpenHorn(HornMessage{stored.username, stored.content});
  } else {
    FlushView("all");
  }
  Fire(MainUIEventType::CHAT_CHANGE, ChatMsgInfo(stored));
}

void ChatCtrl::OnSystemMsg(const SCSystemTipsMsg& msg) {
  const std::string content = engine::utf8::Valid(msg.content());
  // The content may carry an effect number behind the text: "Hello####12####x" shows "Hello" with
  // effect 12. Without a separator the whole content is the text, and a missing or malformed
  // number gives effect 0.
  constexpr std::string_view kSep = "####";
  const std::size_t sep = content.find(kSep);
  const std::string text = content.substr(0, sep);
  int effect = 0;
  if (sep != std::string::npos) {
    const std::string_view rest = std::string_view(content).substr(sep + kSep.size());
    effect = Number(rest.substr(0, rest.find(kSep))).value_or(0);
  }
  ChatMsgInfo r = ChatData::CreateMsgInfo();
  r.channel_type = CHANNEL_TYPE::SYSTEM;
  r.tips_type = msg.tips_type();
  r.content = text;
  r.content_type = msg.content_type();
  r.nowServerTime = TimeCtrl::ServerNow();
  r.send_time = TimeCtrl::ServerNow();
  // One message may go to several places, one for each set bit. With no bits set it is neither
  // shown nor stored.
  for (int bit : TipBits(msg.tips_type())) {
    switch (bit) {
      case tagTipmsgType::ttTipmsgWindow:
        if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(text);
        break;
      case tagTipmsgType::ttFlyTip:
        if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(text);
        break;
      case tagTipmsgType::ttScreenCenter:
        if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->RollingEffect(text, GUNDONGYOUXIAN::HEARSAY_TYPE);
        break;
      case tagTipmsgType::ttRoleTopMessage:
        Fire(MainUIEventType::RoleTopMessasge, ChatMsgInfo(r));
        break;
      case tagTipmsgType::ttScreenCenterWithEffect:
        if (SysMsgCtrl::Instance)
          SysMsgCtrl::Instance->RollingEffect(text, GUNDONGYOUXIAN::SPE_ROLE_TIP_EFFECT, effect);
        break;
      default: {  // the chat window, the message area and every other bit
        // The record is copied here, not moved, because the remaining bits of the loop may still
        // need it.
        const ChatMsgInfo& stored = data_->AddChannelMsg(r);
        FlushView("all");
        Fire(MainUIEventType::CHAT_CHANGE, ChatMsgInfo(stored));
      }
    }
  }
}

void ChatCtrl::OnPrivateChat(const SCPrivateChat& msg) {
  ChatMsgInfo r = FromSender(msg, CHANNEL_TYPE::PRIVATE);
  if (IsBlacklisted(r.username)) return;
  // Private text goes through the same link check and filter as channel text, in the same order.
  r.content = Filtered(KeepKnownLinks(engine::utf8::Valid(msg.content())));
  const ChatMsgInfo& stored = data_->AddChannelMsg(std::move(r));
  FlushView("all");
  // The main screen's tip is for a player who does not have the chat window open; a missing view
  // manager counts as closed.
  if (!ViewManager::Instance || !ViewManager::Instance->IsOpen(ViewName::Chat)) CheckPrivateChatTip();
  Fire(MainUIEventType::CHAT_CHANGE, ChatMsgInfo(stored));
}

void ChatCtrl::OnSurplusHornCount(const SCSurplusHornCount& msg) {
  data_->SetSurplusHorn(msg.count());
  FlushView("horn_count");
}

void ChatCtrl::OnVipFaceBroadcast(const SCVipFaceBroadcast& msg) {
  // The broadcast may name an object this client does not have in its scene; it is then dropped.
  SceneObj* obj = Scene::Instance ? Scene::Instance->GetObjectByObjId(msg.obj_id()) : nullptr;
  if (obj) obj->ShowBigFace(msg.face_id());
}

void ChatCtrl::OnPrivateChatVipLv(const SCPrivateChatVipLvIss&) {}

void ChatCtrl::OnMonsterNearBroadcast(const SCMonsterNearBroadcast& msg) {
  SceneObj* obj = Scene::Instance ? Scene::Instance->GetObjectByObjId(msg.obj_id()) : nullptr;
  if (obj) obj->Say(engine::utf8::Valid(msg.content()), 0);
}

// Sends one chat line to three reporting channels, each with its own field layout. An empty
// target_name marks a channel line, and target_id is then ignored. Missing managers give empty
// names and zero ids instead of stopping the report. The callers check HasStep2 first.
void ChatCtrl::ReportChat(int upload_channel, std::string_view content, std::string_view target_name,
                          std::int64_t target_id) {
  const MainRoleVo* role = OwnRoleVo();
  const std::string role_name = role ? role->name : std::string();
  const UserVo* user = GameVoManager::Instance ? &GameVoManager::Instance->GetUserVo() : nullptr;
  const std::int64_t role_id = user ? user->cur_role_id : 0;
  const int server_id = user ? user->plat_server_id : 0;
  // The operator's reports stamp the device clock.
  const std::int64_t now = engine::Clock::Current()->UnixSeconds();
  // Names and text travel in Base64; a private line adds its target's name.
  const AgentAdapter* agent = AgentAdapter::Current();
  const std::string account = agent ? agent->GetPlatName() : std::string();
  // Only the first report follows the player to a cross server. With platform server 12 and cross
  // server 900 it carries 900, while the other two carry 12.
  const int push_server = user && user->cross_server_id != 0 ? user->cross_server_id : server_id;
  const std::string name64 = engine::Base64::Encode(role_name);
  const std::string content64 = engine::Base64::Encode(content);
  const std::int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  const std::int64_t gold = Attr(OBJ_ATTR::ACTOR_GOLD);
  // The two calls differ only in the last argument, so a channel line sends no target field at
  // all, not an empty one.
  if (target_name.empty()) {
    MainProber::Step2(MainProber::PHP_PUSH_CHAT, account, push_server, name64, role_id, level, gold, upload_channel,
                      content64);
  } else {
    MainProber::Step2(MainProber::PHP_PUSH_CHAT, account, push_server, name64, role_id, level, gold, upload_channel,
                      content64, engine::Base64::Encode(target_name));
  }
  AgentMs::ChatReport partner;
  partner.server_id = server_id;
  partner.role_name = role_name;
  partner.role_id = role_id;
  partner.role_level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  partner.role_gold = Attr(OBJ_ATTR::ACTOR_GOLD);
  partner.chat_type = upload_channel;
  partner.chat_msg = std::string(content);
  // This report wants the target's id as text, empty for a channel line; the one below takes the
  // id as a number, 0 for a channel line, with the name beside it.
  partner.chat_role = target_name.empty() ? std::string() : std::to_string(target_id);
  partner.chat_time = now;
  AgentMs::ReportChatMsgToOV(std::move(partner));
  AgentMs::QuilletReport monitor;
  monitor.mid = target_name.empty() ? 0 : target_id;
  monitor.time = now;
  monitor.uame = role_name;
  monitor.mame = std::string(target_name);
  monitor.server = std::to_string(server_id);
  monitor.type = upload_channel;
  monitor.body = std::string(content);
  AgentMs::ReportChatAndMailMsgToQuillet(std::move(monitor));
}

// Returns true once the request has been handed over, which does not mean the server accepted it.
// The checks come before the report, so a refused line is not reported either. Unlike a private
// line, nothing is stored locally here.
bool ChatCtrl::SendChannelChat(int channel, std::string_view content, int content_type) {
  if (content.empty()) {
    SysMsgCtrl::Float(Language::Text("Chat", "NilContent"));
    return false;
  }
  if (!ChatData::ExamineChannelRule(channel, content_type)) return false;
  if (MainProber::HasStep2()) ReportChat(UploadChannelType(channel), content, "", 0);
  auto& req = NewProtocol<CSChatReq>();
  req.set_channel_type(channel);
  req.set_content(std::string(content));
  req.set_content_type(static_cast<CSChatReq::ContentType>(content_type));
  SendProtocol(req);
  return true;
}

// Applies the channel rule and then the text check before handing over to SendSingleChat, which
// checks nothing itself. False means nothing was reported, stored or sent.
bool ChatCtrl::SendPrivateChatMsg(std::int64_t role_id, std::string_view role_name, std::string_view content,
                                  int content_type) {
  if (content.empty()) {
    SysMsgCtrl::Float(Language::Text("Chat", "NilContent"));
    return false;
  }
  if (!ChatData::ExamineChannelRule(CHANNEL_TYPE::PRIVATE, content_type)) return false;
  if (!data_->ExamineEditText(content, 0)) return false;
  // A friend's id found by name replaces the caller's, which stays as the fallback. The id serves
  // the report only: the request addresses the target by name.
  if (SocietyData::Instance) role_id = SocietyData::Instance->GetFriendIdByName(role_name).value_or(role_id);
  SendSingleChat(role_id, role_name, content, content_type);
  return true;
}

void ChatCtrl::SendSingleChat(std::int64_t role_id, std::string_view role_name, std::string_view content,
                              int content_type) {
  if (MainProber::HasStep2()) ReportChat(UploadChannelType(CHANNEL_TYPE::PRIVATE), content, role_name, role_id);
  // The sender's own copy is stored at once, before the request goes out, and does not wait for an
  // answer.
  AddMyPrivate(role_name, content);
  auto& req = NewProtocol<CSPrivateChatReq>();
  req.set_target_name(std::string(role_name));
  req.set_content(std::string(content));
  req.set_content_type(content_type);
  SendProtocol(req);
}

// Builds the player's own private line from local role data, since no server message describes it.
// The target goes into to_name while the sender fields name the own role. The text is
// word-filtered for display, though the request carries it as typed.
void ChatCtrl::AddMyPrivate(std::string_view target, std::string_view content) {
  ChatMsgInfo r = ChatData::CreateMsgInfo();
  r.channel_type = CHANNEL_TYPE::PRIVATE;
  const MainRoleVo* role = OwnRoleVo();
  r.username = role ? role->name : std::string();
  r.from_uid = role ? role->role_id : 0;
  r.to_name = std::string(target);
  r.content = Filtered(content);
  r.sex = static_cast<int>(Attr(OBJ_ATTR::ACTOR_SEX));
  r.zhuansheng = static_cast<int>(Attr(OBJ_ATTR::ACTOR_CIRCLE));
  r.vip_lv = static_cast<int>(Attr(OBJ_ATTR::ACTOR_VIP_GRADE));
  r.super_vip_lv = static_cast<int>(Attr(OBJ_ATTR::ACTOR_SVIP_GRADE));
  // The own bubble and head frame as the personalisation settings chose them; the line keeps
  // the defaults until the settings arrive.
  if (const SettingData* settings = SettingData::Instance) {
    if (std::optional<HeadAndQiPao> own = settings->GetHeadAndQiPaoData()) {
      r.personalization_qipao = own->qipao;
      // The frame setting is turned into its head icon; no frame, or one without an icon, gives 0.
      // The bubble value is used as it is.
      r.personalization_head = own->head_frame > 0 ? settings->GetAppearHeadIcon(own->head_frame).value_or(0) : 0;
    }
  }
  r.send_time = TimeCtrl::ServerNow();
  const ChatMsgInfo& stored = data_->AddChannelMsg(std::move(r));
  FlushView("all");
  Fire(MainUIEventType::CHAT_CHANGE, ChatMsgInfo(stored));
}

void ChatCtrl::SendVipFaceReq(int face_id) {
  // Static callers may come before the controller exists; the request is then dropped.
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSVipFaceReq>();
  req.set_vip_face_groud(1);
  req.set_vip_face_id(face_id);
  Instance->SendProtocol(req);
}

void ChatCtrl::AddNotice(int channel, std::string_view text, std::optional<double> time) {
  // A notice for a muted channel is dropped before it is stored, so unmuting later does not bring
  // it back.
  if (data_->IsPingBiChannel(channel)) return;
  ChatMsgInfo record = ChatData::CreateMsgInfo();
  record.channel_type = channel;
  record.content = std::string(text);
  // A given time wins over the server clock, and the clock text is made from whichever was chosen
  // so the two agree.
  record.send_time = time ? *time : TimeCtrl::ServerNow();
  record.send_time_str = ClockText(record.send_time);
  AddChannelMsg(std::move(record));
}

void ChatCtrl::AddSystemMsg(std::string_view text, std::optional<double> time) {
  AddNotice(CHANNEL_TYPE::SYSTEM, text, time);
}

void ChatCtrl::AddGuildInfo(std::string_view text, std::optional<double> time) {
  if (data_->IsPingBiChannel(CHANNEL_TYPE::GUILD)) return;  // a muted notice is not announced either
  AddNotice(CHANNEL_TYPE::GUILD, text, time);
  // An open chat window is switched to the guild tab; a closed one is left closed.
  if (view_ && view_->IsOpen()) view_->SetIndex(ChatViewIndex::Guild);
}

void ChatCtrl::AddHelpBtnInfo(const ChatHelpRequest& help) {
  // The world channel's mute decides, whichever channel the request names. The flush at the end
  // happens either way.
  if (!data_->IsPingBiChannel(CHANNEL_TYPE::WORLD)) {
    ChatMsgInfo r = ChatData::CreateMsgInfo();
    r.channel_type = help.channel_type;
    std::string scene = SceneName(help.scene_id);
    // A scene without a configured name is shown by its id, so the line still says where help is
    // wanted.
    if (scene.empty()) scene = std::to_string(help.scene_id);
    // Joins index and send time to tell requests apart: index 3 sent at 1700000000 gives
    // "3_1700000000".
    const std::string key = std::to_string(help.helpIdx) + "_" + std::to_string(help.send_time);
    r.content =
        FormatText(Language::Text("Boss", "BossBtnHelp"), RichTextUtil::Escape(scene), help.posX, help.posY, key);
    // The clock text shows when the request arrived, while send_time below keeps the time it was
    // made.
    r.send_time_str = ClockText(TimeCtrl::ServerNow());
    r.role_id = help.role_id;
    r.username = help.name;
    r.from_uid = help.role_id;
    r.sex = help.sex;
    r.helpIdx = help.helpIdx;
    r.send_time = static_cast<double>(help.send_time);
    r.vip_lv = help.vip_lv;
    r.super_vip_lv = help.super_vip_lv;
    r.personalization_qipao = help.personalization_qipao;
    r.personalization_head = help.personalization_head;
    const ChatMsgInfo& stored = data_->AddChannelMsg(std::move(r));
    Fire(MainUIEventType::CHAT_CHANGE, ChatMsgInfo(stored));
  }
  FlushView("all");
}

// Stores the record as given, without the blacklist test or word filter of the network handlers; a
// caller with another player's text must apply them first.
void ChatCtrl::AddChannelMsg(ChatMsgInfo record) {
  const ChatMsgInfo& stored = data_->AddChannelMsg(std::move(record));
  FlushView("all");
  Fire(MainUIEventType::CHAT_CHANGE, ChatMsgInfo(stored));
}

// Starts a private talk. A friend is added to the private list and the chat window opens on him;
// anyone else brings up an alert offering to add him as a friend, and no talk is opened.
void ChatCtrl::AddPrivateRequset(std::string_view role_name) {
  if (role_name.empty()) return;
  if (!ChatData::ExamineChannelRule(CHANNEL_TYPE::PRIVATE)) return;
  const ChatWaitLimit limit = GetPrivateChatChangeLimitCfg(Spid()).value_or(ChatWaitLimit{300, 6});
  // The wait applies only to a change of partner by a player below the VIP level. With a limit of
  // 10, starting at time 100 blocks another name at 105 and allows it at 110; the same name is
  // never held up.
  if (role_name != private_role_name_ && Attr(OBJ_ATTR::ACTOR_VIP_GRADE) < limit.vipIgnoreTime &&
      Status::NowTime < private_char_limit_time_) {
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "AddPrivateTimeLimit"), limit.vipIgnoreTime, limit.time));
    return;
  }
  // The partner and the wait are set before the friend test, so asking for a non-friend also
  // starts the wait.
  private_role_name_ = std::string(role_name);
  private_char_limit_time_ = Status::NowTime + limit.time;
  // Without society data nobody can be confirmed as a friend, so the alert is shown.
  if (!SocietyData::Instance || !SocietyData::Instance->IsInFriendList(role_name)) {
    // The alert's button is pressed after this call returns, when role_name may point at freed
    // text, so the callback captures its own copy.
    const std::string name(role_name);
    friend_alert_ = MakeView<Alert>();
    Alert* alert = friend_alert_.get();
    alert->SetShowCheckBox(false);
    alert->SetLableString(FormatText(Language::Text("Society", "FriendAlertTip"), RichTextUtil::Escape(name)));
    alert->SetOkFunc([name] {
      if (SocietyCtrl::Instance) {
        SocietyCtrl::Instance->AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::FRIEND, 0,
                                                      name);
      }
    });
    friend_alert_->Open();
    return;
  }
  // The partner has to be listed before the window opens and is told to select him.
  data_->AddNearChatRole(private_role_name_, CHANNEL_TYPE::PRIVATE);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::Private);
  // The name travels with the flush: a partner already listed keeps his place, so the list's
  // newest name need not be his.
  if (view_) view_->Flush(0, "add_private", {{"name", private_role_name_}});
}

// The tip's number is how many private partners are listed, not how many lines are unread. Tapping
// it opens the private tab and sets the count to 0.
void ChatCtrl::CheckPrivateChatTip() {
  if (!MainuiCtrl::Instance) return;
  const int count = static_cast<int>(data_->GetChatRoleList(CHANNEL_TYPE::PRIVATE).size());
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::PRIVATE_CHAT, count, [](MainUiIcon*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::Private);
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::PRIVATE_CHAT, 0);
  });
}

void ChatCtrl::OpenFace() {
  if (face_view_) face_view_->Open();
}

void ChatCtrl::CloseFace() {
  if (face_view_) face_view_->Close();
}

void ChatCtrl::CloseItem() {
  if (item_view_) item_view_->Close();
}

// False also when the chat window or its horn popup does not exist, so a true result guarantees
// that GetTransmitPop is not null.
bool ChatCtrl::IsTransmitOpen() const {
  const ChatTransmitPopView* pop = view_ ? view_->GetTransmitPop() : nullptr;
  return pop && pop->IsTransmitOpen();
}

void ChatCtrl::OpenPrivate(int index) {
  if (view_) view_->OpenPrivate(index);
}

void ChatCtrl::OpenItem() {
  if (item_view_) item_view_->Open();
}

// Picks the box that item links go into: the open horn popup first, else the chat window's input.
// The input is asked for only once the window has loaded, and the result may be null.
engine::EditBox* ChatCtrl::GetEditTextByCurPanel() {
  if (!view_) return nullptr;
  if (IsTransmitOpen()) return view_->GetTransmitPop()->GetEditText();
  ChatMsgInput* input = view_->IsLoaded() ? view_->GetMsgInput() : nullptr;
  return input ? input->GetInputEdit() : nullptr;
}

engine::EditBox* ChatCtrl::GetTrumpet() { return trumpet_view_ ? trumpet_view_->GetTrumpetInfo() : nullptr; }

void ChatCtrl::FlushTrumpt() {
  if (trumpet_view_ && trumpet_view_->IsOpen()) trumpet_view_->Flush();
}

void ChatCtrl::InsertItemLink(const ItemDataWrapper& item) {
  engine::EditBox* edit = GetEditTextByCurPanel();
  // The item's own configuration is preferred, with a lookup by id when it carries none. Nothing
  // is inserted without a configuration, a box to write in, or room according to ExamineEditText.
  const ItemConfigPtr cfg = item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
  if (!edit || !cfg || !data_->ExamineEditText(edit->GetText(), ChatData::kItem)) return;
  // The box shows only the name, so "Hi" becomes "Hi[Sword]". The item itself is remembered by
  // InsertItemTab, after the text is in place; skipping that would leave plain text with no item
  // behind it.
  edit->SetText(edit->GetText() + "[" + cfg->name + "]");
  data_->InsertItemTab(item);
}

void ChatCtrl::OpenTransmitPopView(int type) {
  if (view_) view_->OpenTransmitPop(type);
}

void ChatCtrl::SendCurrentTransmit(int /*item_index*/, std::string_view /*text*/, int speaker_type) {
  Log("ChatCtrl: no horn request for speaker type ", speaker_type, "; nothing sent");
}

void ChatCtrl::SendTransmitUseGold(std::string_view /*text*/) { Log("ChatCtrl: no gold horn request; nothing sent"); }

void ChatCtrl::SendCrossTransmitUseGold(std::string_view /*text*/) {
  Log("ChatCtrl: no gold cross horn request; nothing sent");
}

void ChatCtrl::OpenBlacklistView() {
  if (blacklist_view_) blacklist_view_->Open();
}

void ChatCtrl::OpenAddBlacklistView() {
  if (add_blacklist_view_) add_blacklist_view_->Open();
}

// The role is given by id with an empty name, the reverse of the friend alert, which passes id 0
// and a name. Without a SocietyCtrl the request is dropped.
void ChatCtrl::SendAddBlackReq(std::int64_t role_id) {
  if (SocietyCtrl::Instance)
    SocietyCtrl::Instance->AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::BLACKLIST, role_id,
                                                  "");
}

// Takes one role at a time; BlacklistView calls it once for each ticked row.
void ChatCtrl::SendDeleteBlackReq(std::int64_t role_id) {
  if (SocietyCtrl::Instance)
    SocietyCtrl::Instance->AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::DELETE, SOCIETY_RELATION_TYPE::BLACKLIST,
                                                  role_id, "");
}
