/*
 * Keeps the client's chat state in memory and turns a typed line into the text that goes out. An
 * incoming record gets an id, is shared between its channel's list and the combined one, and
 * updates the partner lists; private conversations live apart, in a map paired with an ordered id
 * list. Picked faces, items and positions wait in three link tables while the input box shows
 * short tokens. ExamineEditText prunes those tables and checks the limits, and FormattingMsg swaps
 * tokens for full links, so ClearInput must come after formatting.
 */
#include "game/chat/chat_data.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <string>

#include "agent/agent_adapter.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_limit_cfg.h"
#include "game/chat/chat_limit_info.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {
// Reads as 0 before RoleData exists, so the level and VIP checks then judge the role as having
// neither.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::int64_t OwnRoleId() { return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().role_id : 0; }

std::string OwnName() {
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : std::string();
}

std::string Spid() {
  const AgentAdapter* agent = AgentAdapter::Current();
  return agent ? agent->GetSpid() : std::string();
}

int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty pattern matches at every position, so the loop below would never end.
  if (from.empty()) return;
  // The search resumes behind the inserted text. An item link contains the very name it replaces,
  // so resuming at the same position would match it again without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Removes every occurrence; answers how many there were.
int EraseAll(std::string& text, std::string_view token) {
  if (token.empty()) return 0;
  int n = 0;
  // The search resumes at the cut, so a token formed by joining text from before the cut is not
  // counted: "//0101" with "/01" leaves "/01" and answers 1.
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at)) {
    text.erase(at, token.size());
    ++n;
  }
  return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The token the input box shows for a link of the kind.
std::string Token(int kind, const std::vector<std::string>& parts) {
  // The first part is the link's tag, so the fields start at 1: {"face","05"} gives "/05",
  // {"i","00ff00","Sword"} gives "[Sword]" and {"point","Town","3","7","12"} gives "Town(3,7)".
  // Too few parts give an empty token, which callers treat as not found.
  if (kind == ChatData::kFace && parts.size() >= 2) return "/" + parts[1];
  if (kind == ChatData::kItem && parts.size() >= 3) return "[" + parts[2] + "]";
  if (kind == ChatData::kPoint && parts.size() >= 4) return parts[1] + "(" + parts[2] + "," + parts[3] + ")";
  return {};
}

std::string TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpace);
  return std::string(text.substr(first, last - first + 1));
}
}  // namespace

ChatData::ChatData() : is_ignore_limit(Globals().IS_DEBUG) {
  // Indexing creates an empty record for each known channel. Lookups elsewhere use find and create
  // none, so a missing record is what marks a channel as unknown.
  for (int channel : CHANNEL_TYPE::kAll) channels_[channel];
}

// The lists share one record through the pointer, so dropping it from a full channel list leaves
// it in the combined list.
void ChatData::Append(ChatChannel& channel, const ChatMsgPtr& record) {
  channel.msg_list.push_back(record);
  // Capped at the list's own size, so the count does not promise more unread messages than the
  // list can hold.
  channel.unread_num = std::min(channel.unread_num + 1, MAX_CHANNEL_MSG_NUM);
  if (channel.msg_list.size() > kMaxListSize) channel.msg_list.pop_front();
}

// The returned reference points at the shared record, so it is good only while one of the lists
// still holds it; copy what must last longer.
const ChatMsgInfo& ChatData::AddChannelMsg(ChatMsgInfo record) {
  record.msg_id = GetMsgId();
  auto stored = std::make_shared<ChatMsgInfo>(std::move(record));
  const int channel = stored->channel_type;
  // A record addressed to the combined channel itself is skipped here because the append below
  // stores it; otherwise it would appear there twice.
  if (ChatChannel* own = GetChannel(channel); own && channel != CHANNEL_TYPE::ALL) {
    Append(*own, stored);
  } else if (!own && engine::logging::FirstTime("chat unknown channel " + std::to_string(channel))) {
    Log("[ChatData] a message on the unknown channel ", channel, " goes to the combined list only");
  }
  if (channel != CHANNEL_TYPE::SPEAKER) Append(channels_[CHANNEL_TYPE::ALL], stored);

  const std::string& name = stored->username;
  // The player's own line counts only when it names a target. An own line to Ann lists Ann, an own
  // line without a target lists nobody, and another player's line without a target lists its
  // sender.
  if (!name.empty() && (name != OwnName() || stored->to_name)) {
    const std::string partner = stored->to_name ? *stored->to_name : name;
    AddNearChatRole(partner, channel);
    AddNearChatRole(partner, CHANNEL_TYPE::ALL);
  }
  if (!name.empty() && stored->from_uid != 0 && stored->from_uid != OwnRoleId()) {
    // Erasing before inserting moves a known sender to the front without a duplicate: with 7, 9
    // held, a line from 9 gives 9, 7.
    std::erase(recent_, stored->from_uid);
    recent_.insert(recent_.begin(), stored->from_uid);
  }
  return *stored;
}

