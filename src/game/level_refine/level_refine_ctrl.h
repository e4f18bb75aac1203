#pragma once
// Level refining: the role buys levels with diamonds in the first open-server days. The role's
// level falls in a band; each band offers a fixed list of refinings, and the server counts how
// many of each band's the role has bought. Outside readers (the HUD icon, the unlock check, the
// level race page) ask GetLeftTime and GetLevelUpFunIsOpen.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class LevelRefineView;
class SCRefineLevelUpBack;

class LevelRefineCtrl : public BaseController, public Singleton<LevelRefineCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRefineCtrl]:Attempt to create singleton twice!";
  static constexpr int kDaysLeft = 2;  // with `text`
  static constexpr int kLastDay = 1;   // with `seconds` to the coming midnight
  static constexpr int kOver = 3;
  static constexpr int kAskState = 1;  // CSRefineLevelUpReq index
  static constexpr int kBuy = 2;

  struct LeftTime {
    int state = kOver;
    std::string text;
    std::int64_t seconds = 0;
  };
  struct Refining {
    int addlevel = 0;
    std::int64_t price = 0;  // diamonds
  };
  struct Band {
    int low = 0;
    int high = 0;  // both inclusive
    int maxLevel = 0;
    std::vector<Refining> refinings;
    bool Holds(std::int64_t level) const { return level >= low && level <= high; }
  };
  // What the window shows for a role level (BandView of the shown band).
  struct Offer {
    std::int64_t next_level = 0;
    std::optional<std::int64_t> price;  // nothing: the price text keeps what it showed
    bool can_buy = false;
    std::optional<int> left;  // refinings left; nothing: unchanged
    bool known = false;       // a band holds the level
  };

  LevelRefineCtrl();
  ~LevelRefineCtrl() override;

  // Nothing while the open-server day is unknown (no server-age model). Without the last
  // refining day (`OpenDay` of LevelRefiningConfig) the offer counts as over.
  static std::optional<LeftTime> GetLeftTime();
  // Seconds from now to hour:minute of today on the server clock, read in the local calendar.
  static std::int64_t GetTargetTime(int hour, int minute);
  // The bands of LevelRefiningConfig, a malformed one skipped with one log line.
  static std::vector<Band> GetBands();
  bool GetLevelUpFunIsOpen() const;
  static void LevelRefineCtrlOpr(int index);
  int GetRemindNum(std::string_view name) const;

  // Bought refinings of band i (from 1); nothing before the answer or without its entry.
  std::optional<int> GetBandDone(int band) const;
  bool HasLevelData() const { return level_data.has_value(); }
  // The window's numbers at that level with that many diamonds.
  Offer GetOffer(std::int64_t level, std::int64_t diamonds) const;

  LevelRefineView* GetView() const { return view_.get(); }

 private:
  void OnRefineLevelUpBack(const SCRefineLevelUpBack& msg);
  void DoRemind();
  void RefreshIcon();
  void FlushView();

  std::optional<std::map<int, int>> level_data;  // band -> has_level_index
  ViewPtr<LevelRefineView> view_;
};
