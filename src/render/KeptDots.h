// Projected pixels of dotted pictures, kept from one drawing to the next.
//
// A dotted shape drawn again while the view and the shape's own inputs are
// what they were (the other eye's picture, an animation frame that does not
// move it, a redraw after a choice that does not touch it) plots the pixels
// it projected the last time instead of projecting every dot again. Whether
// anything changed is found by comparing the bits of every value that the
// pixels depend on, so no setter has to announce a change, and kept pixels
// are always the pixels a fresh projection would give.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "math/MyTypes.h"
#include "render/Projection.h"
#include "toolbox/GraphPort.h"

// Dots of the current pen at points of 3-space, each as MoveToPoint3D and
// LineToPoint3D to the point draw it, but projected once and sent to the
// current port together when the run ends.
class DotRun {
 public:
  DotRun() = default;
  ~DotRun() { XGPort->XPlotDots(pixels_.data(), static_cast<int>(pixels_.size())); }
  DotRun(const DotRun&) = delete;
  DotRun& operator=(const DotRun&) = delete;

  void Add(const vector& p) {
    const Point2D c = ImagePlaneCoordOf(p);
    pixels_.push_back(PlotPixelOf(c.X, c.Y));
  }

 private:
  std::vector<DotPixel> pixels_;
};

// The bytes of everything the pixels of a dotted shape depend on: the view
// (camera, projection, image plane, pre-rendering translation, scale, image
// origin and dot size), then what the shape adds of its own inputs.
class DotsKey {
 public:
  DotsKey();
  template <typename T>
  DotsKey& Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>);
    AddBytes(&value, sizeof value);
    return *this;
  }
  DotsKey& Add(double value) {
    AddBytes(&value, sizeof value);
    return *this;
  }
  void AddBytes(const void* data, std::size_t size);
  bool operator==(const DotsKey&) const = default;

 private:
  std::vector<unsigned char> bytes_;
};

// The pixels of one dotted shape under its last two keys (the two eyes of a
// stereo picture).
class KeptDots {
 public:
  // The kept pixels of key, or those that project appends to the (empty)
  // vector it is given, which are then kept under key.
  template <typename Project>
  const std::vector<DotPixel>& For(DotsKey&& key, Project&& project) {
    for (Slot& slot : slots_)
      if (slot.Used && slot.Key == key) {
        slot.LastUse = ++uses_;
        return slot.Pixels;
      }
    Slot& slot = slots_[0].LastUse <= slots_[1].LastUse ? slots_[0] : slots_[1];
    slot.Used = false;
    slot.Key = std::move(key);
    slot.Pixels.clear();
    project(slot.Pixels);
    slot.Used = true;
    slot.LastUse = ++uses_;
    return slot.Pixels;
  }

 private:
  struct Slot {
    DotsKey Key;
    std::vector<DotPixel> Pixels;
    std::uint64_t LastUse = 0;
    bool Used = false;
  };
  Slot slots_[2];
  std::uint64_t uses_ = 0;
};
