#pragma once
// The war-god heroes as the tutorial reads them. The game has no hero feature and no message
// carries a hero, so no hero is ever in fight state.

struct ZhanjiangData {
  static int GetFightStateCount() { return 0; }
};
