/*
 * Stores the server's answers about the level red packets, decides whether their icon may show,
 * and turns the server table into rows. States and rows share one order, which lets the window
 * pair them by position.
 */
#include "game/level_red_bag/level_red_bag_data.h"

#include <algorithm>

#include "config/server_tables.h"
#include "engine/platform/utf8.h"
#include "game/common/cached_table.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "level_red_bag.pb.h"

void LevelRedBagData::SetLevelRedBagData(const SCLevelRedBagDataBack& msg) {
  // The states are replaced while the records below accumulate: answers carrying 3 and then 2
  // records leave 5.
  states_.assign(msg.level_red_bag_data_list().begin(), msg.level_red_bag_data_list().end());
  for (const LevelRedBagClaim& r : msg.record_data_list())
    records_.push_back({engine::utf8::Valid(r.name()), r.award_id()});
  already_get_rmb_num_ = msg.already_get_rmb_num();
}

bool LevelRedBagData::IsShowLevelRedBagIcon() const {
  // States {2, 2} or an empty list stop here; {2, 0} goes on to ask whether the window may show.
  if (!std::any_of(states_.begin(), states_.end(), [](int s) { return s < kFetched; })) return false;
  ViewManager* vm = ViewManager::Instance;
  return vm && vm->CanShowUi(ViewName::LevelRedBagView);
}

const std::vector<LevelRedPackRow>& GetLevelRedPackConfig() {
  return CachedServerTable<std::vector<LevelRedPackRow>>("LevelRedPackConfig", "LevelRedBag",
                                                         [](const nlohmann::json& t) {
                                                           std::vector<LevelRedPackRow> rows;
                                                           // A table of the wrong shape gives no rows, as does
                                                           // a missing awardCfg.
                                                           if (!t.is_object()) return rows;
                                                           std::optional<nlohmann::json> list = GetList1(t, "awardCfg");
                                                           if (!list) return rows;
                                                           for (const nlohmann::json& r : *list) {
                                                             LevelRedPackRow row;
                                                             if (r.is_object()) {
                                                               if (auto it = r.find("level"); it != r.end())
                                                                 row.level = ReadInt(*it).value_or(0);
                                                               if (auto it = r.find("awardMoney"); it != r.end())
                                                                 row.awardMoney = ReadInt(*it).value_or(0);
                                                             }
                                                             // Pushed even when the entry is not an object, as a
                                                             // row of zeros. Skipping it would shift later rows,
                                                             // and each would then be paired with the state of
                                                             // the packet before it.
                                                             rows.push_back(row);
                                                           }
                                                           return rows;
                                                         });
}
