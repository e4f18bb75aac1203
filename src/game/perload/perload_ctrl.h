#pragma once
// Turns weighted asynchronous sheet loads into one percentage for the login's loading bar.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/sheet_cache.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class PerloadCtrl : public BaseController, public Singleton<PerloadCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  using Callback = std::function<void(double percent)>;

  ~PerloadCtrl() override;

  static constexpr std::string_view kTwiceText = "[PerloadCtrl]:Attempt to create singleton twice!";

  // Queues an asynchronous load of the sheet; its completion, successful or not, counts its
  // weight as finished.
  void AddLoad(std::string_view sheet_path, double weight);
  void OnLoadCallback(double weight);
  // finish / total × 100, or 100 while nothing is queued.
  double GetPercent() const;
  void Start(Callback callback = nullptr) { callback_func = std::move(callback); }
  void SetCallbackFunc(Callback callback = nullptr) { callback_func = std::move(callback); }

  double finish_weight = 0;
  double total_weight = 0;
  Callback callback_func;

 private:
  std::vector<engine::SheetCache::Handle> pending_;
};
