#pragma once
// Named events. Each name carries one payload signature; listeners are called in the order
// they were added, from a snapshot taken when a broadcast starts (a listener removed during
// it is still called, one added is not). Broadcasts may nest. A name without listeners does
// nothing. A signature mismatch is a programming error: it is logged and the call skipped.
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/core/runtime_service.h"

namespace engine {

// A typed event name: broadcasting through it converts arguments to the one signature.
template <class... Args>
struct EventName {
  std::string_view name;
  constexpr explicit EventName(std::string_view n) : name(n) {}
};

class Messenger final : public RuntimeService {
 public:
  Messenger();
  ~Messenger();

  template <class C, class... Args>
  void add_listener(std::string_view name, C* owner, void (C::*method)(Args...)) {
    Listener l = make_listener<C, std::decay_t<Args>...>(owner, method);
    add(name, signature<std::decay_t<Args>...>(), std::move(l));
  }
  template <class C, class... Args>
  void remove_listener(std::string_view name, C* owner, void (C::*method)(Args...)) {
    Listener l = make_listener<C, std::decay_t<Args>...>(owner, method);
    remove(name, signature<std::decay_t<Args>...>(), l);
  }
  template <class C, class... Args>
  void add_listener(const EventName<Args...>& e, C* owner, void (C::*method)(Args...)) {
    add_listener(e.name, owner, method);
  }
  template <class C, class... Args>
  void remove_listener(const EventName<Args...>& e, C* owner, void (C::*method)(Args...)) {
    remove_listener(e.name, owner, method);
  }

  template <class... Args>
  void broadcast(std::string_view name, Args... args) {
    std::tuple<std::decay_t<Args>...> payload(std::move(args)...);
    dispatch(name, signature<std::decay_t<Args>...>(), &payload);
  }
  template <class... Args, class... Given>
  void broadcast(const EventName<Args...>& e, Given&&... given) {
    std::tuple<Args...> payload(static_cast<Args>(std::forward<Given>(given))...);
    dispatch(e.name, signature<Args...>(), &payload);
  }

  bool has_listeners(std::string_view name) const;
  std::size_t listener_count(std::string_view name) const;
  // Broadcasts per name over the run (with or without listeners).
  const std::map<std::string, int64_t, std::less<>>& broadcast_counts() const { return counts_; }
  int64_t broadcast_count(std::string_view name) const;
  int64_t signature_errors() const { return signature_errors_; }
  void clear();

 private:
  struct Signature {
    const void* id;
    const char* (*describe)();
  };
  using Trampoline = void (*)(void* owner, const unsigned char* method, void* payload);
  struct Listener {
    void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    Trampoline call = nullptr;
    uint64_t added = 0;
    uint64_t removed = UINT64_MAX;
  };
  struct Channel;

  template <class... Args>
  static Signature signature() {
    static const char id = 0;
    return {&id, [] { return typeid(void (*)(Args...)).name(); }};
  }

  template <class C, class... Args, class M>
  static Listener make_listener(C* owner, M method) {
    static_assert(sizeof(M) <= sizeof(Listener::method));
    Listener l;
    l.owner = owner;
    std::memcpy(l.method, &method, sizeof(M));
    l.call = [](void* o, const unsigned char* m, void* payload) {
      M fn;
      std::memcpy(&fn, m, sizeof(M));
      auto& args = *static_cast<std::tuple<Args...>*>(payload);
      std::apply([&](auto&... a) { (static_cast<C*>(o)->*fn)(a...); }, args);
    };
    return l;
  }

  void add(std::string_view name, Signature sig, Listener l);
  void remove(std::string_view name, Signature sig, const Listener& l);
  void dispatch(std::string_view name, Signature sig, void* payload);
  void report_mismatch(std::string_view name, Signature expected, Signature given, const char* what);

  std::map<std::string, Channel, std::less<>>* channels_;
  std::map<std::string, int64_t, std::less<>> counts_;
  uint64_t epoch_ = 0;
  int64_t signature_errors_ = 0;
};

}  // namespace engine
