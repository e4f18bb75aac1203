#pragma once
// The martial hall: its buff push, kept in the model; the buff list opens on a known floor.
#include <memory>

#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SCWuDaoChangBuff;
class WuDaoChangData;

class WuDaoChangCtrl : public BaseController, public Singleton<WuDaoChangCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WuDaoChangCtrl]:Attempt to create singleton twice!";
  WuDaoChangCtrl();
  ~WuDaoChangCtrl() override;
  WuDaoChangData* GetData() const { return data_.get(); }

 private:
  void OnWuDaoChangBuff(const SCWuDaoChangBuff& msg);
  std::unique_ptr<WuDaoChangData> data_;
};
