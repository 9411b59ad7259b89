#pragma once
// Multicast event. Subscribing returns a token; unsubscribing with it is safe at any time,
// also from inside a raise. Handlers added during a raise are first called by the next raise;
// handlers removed during a raise are not called again, not even later in the same raise.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Identifies one subscription; 0 is "none".
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds a handler; keep the token to unsubscribe.
  EventToken Subscribe(Handler handler) {
    std::unique_ptr<Entry> entry;
    if (spare_.empty()) {
      entry = std::make_unique<Entry>();
    } else {
      entry = std::move(spare_.back());
      spare_.pop_back();
    }
    entry->id = ++lastId_;
    entry->handler = std::move(handler);
    EventToken token{entry->id};
    entries_.push_back(std::move(entry));
    return token;
  }

  /// Removes a handler; unknown or spent tokens are ignored. The token is cleared.
  void Unsubscribe(EventToken& token) {
    for (auto& entry : entries_) {
      if (entry && entry->id == token.id) {
        entry->id = 0;  // skipped from now on, removed once no raise is running
        hasDead_ = true;
        break;
      }
    }
    token = {};
    Compact();
  }

  /// Calls every handler in subscription order.
  void Raise(Args... args) {
    ++raising_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      Entry* entry = entries_[i].get();
      if (entry->id != 0) entry->handler(args...);
    }
    --raising_;
    Compact();
  }

  /// Removes every handler.
  void Clear() {
    for (auto& entry : entries_) entry->id = 0;
    hasDead_ = true;
    Compact();
  }

  /// Number of live handlers.
  size_t Count() const {
    size_t n = 0;
    for (const auto& entry : entries_) n += entry->id != 0;
    return n;
  }

 private:
  struct Entry {
    uint64_t id = 0;
    Handler handler;
  };

  // Removed entries keep their node for the next subscriber (their handler, and whatever it
  // captured, is released at once), so subscribing again and again allocates nothing.
  void Compact() {
    if (raising_ > 0 || !hasDead_) return;
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i]->id == 0) continue;
      if (kept != i) std::swap(entries_[kept], entries_[i]);
      ++kept;
    }
    const size_t firstSpare = spare_.size();
    for (size_t i = kept; i < entries_.size(); ++i) spare_.push_back(std::move(entries_[i]));
    entries_.resize(kept);
    hasDead_ = false;
    // Handlers go last, when the lists are whole again: what they captured may unsubscribe.
    for (size_t i = firstSpare; i < spare_.size(); ++i) {
      Handler released;
      std::swap(released, spare_[i]->handler);
    }
  }

  // Entries are heap nodes so a handler being called never moves when another subscribes.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spare_;
  uint64_t lastId_ = 0;
  int raising_ = 0;
  bool hasDead_ = false;
};

/// Unsubscribes on destruction; for members of components that listen while alive.
class Subscription {
 public:
  Subscription() = default;
  template <class... Args>
  Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler)
      : unsubscribe_([&event, token = event.Subscribe(std::move(handler))]() mutable {
          event.Unsubscribe(token);
        }) {}
  Subscription(Subscription&& other) noexcept : unsubscribe_(std::move(other.unsubscribe_)) {
    other.unsubscribe_ = nullptr;
  }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::move(other.unsubscribe_);
      other.unsubscribe_ = nullptr;
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  /// Unsubscribes now.
  void Reset() {
    if (unsubscribe_) {
      auto fn = std::move(unsubscribe_);
      unsubscribe_ = nullptr;
      fn();
    }
  }
  bool IsActive() const { return static_cast<bool>(unsubscribe_); }

 private:
  std::function<void()> unsubscribe_;
};

}  // namespace engine
