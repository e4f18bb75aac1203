#pragma once
// Pacing of the pet skill gift adverts: the i-th of the five is due after i intervals of online
// time (`NewHeroSkillConfig.SkillGiftBagAdvertsTime`).
#include <cstdint>

inline constexpr int kPetSkillAdverts = 5;

// Whether the next advert is due, `shown` adverts having opened so far: true at the first
// check with online_seconds >= (shown + 1) x interval while adverts are pending, so a check
// that misses the exact second (a frame stall) still opens it. False when all are shown or
// the interval is not loaded.
bool PetAdvertDue(std::int64_t online_seconds, int shown);
