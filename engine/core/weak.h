#pragma once
// Weak references across objects: they read as empty once their target is destroyed.
#include <memory>

namespace engine {

// Shared by an object (or component) and every weak reference to it; cleared on destruction.
struct LifeToken {
  void* target = nullptr;
};
using LifeTokenPtr = std::shared_ptr<LifeToken>;

template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(LifeTokenPtr token, T* target) : token_(std::move(token)), target_(target) {}

  T* get() const { return token_ && token_->target ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { token_.reset(); target_ = nullptr; }
  bool operator==(const Weak& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  LifeTokenPtr token_;
  T* target_ = nullptr;
};

}  // namespace engine
