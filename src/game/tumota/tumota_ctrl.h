#pragma once
// The tower-and-rank service: rankings by type asked of the server and kept per type.
#include <memory>
#include <string_view>

#include "game/common/base_controller.h"
#include "game/tumota/tumota_rank.h"
#include "runtime/singleton_slot.h"

class SCTumotaRankList;

class TumotaData : public TumotaRankStore, public Singleton<TumotaData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TumotaData]:Attempt to create singleton twice!";
};

class TumotaCtrl : public BaseController, public Singleton<TumotaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TumotaCtrl]:Attempt to create singleton twice!";
  TumotaCtrl();
  ~TumotaCtrl() override;

  void ReqGetTumotaRankInfo(int rank_type);
  int last_rank_type = 0;

 private:
  void OnTumotaRankList(const SCTumotaRankList& msg);

  std::unique_ptr<TumotaData> data_;
};
