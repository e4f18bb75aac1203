#pragma once
// The atlas model as the forge controller feeds it: the slot forge entries of atlas types 4-15
// and the red-dot flags the atlas checks leave for the atlas window.
#include <map>
#include <vector>

#include "config/table.h"
#include "game/common/common_data_manager.h"
#include "game/equip_forge/slot_forge_report.h"
#include "runtime/singleton_slot.h"

class TuJianData : public Singleton<TuJianData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TuJianData]:Attempt to create singleton twice!";
  static constexpr int kFirstType = 4;
  static constexpr int kLastType = 15;
  static constexpr int kTopLevel = 20;

  // Keeps types 4-15: entries merged by idx, in the order they first came.
  void UpdateTuJianData(const SlotForgeReport& report);
  // Empty for a type the server has not sent.
  const std::vector<SlotForgeEntry>& GetOneTypeData(int type) const;
  bool HasAnyData() const { return !data_.empty(); }
  // The type's cost rows by idx ("smith/PropertyStrong/PropertyStrong<type>Config" [1]).
  static TablePtr GetTuJianCfg(int type);
  // Type -> idx -> 1 for the entries that can rise.
  using RemindFlags = std::map<int, std::map<int, int>>;
  void SetTuJianRemindList(RemindFlags flags) { tujian_remind_ = std::move(flags); }
  void SetTeShuRemindList(RemindFlags flags) { teshu_remind_ = std::move(flags); }
  const RemindFlags& GetTuJianRemindList() const { return tujian_remind_; }
  const RemindFlags& GetTeShuRemindList() const { return teshu_remind_; }
  static std::optional<std::vector<CfgAttr>> GetLvPropertyCfg(int type, int idx, int lv);

 private:
  std::map<int, std::vector<SlotForgeEntry>> data_;
  RemindFlags tujian_remind_;
  RemindFlags teshu_remind_;
};
