// Values of a function of three doubles remembered in the order they were
// asked for. A surface's drawings ask for the same points in the same order
// again and again (each redraw of the item, a change of view or colouring);
// the values are replayed from a log read front to back, so that a
// remembered value mostly costs a sequential read, not a computation. Where
// the order leaves the log (a drawing starts again, or goes its own way
// after another), an index of the logged points finds the place to go on
// from. Arguments are compared bit for bit. The caller forgets the log
// whenever anything else the values depend on changes.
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

  bool Find(double a, double b, double c, double& value) {
    const Entry key{Bits(a), Bits(b), Bits(c), 0.0};
    if (cursor_ < log_.size() && Same(log_[cursor_], key)) {
      value = log_[cursor_++].value;
      return true;
    }
    if (index_.empty()) return false;
    const std::uint32_t at = index_[Slot(key)];
    if (at < log_.size() && Same(log_[at], key)) {
      value = log_[at].value;
      cursor_ = at + 1;
      return true;
    }
    return false;
  }

  // Logs a value computed after Find failed; a full log starts again.
  void Store(double a, double b, double c, double value) {
    if (log_.size() >= kMost) log_.clear();
    if (index_.empty()) index_.assign(kIndexSlots, kNowhere);
    const Entry entry{Bits(a), Bits(b), Bits(c), value};
    index_[Slot(entry)] = static_cast<std::uint32_t>(log_.size());
    log_.push_back(entry);
    cursor_ = log_.size();
  }

 private:
  struct Entry {
    std::uint64_t a, b, c;
    double value;
  };
  // 2^19 values (16 MB): a fine grid with the points of its normals, over a
  // few drawings; the index has room for each of them (4 MB).
  static constexpr std::size_t kMost = std::size_t{1} << 19;
  static constexpr std::size_t kIndexSlots = std::size_t{1} << 20;
  static constexpr std::uint32_t kNowhere = 0xFFFFFFFFu;
  static std::uint64_t Bits(double d) { return std::bit_cast<std::uint64_t>(d); }
  static bool Same(const Entry& x, const Entry& y) { return x.a == y.a && x.b == y.b && x.c == y.c; }
  static std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  static std::size_t Slot(const Entry& e) {
    return static_cast<std::size_t>(Mix(Mix(Mix(e.a) ^ e.b) ^ e.c)) & (kIndexSlots - 1);
  }

  std::vector<Entry> log_;
  std::vector<std::uint32_t> index_;
  std::size_t cursor_ = 0;
};
