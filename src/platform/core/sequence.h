#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace gallows {

using SequenceId = uint64_t;

enum class WaitKind { kNone, kNextFrame, kSeconds, kUnscaledSeconds };

// A timed sequence: a coroutine owned by a component that waits in game time
// (`co_await seconds(1.5f)`), real time (`co_await unscaled_seconds(...)`) or one frame
// (`co_await next_frame()`). Start it with Component::start_sequence.
class Sequence {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::kNone;
    double wait_for = 0;      // seconds to wait
    double waited = 0;        // seconds accumulated since the wait began
    uint64_t wait_frame = 0;  // frame in which the wait began
    std::exception_ptr failure;

    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { reset(); }

  // Hands the coroutine frame to the scheduler.
  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// The frame index the engine is in; waits begin counting after it.
uint64_t current_frame_index();

struct WaitAwaiter {
  WaitKind kind;
  double duration;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle handle) const noexcept {
    auto& p = handle.promise();
    p.wait = kind;
    p.wait_for = duration;
    p.waited = 0;
    p.wait_frame = current_frame_index();
  }
  void await_resume() const noexcept {}
};

inline WaitAwaiter seconds(double duration) {
  return {WaitKind::kSeconds, duration};
}
inline WaitAwaiter unscaled_seconds(double duration) {
  return {WaitKind::kUnscaledSeconds, duration};
}
inline WaitAwaiter next_frame() {
  return {WaitKind::kNextFrame, 0};
}

}  // namespace gallows
