#pragma once
// The siege as the HUD reads it: the day of the next siege and its window, and the guilds in
// it. Until the siege feature sends its schedule there is no siege.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_system.h"

#include "runtime/singleton_slot.h"

// A siege day: its local midnight (epoch seconds) and its week day (0 Sunday).
struct SiegeDate {
  std::int64_t zero_time = 0;
  int week_day = 0;
};

namespace GongchengEventType {
// The siege's post holders arrived.
inline constexpr EventId<> GONGCHENG_ROLE_VO_BACK{"GongchengEventType.GONGCHENG_ROLE_VO_BACK"};
// The castle's holder or the guilds signed up for the siege changed.
inline constexpr EventId<> GONGCHENG_GUILD_LIST{"GongchengEventType.GONGCHENG_GUILD_LIST"};
}  // namespace GongchengEventType

// The holder of a siege post (1: the city's manager).
struct SiegeManager {
  std::string name;
  int sex = 0;
  int weapon = 0;
};

// The look a post shows without a holder.
struct SiegeDefaultEquip {
  int model = 0;
  int weapon = 0;
};

// A guild of the next siege.
struct SiegeGuild {
  std::int64_t guild_id = 0;
  std::string name;  // valid UTF-8, not escaped
};

struct SiegeOpenDate {
  SiegeDate date;
  int days = 0;  // until the siege; 0 today
};

class WangChengZhengBaData : public Singleton<WangChengZhengBaData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WangChengZhengBaData]:Attempt to create singleton twice!";

  // The next siege starts at `start` (epoch seconds) and ends at `end` on the same day.
  void SetNextSiege(std::int64_t start, std::int64_t end);
  void ClearSiege() { start_.reset(); }

  // The next siege's day and the days until it on the server clock; nothing without a siege.
  // A siege already over today still counts as today's.
  std::optional<SiegeOpenDate> GetNextOpenTimeDate(bool server_clock) const;
  std::int64_t GetGCStartTime(const SiegeDate& date) const;
  std::int64_t GetGCEndTime(const SiegeDate& date) const;

  // The guild holding the castle (id 0 and no name: none) and the guilds signed up against it,
  // as the siege guild list and the siege guide last gave them.
  void SetGongChengGuildList(SiegeGuild defender, std::vector<SiegeGuild> attackers) {
    defender_ = std::move(defender);
    attackers_ = std::move(attackers);
  }
  // The guide names the holder alone; true when that changes who holds the castle.
  bool SetShouchengGuildName(std::string name) {
    if (name == defender_.name) return false;
    defender_ = {0, std::move(name)};
    return true;
  }
  const std::string& GetShouchengGuildName() const { return defender_.name; }
  const std::vector<SiegeGuild>& GetGongChengGuide() const { return attackers_; }
  // Whether the guild is signed up to attack (holding the castle is not signing up).
  bool IsSignedUp(std::int64_t guild_id) const {
    return guild_id != 0 && std::any_of(attackers_.begin(), attackers_.end(),
                                        [&](const SiegeGuild& g) { return g.guild_id == guild_id; });
  }
  // Whether the guild of that name takes part: it holds the castle or is signed up.
  bool IsInSiege(std::string_view guild_name) const {
    return !guild_name.empty() &&
           (guild_name == defender_.name || std::any_of(attackers_.begin(), attackers_.end(),
                                                        [&](const SiegeGuild& g) { return g.name == guild_name; }));
  }

  // The name of the guild that won the royal-city siege; "" while none holds it.
  const std::string& GetWinnerGuildName() const { return winner_guild_name; }
  void SetWinnerGuildName(std::string name) { winner_guild_name = std::move(name); }
  std::string winner_guild_name;

  // The post's holder; nothing until the siege feature sends them.
  std::optional<SiegeManager> GetManagerByPos(int pos) const;
  void SetManager(int pos, SiegeManager manager) { managers_.insert_or_assign(pos, std::move(manager)); }
  // The default look of a post (the table WangChengDefaultEquip, rows {pos, model, weapon});
  // nothing, with one log line, without it.
  static std::optional<SiegeDefaultEquip> GetDefaultEquipInfo(int pos);

 private:
  SiegeGuild defender_;
  std::vector<SiegeGuild> attackers_;
  std::map<int, SiegeManager> managers_;
  std::optional<std::int64_t> start_;
  std::int64_t end_ = 0;
};
