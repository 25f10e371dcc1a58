// The Polyhedra menu through the program's real GTK+ menu items, as a new
// user meets it: Category > Polyhedra, then a solid. Each choice names the
// window after the item, sets the solid's parameters and flags and
// precomputes its truncation, buckyball or stellation.
#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "math/Vectors.h"
#include "polyhedra/FaceGeometry.h"
#include "polyhedra/PolyhedraData.h"
#include "polyhedra/PolyhedraMenus.h"
#include "polyhedra/RegularPolyhedra.h"
#include "render/LightSources.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "support/MenuWidgets.h"
#include "toolbox/EventQueue.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

// Starts each test from the Polyhedra category, entered through the menu as a user would, and puts
// the display globals back afterwards so that one test's stereo, background or flags do not reach
// the next.
class PolyhedraMenu : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp returns from that function alone, so it has to be asked for here
    // before a menu item is used.
    if (IsSkipped()) return;
    Choose(kCmdCategoryPolyhedra, "Polyhedra");
    ASSERT_EQ(TheCategory, PolyhedraCategory);
  }
  void TearDown() override {
    WantsToSeeAnaglyphDemo = false;
    WantsAnaglyphStereo = false;
    TheBackground = WhiteBackground;
    WantsColorView = true;
    ModifiedTruncationWanted = false;
    StellationWanted = false;
    SetLightSourceDefaults();
    MenuChoiceTest::TearDown();
  }
  // The title is held twice, by the GTK window and by the program's own string, and both must
  // agree.
  static void ExpectTitle(const char* title) {
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XGraphicsWindow->fxWindowRef)), title);
    EXPECT_EQ(GraphicsWindowTitle.ToStdString(), title);
  }
};

TEST_F(PolyhedraMenu, CubeSetsItsDefaultsAndTruncatesAtAA) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  EXPECT_TRUE(Messages().empty());
  ExpectTitle("Hexahedron (Cube)");
  EXPECT_EQ(ThePolyhedronName, AHexahedron);
  EXPECT_EQ(TheCurrentObjectName.ToStdString(), "Hexahedron (Cube)");
  // ItsVertices is a pointer, so equality means that the menu-chosen polyhedron shares the
  // built-in cube's vertex array instead of holding its own.
  EXPECT_EQ(MenuChosenPolyhedron.ItsVertices, MyHexahedron.ItsVertices);
  EXPECT_TRUE(KPolyhedronIsMenuChosen);
  EXPECT_FALSE(TruncationWanted || EdgeTruncationWanted || StellationWanted || SubdivisionWanted);
  EXPECT_DOUBLE_EQ(AA, 1.0);
  EXPECT_DOUBLE_EQ(AA1, std::sqrt(2.0) / 2);
  EXPECT_DOUBLE_EQ(FF, 0.43759328631);
  EXPECT_DOUBLE_EQ(HH, 0.8);
  EXPECT_DOUBLE_EQ(HH0, 1.0);
  EXPECT_DOUBLE_EQ(UMin1, 6.0);
  EXPECT_EQ(DrawingMicrosecondDelay, 70000);
  EXPECT_EQ(MorphingStripLength, 34);
  EXPECT_EQ(SurfaceColorationOption, 1);
  EXPECT_EQ(HuePolyString.ToStdString(), "0.9*u/v + 0.1*0.15 * bb");
  EXPECT_DOUBLE_EQ(AmbientSource->ItsRGBValue.R, 0.25);
  // The truncation at aa = 1 (0.99999): the cube with tiny corner faces.
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, 24);
  // Six octagons from the old faces and eight corner triangles from the old vertices.
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces, 14);
  // Held at 0.99999, the parameter puts the new vertex 0.00001 of the edge away from its source;
  // the cube's edge is 2 long, which gives 0.00002.
  EXPECT_NEAR(Distance3D(TheDerivedPolyhedron.Vertex(1), MyHexahedron.Vertex(MyHexahedron.EdgeSource(1))),
              0.00002, 1e-12);
}

