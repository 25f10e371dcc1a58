// The ranges of the whole-number values a user enters: one entry per value,
// read by the settings file's line that holds it and by the dialog field
// that sets it, so that a field never takes a value Save would refuse and
// every value the program can make opens again from its file.
//
// A range is what the program's menus, dialogs, keys and drawings can give
// the value (0 where a value is 0 until its object sets it). A dialog's
// field may state a narrower range of its own; it never states a wider one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "math/MyConstants.h"

struct ValueRange {
  std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  std::int64_t hi = std::numeric_limits<std::int64_t>::max();

  constexpr bool Holds(std::int64_t v) const { return v >= lo && v <= hi; }
  // The part of low .. high within this range, in the 32 bits of a field.
  constexpr std::int32_t Lowest(std::int64_t low) const { return Held32(std::max(low, lo)); }
  constexpr std::int32_t Highest(std::int64_t high) const { return Held32(std::min(high, hi)); }

 private:
  static constexpr std::int32_t Held32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
  }
};

inline constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kInt16Max = std::numeric_limits<std::int16_t>::max();

// Grid lines in u and v: the grids hold at most 241.
inline constexpr ValueRange kResolutionRange{1, 241};
// Curve points: the curve arrays hold 3072. The fractal curves hold
// MaxFractalCurveRes points (the Koch snowflake and the dragon reach 49153,
// a Julia set's iterations and approach path more than its dialog's 32500);
// a dragon of one generation has a single point.
inline constexpr ValueRange kTResolutionRange{2, MaxCurveRes};
inline constexpr ValueRange kFractalTResolutionRange{1, MaxFractalCurveRes};
// A wave's x samples: 0 until a wave sets them, then 4 to 1024 (never 1).
inline constexpr ValueRange kXResolutionRange{0, 1024};
// Every k-th grid line of the fine grid is drawn (k divides); the nominal
// resolutions times k stay within the grids (a tube's nominal v within its
// 3072 points along the curve).
inline constexpr ValueRange kResolutionFactorRange{1, 240};
inline constexpr ValueRange kNominalResolutionRange{0, 3071};
// Film strips hold at most 200 frames; surface rendering strips 500.
inline constexpr ValueRange kFramesRange{0, 200};
inline constexpr ValueRange kRenderFramesRange{0, 500};
// Pixels per unit length: at least 1, for 1 / scale is the drawing step.
inline constexpr ValueRange kScaleRange{1, kInt32Max};
// The Mandelbrot view's pixels per unit at its first zoom level, a 16-bit
// value: the scale at a level is this times sqrt(2)^(level - 1).
inline constexpr ValueRange kMandelbrotScaleRange{1, kInt16Max};
// The pauses between drawing steps and frames, in microseconds: "Set
// Timings..." stores 100 times its entry, which runs from -21474836 to
// 21474836 (the largest whose hundredfold fits 32 bits). A delay reads as
// the delay saved; every wait on one ends on the abort keys.
inline constexpr ValueRange kDelayRange{-2147483600, 2147483600};
inline constexpr ValueRange kDelayEntryRange{kDelayRange.lo / 100, kDelayRange.hi / 100};
// Symmetry tiles of a surface: at most 64 (0: none saved yet).
inline constexpr ValueRange kTilesRange{1, 64};
inline constexpr ValueRange kSavedTilesRange{0, 64};
// Points of a point cloud, or iterations of the Welling map (9,000,000).
inline constexpr ValueRange kCloudPointsRange{0, 9000000};
// Pen size of dots: -1 (thin), the digit keys 0 to 9, a few pixels more
// while a decoration draws.
inline constexpr ValueRange kDotSizeRange{-1, 32};
// Zoom levels of the Mandelbrot view, 1 to 100 as its keys keep them; the
// saved view's level is 0 until a view is saved.
inline constexpr ValueRange kZoomRange{1, 100};
inline constexpr ValueRange kSavedZoomRange{0, 100};
// Nodes of a lattice: 1 to 511.
inline constexpr ValueRange kNodesRange{1, 511};

