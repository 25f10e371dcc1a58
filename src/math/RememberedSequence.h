// Values of a function of three doubles remembered in the order they were
// asked for. A surface's drawings ask for the same points in the same order
// again and again (each redraw of the item, a change of view or colouring);
// the values are replayed from a log read front to back, so that a
// remembered value costs a sequential read, not a computation. Arguments
// are compared bit for bit. The caller forgets the log whenever anything
// else the values depend on changes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

class RememberedSequence {
 public:
  void Forget() {
    log_.clear();
    cursor_ = 0;
  }

  // The value logged for (a, b, c) where the log stands, or at its start (a
  // drawing asked for again from its first point).
  bool Find(double a, double b, double c, double& value) {
    const Entry key{Bits(a), Bits(b), Bits(c), 0.0};
    if (cursor_ < log_.size() && Same(log_[cursor_], key)) {
      value = log_[cursor_++].value;
      return true;
    }
    if (!log_.empty() && Same(log_[0], key)) {
      value = log_[0].value;
      cursor_ = 1;
      return true;
    }
    return false;
  }

  // Logs a value computed after Find failed: what the log held from here on
  // was another order of points and is dropped; a full log starts again.
  void Store(double a, double b, double c, double value) {
    if (cursor_ < log_.size()) log_.resize(cursor_);
    if (log_.size() >= kMost) log_.clear();
    log_.push_back(Entry{Bits(a), Bits(b), Bits(c), value});
    cursor_ = log_.size();
  }

 private:
  struct Entry {
    std::uint64_t a, b, c;
    double value;
  };
  // 2^19 values (16 MB): a fine grid with the points of its normals.
  static constexpr std::size_t kMost = std::size_t{1} << 19;
  static std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }
  static bool Same(const Entry& x, const Entry& y) { return x.a == y.a && x.b == y.b && x.c == y.c; }

  std::vector<Entry> log_;
  std::size_t cursor_ = 0;
};
