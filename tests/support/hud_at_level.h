#pragma once
// The HUD as a level-260 role sees it on the road's third server day, with every icon that waits
// for an event shown as well (the guild red envelope, the dragon haul, the limited first-charge
// badge, the small parts' icons, the ride and upgrade buttons) and the boss-coin shop's and the
// bag's bubbles up: the fullest HUD the road can show, for layout checks and screenshots. The
// rise from the road's level 1 pops the first-charge advert, which is closed by a touch.
#include "support/harness.h"

namespace test_support {

void BringHudToLevel(Harness& h, int level);
inline void BringHudToLevel260(Harness& h) { BringHudToLevel(h, 260); }

}  // namespace test_support
