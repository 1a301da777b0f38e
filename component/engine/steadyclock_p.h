#pragma once

#include <chrono>
#include <cstdint>

/// The monotonic clock that motion by time and the frame clock read, in
/// nanoseconds.
inline std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
