#pragma once
// Intrusive reference counting. Objects derive from Ref; RefPtr holds a strong count,
// WeakRef observes and reads null once the object is gone.
#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

class Ref;

namespace detail {
// Shared by an object and its weak references; outlives the object while weak refs exist.
struct WeakBlock {
  int weak_count = 1;  // the object's own hold counts as one
  bool alive = true;
  void AddWeak() { ++weak_count; }
  void DropWeak() {
    if (--weak_count == 0) delete this;
  }
};
}  // namespace detail

class Ref {
 public:
  Ref() { ++live_count_; }
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void Retain() const { ++ref_count_; }
  void Release() const {
    if (--ref_count_ == 0) delete this;
  }
  int RefCount() const { return ref_count_; }
  // Engine objects alive in the process, whatever holds them (the console's object count).
  static long LiveCount() { return live_count_; }

  detail::WeakBlock* WeakBlockOf() const {
    if (!weak_) weak_ = new detail::WeakBlock();
    return weak_;
  }

 protected:
  virtual ~Ref() {
    --live_count_;
    if (weak_) {
      weak_->alive = false;
      weak_->DropWeak();
    }
  }

 private:
  mutable int ref_count_ = 0;
  mutable detail::WeakBlock* weak_ = nullptr;
  // One thread makes and frees every engine object.
  inline static long live_count_ = 0;
};

template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  RefPtr(T* p) : p_(p) {
    if (p_) p_->Retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  RefPtr(RefPtr<U>&& o) noexcept : p_(o.release()) {}
  ~RefPtr() {
    if (p_) p_->Release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { RefPtr().swap(*this); }
  void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }
  // Gives up the hold without releasing.
  T* release() { return std::exchange(p_, nullptr); }

  friend bool operator==(const RefPtr& a, const RefPtr& b) { return a.p_ == b.p_; }
  friend bool operator==(const RefPtr& a, const T* b) { return a.p_ == b; }
  friend bool operator==(const RefPtr& a, std::nullptr_t) { return a.p_ == nullptr; }

 private:
  T* p_ = nullptr;
};

template <class T, class... A>
RefPtr<T> MakeRef(A&&... args) {
  return RefPtr<T>(new T(std::forward<A>(args)...));
}

template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* p) { Reset(p); }
  WeakRef(const RefPtr<T>& p) { Reset(p.get()); }
  WeakRef(const WeakRef& o) : block_(o.block_), p_(o.p_) {
    if (block_) block_->AddWeak();
  }
  // A moved reference hands its hold over: no count goes up and down on the way.
  WeakRef(WeakRef&& o) noexcept : block_(std::exchange(o.block_, nullptr)), p_(std::exchange(o.p_, nullptr)) {}
  WeakRef& operator=(WeakRef&& o) noexcept {
    if (this != &o) {
      Clear();
      block_ = std::exchange(o.block_, nullptr);
      p_ = std::exchange(o.p_, nullptr);
    }
    return *this;
  }
  WeakRef& operator=(const WeakRef& o) {
    if (this != &o) {
      Clear();
      block_ = o.block_;
      p_ = o.p_;
      if (block_) block_->AddWeak();
    }
    return *this;
  }
  ~WeakRef() { Clear(); }

  void Reset(T* p = nullptr) {
    Clear();
    if (p) {
      block_ = p->WeakBlockOf();
      block_->AddWeak();
      p_ = p;
    }
  }
  // The object, or null once it died.
  T* Get() const { return (block_ && block_->alive) ? p_ : nullptr; }
  RefPtr<T> Lock() const { return RefPtr<T>(Get()); }
  bool Expired() const { return Get() == nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  void Clear() {
    if (block_) block_->DropWeak();
    block_ = nullptr;
    p_ = nullptr;
  }
  detail::WeakBlock* block_ = nullptr;
  T* p_ = nullptr;
};

}  // namespace engine
