/*
 * Tells whether the next gift advert is due by comparing online seconds with a multiple of an
 * interval, which is read from the config table again on each check.
 */
#include "game/pet/pet_advert.h"

#include <optional>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "engine/log.h"

namespace {
std::optional<int> Interval() {
  TablePtr t = NamedTables::Get("NewHeroSkillConfig");
  if (t && t->is_object()) {
    if (auto it = t->find("SkillGiftBagAdvertsTime"); it != t->end())
      if (auto v = ReadInt(*it); v && *v > 0) return v;
  }
  if (engine::logging::FirstTime("NewHeroSkillConfig.SkillGiftBagAdvertsTime"))
    ErrorLog("[PetAdvert] NewHeroSkillConfig.SkillGiftBagAdvertsTime is not loaded or not positive");
  return std::nullopt;
}
}  // namespace

bool PetAdvertDue(std::int64_t online_seconds, int shown) {
  if (shown < 0 || shown >= kPetSkillAdverts) return false;
  const std::optional<int> interval = Interval();
  if (!interval) return false;
  // Widened to 64 bits before multiplying; with interval 600 and two shown, the third is due from
  // 1800 seconds.
  return online_seconds >= std::int64_t(shown + 1) * *interval;
}
