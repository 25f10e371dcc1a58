// The object defaults dispatcher: every object id reaches its family's
// defaults routine with the object's name; ids no range takes only store it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "math/MyGlobalsDisplay.h"
#include "math/MyGlobalsObject.h"
#include "minimalsurfaces/MinimalSurfaceMenu.h"
#include "ode/ODEMenus.h"
#include "planecurves/PlaneCurveMenu.h"
#include "polyhedra/PolyhedraMenus.h"
#include "shell/ObjectDefaults.h"
#include "spacecurves/SpaceCurveMenus.h"
#include "surfaces/SurfaceMenus.h"
#include "waves/WaveMenus.h"

namespace {

struct Reached {
  int32_t id;
  std::string name;
  std::string routine;
};
std::vector<Reached> gReached;

void Record(int32_t id, const Str255& name, const char* routine) { gReached.push_back({id, name.ToStdString(), routine}); }

class ObjectDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gReached.clear();
    SetDefaultsObserver(Record);
  }
  void TearDown() override { SetDefaultsObserver(nullptr); }
};

TEST_F(ObjectDefaultsTest, EachObjectIdReachesItsFamilysRoutine) {
  struct Case {
    int32_t id;
    DefaultsRoutine routine;
  };
  const Case cases[] = {
      {601, SetParametricSurfaceDefaults},  {608, SetParametricSurfaceDefaults},
      {701, SetParametricSurfaceDefaults},  {703, SetParametricSurfaceDefaults},
      {801, SetCurvatureMinusOneSurfaceDefaults}, {816, SetCurvatureMinusOneSurfaceDefaults},
      {901, SetMinimalSurfaceDefaults},     {940, SetMinimalSurfaceDefaults},
      {1001, SetParametricSurfaceDefaults}, {1101, SetImplicitSurfaceDefaults},
      {1132, SetImplicitSurfaceDefaults},   {1133, SetImplicitSurfaceDefaults},
      {1201, SetWardSolitonDefaults},       {1210, SetWardSolitonDefaults},
      {1301, SetAnandWardSurfaceDefaults},  {1305, SetAnandWardSurfaceDefaults},
      {1401, SetVoxelCloudDefaults},        {1411, SetVoxelCloudDefaults},
      {1501, SetParametricSurfaceDefaults}, {1547, SetParametricSurfaceDefaults},
      {2301, SetODEDefaults},               {2501, SetPlaneCurveDefaults},
      {2502, SetPlaneCurveDefaults},        {2550, SetPlaneCurveDefaults},
      {2601, SetSpaceCurveDefaults},        {2635, SetSpaceCurveDefaults},
      {2901, SetConformalMapDefaults},      {2927, SetConformalMapDefaults},
      {3001, SetPolyhedraDefaults},         {3014, SetPolyhedraDefaults},
      {4501, SetWaveDefaults},              {4523, SetWaveDefaults},
      {4801, SetFractalDefaults},           {4812, SetFractalDefaults},
      // Only the name is stored.
      {501, nullptr}, {508, nullptr}, {1548, nullptr}, {2302, nullptr}, {2308, nullptr},
      {2551, nullptr}, {2636, nullptr}, {1002, nullptr}, {0, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultsRoutineFor(c.id), c.routine) << c.id;
}

TEST_F(ObjectDefaultsTest, TheNameIsStoredAlwaysAndTheIdGoesOnWithIt) {
  SetDefaults2(2502, "Ellipse");
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "Ellipse");
  ASSERT_EQ(gReached.size(), 1u);
  EXPECT_EQ(gReached[0].id, 2502);
  EXPECT_EQ(gReached[0].name, "Ellipse");
  EXPECT_EQ(gReached[0].routine, "SetPlaneCurveDefaults");
  SetDefaults2(505, "Some Revolution");
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "Some Revolution");
  EXPECT_EQ(gReached.back().routine, "");
}

TEST_F(ObjectDefaultsTest, TheFirstODEItemReachesTheODEDefaultsAndTheSecondOnlyStoresItsName) {
  DrawingMicrosecondDelay = 7;
  SetDefaults2(2302, "ODE(1D) 2nd Order");
  EXPECT_EQ(DrawingMicrosecondDelay, 7);
  SetDefaults2(2301, "ODE(1D) 1storder");
  EXPECT_EQ(DrawingMicrosecondDelay, 100);
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "ODE(1D) 1storder");
}

}  // namespace
