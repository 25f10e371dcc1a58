// Start-up rules that need no window: the graphics area chosen from the
// screen size and the keys held, the processor timing with an injected clock,
// the checked allocation of the shared arrays, the flush throttle, and the
// failures that stop the program (in child processes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "math/ArcLength.h"
#include "math/FFT.h"
#include "math/MyGlobals.h"
#include "render/SurfaceGrid.h"
#include "shell/GraphicsWindow.h"
#include "shell/ScreenBuffers.h"
#include "shell/SharedArrays.h"
#include "shell/Startup.h"
#include "toolbox/Memory.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// These rules run without a window, but a test process may have started the
// program for other tests before them: the globals they set are the running
// program's, so they are given back afterwards (the screen size, the timing
// and the pacing, the graphics window, the shared arrays).
class StartupRule : public ::testing::Test {
 protected:
  void SetUp() override {
    hadArrays_ = MemoryForMySurfaceExists;
    if (XGraphicsWindow != nullptr) pacing_ = XGraphicsWindow->ItsTicksBetweenFrames;
  }
  void TearDown() override {
    ScreenWidth = screenWidth_;
    ScreenHeight = screenHeight_;
    Max_ScreenWidth = maxWidth_;
    Max_ScreenHeight = maxHeight_;
    UserIsPrivileged = privileged_;
    ProcessorSpeed = speed_;
    StepSize = stepSize_;
    GLastFlushTick = lastFlush_;
    XGraphicsWindow = window_;
    if (XGraphicsWindow != nullptr) XGraphicsWindow->ItsTicksBetweenFrames = pacing_;
    if (hadArrays_ && !MemoryForMySurfaceExists) {
      ASSERT_TRUE(AllocateSharedArrays());
    }
  }

 private:
  std::int32_t screenWidth_ = ScreenWidth, screenHeight_ = ScreenHeight;
  std::int32_t maxWidth_ = Max_ScreenWidth, maxHeight_ = Max_ScreenHeight;
  bool privileged_ = UserIsPrivileged;
  double speed_ = ProcessorSpeed, stepSize_ = StepSize;
  std::uint32_t lastFlush_ = GLastFlushTick;
  xGWindow* window_ = XGraphicsWindow;
  std::int16_t pacing_ = 0;
  bool hadArrays_ = false;
};
using StartupScreenSize = StartupRule;
using StartupProcessorSpeed = StartupRule;
using StartupFlush = StartupRule;
using StartupSharedArrays = StartupRule;

std::uint32_t gModifiers = 0;
std::uint32_t FakeModifiers() { return gModifiers; }

TEST_F(StartupScreenSize, GoldenRatioRuleAndShift) {
  struct Case {
    int screenWidth, screenHeight;  // the whole screen
    std::uint32_t modifiers;
    int width, height;
    bool privileged;
  };
  const Case cases[] = {
      // Not wide (1260 < 1004 * 1.618): 800 wide, 800 / 1.618 = 494.4 high.
      {1280, 1024, 0, 800, 494, false},
      // Wide: height 600, width 600 * 1.618 = 970.8 -> 971 -> cut to 960.
      {1920, 1080, 0, 960, 600, false},
      {2560, 1440, 0, 960, 600, false},
      {2560, 1440, kMBShiftModifier, 1280, 720, false},
      // Shift with Option also makes the user privileged.
      {2560, 1440, kMBShiftModifier | kMBOptionModifier, 1280, 720, true},
      // Option alone changes nothing.
      {1920, 1080, kMBOptionModifier, 960, 600, false},
      // Shift on a screen not wider than 1300 only counts for the privilege.
      {1280, 1024, kMBShiftModifier, 800, 494, false},
      {1280, 1024, kMBShiftModifier | kMBOptionModifier, 800, 494, true},
      // 1366 x 768 is wide (1346 > 748 * 1.618 = 1210.3): height min(716, 600).
      {1366, 768, 0, 960, 600, false},
      // A small screen: 1024 - 20 - 8 = 996, capped at 800.
      {1024, 768, 0, 800, 494, false},
      // 800 x 600: 780 - 8 = 772 wide -> 772 / 1.618 = 477.1 -> 477; 772 cut to 768.
      {800, 600, 0, 768, 477, false},
  };
  SetModifierSourceForTesting(&FakeModifiers);
  for (const Case& c : cases) {
    Max_ScreenWidth = c.screenWidth - 20;
    Max_ScreenHeight = c.screenHeight - 20;
    gModifiers = c.modifiers;
    UserIsPrivileged = false;
    ChooseGraphicsScreenSize();
    EXPECT_EQ(ScreenWidth, c.width) << c.screenWidth << "x" << c.screenHeight << " modifiers " << c.modifiers;
    EXPECT_EQ(ScreenHeight, c.height) << c.screenWidth << "x" << c.screenHeight << " modifiers " << c.modifiers;
    EXPECT_EQ(ScreenWidth % 16, 0);
    EXPECT_EQ(UserIsPrivileged, c.privileged) << c.screenWidth << "x" << c.screenHeight;
    EXPECT_EQ(MaxPossibleFrames, 200);
  }
  SetModifierSourceForTesting(nullptr);
  UserIsPrivileged = false;
}

