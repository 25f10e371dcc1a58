// Animate menu: the preparation and restoring of the morph ends around an
// animation, the refused morph, the closed-curve defaults.
#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/Animation.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/AnimateMenu.h"
#include "shell/CommandDispatch.h"
#include "shell/FilmStrips.h"
#include "shell/GraphicsWindow.h"
#include "shell/Startup.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "support/SettingsThroughMenu.h"
#include "toolbox/Polling.h"
#include "toolbox/RecordingPort.h"
#include "toolbox/Windows.h"

namespace {

std::vector<std::string> gMessages;
void Record(const Str255& m) { gMessages.push_back(m.ToStdString()); }

class AnimateMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The closing of a constant-curvature curve integrates into the shared
    // curve arrays.
    static const bool allocated = AllocateSharedArrays();
    ASSERT_TRUE(allocated);
    gMessages.clear();
    SetTellUserSink(Record);
    TheCategory = TheOriginalCategory = 2403;
    TheObjectIsUndeformable = FurtherTriangulationWanted = WantsBorromeanLink = WantsToIntersectCubeAndPlane = false;
    AnObjectExists = false;
    // Where another test of this process has started the program, a morph
    // really records its film and then plays it until the user ends it:
    // Shift held ends the film after its first pass.
    if (XGraphicsWindow != nullptr) SetModifierSourceForTesting([] { return kMBShiftModifier; });
  }
  void TearDown() override {
    SetModifierSourceForTesting(nullptr);
    SetTellUserSink(nullptr);
    // Without the window no clean-up ran to stretch the ends back.
    CyclicMorphEndsShortenedFor = 0.0;
  }
};

TEST_F(AnimateMenu, CyclicMorphShortensEveryRangeByOneFrame) {
  MorphingStripLength = 10;
  AA0 = 0;
  AA1 = 1;
  BB0 = 2;
  BB1 = -3;
  MM0 = 0;
  MM1 = 1;
  // The routine the cyclic morph item runs before its film; where the
  // program runs, the item's clean-up gives the ends back after the film, so
  // the shortened ends are looked at here, between the two.
  RescaleMorphingParametersForCyclicMorphing();
  EXPECT_DOUBLE_EQ(AA1, 0.9);
  EXPECT_DOUBLE_EQ(BB1, 2 - 5 * 0.9);
  EXPECT_DOUBLE_EQ(MM1, 0.9);  // mm morphs like the others

  // Complex categories rescale the complex ends, mm's included.
  TheCategory = 2404;
  AAA0 = complex{0, 0};
  AAA1 = complex{1, -2};
  MMM0 = complex{0.5, 0};
  MMM1 = complex{0.9, 1};
  RescaleMorphingParametersForCyclicMorphing();
  EXPECT_DOUBLE_EQ(AAA1.Re, 0.9);
  EXPECT_DOUBLE_EQ(AAA1.Im, -1.8);
  EXPECT_DOUBLE_EQ(MMM1.Re, 0.86);
  EXPECT_DOUBLE_EQ(MMM1.Im, 0.9);
}

TEST_F(AnimateMenu, AStripOfOneFrameOrNoneKeepsTheEndsOfACyclicMorph) {
  // A settings file may give 0 or 1 frames: (n - 1) / n would make the ends
  // infinite or pull them onto the starts for good.
  for (const std::int32_t frames : {0, 1}) {
    SCOPED_TRACE(frames);
    MorphingStripLength = frames;
    AA0 = 0;
    AA1 = 1;
    MM0 = 0.5;
    MM1 = 0.9;
    RescaleMorphingParametersForCyclicMorphing();
    EXPECT_EQ(AA1, 1.0);
    EXPECT_EQ(MM1, 0.9);
    EXPECT_EQ(CyclicMorphEndsShortenedFor, 0.0) << "nothing for the clean-up to stretch";
  }
  MorphingStripLength = 10;
  RescaleMorphingParametersForCyclicMorphing();
  EXPECT_EQ(CyclicMorphEndsShortenedFor, 10.0);
}

