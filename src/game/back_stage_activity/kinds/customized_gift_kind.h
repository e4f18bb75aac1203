#pragma once
// The customized gift: per gift the purchases, the fetches left and done and the chosen options;
// once every configured gift is fetched to its limit the act closes itself.
#include <map>
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsCustomizedGiftKind : public ActKindBase {
 public:
  explicit BsCustomizedGiftKind(BackStageActivityData& model) : model_(model) {}

  // The configuration's itemList; absent without a configuration.
  std::optional<nlohmann::json> GetCustomizedGiftAwardsCfg() const;
  // The gift states by gift position; absent before data.
  const std::optional<std::map<int, BsCustomGiftState>>& GetCustomizedGiftData() const { return customized_gift_; }
  // The state of the gift a result names (its idx1); null without stored state or that gift's.
  const BsCustomGiftState* GetOneCustomizedGiftData(const BsCustomizedGiftResult& r) const;
  void SetCustomizedGiftData(const BsCustomizedGiftData& d);
  void UpdateCustomizedGiftData(const BsCustomizedGiftResult& r);
  // Any stored gift with fetches left lights the dot, also one past a gift the server left out.
  bool IsCustomizedGiftNeedRemind() const;
  void ClearCustomizedGiftData() { customized_gift_.reset(); }
  // Whether every configured gift is fetched to its limit (a gift without a state counts 0);
  // false without configuration or states.
  bool IsCustomizedGiftFetchedAll() const;

 private:
  void CloseCustomizedGiftWhenAllFetched();

  BackStageActivityData& model_;
  std::optional<std::map<int, BsCustomGiftState>> customized_gift_;
};