ChatChannel* ChatData::GetChannel(int channel) {
  auto it = channels_.find(channel);
  return it == channels_.end() ? nullptr : &it->second;
}

bool ChatData::IsPingBiChannel(int channel) const {
  auto it = channels_.find(channel);
  return it != channels_.end() && it->second.is_pingbi;
}

const std::deque<ChatMsgPtr>& ChatData::GetChannelList(int channel) const {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::deque<ChatMsgPtr> kNone;
  auto it = channels_.find(channel);
  return it == channels_.end() ? kNone : it->second.msg_list;
}

void ChatData::AddNearChatRole(const std::string& name, int channel) {
  std::vector<std::string>& list = chat_role_list_[channel];
  if (std::find(list.begin(), list.end(), name) != list.end()) return;
  list.insert(list.begin(), name);
  if (list.size() > static_cast<std::size_t>(MAX_CHAT_ROLE_NUM)) list.pop_back();
}

const std::vector<std::string>& ChatData::GetChatRoleList(int channel) const {
  static const std::vector<std::string> kNone;
  auto it = chat_role_list_.find(channel);
  return it == chat_role_list_.end() ? kNone : it->second;
}

double ChatData::GetChannelCdEndTime(int channel) const {
  auto it = channels_.find(channel);
  return it == channels_.end() ? 0 : it->second.cd_end_time;
}

// With the clock at 100, a channel without a table row ends at 110, a row of 5 seconds gives 105,
// and a role at or above the row's VIP grade gets 100, which GetChannelCdIsEnd already accepts as
// over.
std::optional<double> ChatData::SetChannelCdEndTime(int channel) {
  ChatChannel* record = GetChannel(channel);
  if (!record) return std::nullopt;
  int seconds = 10;
  if (auto table = GetChatTimeLimitCfg(Spid())) {
    if (auto it = table->find(channel); it != table->end()) {
      const ChatSendInterval& row = it->second;
      seconds = row.vipIgnoreTime && Attr(OBJ_ATTR::ACTOR_VIP_GRADE) >= *row.vipIgnoreTime ? 0 : row.time;
    }
  }
  record->cd_end_time = Status::NowTime + seconds;
  return record->cd_end_time;
}

bool ChatData::GetChannelCdIsEnd(int channel) const {
  auto it = channels_.find(channel);
  // An unknown channel answers false here although its end time reads as 0, so it does not look
  // ready to send.
  return it != channels_.end() && it->second.cd_end_time <= Status::NowTime;
}

void ChatData::ClearChannelInfo(int channel) {
  if (ChatChannel* record = GetChannel(channel)) {
    record->msg_list.clear();
    record->unread_num = 0;
  }
}

void ChatData::AddPrivateObj(std::int64_t role_id, const ChatPrivateObj& record) {
  // A second add for the same role changes nothing. This keeps the id list free of duplicates and
  // in step with the map, which the position lookups rely on.
  if (private_obj_map_.contains(role_id)) return;
  private_obj_map_[role_id] = record;
  private_obj_list_.push_back(role_id);
}

ChatPrivateObj* ChatData::GetPrivateObjByRoleId(std::int64_t role_id) {
  auto it = private_obj_map_.find(role_id);
  return it == private_obj_map_.end() ? nullptr : &it->second;
}

ChatPrivateObj* ChatData::GetPrivateObjByIndex(int index) {
  if (index < 1 || index > static_cast<int>(private_obj_list_.size())) return nullptr;
  return GetPrivateObjByRoleId(private_obj_list_[static_cast<std::size_t>(index - 1)]);
}