TEST_F(AnimateMenu, AnUndeformableObjectIsNotMorphed) {
  TheObjectIsUndeformable = true;
  WantsColorMorphing = true;
  DoAnimateMenu2(1803);
  EXPECT_EQ(gMessages, std::vector<std::string>{"This Object or Rendering cannot be Morphed"});
  EXPECT_TRUE(WantsColorMorphing);  // nothing was prepared
  TheObjectIsUndeformable = false;
  gMessages.clear();
  // Where the program runs, the morph really draws its object: the torus,
  // chosen as from its menu.
  if (XGraphicsWindow != nullptr) {
    DoMenuCmd2(Torus);
    MorphingStripLength = 2;  // a short, coarse film
    UResolution = VResolution = 8;
    WantsColorMorphing = true;
    gMessages.clear();
  }
  DoAnimateMenu2(1803);
  EXPECT_EQ(gMessages, std::vector<std::string>{});
  EXPECT_FALSE(WantsColorMorphing);
  EXPECT_EQ(Choose012, 0);
}

TEST_F(AnimateMenu, SpecialSurfaceMorphsPutTheEndsAndRangesBack) {
  TheSurface = 602;
  AA = 0.25;
  AA0 = -1;
  AA1 = 7;
  MorphingStripLength = 17;
  UMin = -1;
  UMax = 1;
  VMin = 0;
  VMax = 6;
  UMin0 = 11;
  VMax1 = 12;
  DotSize = 2;
  DoAnimateMenu2(1828);  // Broaden a Moebius Band
  EXPECT_EQ(AA0, -1);
  EXPECT_EQ(AA1, 7);
  EXPECT_EQ(UMin0, 11);
  EXPECT_EQ(VMax1, 12);
  EXPECT_EQ(MorphingStripLength, 17);
  EXPECT_FALSE(MySurfaceIsValid);
  EXPECT_EQ(DotSize, 2);

  // The same id for another surface only saves and restores.
  TheSurface = 1510;
  DoAnimateMenu2(1828);
  EXPECT_EQ(UMin0, 11);

  // Outside Surfaces the special ids do nothing.
  TheOriginalCategory = 2401;
  TheSurface = 602;
  MySurfaceIsValid = true;
  DoAnimateMenu2(1828);
  EXPECT_TRUE(MySurfaceIsValid);
}

TEST_F(AnimateMenu, SetMorphParamToCurrentValuesMakesBothEndsCurrent) {
  AA = 1.5;
  II = -2;
  MM = 0.3;
  UMax = 4;
  AA0 = 0;
  II1 = 9;
  SetMorphParamToCurrentValues();
  EXPECT_EQ(AA0, 1.5);
  EXPECT_EQ(AA1, 1.5);
  EXPECT_EQ(II0, -2);
  EXPECT_EQ(II1, -2);
  EXPECT_EQ(MM0, 0.3);
  EXPECT_EQ(UMax1, 4);
}

TEST_F(AnimateMenu, ACurveThatDoesNotCloseGetsTheDefaultCurve) {
  TheCategory = TheOriginalCategory = 2402;
  TheSpaceCurve = 2612;
  // Curvature 1, torsion 2 sin t: the end tangents over [0, pi] make no
  // closing angle.
  AA = 1;
  BB = DD = EE = 0;
  CC = 2;
  TMin = 1.5707963267949;
  TMax = 36;
  TResolution = 400;
  DoAnimateMenu2(1835);
  EXPECT_EQ(gMessages, std::vector<std::string>{"Initial curve not closed. You get a default morph of another curve"});
  EXPECT_EQ(CC, 1.0084);
  EXPECT_EQ(DD1, 1.0);
  EXPECT_FALSE(Wants_EEClosedCurves);

  gMessages.clear();
  MorphingOKWasClicked = false;
  WantsSymmetryElements = false;
  BB = 0.3914;
  CC = 3.5296;
  EE = 1;
  DoAnimateMenu2(1838);
  ASSERT_GE(gMessages.size(), 1u);
  EXPECT_EQ(gMessages[0], "Default Morph");
  EXPECT_EQ(EE1, -0.2);
  EXPECT_EQ(DD0, 0);
  EXPECT_FALSE(WantsSymmetryElements);  // switched back off
  EXPECT_FALSE(Wants_BBClosedDistance);
}

}  // namespace