// The cube is chosen first so that TheDerivedPolyhedron has known contents. The stellation goes
// into TheSubdividedPolyhedron, and the 24 vertices of the truncated cube must still be there at
// the end.
TEST_F(PolyhedraMenu, KeplersGreatDodecahedronStellatesTheIcosahedronInwards) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  Choose(kCmdPolyhedraKeplersGreatDodecahedron, "Keplers Great Dodecahedron");
  EXPECT_TRUE(Messages().empty());
  ExpectTitle("Keplers Great Dodecahedron");
  EXPECT_EQ(ThePolyhedronName, AnIcosahedron);
  EXPECT_TRUE(StellationWanted);
  EXPECT_FALSE(KPolyhedronIsMenuChosen);
  EXPECT_FALSE(WantsPolyhedraFacePaint);
  EXPECT_DOUBLE_EQ(CC, -0.2726);
  EXPECT_EQ(CurrentScaleFactor, 3.0);
  const Polyhedron& S = TheSubdividedPolyhedron;
  // The 12 old vertices come first and one apex for each of the 20 faces follows, so the apex of
  // face i is vertex 12 + i. Each triangle splits into three, which makes 60 faces.
  ASSERT_EQ(S.ItsNumberOfVertices, 32);
  EXPECT_EQ(S.ItsNumberOfFaces, 60);
  for (std::int16_t i = 1; i <= 20; ++i) {
    const vector G = PolygonCG(MyIcosahedron.Face(i));
    const vector want =
        ScalarTimesVector(0.45, VectorSumFcn(G, ScalarTimesVector(-0.2726, PolygonNormal(MyIcosahedron.Face(i)))));
    EXPECT_NEAR(Distance3D(S.Vertex(12 + i), want), 0.0, 1e-14) << "apex " << i << " below its face";
    // The negative cc puts the apex below its face, so it must be nearer the origin than the
    // shrunken face centre.
    EXPECT_LT(Norm(S.Vertex(12 + i)), 0.45 * Norm(G));
  }
  // No truncation: the cube's stays.
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, 24);
}

TEST_F(PolyhedraMenu, BuckyballIsRebuiltNotTruncated) {
  Choose(AHexahedron, "Hexahedron (Cube)");
  Choose(ABuckyball, "Buckyball");
  // The streamed part is evaluated just when the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ExpectTitle("Buckyball");
  EXPECT_EQ(ThePolyhedronName, ABuckyball);
  EXPECT_DOUBLE_EQ(AA, 2.0 / 3.0);
  EXPECT_EQ(MenuChosenPolyhedron.ItsVertices, MyBuckyBall.ItsVertices);
  EXPECT_EQ(MyBuckyBall.ItsNumberOfVertices, 60);
  EXPECT_EQ(MyBuckyBall.ItsNumberOfEdges, 180);
  // The icosahedron's edge is 2 * 0.618 = 1.236 at gg = 1. Truncation at 2/3 cuts a third off both
  // ends and leaves the middle third, about 0.412.
  const double edge = 2 * 0.6180339887498949 / 3;
  for (std::int16_t e = 1; e <= 180; ++e)
    EXPECT_NEAR(Distance3D(MyBuckyBall.Vertex(MyBuckyBall.EdgeSource(e)), MyBuckyBall.Vertex(MyBuckyBall.EdgeTarget(e))),
                edge, 1e-12);
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, 24) << "the cube's truncation stays";
}

TEST_F(PolyhedraMenu, CuboctahedronAndIcosidodecahedronTakeTheModifiedTruncation) {
  Choose(ACubeOctahedron, "Cuboctahedron");
  ExpectTitle("Cuboctahedron");
  EXPECT_TRUE(ModifiedTruncationWanted);
  EXPECT_FALSE(TruncationWanted);
  EXPECT_DOUBLE_EQ(AA, 0.5);
  const Polyhedron& P = MyCubeOctahedron;
  // An aa of 0.5 is raised to 0.50001, which keeps the two new vertices of an edge from meeting at
  // its midpoint. The plain vertex is worked out here with that value.
  const vector src = P.Vertex(P.EdgeSource(1)), plain = ConvexCombination(0.50001, src, P.Vertex(P.EdgeTarget(1)));
  // The cuboctahedron's edge is sqrt(2), so the plain vertex lies about 0.7071 from the source and
  // s is about 0.2071 * 0.7071 = 0.146.
  const double s = (std::sqrt(0.5) - 0.5) * Distance3D(src, plain);
  const vector sg{static_cast<double>(Sgn(plain.X)), static_cast<double>(Sgn(plain.Y)),
                  static_cast<double>(Sgn(plain.Z))};
  EXPECT_NEAR(Distance3D(TheDerivedPolyhedron.Vertex(1), VectorDiffFcn(plain, ScalarTimesVector(s, sg))), 0.0, 1e-15);
  // 14 old faces and one new face for each of the 12 vertices.
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces, 26);

  Choose(AnIcosidodecahedron, "Icosidodecahedron");
  ExpectTitle("Icosidodecahedron");
  EXPECT_TRUE(ModifiedTruncationWanted);
  EXPECT_FALSE(TruncationWanted || EdgeTruncationWanted);
  EXPECT_DOUBLE_EQ(AA, 0.5);
  EXPECT_DOUBLE_EQ(BB, 1.0 / 16);
  EXPECT_EQ(CurrentScaleFactor, 1.625);
  // One new vertex for each of the 120 directed edges; the faces are the 32 old ones and 30 at the
  // old vertices.
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, 120);
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces, 62);
  // Sunk along a triangle's normal: no longer on the plain truncation's edge.
  const Polyhedron& I = MyIcosidodecahedron;
  const vector plainI = ConvexCombination(0.50001, I.Vertex(I.EdgeSource(1)), I.Vertex(I.EdgeTarget(1)));
  // The depth is (1 - aa) / 2, here (1 - 0.5) / 2 = 0.25.
  EXPECT_NEAR(Distance3D(TheDerivedPolyhedron.Vertex(1), plainI), 0.25, 1e-9);
}

