#pragma once
// Ownership of windows. The deleter runs the window's teardown (DeleteMe: unregister, then
// Release while the derived object is whole) before delete; a window deleted from inside one
// of its own hooks is deleted at the end of the frame instead.
#include <memory>
#include <utility>

class XuiBaseView;

struct ViewDeleter {
  void operator()(XuiBaseView* view) const;
};

template <class T>
using ViewPtr = std::unique_ptr<T, ViewDeleter>;

template <class T, class... A>
ViewPtr<T> MakeView(A&&... args) {
  return ViewPtr<T>(new T(std::forward<A>(args)...));
}
