/*
 * Delivers named events to listeners, keeping one channel per name with its payload signature and
 * its listeners in order of adding. Accepted adds, removals and broadcasts draw their numbers from
 * the one counter epoch_, and a broadcast compares its own number with a listener's two stamps to
 * decide whether to call it. Removal first marks a listener; marked ones are erased once no
 * broadcast of that name is running, and a channel left without listeners goes with them.
 */
#include "engine/events/messenger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/core/log.h"

namespace engine {

struct Messenger::Channel {
  // Replaced only when no live listener is left, so the live listeners of a name all take the same
  // payload type.
  Signature sig{};
  std::vector<Listener> listeners;
  int depth = 0;  // broadcasts of this name in progress
  bool has_removed = false;
};

// Channel is incomplete in the header, so the map sits behind a pointer, created and deleted here
// where the type is known.
Messenger::Messenger() : channels_(new std::map<std::string, Channel, std::less<>>()) {}
Messenger::~Messenger() { delete channels_; }

namespace {
std::string demangle(const char* name) {
  int status = 0;
  // The demangler returns a buffer from malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}
}  // namespace

void Messenger::report_mismatch(std::string_view name, Signature expected, Signature given, const char* what) {
  ++signature_errors_;
  log_once(std::string("event-signature:") + std::string(name) + what,
           "event '" + std::string(name) + "': " + what + " with payload " + demangle(given.describe()) +
               " but its listeners take " + demangle(expected.describe()));
}

void Messenger::add(std::string_view name, Signature sig, Listener l) {
  auto it = channels_->find(name);
  if (it == channels_->end()) it = channels_->emplace(std::string(name), Channel{}).first;
  Channel& ch = it->second;
  bool empty = true;
  for (auto& x : ch.listeners)
    if (x.removed == UINT64_MAX) empty = false;
  // Listeners merely marked as removed do not count, so a name can change its signature even while
  // a broadcast is finishing.
  if (empty) ch.sig = sig;
  else if (ch.sig.id != sig.id) {
    report_mismatch(name, ch.sig, sig, "listener added");
    return;
  }
  l.added = ++epoch_;
  ch.listeners.push_back(l);
}

void Messenger::remove(std::string_view name, Signature sig, const Listener& l) {
  auto it = channels_->find(name);
  if (it == channels_->end()) return;
  Channel& ch = it->second;
  if (ch.sig.id != sig.id) return;  // never added under this signature
  // Removes the most recently added matching listener, as delegates do.
  for (auto i = ch.listeners.size(); i-- > 0;) {
    Listener& x = ch.listeners[i];
    // The method's type is gone by now, so methods are compared by their stored bytes.
    if (x.removed != UINT64_MAX || x.owner != l.owner || std::memcmp(x.method, l.method, sizeof(l.method)) != 0)
      continue;
    x.removed = ++epoch_;
    ch.has_removed = true;
    break;
  }
  // A running broadcast walks the vector by index and holds a pointer to the channel, so erasing
  // is then left to dispatch.
  if (ch.depth == 0) {
    std::erase_if(ch.listeners, [](const Listener& x) { return x.removed != UINT64_MAX; });
    ch.has_removed = false;
    if (ch.listeners.empty()) channels_->erase(it);
  }
}

void Messenger::dispatch(std::string_view name, Signature sig, void* payload) {
  auto counted = counts_.find(name);
  if (counted == counts_.end()) counted = counts_.emplace(std::string(name), 0).first;
  ++counted->second;
  auto it = channels_->find(name);
  if (it == channels_->end()) return;
  Channel* ch = &it->second;
  if (ch->sig.id != sig.id) {
    report_mismatch(name, ch->sig, sig, "broadcast");
    return;
  }
  // With a listener added at 1 and a snapshot of 2, removal during the call stamps 3 and it is
  // still called; a nested broadcast then takes 4 and skips it.
  uint64_t snapshot = ++epoch_;
  ++ch->depth;
  // Index loop: listeners added meanwhile may grow the vector; they are newer than the snapshot.
  for (std::size_t i = 0; i < ch->listeners.size(); ++i) {
    // A copy, because the call may add listeners and reallocate the vector.
    Listener l = ch->listeners[i];
    if (l.added >= snapshot || l.removed < snapshot) continue;
    // An exception must not get past this loop: the remaining listeners still have to run and
    // depth has to come back down.
    try {
      l.call(l.owner, l.method, payload);
    } catch (const std::exception& e) {
      log_once("event-throw:" + std::string(name), "event '" + std::string(name) + "': a listener threw: " + e.what());
    } catch (...) {
      log_once("event-throw:" + std::string(name), "event '" + std::string(name) + "': a listener threw");
    }
  }
  --ch->depth;
  if (ch->depth == 0 && ch->has_removed) {
    std::erase_if(ch->listeners, [](const Listener& x) { return x.removed != UINT64_MAX; });
    ch->has_removed = false;
    if (ch->listeners.empty()) channels_->erase(it);
  }
}

bool Messenger::has_listeners(std::string_view name) const { return listener_count(name) > 0; }

std::size_t Messenger::listener_count(std::string_view name) const {
  auto it = channels_->find(name);
  if (it == channels_->end()) return 0;
  std::size_t n = 0;
  for (auto& l : it->second.listeners)
    if (l.removed == UINT64_MAX) ++n;
  return n;
}

int64_t Messenger::broadcast_count(std::string_view name) const {
  auto it = counts_.find(name);
  return it == counts_.end() ? 0 : it->second;
}

void Messenger::clear() {
  channels_->clear();
  counts_.clear();
}

}  // namespace engine