TEST_F(PolyhedraMenu, ChoosingASolidAfterTheAnaglyphDemoRestoresTheSavedSettings) {
  // The demonstration is not run: its saved settings and its altered ones are written by hand,
  // each pair with different values, so that a setting left unrestored shows up.
  SavedWantsAnaglyphStereo = false;
  SavedBackground = WhiteBackground;
  SavedWantsColorView = true;
  WantsToSeeAnaglyphDemo = true;
  WantsAnaglyphStereo = true;
  TheBackground = BlackBackground;
  WantsColorView = false;
  Choose(ATetrahedron, "Tetrahedron");
  EXPECT_FALSE(WantsToSeeAnaglyphDemo);
  EXPECT_FALSE(WantsAnaglyphStereo);
  EXPECT_EQ(TheBackground, WhiteBackground);
  EXPECT_TRUE(WantsColorView);
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfVertices, 12);

  // Without the demonstration, the polyhedron's defaults keep anaglyph viewing
  // on and darken the lights but for the ambient light. (A choice from the
  // menu starts from the category's entry, which leaves stereo: the defaults
  // are reached here straight.)
  WantsAnaglyphStereo = true;
  DoPolyhedraMenu2(ATetrahedron, Str255("Tetrahedron"));
  EXPECT_TRUE(WantsAnaglyphStereo);
  EXPECT_DOUBLE_EQ(Source1->ItsRGBValue.R, 0.0);
  EXPECT_DOUBLE_EQ(AmbientSource->ItsRGBValue.G, 0.25);
}

TEST_F(PolyhedraMenu, DodecahedronMorphEndsAndTheTetrahedronsView) {
  Choose(ADodecahedron, "Dodecahedron");
  EXPECT_DOUBLE_EQ(AA1, 0.723606995);
  EXPECT_DOUBLE_EQ(GG0, 0.0001);
  EXPECT_DOUBLE_EQ(GG1, 1.618);
  EXPECT_DOUBLE_EQ(CC0, 0.5);
  EXPECT_EQ(CurrentScaleFactor, 0.9);
  EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces, 32);
  Choose(ATetrahedron, "Tetrahedron");
  EXPECT_EQ(DotSize, 2);
  EXPECT_EQ(Colatitude, 60);
  EXPECT_FALSE(UseOrientation);
  EXPECT_DOUBLE_EQ(FF1, 0.999);
  EXPECT_DOUBLE_EQ(BB1, 1.15);
  // Seen from (-6.6, 12, -14.3).
  const vector from = vector{-6.6, 12.0, -14.3};
  // A cosine of -1 means that the view runs from that point straight towards the origin. Dividing
  // by the length of one vector alone also makes this a check that ViewDirection has unit length.
  EXPECT_NEAR(DotProd(ViewDirection, from) / Norm(from), -1.0, 1e-9);
}

// Vertices 9 and 10 are the apexes on the z axis and 11 is one on the x axis. The arrow key moves
// the first two to the origin and must leave the third in place.
TEST_F(PolyhedraMenu, LeftArrowCollapsesTheRhombicDodecahedronsZApexesWhileShowingTheCube) {
  Choose(ARhombicDodecahedron, "Rhombic Dodecahedron");
  EXPECT_EQ(TheOrientation, -1);
  // The press is a real window event, so the display is synchronised before the polled key state
  // is read again. In any other order the key might not yet count as pressed.
  ASSERT_TRUE(SendKeyPressForTesting(gui::GraphicsWindowDrawable(), GDK_Left, 0));
  gdk_display_sync(gdk_display_get_default());
  RereadPolledInput();
  ASSERT_TRUE(LeftArrowIsPressed());
  // Without the relation to the cube the key changes nothing.
  RecomputeRegularPolyhedraVertices();
  EXPECT_EQ(MyRhombicDodecahedron.Vertex(9), (vector{0, 0, 2}));
  WantsToSeeRelationToCube = true;
  RecomputeRegularPolyhedraVertices();
  WantsToSeeRelationToCube = false;
  // Empties the queue so that the sent key press does not wait there for a later reader.
  while (EventQueueTakeHead() != kNoQueuedEvent) {
  }
  RereadPolledInput();
  EXPECT_EQ(MyRhombicDodecahedron.Vertex(9), Origin);
  EXPECT_EQ(MyRhombicDodecahedron.Vertex(10), Origin);
  EXPECT_EQ(MyRhombicDodecahedron.Vertex(11), (vector{-2, 0, 0}));
  EXPECT_EQ(MyRhombicDodecahedronCube.Vertex(10), Origin) << "the copy follows";
  // With the flag off again, a recomputation alone brings the apexes back to their places.
  RecomputeRegularPolyhedraVertices();
  EXPECT_EQ(MyRhombicDodecahedron.Vertex(10), (vector{0, 0, -2}));
}

}  // namespace