// The clock reads t0 on the first call and t0 + the given ticks afterwards.
std::uint64_t gStartMicros = 0, gEndMicros = 0;
int gClockReads = 0;
std::uint64_t TwoReadingClock() { return gClockReads++ == 0 ? gStartMicros : gEndMicros; }
std::uint64_t MicrosForTick(std::uint64_t tick) { return (tick * 50000 + 2) / 3; }

TEST_F(StartupProcessorSpeed, TicksGiveSpeedPacingAndStepSize) {
  struct Case {
    std::uint64_t ticks;
    double speed;
    std::int16_t pacing;
    double stepSize;
  };
  const Case cases[] = {
      {0, 0.0, 0, 0.02},     // ended within the same tick
      {1, 60.0, 5, 0.006},   // 0.02 - 0.002 * 30 is below the floor
      {30, 2.0, 1, 0.018},
      {60, 1.0, 0, 0.02},    // n = round(0.5) = 0: ties go to even
      {12, 5.0, 2, 0.016},   // round(2.5) = 2
      {4, 15.0, 5, 0.006},   // pacing capped at 5; 0.02 - 0.016 = 0.004 -> floor
      {7, 60.0 / 7, 4, 0.012},
  };
  // A window object (never opened) receives the pacing.
  xGWindow window;
  XGraphicsWindow = &window;
  for (const Case& c : cases) {
    gStartMicros = MicrosForTick(1000);
    gEndMicros = MicrosForTick(1000 + c.ticks);
    gClockReads = 0;
    SetMicrosecondClockForTesting(&TwoReadingClock);
    TestProcessorSpeed();
    SetMicrosecondClockForTesting(nullptr);
    EXPECT_EQ(gClockReads, 2) << "the timing reads the tick clock twice";
    EXPECT_DOUBLE_EQ(ProcessorSpeed, c.speed) << c.ticks << " ticks";
    EXPECT_EQ(window.ItsTicksBetweenFrames, c.pacing) << c.ticks << " ticks";
    EXPECT_EQ(TicksBetweenFramesForSpeed(ProcessorSpeed), c.pacing);
    SetStepSizeFromProcessorSpeed();
    EXPECT_NEAR(StepSize, c.stepSize, 1e-15) << c.ticks << " ticks";
  }
  XGraphicsWindow = nullptr;
}

TEST_F(StartupProcessorSpeed, RealClockGivesAFiniteSpeed) {
  TestProcessorSpeed();
  EXPECT_GE(ProcessorSpeed, 0.0);
  EXPECT_LE(ProcessorSpeed, 60.0);
  SetStepSizeFromProcessorSpeed();
  EXPECT_GE(StepSize, 0.006);
  EXPECT_LE(StepSize, 0.02);
}

std::uint64_t gNowMicros = 0;
std::uint64_t NowClock() { return gNowMicros; }

TEST_F(StartupFlush, AtMostOnceInElevenTicks) {
  SetMicrosecondClockForTesting(&NowClock);
  struct Step {
    std::uint64_t tick;
    std::uint32_t lastFlush;  // GLastFlushTick afterwards
  };
  GLastFlushTick = 0;
  const Step steps[] = {{100, 100}, {100, 100}, {105, 100}, {110, 100}, {111, 111}, {121, 111}, {122, 122}};
  for (const Step& s : steps) {
    gNowMicros = MicrosForTick(s.tick);
    FlushGraphicsWindowBuffer();
    EXPECT_EQ(GLastFlushTick, s.lastFlush) << "at tick " << s.tick;
  }
  SetMicrosecondClockForTesting(nullptr);
  GLastFlushTick = 0;
}

// ---- Shared arrays ----

// Frees what AllocateSharedArrays made (the program never frees them; the
// test does, so that it can allocate them again).
template <typename T>
void Free(T*& p) {
  MBDisposeMem(p);
}
void FreeSharedArrays() {
  Free(CPAPtr); Free(ReparamVals); Free(MyODEfunctionValue); Free(MyPlaneCurve); Free(ImageCurve);
  Free(PreimageCurve); Free(MySpaceCurve); Free(MovingSpaceCurve); Free(OmegaSpaceCurve); Free(MomentumCurve);
  Free(CurvatureOfCurrentSpaceCurve); Free(LengthArray); Free(ArrayOfAngles); Free(MyArrayOfSegments3D4S);
  Free(MyArrayOfSegments3D); Free(MyArrayOfThickSegments3D); Free(SegmentKey); Free(SegmentHeight); Free(Twid);
  Free(MyPseudospectralArray); Free(MyWaveArray); Free(MyVelocityArray); Free(MyWaveShape);
  Free(MyComplexWaveShape); Free(CurvatureField); Free(IntegratedCurvatureField); Free(IntegratedTorsionField);
  Free(SegmentLengths); Free(TangentField); Free(FirstNormalField); Free(SecondNormalField);
  Free(AntiderivativeCurve); Free(FirstFrameField); Free(SecondFrameField); Free(ThirdFrameField);
  Free(PlanarTangentField); Free(PlanarNormalField); Free(SurfaceNormalField); Free(SurfaceNormalFieldP0);
  Free(SurfaceNormalFieldM); Free(FirstBasisFieldE1); Free(A11_A12_A22Field); Free(AlreadyUsed2D);
  Free(AlreadyUsed3D); Free(InitialValuesOfPointsAndFrames); Free(ArrayOfInitialPointsAndFrames);
  Free(StoredPlane1); Free(StoredPlane2); Free(StoredSurface1); Free(StoredSurface2); Free(StoredSurface3);
  Free(GaussCurvatureArray); Free(MeanCurvatureArray); Free(WillmoreDensityArray); Free(MySurface);
  // As after a failed allocation: the fixture then gives a running program
  // its arrays back.
  MemoryForMySurfaceExists = false;
}

