#pragma once
// Gem sockets: asks for them after every login, sends the wear, take-off, one-key and upgrade
// requests, keeps `GemstoneData` from the server's answers and answers the two gem red dots.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/common/item_series.h"
#include "game/equip_forge/gemstone_data.h"
#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

class SCRoleDiamondData;
class SCWearDiamondData;
class SCGetOffDiamondData;
class SCUpgradeDiamondResult;
class GemSlot;

class GemstoneCtrl : public BaseController, public Singleton<GemstoneCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GemstoneCtrl]:Attempt to create singleton twice!";
  static constexpr int kBodySlots = 10;

  GemstoneCtrl();
  ~GemstoneCtrl() override;

  GemstoneData* Data() const { return data_.get(); }

  void GetRoleGemstoneReq();
  void TakeOnGemstone(int slot, int socket, const ItemSeries& series);
  void TakeOffGemstone(int slot, int socket);
  void OneKeyTakeOn();
  void UpgradeDiamond(int slot, int socket, int use_gold);

  int GetRemindNum(std::string_view name) const;
  // 1 when a bag gem would better an open socket (the `Gemstone` dot), else 0.
  int CheckGemstoneInfo() const;
  // 1 when a bag gem can be composed or a set gem upgraded (the `GemstoneUp` dot), else 0.
  int CheckGemstoneUp() const;
  int CheckGemstoneUpByBag() const;
  int CheckGemstoneUpByEq() const;
  // Whether some bag gem passes the better-gem test for the socket (0 for any) of the slot.
  bool HasBetterGem(int slot, int socket = 0) const;

  void OnSCRoleDiamondData(const SCRoleDiamondData& msg);
  void OnSCWearDiamondData(const SCWearDiamondData& msg);
  void OnSCGetOffDiamondData(const SCGetOffDiamondData& msg);
  void OnUpgradeDiamondResult(const SCUpgradeDiamondResult& msg);

 private:
  void OnRecvMainRoleInfo();
  void OnOneSlot(const GemSlot& rec);
  void DoRemind(bool gemstone, bool up) const;

  std::unique_ptr<GemstoneData> data_;
  ScopedNotify attr_token_, equip_token_, item_token_;
};