// Later conversations move up by one, so a position kept from before the removal must be looked up
// again with GetPrivateIndex.
void ChatData::RemovePrivateObjByIndex(int index) {
  if (index < 1 || index > static_cast<int>(private_obj_list_.size())) return;
  const auto at = private_obj_list_.begin() + (index - 1);
  // The map entry goes first because erasing from the list invalidates the iterator that supplies
  // the role id.
  private_obj_map_.erase(*at);
  private_obj_list_.erase(at);
}

int ChatData::GetPrivateIndex(std::int64_t role_id) const {
  auto it = std::find(private_obj_list_.begin(), private_obj_list_.end(), role_id);
  return it == private_obj_list_.end() ? 0 : static_cast<int>(it - private_obj_list_.begin()) + 1;
}

void ChatData::AddPrivateMsg(std::int64_t role_id, ChatMsgInfo record) {
  // A conversation opened here is described by the record's sender, so it fits role_id only when
  // the line came from that role. For a line the player writes, add the partner with AddPrivateObj
  // beforehand.
  if (!private_obj_map_.contains(role_id)) {
    ChatPrivateObj obj = CreatePrivateObj();
    obj.role_id = record.from_uid;
    obj.username = record.username;
    obj.sex = record.sex;
    obj.camp = record.camp_id;
    obj.vip_level = record.vip_lv;
    AddPrivateObj(role_id, obj);
  }
  ChatPrivateObj& obj = private_obj_map_[role_id];
  // Private messages draw from the same counter as channel messages, so an id is not reused
  // between the two.
  record.msg_id = GetMsgId();
  obj.msg_list.push_back(std::make_shared<ChatMsgInfo>(std::move(record)));
  ++obj.unread_num;
  if (obj.msg_list.size() > static_cast<std::size_t>(MAX_PRESERVE_MSG_NUM)) obj.msg_list.pop_front();
}

void ChatData::RemPrivateUnreadMsg(std::int64_t role_id) {
  // Matches on the sender's id; null entries stay in the list.
  std::erase_if(private_unread_list_, [role_id](const ChatMsgPtr& m) { return m && m->from_uid == role_id; });
}

void ChatData::AddTransmitInfo(const ChatMsgInfo& record) {
  transmit_msg_list_.push_back(record);
  if (transmit_msg_list_.size() > static_cast<std::size_t>(MAX_TRANSMIT_MSG_NUM)) transmit_msg_list_.pop_front();
}

// Takes the oldest entry first, the same end that AddTransmitInfo drops from when the queue is
// full.
std::optional<ChatMsgInfo> ChatData::PopTransmit() {
  if (transmit_msg_list_.empty()) return std::nullopt;
  ChatMsgInfo first = std::move(transmit_msg_list_.front());
  transmit_msg_list_.pop_front();
  return first;
}

std::pair<int, int> ChatData::GetChatLimitLevelByChannel(int channel) {
  return ChatLimitInfo::GetChatLimitLevelByChannel(channel, OpenDay(), Spid());
}

std::pair<int, int> ChatData::GetAudioLimitLevelByChannel(int channel) {
  return ChatLimitInfo::GetAudioLimitLevelByChannel(channel, OpenDay());
}

// Level and VIP grade are alternatives, so meeting either is enough. With limits of level 300 and
// VIP 6, a level 120 role passes at VIP 6 and is refused at VIP 2, with both numbers in the
// floated text.
bool ChatData::ExamineChannelRule(int channel, int content_type) {
  const bool audio = content_type == CHAT_CONTENT_TYPE::AUDIO;
  const auto [level, vip] = audio ? GetAudioLimitLevelByChannel(channel) : GetChatLimitLevelByChannel(channel);
  if (Instance && Instance->is_ignore_limit) return true;
  if (GameVoManager::Instance && GameVoManager::Instance->GetMainRoleVo().GetIsGM()) return true;
  if (Attr(OBJ_ATTR::CREATURE_LEVEL) >= level) return true;
  std::string vip_clause;
  // A VIP limit of 0 means there is no VIP way in. Without this test a grade of 0 would meet it
  // and let everyone through.
  if (vip > 0) {
    if (Attr(OBJ_ATTR::ACTOR_VIP_GRADE) >= vip) return true;
    vip_clause = FormatText(Language::Text("Chat", "InPutdefTxt3"), vip);
  }
  SysMsgCtrl::Float(FormatText(Language::Text("Chat", audio ? "AudioDeficient" : "LevelDeficient"), level, vip_clause));
  return false;
}

