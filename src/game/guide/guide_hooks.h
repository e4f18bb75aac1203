#pragma once
// Actions other features attach to a tutorial's automatic end (a guide's `auto_data.func`), by
// guide id. They live here rather than in the immutable guide table, per run of the game layer.
#include <functional>

class GuideHooks {
 public:
  using Func = std::function<void()>;
  // Replaces what that guide held; an empty action removes it.
  static void Register(int guide_id, Func fn);
  // The guide's action, or an empty one (logged once per id) when nothing was attached.
  static Func Lookup(int guide_id);
  static bool Has(int guide_id);
};

// Attaches the action only when that guide exists and has an automatic end (`auto_data`).
void AttachGuideAction(int guide_id, GuideHooks::Func fn);
