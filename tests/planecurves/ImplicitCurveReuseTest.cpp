// The stored implicit plane curve is drawn again only for the level,
// rectangle and scale it was traced for: a view reached by a drag is traced
// as the same view chosen or opened is. The quick drawings while the mouse
// moves the view keep the stored curve as their preview.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "PlaneCurveFixture.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "planecurves/PlaneCurvePoints.h"
#include "shell/SharedArrays.h"
#include "surfaces/ImplicitCurves.h"
#include "toolbox/Polling.h"

namespace {

class ImplicitCurveReuse : public PlaneCurveFixture {
 protected:
  void SetUp() override {
    PlaneCurveFixture::SetUp();
    if (AlreadyUsed2D == nullptr) AlreadyUsed2D = new FlagSet2D();
    TheCubicsView();
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    ImplicitPlaneCurveIsValid = false;
  }
  // The rational cubic graph's view as its menu sets it, nothing traced.
  static void TheCubicsView() {
    ThePlaneCurve = RationalCubicGraphI;
    AA = 1;
    FF = 0;
    XMin = -5, XMax = 5, YMin = -4, YMax = 4;
    Graphic_Scale = 80;
    ImplicitPlaneCurveIsValid = false;
  }
};

TEST_F(ImplicitCurveReuse, TheStoredCurveServesOnlyTheInputsItWasTracedFor) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool quickDrawing;  // asked by a quick drawing of a moving view
    bool tracedAgain;
  };
  const Case cases[] = {
      {"nothing changed", [] {}, false, false},
      {"the level", [] { FF = 0.5; }, false, true},
      {"the left edge", [] { XMin = -4; }, false, true},
      {"the right edge", [] { XMax = 4; }, false, true},
      {"the bottom edge", [] { YMin = -3; }, false, true},
      {"the top edge", [] { YMax = 3; }, false, true},
      // The rectangle moved as a translation moves it: same size, same pixels.
      {"the rectangle moved", [] { XMin += 0.5, XMax += 0.5; }, false, true},
      // The same rectangle drawn at another scale spans other pixels.
      {"the scale", [] { Graphic_Scale = 254; }, false, true},
      {"the function, as its callers say", [] { ImplicitPlaneCurveIsValid = false; }, false, true},
      // A preview shows the stored curve moved and scaled with the picture.
      {"the view, for a quick drawing", [] { XMin = -0.7, XMax = 0.7, Graphic_Scale = 254; }, true, false},
      {"no stored curve, for a quick drawing", [] { ImplicitPlaneCurveIsValid = false; }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TheCubicsView();
    int calls = 0;
    const ImplicitFunction2D counted = [&calls](double x, double y) {
      ++calls;
      return ImplicitPlaneCurveFunction(x, y);
    };
    ASSERT_TRUE(TraceImplicitCurve2D(counted, FF));
    ASSERT_GT(calls, 0) << "the first trace evaluated nothing";
    ASSERT_GT(NumVert2D, 2) << "the cubic was not traced";
    c.change();
    calls = 0;
    ASSERT_TRUE(c.quickDrawing ? TraceImplicitCurve2DForQuickDrawing(counted, FF) : TraceImplicitCurve2D(counted, FF));
    EXPECT_EQ(calls > 0, c.tracedAgain) << (c.tracedAgain ? "the stored curve was drawn for other inputs"
                                                          : "the curve was traced anew for the inputs it has");
    EXPECT_TRUE(ImplicitPlaneCurveIsValid);
  }
}

// After a preview kept the stored curve, the drawing of the view the move
// reached traces it, and that trace is the one the same view chosen afresh
// gets.
TEST_F(ImplicitCurveReuse, TheViewAMoveReachedIsTracedAsTheSameViewChosenAfresh) {
  const auto vertices = [] { return std::vector<vertex2D>(TheCurve2D, TheCurve2D + NumVert2D); };
  ASSERT_TRUE(TraceImplicitCurve2D(ImplicitPlaneCurveFunction, FF));
  XMin = -0.74, XMax = 0.74, YMin = -0.59, YMax = 0.59;
  Graphic_Scale = 254;
  ASSERT_TRUE(TraceImplicitCurve2DForQuickDrawing(ImplicitPlaneCurveFunction, FF));
  ASSERT_TRUE(TraceImplicitCurve2D(ImplicitPlaneCurveFunction, FF));
  const std::vector<vertex2D> reached = vertices();
  ImplicitPlaneCurveIsValid = false;
  ASSERT_TRUE(TraceImplicitCurve2D(ImplicitPlaneCurveFunction, FF));
  const std::vector<vertex2D> afresh = vertices();
  ASSERT_EQ(reached.size(), afresh.size());
  for (std::size_t k = 0; k < afresh.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_EQ(reached[k].Leader, afresh[k].Leader);
    EXPECT_EQ(reached[k].Place[0], afresh[k].Place[0]);
    EXPECT_EQ(reached[k].Place[1], afresh[k].Place[1]);
  }
}

// Oka's sextic is another polynomial while Option and Shift are held (the
// Shift and Alt drag of the mouse zoom holds them): the curve traced for one
// polynomial is not drawn for the other, nor kept by a quick drawing, and the
// first is traced again when the keys come up.
TEST_F(ImplicitCurveReuse, OkasSexticsTraceIsOfThePolynomialTheKeysHeldChoose) {
  ThePlaneCurve = OkasExample;
  XMin = -2, XMax = 2, YMin = -1, YMax = 1;
  Graphic_Scale = 150;
  const auto vertices = [] { return std::vector<vertex2D>(TheCurve2D, TheCurve2D + NumVert2D); };
  const auto same = [](const std::vector<vertex2D>& a, const std::vector<vertex2D>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
      if (a[k].Leader != b[k].Leader || a[k].Place[0] != b[k].Place[0] || a[k].Place[1] != b[k].Place[1])
        return false;
    return true;
  };
  int calls = 0;
  const ImplicitFunction2D counted = [&calls](double x, double y) {
    ++calls;
    return ImplicitPlaneCurveFunction(x, y);
  };
  ASSERT_TRUE(TraceImplicitCurve2D(counted, FF));
  const std::vector<vertex2D> first = vertices();
  ASSERT_GT(first.size(), 2u) << "the sextic was not traced";
  for (const bool quickDrawing : {false, true}) {
    SCOPED_TRACE(quickDrawing ? "quick drawing" : "drawing");
    SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier | kMBShiftModifier; });
    calls = 0;
    ASSERT_TRUE(quickDrawing ? TraceImplicitCurve2DForQuickDrawing(counted, FF) : TraceImplicitCurve2D(counted, FF));
    EXPECT_GT(calls, 0) << "the first polynomial's curve was drawn for the second";
    EXPECT_FALSE(same(vertices(), first)) << "the second polynomial traced the first's curve";
    SetModifierSourceForTesting(nullptr);
    calls = 0;
    ASSERT_TRUE(quickDrawing ? TraceImplicitCurve2DForQuickDrawing(counted, FF) : TraceImplicitCurve2D(counted, FF));
    EXPECT_GT(calls, 0) << "the second polynomial's curve was drawn for the first";
    EXPECT_TRUE(same(vertices(), first));
  }
}

}  // namespace
