/*
 * Answers level, VIP and day limits from lists held in the game layer's globals, then from
 * built-in values or the client tables. Set replaces the stored lists whole and Clear empties
 * them, after which the lookups use their fallbacks.
 */
#include "game/chat/chat_limit_info.h"

#include "game/chat/chat_limit_cfg.h"
#include "runtime/script_globals.h"

namespace {
// Per run of the game layer, as the web API gives the lists once a run.
struct ChatLimitStore {
  ChatLimitLists lists;
};
ChatLimitLists& Store() { return Globals().Slot<ChatLimitStore>().lists; }

const ChatLimitRecord* Find(const std::vector<ChatLimitBand>& bands, int channel, int open_day) {
  for (const ChatLimitBand& b : bands) {
    // Bands are tried in stored order. With bands for days 7 and 1 and open day 5, the first is
    // skipped and the second answers. A band without the channel is passed over too, so an
    // earlier-day band can still supply it.
    if (b.day > open_day) continue;
    if (auto it = b.channels.find(channel); it != b.channels.end()) return &it->second;
  }
  return nullptr;
}
}  // namespace

void ChatLimitInfo::Set(ChatLimitLists lists) { Store() = std::move(lists); }
const ChatLimitLists& ChatLimitInfo::Get() { return Store(); }
void ChatLimitInfo::Clear() { Store() = {}; }

std::pair<int, int> ChatLimitInfo::GetChatLimitLevelByChannel(int channel, int open_day, std::string_view spid) {
  if (const ChatLimitRecord* r = Find(Store().LimitInfo, channel, open_day)) return {r->chat_level, r->vip_level};
  if (auto bands = GetChatLimitCfg(spid)) {
    for (const ChatLevelBand& b : *bands) {
      // The first band that holds both the day and the channel wins, so the order of overlapping
      // bands matters.
      if (!b.Holds(open_day)) continue;
      if (auto it = b.channels.find(channel); it != b.channels.end()) return {it->second, 0};
    }
  }
  return {0, 0};
}

std::pair<int, int> ChatLimitInfo::GetAudioLimitLevelByChannel(int channel, int open_day) {
  if (const ChatLimitRecord* r = Find(Store().AudioLimitInfo, channel, open_day)) return {r->chat_level, r->vip_level};
  // Voice has no client table behind it, so these fixed numbers are the last resort.
  return {300, 6};
}

std::pair<int, int> ChatLimitInfo::GetGuildGonggaoLimit(std::string_view spid) {
  if (const auto& g = Store().GuildGonggaoLimitInfo) return {g->open_day, g->vip_level};
  if (auto cfg = GetSendGuildGonggaoLimitCfg(spid)) return {cfg->openday, cfg->vip};
  return {0, 0};
}
