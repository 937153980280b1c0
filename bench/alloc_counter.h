#pragma once
// Counts heap allocations in the benchmark binary (operator new is replaced in
// alloc_counter.cpp), so benchmarks can show that a per-frame path allocates nothing.
#include <cstdint>

class AllocCounter {
 public:
  static uint64_t count();
};

// Allocations made while this scope is alive.
class AllocScope {
 public:
  AllocScope() : _start(AllocCounter::count()) {}
  uint64_t allocations() const { return AllocCounter::count() - _start; }

 private:
  uint64_t _start;
};