// Links of the typed line.

void ChatData::InsertFaceTab(std::string_view nn) { face_tab_.push_back("{face;" + std::string(nn) + "}"); }

std::optional<std::string> ChatData::MakeItemLink(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemData::Config(item.item_id);
  if (!cfg) return std::nullopt;
  // Padding to six digits keeps the colour field's width for small values: 65280 becomes "00ff00".
  std::string colour = fmt::format("{:06x}", cfg->color);
  return "{i;" + colour + ";" + cfg->name + ";" + RichTextUtil::MakeParseItemParamsStr(item) + "}";
}

void ChatData::InsertItemTab(const ItemDataWrapper& item) {
  if (auto link = MakeItemLink(item)) item_tab_.push_back(std::move(*link));
}

void ChatData::InsertPointTab(std::string_view scene_name, int x, int y, int scene_id) {
  // Doubled braces are fmt's escape for literal ones, so the result reads like
  // "{point;Town;3;7;12}".
  point_tab_.push_back(fmt::format("{{point;{};{};{};{}}}", scene_name, x, y, scene_id));
}

void ChatData::ClearInput() {
  face_tab_.clear();
  item_tab_.clear();
  point_tab_.clear();
}

const std::vector<std::string>& ChatData::Tab(int kind) const {
  // A kind other than kPoint or kItem falls through to the face table.
  return kind == kPoint ? point_tab_ : kind == kItem ? item_tab_ : face_tab_;
}

// The answer holds at least one part, since empty text gives one empty string, and a trailing
// semicolon adds an empty last part. Semicolons are not escaped, so one inside a field would shift
// the fields after it.
std::vector<std::string> ChatData::GetSplitData(std::string_view link) {
  if (link.starts_with('{')) link.remove_prefix(1);
  if (link.ends_with('}')) link.remove_suffix(1);
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t semi = link.find(';', start);
    parts.emplace_back(link.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
    if (semi == std::string_view::npos) break;
    start = semi + 1;
  }
  return parts;
}

// Walks the entries in insertion order with a cursor on the untouched text, while counting on a
// copy whose tokens are removed as they are counted. For the text "/01 /02" with entries /02 then
// /01, /02 is found at 4 and the cursor moves to 6; /01 is not found from there, so its entry is
// dropped and the count is 1.
int ChatData::ExamineListByEditText(std::string_view text, int kind) {
  std::vector<std::string>& tab = kind == kPoint ? point_tab_ : kind == kItem ? item_tab_ : face_tab_;
  std::string work(text);
  int count = 0;
  std::size_t search = 0;
  for (auto it = tab.begin(); it != tab.end();) {
    const std::string token = Token(kind, GetSplitData(*it));
    const std::size_t at = token.empty() ? std::string_view::npos : text.find(token, search);
    if (at == std::string_view::npos) {
      search = 0;
      // Item entries stay even when not found from the cursor, and still count if their token is
      // elsewhere. For items A, B and the text "[B][A]", A moves the cursor to 5 and B is missed,
      // yet the removal below counts B, giving 2.
      if (kind != kItem) {
        it = tab.erase(it);
        continue;
      }
    } else {
      // The cursor stops on the token's last character, so a second equal entry needs a second
      // occurrence further on.
      search = at + token.size() - 1;
    }
    count += EraseAll(work, token);  // every occurrence counts; a later equal entry finds none left
    ++it;
  }
  return count;
}

bool ChatData::ExamineEditText(std::string_view text, int adding) {
  // Indexed by link kind; kinds start at 1, so slot 0 is only a filler.
  static constexpr int kLimits[] = {0, CHAT_POS_MAX, CHAT_ITEM_MAX, CHAT_FACE_MAX};
  const int extra = adding > 0 ? 1 : 0;
  bool ok = true;
  for (int kind = kPoint; kind <= kFace; ++kind) {
    // Runs for all three kinds even when one is being added, so a check also prunes stale face and
    // position entries.
    const int count = ExamineListByEditText(text, kind);
    // When adding, only the kind being added can be refused. Were the item limit 2, a line showing
    // two items would pass with adding 0 but be refused with adding kItem, as 1 + 2 exceeds 2.
    if (extra + count > kLimits[kind] && (adding == 0 || adding == kind)) {
      SysMsgCtrl::Float(Language::Text("Chat", "TipMax" + std::to_string(kind)));
      ok = false;
    }
  }
  return ok;
}