TEST_F(StartupSharedArrays, AllocatedWithTheirIndexRanges) {
  ASSERT_TRUE(AllocateSharedArrays());
  EXPECT_TRUE(MemoryForMySurfaceExists);
  EXPECT_EQ(CurrentFFTArraySize, 1024) << "the twiddle table is built for 1024 points";
  // Written at their first and last indices: the sanitizer build checks the
  // blocks' sizes, the checked indices their ranges.
  (*CPAPtr)[1] = 1; (*CPAPtr)[3072] = 2;
  (*MyODEfunctionValue)[-1000] = 1; (*MyODEfunctionValue)[1000] = 2;
  (*LengthArray)[12288] = 1;
  (*MyArrayOfSegments3D4S)[49152].Height = 1;
  (*SegmentKey)[0] = 1; (*SegmentKey)[12288] = 2;
  (*SegmentHeight)[0] = 1; (*SegmentHeight)[6144] = 2;
  (*MyPseudospectralArray)[0] = complex{1, 2}; (*MyPseudospectralArray)[1023] = complex{3, 4};
  (*MyWaveArray)[-1] = 1; (*MyWaveArray)[1023] = 2;
  (*MyWaveShape)[1024] = Point2D{1, 2};
  (*AlreadyUsed2D)(0, 0) = true; (*AlreadyUsed2D)(201, 201) = true;
  (*AlreadyUsed3D)[85](85, 85) = true;
  (*InitialValuesOfPointsAndFrames)[241].E3 = vector{0, 0, 1};
  (*StoredSurface3)[48000] = vector{1, 2, 3};
  (*GaussCurvatureArray)(241, 241) = 1;
  (*SurfaceNormalField)(1, 241) = vector{1, 0, 0};
  (*MySurface)(241, 241) = vector{1, 1, 1};
  EXPECT_EQ((*MySurface)(241, 241).Z, 1.0);
  FreeSharedArrays();
}

TEST_F(StartupSharedArrays, EveryAllocationIsChecked) {
  // Fail the k-th allocation for every k: each failure is reported, none is
  // passed over (the last one is the surface grid).
  int total = 0;
  for (int k = 0;; ++k) {
    MBFailAllocationsAfterForTesting(k);
    const bool ok = AllocateSharedArrays();
    MBFailAllocationsAfterForTesting(-1);
    if (ok) {
      total = k;
      FreeSharedArrays();
      break;
    }
    EXPECT_FALSE(MemoryForMySurfaceExists) << "failure at allocation " << k;
    FreeSharedArrays();
    ASSERT_LT(k, 200) << "allocation never succeeded";
  }
  EXPECT_EQ(total, 55) << "number of shared arrays";
}

void CollectToStderr(const Str255& message) { std::fprintf(stderr, "TellUser: %.*s\n", static_cast<int>(message.Length()), message.View().data()); }

void FailAllocationAndAllocate(int k) {
  SetTellUserSink(&CollectToStderr);
  MBFailAllocationsAfterForTesting(k);
  AllocateSharedArraysOrStop();
  std::_Exit(0);
}

TEST(StartupDeathTest, FailedSharedArrayStopsWithFailureStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int k : {0, 20, 54}) {
    EXPECT_EXIT(FailAllocationAndAllocate(k), testing::ExitedWithCode(kStartupFailureExitStatus),
                "TellUser: Out of Memory!\n")
        << "allocation " << k;
  }
}

void RunWithDisplay(const char* display) {
  if (display == nullptr)
    unsetenv("DISPLAY");
  else
    setenv("DISPLAY", display, 1);
  static char arg0[] = "orlanvis";
  static char* argv[] = {arg0, nullptr};
  std::_Exit(RunOrlanvis(1, argv));
}

TEST(StartupDeathTest, NoDisplayGivesOneLineAndFailureStatus) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* display : {static_cast<const char*>(nullptr), ":987"}) {
    EXPECT_EXIT(RunWithDisplay(display), testing::ExitedWithCode(kStartupFailureExitStatus),
                "^orlanvis: cannot open the X display [^\n]*\n$")
        << (display ? display : "unset");
  }
}

}  // namespace