TEST_F(AnimateMenu, PlaybackClearsAndRedrawsOnlyAfterAStripOfTwoOrMoreFramesWasShown) {
  // No window and no strip here: PlayFilmStrip shows nothing and reports no
  // stop, so what happens after it depends on the strip length and on the
  // frames the last animation filled.
  xGWindow* savedWindow = XGraphicsWindow;
  FilmStripPtr savedStrip = MyFilmStrip;
  xGraphPort* savedPort = XGPort;
  XGraphicsWindow = nullptr;
  MyFilmStrip = nullptr;
  xRecordingPort rec;
  XGPort = &rec;
  struct Case {
    std::int32_t stripLength;
    std::int16_t lastIndexPlayed;
    bool cleared;
  } cases[] = {{1, 5, false}, {0, 5, false}, {2, 1, false}, {2, 2, true}, {30, 30, true}};
  for (const Case& c : cases) {
    rec.ClearLog();
    StripLength = c.stripLength;
    LastIndexPlayed = c.lastIndexPlayed;
    DoAnimateMenu2(1801);
    const bool erased = std::any_of(rec.Log.begin(), rec.Log.end(),
                                    [](const std::string& line) { return line.rfind("EraseRect", 0) == 0; });
    EXPECT_EQ(erased, c.cleared) << "strip " << c.stripLength << ", frames shown " << c.lastIndexPlayed;
  }
  XGPort = savedPort;
  MyFilmStrip = savedStrip;
  XGraphicsWindow = savedWindow;
  StripLength = 0;
  LastIndexPlayed = 0;
}

namespace {

// Animate > Morph is greyed for an implicit plane curve alone. The plane-curve
// type a settings file holds (its line 251, which the reader takes in every
// category) greys no other category's Morph: a surface's or a space curve's
// file that says "implicit" there opens with Morph enabled. Each file is
// saved from the object chosen through its menus, its line 251 set, and
// opened through the File menu.
class MorphAfterAnOpenedFile : public MenuChoiceTest {};

TEST_F(MorphAfterAnOpenedFile, OnlyAnImplicitPlaneCurveGreysMorph) {
  const struct {
    std::int32_t category;
    const char* categoryLabel;
    std::int32_t object;
    const char* objectLabel;
    bool morph;  // Morph enabled once the file is open
  } rows[] = {{kCmdCategorySurfaces, "Surfaces", Torus, "Torus", true},
              {kCmdCategorySpaceCurves, "Space Curves", Helix, "Helix", true},
              {kCmdCategoryPlaneCurves, "Plane Curves", CassinianOval, "Implicit Cassinian Oval", false}};
  gui::SettingsThroughMenu settings;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.objectLabel);
    // Escape stops a picture that runs until stopped after its first frame.
    gui::QueueEscape();
    Choose(row.category, row.categoryLabel);
    gui::DropQueuedInput();
    gui::QueueEscape();
    Choose(row.object, row.objectLabel);
    gui::DropQueuedInput();
    std::istringstream saved(settings.Save("object.stng"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(saved, line);) lines.push_back(line);
    ASSERT_GE(lines.size(), 251u);
    lines[250] = "1";  // the implicit plane-curve type
    {
      std::ofstream out(settings.PathOf("opened.stng"), std::ios::binary);
      for (const std::string& line : lines) out << line << '\n';
    }
    Messages().clear();
    // The implicit curve is drawn pixel by pixel: Escape stops it.
    gui::QueueEscape();
    settings.Open("opened.stng");
    gui::DropQueuedInput();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(ThePlaneCurveType, ImplicitPlaneCurveType) << "the file's plane-curve type was not taken";
    GtkWidget* morph = gui::MenuItemWidget(kCmdAnimateMorph);
    ASSERT_NE(morph, nullptr);
    EXPECT_EQ(gtk_widget_is_sensitive(morph) != FALSE, row.morph) << "Animate > Morph";
  }
}

}  // namespace