void ChatData::ExamineEditTextNum(engine::EditBox* box, std::size_t limit, engine::EditBox::Event event) {
  if (!box || event != engine::EditBox::Event::Returned) return;
  if (engine::utf8::Length(box->GetText()) > limit) {
    box->SetText(engine::utf8::Substr(box->GetText(), 0, limit));
    SysMsgCtrl::Float(FormatText(Language::Text("Chat", "ContentToLong"), static_cast<int>(limit)));
  }
  // Runs on each return, whether or not the text was cut.
  if (ChatCtrl::Instance) ChatCtrl::Instance->FlushTrumpt();
}

std::string ChatData::FormattingMsg(std::string_view text, int content_type) const {
  if (content_type == CHAT_CONTENT_TYPE::AUDIO) return std::string(text);
  std::string out(text);
  // Typed braces must go before the links are inserted, or the links' own braces would be replaced
  // too. " {hi} /05 " becomes "(hi) /05" after trimming and then "(hi) {face;05}".
  std::replace(out.begin(), out.end(), '{', '(');
  std::replace(out.begin(), out.end(), '}', ')');
  return CheckFaceAndItem(TrimSpace(out));
}

std::string ChatData::CheckFaceAndItem(std::string_view text) const {
  std::string out(text);
  for (const std::string& face : face_tab_) {
    const std::vector<std::string> parts = GetSplitData(face);
    // A picked face is replaced whatever its number, while the typed pass below accepts only 01 to
    // 32. The inserted markup has no slash before its digits, so that pass leaves it alone.
    if (parts.size() >= 2) ReplaceAll(out, "/" + parts[1], face);
  }
  // Typed faces: "/" and two digits 01..32; of three digits only the first two count.
  std::string faced;
  faced.reserve(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '/' && i + 2 < out.size() && IsDigit(out[i + 1]) && IsDigit(out[i + 2])) {
      const int n = (out[i + 1] - '0') * 10 + (out[i + 2] - '0');
      if (n >= 1 && n <= 32) {
        faced += "{face;" + out.substr(i + 1, 2) + "}";
        // Together with the loop's own step this skips the slash and both digits. "/015" gives
        // "{face;01}5", while "/00" and "/33" fail the range and are copied as typed.
        i += 2;
        continue;
      }
    }
    faced += out[i];
  }
  out = std::move(faced);
  for (const std::string& point : point_tab_) {
    const std::vector<std::string> parts = GetSplitData(point);
    // Entries sharing a token but not a scene id resolve to the earliest one, since it has already
    // replaced every occurrence.
    ReplaceAll(out, Token(kPoint, parts), point);
  }
  // Names already handled. A second entry with the same name would otherwise match inside the
  // markup just inserted and nest one link in another; as it is, the first entry's link serves
  // every occurrence of the name.
  std::vector<std::string> done;
  for (const std::string& item : item_tab_) {
    const std::vector<std::string> parts = GetSplitData(item);
    if (parts.size() < 3) continue;
    std::string name = parts[2];
    if (const std::size_t open = name.find('['); open != std::string::npos) {
      // Keeps the name up to its first closing bracket, so "[Sword]+3" is searched for as
      // "[Sword]".
      if (const std::size_t close = name.find(']'); close != std::string::npos) name = name.substr(0, close + 1);
    }
    if (name.empty() || std::find(done.begin(), done.end(), name) != done.end()) continue;
    done.push_back(name);
    ReplaceAll(out, name, item);
  }
  return out;
}

const std::vector<SocietyRole>& ChatData::GetBlacklist() {
  static const std::vector<SocietyRole> kNone;
  return SocietyData::Instance ? SocietyData::Instance->GetBlackList() : kNone;
}

bool ChatData::InBlacklist(std::string_view name) {
  // Compares whole names exactly, so a partial match does not count as blacklisted.
  for (const SocietyRole& role : GetBlacklist())
    if (role.name == name) return true;
  return false;
}
