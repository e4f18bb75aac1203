#pragma once
// When an HP update of the targeted boss shows the boss gift tip: the drop since the previous
// update, as a fraction of the maximum HP, is below `ClientBossCommon.hpDownToCheckPetGift`.
#include <cstdint>

// True for a drop (prev_hp - new_hp) / max_hp below the threshold. A maximum of 0 or less (bad
// server data) or a threshold that is not loaded shows no tip.
bool BossGiftTipDrop(std::int64_t prev_hp, std::int64_t new_hp, std::int64_t max_hp);
