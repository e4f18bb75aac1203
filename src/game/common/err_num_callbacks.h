#pragma once
// Callbacks per server error number, kept for the running game layer. The messages that carry
// result codes call Dispatch; controllers register through BaseController.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class ErrNumCallbacks {
 public:
  using Callback = std::function<void(int err_num)>;

  // The running layer's registry (a slot of the layer's globals).
  static ErrNumCallbacks& Get();

  std::uint64_t Register(int err_num, Callback cb);
  void Unregister(std::uint64_t token);
  // Runs every callback of that number; answers whether there was one.
  bool Dispatch(int err_num);

 private:
  struct Entry {
    int err_num;
    std::shared_ptr<Callback> cb;
  };
  std::map<std::uint64_t, Entry> entries_;
  std::uint64_t last_ = 0;
};
