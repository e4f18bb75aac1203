/*
 * Adds up the weights of queued and of completed sheets and reports their ratio. AddLoad raises
 * the total, and each completion raises the finished part and calls the callback.
 */
#include "game/perload/perload_ctrl.h"

#include <algorithm>
#include <memory>
#include <string>

PerloadCtrl::~PerloadCtrl() {
  // A completion must not reach a deleted controller.
  if (engine::SheetCache* sheets = engine::SheetCache::Current())
    for (engine::SheetCache::Handle h : pending_) sheets->Abort(h);
}

void PerloadCtrl::AddLoad(std::string_view sheet_path, double weight) {
  total_weight += weight;
  engine::SheetCache* sheets = engine::SheetCache::Current();
  if (!sheets) {
    Log("PerloadCtrl:AddLoad no sheet cache for [", sheet_path, "]");
    return;
  }
  // The callback needs the handle that LoadAsync returns after taking the callback, so both share
  // one slot.
  auto handle = std::make_shared<engine::SheetCache::Handle>(0);
  *handle = sheets->LoadAsync(sheet_path, [this, weight, handle](const std::string&, bool) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), *handle), pending_.end());
    OnLoadCallback(weight);
  });
  pending_.push_back(*handle);
}

void PerloadCtrl::OnLoadCallback(double weight) {
  if (total_weight <= 0) return;
  finish_weight += weight;
  // With weights 1 and 3 queued, completing the first reports 1 / 4 × 100 = 25.
  const double percent = finish_weight / total_weight * 100;
  if (callback_func) callback_func(percent);
}

double PerloadCtrl::GetPercent() const { return total_weight > 0 ? finish_weight / total_weight * 100 : 100; }
