#pragma once
// The compose tracks' model: each track's step and star once the server sent them, and the
// attribute lists of a track's levels ("attr/PropUpgrade<type>AttrsConfig").
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/equip_forge/slot_forge_report.h"
#include "runtime/singleton_slot.h"

// One attribute of a level's list; `add` marks the share that only counts with the ride bonus.
struct ComposeAttr {
  int type = 0;
  std::int64_t value = 0;
  bool add = false;
  bool operator==(const ComposeAttr&) const = default;
};

struct ComposeTrackState {
  int step = 0;
  int star = 0;
};

class ComposeData : public Singleton<ComposeData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ComposeData]:Attempt to create singleton twice!";
  // The compose track types; entry n is n.
  static constexpr std::array<int, 16> Type = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

  // Nothing before the first track data arrived; then the track's state, (0, 0) for a track
  // the server has not sent.
  std::optional<ComposeTrackState> GetComposeDataByType(int type) const;
  void SetComposeData(int type, ComposeTrackState state) {
    tracks_[type] = state;
    has_data_ = true;
  }
  // The server's tracks overwrite the stored ones; tracks it does not carry keep theirs. The
  // first message, even an empty one, makes every track read (0, 0).
  void SetComposeData(const std::map<int, ComposeTrackState>& data_list) {
    for (const auto& [type, state] : data_list) tracks_[type] = state;
    has_data_ = true;
  }

  // The track's attribute list at that step and star; empty (logged once) without a row.
  static std::vector<ComposeAttr> GetLvPropertyAttrs(int type, int step, int star);
  // The double-knife adverts run on open-server days 5 to 14.
  static bool IsShowDoubleKnifeAdvertsIcon();

  // The god-pot layers (forge types 17-26) as the slot-forge messages left them; other types
  // are ignored.
  void SetGodPotData(const SlotForgeReport& report);
  const std::vector<SlotForgeEntry>* GetGodPotLayer(int type) const;

 private:
  std::map<int, ComposeTrackState> tracks_;
  bool has_data_ = false;
  std::map<int, std::vector<SlotForgeEntry>> god_pot_;
};