// ---- Real values of the camera, light, stereo and ODE dialogs ----------------
// The ranges of the real numbers these dialogs take, one entry per value,
// read by the dialog's field and named by the settings line that holds the
// value: a field takes no number its line would refuse, and each bound saves
// and opens as itself (a fixed line keeps 10 places and 17 digits, so every
// bound here, a number of at most 10 places, comes back as typed). The
// toolbox's real fields take at most 1e200 in size: a value the program
// holds only through such a field and whose line takes any real has that
// range.
struct RealValueRange {
  double lo = -1e200;
  double hi = 1e200;
  constexpr bool Holds(double v) const { return v >= lo && v <= hi; }
};
inline constexpr RealValueRange kAnyTypedReal{};
// The camera: the viewpoint, the up direction (made a unit vector) and the
// translation before rendering; the focal length and its multiplier; the
// eye separation and its multiplier (no line holds the multipliers); the clip
// distance and the clip box; the ray tracer's search radius and resolution.
inline constexpr RealValueRange kViewPointRange = kAnyTypedReal;
inline constexpr RealValueRange kUpDirectionRange = kAnyTypedReal;
inline constexpr RealValueRange kTranslationRange = kAnyTypedReal;
inline constexpr RealValueRange kFocalLengthRange{0.1, 10000};
inline constexpr RealValueRange kFocalLengthMultiplierRange{0.2, 6};
inline constexpr RealValueRange kEyeSeparationRange{0.001, 10000};
inline constexpr RealValueRange kEyeSeparationMultiplierRange{0.3, 4};
inline constexpr RealValueRange kClipDistanceRange{0.01, 100000000};
inline constexpr RealValueRange kClipBoxRange{-100000000, 100000000};
inline constexpr RealValueRange kSearchRadiusRange{0.1, 100};
inline constexpr RealValueRange kRaytraceResolutionRange{0.00001, 2};
// The light sources dialog: the highlight's ratio from 0 to 1 and its
// exponent from 10 (the dialog rounds it, and keeps it at 250 at most unless
// Shift is held) to 2147483647; a light's colour channels, each clipped to
// 0 .. 1 as it is stored, and its direction, made a unit vector (a zero
// vector takes the view direction).
inline constexpr RealValueRange kSpecularRatioRange{0, 1};
inline constexpr RealValueRange kSpecularExponentRange{10, 2147483647};
inline constexpr RealValueRange kLightChannelEntryRange = kAnyTypedReal;
inline constexpr RealValueRange kLightDirectionEntryRange = kAnyTypedReal;
// The equations' start time, time span, step, start values and velocities,
// dot spacing and particle mass.
inline constexpr RealValueRange kODEStartTimeRange = kAnyTypedReal;
inline constexpr RealValueRange kODETimeSpanRange = kAnyTypedReal;
inline constexpr RealValueRange kODEStepSizeRange = kAnyTypedReal;
inline constexpr RealValueRange kODEStartValueRange = kAnyTypedReal;
inline constexpr RealValueRange kDotSpacingRange = kAnyTypedReal;
inline constexpr RealValueRange kParticleMassRange = kAnyTypedReal;
// The lattice: its length, density, vertical and FPU graph scales, the
// width of its initial pulse (rounded to a power of 1/2) and its step.
inline constexpr RealValueRange kLatticeLengthRange{1.5, 50};
inline constexpr RealValueRange kLatticeDensityRange{0.01, 100};
inline constexpr RealValueRange kLatticeVerticalScaleRange{0, 100};
inline constexpr RealValueRange kFPUGraphScaleRange{0.0001, 0.1};
inline constexpr RealValueRange kPulseWidthRange{0.0625, 1};
inline constexpr RealValueRange kLatticeStepSizeRange{0.0005, 0.5};

// The Julia view's kept scale: the view's own scale whole, as the scale field,
// the mouse and the file give it (0 until a Julia set is drawn).
inline constexpr ValueRange kSavedJuliaScaleRange{0, kScaleRange.hi};

// ---- The ends of the ranges the Settings dialogs set ----------------------
// The ends of the t, u and v ranges and of the x, y, z box, and the morph
// ends of the u and v ranges: at most 1e200 in size, what the toolbox's real
// fields take, so that a range's length and its steps stay finite. Their
// lines take any finite number (a parameter's formula can set the trefoil
// knot's t range beyond); a field takes back such an end as it is shown.
inline constexpr RealValueRange kRangeEndRange = kAnyTypedReal;
