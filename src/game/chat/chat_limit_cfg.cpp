/*
 * Turns loosely typed JSON tables into typed limits. Each public getter names its table and passes
 * ChannelRow a reader that judges the form of one row. The readers are strict: one bad key or
 * value rejects the row whole, so callers never get a half-read limit. Nothing parsed is kept
 * here, so each call looks up the table and reads the row again.
 */
#include "game/chat/chat_limit_cfg.h"

#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"

using nlohmann::json;

namespace {

constexpr std::string_view kDefaultRow = "default";

void LogOnce(std::string_view table, std::string_view what) {
  // The key joins the table and the message, so a getter called often logs the same fault once,
  // while another fault in that table still gets its own line.
  const std::string key = "chat limit " + std::string(table) + " " + std::string(what);
  if (engine::logging::FirstTime(key)) ErrorLog("[ChatLimitCfg] ", table, ": ", what);
}

// The row of the code read with `read`; a row of the wrong form falls back to `default`.
template <class Read>
auto ChannelRow(std::string_view table, std::string_view spid, Read read) -> decltype(read(json())) {
  TablePtr t = NamedTables::Get(table);
  if (!t || !t->is_object()) {
    LogOnce(table, "not loaded");
    return std::nullopt;
  }
  // A request for the default row itself skips the first lookup, so a malformed default row is not
  // read and reported twice.
  if (spid != kDefaultRow) {
    if (auto it = t->find(spid); it != t->end()) {
      if (auto row = read(*it)) return row;
      // A malformed row is logged and then treated like an absent one: control falls through to
      // the default row.
      LogOnce(table, "row " + std::string(spid) + " has the wrong form");
    }
  }
  auto it = t->find(kDefaultRow);
  if (it == t->end()) {
    LogOnce(table, "no default row");
    return std::nullopt;
  }
  auto row = read(*it);
  if (!row) LogOnce(table, "default row has the wrong form");
  return row;
}

// A row that is no object, an absent field and a value that is not a whole number all give the
// same empty answer.
std::optional<int> IntField(const json& row, std::string_view name) {
  if (!row.is_object()) return std::nullopt;
  auto it = row.find(name);
  if (it == row.end()) return std::nullopt;
  return ReadInt(*it);
}

// {channel number: whole number}, every key a number.
std::optional<std::map<int, int>> ReadChannelInts(const json& v) {
  if (!v.is_object()) return std::nullopt;
  std::map<int, int> out;
  for (const auto& [key, value] : v.items()) {
    auto channel = IntKey(key);
    auto n = ReadInt(value);
    // A single unreadable entry drops the whole map, not just that channel.
    if (!channel || !n) return std::nullopt;
    out[static_cast<int>(*channel)] = *n;
  }
  return out;
}

std::optional<std::map<int, ChatSendInterval>> ReadIntervals(const json& v) {
  if (!v.is_object()) return std::nullopt;
  std::map<int, ChatSendInterval> out;
  for (const auto& [key, value] : v.items()) {
    auto channel = IntKey(key);
    auto time = IntField(value, "time");
    if (!channel || !time) return std::nullopt;
    ChatSendInterval e{*time, std::nullopt};
    // The VIP grade may be absent, and the interval then has none. If it is present but
    // unreadable, the whole row is rejected rather than read as having no VIP exemption.
    if (value.contains("vipIgnoreTime")) {
      e.vipIgnoreTime = IntField(value, "vipIgnoreTime");
      if (!e.vipIgnoreTime) return std::nullopt;
    }
    out[static_cast<int>(*channel)] = e;
  }
  return out;
}

std::optional<std::vector<ChatLevelBand>> ReadBands(const json& v) {
  if (!v.is_array()) return std::nullopt;
  std::vector<ChatLevelBand> out;
  for (const json& band : v) {
    // Both keys are checked first because operator[] on a const json object must not be given a
    // key that is absent.
    if (!band.is_object() || !band.contains("opendays") || !band.contains("channels")) return std::nullopt;
    auto days = ReadIntPair(band["opendays"]);
    auto channels = ReadChannelInts(band["channels"]);
    if (!days || !channels) return std::nullopt;
    // A day pair of 1 and 7 becomes first_day 1 and last_day 7, both inclusive in Holds. The bands
    // keep the table's order.
    out.push_back({days->first, days->second, std::move(*channels)});
  }
  return out;
}

std::optional<std::map<int, int>> ReadTextLimits(const json& v) {
  if (!v.is_object() || !v.contains("channels")) return std::nullopt;
  return ReadChannelInts(v["channels"]);
}

// Here both fields are required, unlike the send intervals, where the VIP grade is optional.
std::optional<ChatWaitLimit> ReadWait(const json& v) {
  auto time = IntField(v, "time");
  auto vip = IntField(v, "vipIgnoreTime");
  if (!time || !vip) return std::nullopt;
  return ChatWaitLimit{*time, *vip};
}

std::optional<GuildNoticeLimit> ReadGuildNotice(const json& v) {
  auto day = IntField(v, "openday");
  auto vip = IntField(v, "vip");
  if (!day || !vip) return std::nullopt;
  return GuildNoticeLimit{*day, *vip};
}

}  // namespace

std::optional<std::map<int, ChatSendInterval>> GetChatTimeLimitCfg(std::string_view spid) {
  return ChannelRow("ClientChatTimeLimitCfg", spid, ReadIntervals);
}

std::optional<std::vector<ChatLevelBand>> GetChatLimitCfg(std::string_view spid) {
  return ChannelRow("ClientChatLimitCfg", spid, ReadBands);
}

std::optional<std::map<int, int>> GetTextLimitCfg(std::string_view spid) {
  return ChannelRow("ClientTextLimitCfg", spid, ReadTextLimits);
}

std::optional<ChatWaitLimit> GetPrivateChatChangeLimitCfg(std::string_view spid) {
  return ChannelRow("ClientPrivateChatChangeLimitCfg", spid, ReadWait);
}

std::optional<ChatWaitLimit> GetRequestFriendAddLimitCfg(std::string_view spid) {
  return ChannelRow("ClientRequestFriendAddLimitCfg", spid, ReadWait);
}

std::optional<GuildNoticeLimit> GetSendGuildGonggaoLimitCfg(std::string_view spid) {
  return ChannelRow("ClientSendGuildGonggaoLimitCfg", spid, ReadGuildNotice);
}
