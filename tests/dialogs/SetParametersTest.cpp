// The Set Parameters dialog: end to end through Settings > "Set Parameters,
// Modify Object" on the drawn ellipse, its layout in the expression window,
// the refusal of a text that does not compile, the lifetime of its controls
// and compiled trees, and the corrections that OK makes for particular
// objects (category and object set in the fixture, OK run directly).
#include <gtk/gtk.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "complexplane/ComplexPlaneMenus.h"
#include "complexplane/ConformalGridState.h"
#include "dialogs/SettingsDialogs.h"
#include "formula/ExpBindings.h"
#include "formula/ExpTree.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "minimalsurfaces/WeierstrassDatum.h"
#include "polyhedra/PolyhedraData.h"
#include "render/ObjectDispatcher.h"
#include "shell/GraphicsWindow.h"
#include "shell/InputWindows.h"
#include "shell/MenuLayer.h"
#include "shell/MenuState.h"
#include "shell/ScreenBuffers.h"
#include "spacecurves/SpaceCurveServices.h"
#include "support/DialogInput.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

using gui::Text;
using gui::Click;
using gui::ControlCount;

constexpr double kPi = 3.1415926535898;
// Rows of the graphics pane below the menu bar.
constexpr int kFirstPaneRow = 32;

using Field = MyComplexExpressionInputPrePostAdorned;

struct Named {
  const char* name;
  Field** field;
};
const std::vector<Named>& Fields() {
  static const std::vector<Named> fields{{"aa", &AAX_Str}, {"bb", &BBX_Str}, {"cc", &CCX_Str}, {"dd", &DDX_Str},
                                         {"ee", &EEX_Str}, {"ff", &FFX_Str}, {"gg", &GGX_Str}, {"hh", &HHX_Str},
                                         {"ii", &IIX_Str}, {"m", &MMX_Str},  {"orb", &ORBX_Str}};
  return fields;
}
Field* FieldNamed(const std::string& name) {
  for (const Named& n : Fields())
    if (name == n.name) return *n.field;
  ADD_FAILURE() << "no field " << name;
  return nullptr;
}

// Typing replaces the text in the input's GTK+ buffer, as a paste would.
void Type(xStringInput* input, const std::string& text) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
  gtk_text_buffer_set_text(buffer, text.c_str(), static_cast<gint>(text.size()));
  gui::PumpEvents();
}
std::pair<int, int> Selection(xStringInput* input) {
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(input->fsiTextEditRef));
  GtkTextIter a, b;
  gtk_text_buffer_get_selection_bounds(buffer, &a, &b);
  return {gtk_text_iter_get_offset(&a), gtk_text_iter_get_offset(&b)};
}
bool HasFocus(xStringInput* input) {
  return gtk_window_get_focus(GTK_WINDOW(XExpressionWindow->fxWindowRef)) == input->fsiTextEditRef;
}
std::string LabelText(xDisplayString* label) { return gtk_label_get_text(GTK_LABEL(label->fdsGtkLabel)); }
bool DialogIsOpen() { return TheSetParametersOKButton != nullptr; }

gui::Snapshot Pane() {
  return gui::Grab(gui::GraphicsWindowDrawable(), 0, XGraphicsWindow->poGOffsY, ScreenWidth, ScreenHeight);
}
long Differing(const gui::Snapshot& a, const gui::Snapshot& b) {
  long n = 0;
  for (int y = kFirstPaneRow; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

// The parameters, their texts and the state the dialog touches, put back
// after every test.
struct SavedState {
  std::int16_t category = TheCategory, original = TheOriginalCategory, plane = ThePlaneCurve,
               space = TheSpaceCurve, surface = TheSurface, fractal = TheFractal, polyhedron = ThePolyhedronName,
               juliaType = TheJuliaType, siegel = TheSiegelDiskExample, conformalMap = TheConformalMap;
  bool object = AnObjectExists, afp = JustResettingAFP;
  double values[11] = {AA, BB, CC, DD, EE, FF, GG, HH, II, MM, ORB};
  Str255 texts[11] = {AA_String, BB_String, CC_String, DD_String, EE_String, FF_String,
                      GG_String, HH_String, II_String, MM_String, ORB_String};
  double tmin = TMin, tmax = TMax, umax = UMax, aa1 = AA1;

  void Restore() const {
    TheCategory = category;
    TheOriginalCategory = original;
    ThePlaneCurve = plane;
    TheSpaceCurve = space;
    TheSurface = surface;
    TheFractal = fractal;
    ThePolyhedronName = polyhedron;
    TheJuliaType = juliaType;
    TheSiegelDiskExample = siegel;
    TheConformalMap = conformalMap;
    AnObjectExists = object;
    JustResettingAFP = afp;
    double* v[11] = {&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &MM, &ORB};
    Str255* t[11] = {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String, &FF_String,
                     &GG_String, &HH_String, &II_String, &MM_String, &ORB_String};
    for (int k = 0; k < 11; ++k) {
      *v[k] = values[k];
      *t[k] = texts[k];
    }
    TMin = tmin;
    TMax = tmax;
    UMax = umax;
    AA1 = aa1;
  }
};

class SetParametersTest : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_NE(XExpressionWindow, nullptr);
    saved_ = SavedState{};
  }
  void TearDown() override {
    if (!IsSkipped()) {
      if (DialogIsOpen()) Click(TheSetParametersCancelButton);
      saved_.Restore();
    }
    MenuChoiceTest::TearDown();
  }

  // An object of the category set directly, with every parameter 0 and its
  // text "0" (texts that the opener keeps). No object exists, so that OK
  // draws nothing: the corrections alone are looked at.
  static void Pretend(std::int16_t category, std::int16_t object = 0) {
    TheCategory = TheOriginalCategory = category;
    TheSpaceCurve = TheSurface = TheFractal = ThePolyhedronName = 0;
    if (category == SpaceCurveCategory) TheSpaceCurve = object;
    if (category == SurfaceCategory) TheSurface = object;
    if (category == FractalCategory) TheFractal = object;
    if (category == PolyhedraCategory) ThePolyhedronName = object;
    TheJuliaType = 0;
    AA = BB = CC = DD = EE = FF = GG = HH = II = MM = ORB = 0;
    for (Str255* t : {&AA_String, &BB_String, &CC_String, &DD_String, &EE_String, &FF_String, &GG_String,
                      &HH_String, &II_String, &MM_String, &ORB_String})
      *t = "0";
    AnObjectExists = false;
    JustResettingAFP = false;
  }
  // Opens the dialog, types the texts into their fields and runs OK directly.
  static void OKWith(const std::vector<std::pair<std::string, std::string>>& typed) {
    SetParameters();
    ASSERT_TRUE(DialogIsOpen());
    for (const auto& [name, text] : typed) Type(FieldNamed(name), text);
    TheSetParametersOKButton->HandleClick();
    gui::PumpEvents();
  }
  // A square in the graphics pane in the colour opposite the background
  // (black on white, white on black: a test before may have left the
  // background black, as a user does), kept in the update buffer too (so that
  // the window covering the pane does not take it away), which a redraw (or
  // clearing) removes.
  static gui::Colour MarkColour() { return TheBackground == 0 ? gui::kBlack : gui::kWhite; }
  static void MarkThePicture() {
    XGraphicsWindow->XSetForeColor(TheBackground == 0 ? MyBlack : MyWhite);
    XGraphicsWindow->XPaintRect(Rect{80, 80, 90, 90});
    CopyScreenToUpdateBits();
    gui::PumpEvents();
    ASSERT_EQ(gui::ColourAt(gui::GraphicsWindowDrawable(), 85, XGraphicsWindow->poGOffsY + 85), MarkColour());
  }
  static bool MarkStays() {
    return gui::ColourAt(gui::GraphicsWindowDrawable(), 85, XGraphicsWindow->poGOffsY + 85) == MarkColour();
  }
  // The ellipse's reflecting rays run until stopped: each drawing of it gets
  // an Escape first and leaves the queue empty.
  void ChooseEllipse() {
    Choose(kCmdCategoryPlaneCurves, "Plane Curves");
    gui::QueueEscape();
    Choose(2502, "Ellipse");
    gui::DropQueuedInput();
    ASSERT_EQ(ThePlaneCurve, 2502);
    ASSERT_TRUE(Messages().empty()) << Messages().front();
  }

  SavedState saved_;
};

// ---- End to end -------------------------------------------------------------------

TEST_F(SetParametersTest, SettingsMenuItemOpensTheDialogAndOKRedrawsTheEllipse) {
  ChooseEllipse();
  const gui::Snapshot before = Pane();
  ASSERT_EQ(AA, 3);

  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_TRUE(XExpressionWindow->IsVisible());
  EXPECT_TRUE(AnInputWindowShows);
  EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)), "Set Parameters");
  EXPECT_EQ(Text(AAX_Str), "3");
  EXPECT_EQ(Text(BBX_Str), "2");
  // While the dialog shows, a refresh of the Action menu leaves it disabled.
  XUpdateActionMenu(0);
  MenuPtr actionMenu = nullptr;
  MenuItemPtr actionItem = nullptr;
  ASSERT_TRUE(MBMenuBarLookUpCmdID(gMenuBar, kCmdActionMenu, actionMenu, actionItem));
  ASSERT_NE(actionMenu, nullptr);
  EXPECT_FALSE(GTK_WIDGET_SENSITIVE(actionMenu->mrMainMenuItemRef));

  Type(AAX_Str, "4");
  gui::QueueEscape();
  Click(TheSetParametersOKButton);
  gui::DropQueuedInput();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_FALSE(AnInputWindowShows);
  EXPECT_EQ(ControlCount(XExpressionWindow), 0);
  EXPECT_EQ(ExpressionTE, nullptr);
  EXPECT_EQ(AA, 4);
  EXPECT_EQ(AA_String, Str255("4"));
  EXPECT_EQ(EXPR_AA, 4);
  EXPECT_EQ(RotationDivisor, 1);
  const gui::Snapshot afterOK = Pane();
  EXPECT_GT(Differing(before, afterOK), 100) << "the ellipse is drawn anew";

  // The same picture as the ellipse drawn with AA = 4 set directly.
  XGraphicsWindow->XSetForeColor(MyBlack);
  XGraphicsWindow->XPaintRect(Rect{0, 0, 200, 200});
  AA = 4;
  MyCurveIsValid = false;
  gui::QueueEscape();
  DrawSelectedObject();
  gui::DropQueuedInput();
  gui::PumpEvents();
  EXPECT_EQ(Differing(afterOK, Pane()), 0);
}

TEST_F(SetParametersTest, ATextThatDoesNotCompileKeepsTheDialogOpenAndChangesNoParameter) {
  ChooseEllipse();
  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_TRUE(DialogIsOpen());
  const Str255 aaText = AA_String, bbText = BB_String;
  const double aa = AA, bb = BB;
  MyCurveIsValid = MySurfaceIsValid = CurvatureArraysAreCreated = true;
  TheSurfaceType = TubeType;
  TheOriginalSurfaceType = ParametricType;
  const std::int64_t liveNodes = ExpLiveNodeCount();

  Type(AAX_Str, "7");
  Type(BBX_Str, "2*");
  Click(TheSetParametersOKButton);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind("Error parsing complex expression: ", 0), 0u) << Messages()[0];
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_TRUE(XExpressionWindow->IsVisible());
  EXPECT_TRUE(HasFocus(BBX_Str));
  EXPECT_EQ(Selection(BBX_Str), std::make_pair(2, 2));
  EXPECT_EQ(Text(AAX_Str), "7");
  EXPECT_EQ(Text(BBX_Str), "2*");
  // Nothing stored, not even aa, which compiled; no tree left alive.
  EXPECT_EQ(AA, aa);
  EXPECT_EQ(BB, bb);
  EXPECT_EQ(AA_String, aaText);
  EXPECT_EQ(BB_String, bbText);
  EXPECT_EQ(ExpLiveNodeCount(), liveNodes);
  // Nor is anything else changed: the caches and the surface's type (which a
  // save writes) stay as they were.
  EXPECT_TRUE(MyCurveIsValid);
  EXPECT_TRUE(MySurfaceIsValid);
  EXPECT_TRUE(CurvatureArraysAreCreated);
  EXPECT_EQ(TheSurfaceType, TubeType);

  Click(TheSetParametersCancelButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_FALSE(XExpressionWindow->IsVisible());
  EXPECT_EQ(AA, aa);
  EXPECT_EQ(AA_String, aaText);
}

// ---- Layout -----------------------------------------------------------------------

TEST_F(SetParametersTest, TheElevenFieldsStandAtTheirPlacesWithTheExplanation) {
  ChooseEllipse();
  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_TRUE(DialogIsOpen());
  struct Place {
    Field* field;
    const char* label;
    int left, top, preOffset;
  };
  const Place places[] = {
      {AAX_Str, "aa ", 10, 100, 20},  {BBX_Str, "bb ", 10, 155, 20},  {CCX_Str, "cc ", 10, 210, 20},
      {DDX_Str, "dd ", 190, 100, 20}, {EEX_Str, "ee ", 190, 155, 20}, {FFX_Str, "ff ", 190, 210, 20},
      {GGX_Str, "gg ", 370, 100, 20}, {HHX_Str, "hh ", 370, 155, 20}, {IIX_Str, " ii", 370, 210, 20},
      {ORBX_Str, "ORB  ", 360, 265, 30}, {MMX_Str, "m", 12, 270, 20},
  };
  for (const Place& p : places) {
    ASSERT_NE(p.field, nullptr) << p.label;
    EXPECT_EQ(LabelText(p.field->PreDisplay), p.label);
    EXPECT_EQ(p.field->PreDisplay->fdLeft, p.left) << p.label;
    EXPECT_EQ(p.field->PreDisplay->fdTop, p.top) << p.label;
    EXPECT_EQ(p.field->fdLeft, p.left + p.preOffset) << p.label;
    // The toolbox sets an input 3 pixels below the top it is given.
    EXPECT_EQ(p.field->fdTop, p.top - 5 + 3) << p.label;
    EXPECT_EQ(p.field->fdWidth, 150) << p.label;
    EXPECT_EQ(p.field->fdHeight, 35) << p.label;
    EXPECT_EQ(LabelText(p.field->PostDisplay), "") << p.label;
    EXPECT_EQ(p.field->PostDisplay->fdLeft, p.left + 85) << p.label;
    EXPECT_EQ(p.field->fdWindow, XExpressionWindow);
  }
  EXPECT_EQ(WidthChanger, 0);
  EXPECT_EQ(HeightChanger, 0);
  EXPECT_EQ(ExpressionTE, AAX_Str);
  EXPECT_EQ(TheSetParametersOKButton->fdLeft, 125);
  EXPECT_EQ(TheSetParametersOKButton->fdTop, 320);
  EXPECT_EQ(TheSetParametersCancelButton->fdLeft, 300);
  EXPECT_EQ(TheSetParametersCancelButton->fdWidth, 100);
  EXPECT_EQ(TheSetParametersCancelButton->fdHeight, 20);
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(TheSetParametersOKButton->fcdControlRef)), "gtk-ok");
  EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(TheSetParametersCancelButton->fcdControlRef)), "Cancel");
  // The plane curves' four lines above the fields.
  ASSERT_NE(DescribeParameters, nullptr);
  EXPECT_EQ(DescribeParameters->fdLeft, 5);
  EXPECT_EQ(DescribeParameters->fdTop, 15);
  EXPECT_EQ(LabelText(DescribeParameters),
            "For the drawing of generalized cycloids:\nhh is the radius of rolling circle\n"
            "(if gg <> 0 it is rounded to close the cycloid)\n"
            "and the drawing radius is ii times the rolling radius.");
  Rect r;
  XWindowGetContentRect(GTK_WINDOW(XExpressionWindow->fxWindowRef), r);
  // The window keeps the dialog's size, grown where a field moved right of
  // its label needs more.
  EXPECT_GE(r.Right - r.Left, 560);
  EXPECT_EQ(r.Bottom - r.Top, 360);
  for (const Place& p : places) EXPECT_LE(p.field->fdDrawRect.Right + 8, r.Right - r.Left) << p.label;
}

TEST_F(SetParametersTest, OpeningAndCancellingThriceLeavesOneSetOfControls) {
  ChooseEllipse();
  xIWindow* window = XExpressionWindow;
  int controls = -1;
  for (int round = 0; round < 3; ++round) {
    SetParameters();
    // Eleven fields with two labels each, the explanation and two buttons.
    if (controls < 0) controls = ControlCount(window);
    EXPECT_EQ(controls, 11 * 3 + 1 + 2);
    EXPECT_EQ(ControlCount(window), controls) << round;
    EXPECT_EQ(XExpressionWindow, window) << "the window is kept, not rebuilt";
    Click(TheSetParametersCancelButton);
    EXPECT_EQ(ControlCount(window), 0) << round;
    EXPECT_EQ(AAX_Str, nullptr);
    EXPECT_EQ(DescribeParameters, nullptr);
  }
  // An opening over a dialog that was not closed replaces its controls.
  SetParameters();
  SetParameters();
  EXPECT_EQ(ControlCount(window), controls);
  Click(TheSetParametersCancelButton);
  EXPECT_EQ(ControlCount(window), 0);
  EXPECT_TRUE(Messages().empty());
}

// The fields show the texts rewritten from the values and the presets; only
// OK stores them: Cancel leaves every text as it was.
TEST_F(SetParametersTest, TheOpenerShowsRewrittenTextsThatOnlyOKStores) {
  Pretend(FractalCategory, kCmdFractalsJuliaSetOfZ2_C);
  AA = 2.5;
  AA_String = "7/3";  // no longer the value: rewritten
  CC_String = "1/4";
  CC = 0.25;  // still the value: kept
  TheJuliaType = 12;
  TheSiegelDiskExample = 2;
  WhichWeierUserDefinedIsSetUp = true;
  SetParameters();
  ASSERT_TRUE(DialogIsOpen());
  EXPECT_EQ(Text(AAX_Str), "exp(2*pi*i*sqrt(1/5))");
  EXPECT_EQ(Text(BBX_Str), "((1 - aa)^2 -1)/4");
  EXPECT_EQ(Text(CCX_Str), "1/4");
  ASSERT_NE(DescribeParameters, nullptr);
  EXPECT_EQ(LabelText(DescribeParameters).rfind("The value of a complex expression (other than 0) entered into hh", 0),
            0u);
  Type(CCX_Str, "5");
  Click(TheSetParametersCancelButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(AA_String, Str255("7/3")) << "the opening stored the text it shows";
  EXPECT_EQ(BB_String, Str255("0")) << "the opening stored the preset";
  EXPECT_EQ(AA, 2.5);
  EXPECT_EQ(CC, 0.25);
  EXPECT_EQ(CC_String, Str255("1/4"));
  EXPECT_FALSE(WhichWeierUserDefinedIsSetUp);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  // OK stores what the fields show (the preset's complex aa is told as a
  // text without a real value, as the Julia set's real parameters read it).
  SetParameters();
  ASSERT_TRUE(DialogIsOpen());
  TheSetParametersOKButton->HandleClick();
  gui::PumpEvents();
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(AA_String, Str255("exp(2*pi*i*sqrt(1/5))"));
  EXPECT_EQ(BB_String, Str255("((1 - aa)^2 -1)/4"));
  EXPECT_EQ(CC_String, Str255("1/4"));
}

TEST_F(SetParametersTest, TheBraidShowsItsListEntryInAa) {
  Pretend(SpaceCurveCategory, Braids);
  // The list as this test needs it: entry 3 a word of its own, entry 4 empty
  // (an earlier choice of the braids in this process may have filled the
  // whole list); the list is given back as found however the test ends.
  struct KeepList {
    Array1<Str255, 1, 260> saved = BraidList;
    ~KeepList() { BraidList = saved; }
  } keep;
  BraidList[3] = "1 2 -1";
  BraidList[4] = "";
  struct Case {
    double gg;
    const char* shown;
  };
  // Entry gg (rounded); an empty entry, or none (gg below 0.5), shows the
  // default word; above 258 aa keeps its text.
  for (const Case c : {Case{3.2, "1 2 -1"}, Case{4, "-12-12-12"}, Case{0.2, "-12-12-12"}, Case{-3, "-12-12-12"},
                       Case{259, "0"}}) {
    GG = c.gg;
    GG_String = "0";
    AA_String = "0";
    SetParameters();
    ASSERT_TRUE(DialogIsOpen());
    EXPECT_EQ(Text(AAX_Str), c.shown) << c.gg;
    EXPECT_EQ(std::string(AA_String.View()), "0") << c.gg << ": stored before OK";
    ASSERT_NE(DescribeParameters, nullptr);
    EXPECT_EQ(LabelText(DescribeParameters),
              "Type User defined braid word into  aa  field.\n"
              "For such User defined braid input use:                   gg = 260.\n"
              "For selecting a Jones braid use gg = 1 ... 249.");
    Click(TheSetParametersCancelButton);
  }
}

// ---- What OK reads ------------------------------------------------------------------

TEST_F(SetParametersTest, EveryFieldIsCompiledBeforeAnyIsStored) {
  Pretend(PlaneCurveCategory);
  struct Case {
    const char* field;
    std::string text;
    int caret;
  };
  // A bad text in any field, m and orb included, stops OK; empty and
  // non-ASCII texts and 1/0 are refused by the compiler.
  const Case cases[] = {{"aa", "2*", 2}, {"m", "(1", 2}, {"orb", "sin(", 4},
                        {"ii", "", 0},   {"cc", "1/0", -1}, {"dd", "\xC3\xA9", -1}};
  for (const Case& c : cases) {
    Messages().clear();
    SetParameters();
    ASSERT_TRUE(DialogIsOpen());
    Type(BBX_Str, "5");
    Type(FieldNamed(c.field), c.text);
    const std::int64_t liveNodes = ExpLiveNodeCount();
    TheSetParametersOKButton->HandleClick();
    gui::PumpEvents();
    EXPECT_TRUE(DialogIsOpen()) << c.field;
    ASSERT_EQ(Messages().size(), 1u) << c.field;
    EXPECT_EQ(Messages()[0].rfind("Error parsing complex expression: ", 0), 0u) << Messages()[0];
    EXPECT_TRUE(HasFocus(FieldNamed(c.field))) << c.field;
    if (c.caret >= 0) {
      EXPECT_EQ(Selection(FieldNamed(c.field)), std::make_pair(c.caret, c.caret)) << c.field;
    }
    EXPECT_EQ(BB, 0) << c.field;
    EXPECT_EQ(BB_String, Str255("0")) << c.field;
    EXPECT_EQ(ExpLiveNodeCount(), liveNodes) << c.field;
    Click(TheSetParametersCancelButton);
  }
}

TEST_F(SetParametersTest, OKStoresTextsValuesAndCellsInOrder) {
  Pretend(PlaneCurveCategory);
  OKWith({{"aa", "2"}, {"bb", "aa*3"}, {"gg", "pi/2"}, {"m", "5"}, {"orb", "-1.5"}});
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_EQ(AA_String, Str255("2"));
  EXPECT_EQ(BB_String, Str255("aa*3"));
  // bb's formula sees the aa just stored.
  EXPECT_EQ(EXPC_BB.Re, 6);
  EXPECT_EQ(GG, std::acos(-1.0) / 2);
  EXPECT_EQ(MM, 5);
  EXPECT_EQ(MM_String, Str255("5"));
  EXPECT_EQ(ORB, -1.5);
  EXPECT_EQ(EXPR_ORB, -1.5);
}

TEST_F(SetParametersTest, APastedTextIsCutAt255Bytes) {
  Pretend(PlaneCurveCategory);
  std::string sum = "1";
  while (sum.size() < 300) sum += "+1";
  OKWith({{"aa", sum}});
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(AA_String.Length(), 255u);
  EXPECT_EQ(AA, 128);  // 1 + 127 times +1
}

TEST_F(SetParametersTest, AFormulaWithoutAConstantValueTakesTheObjectAwayWithoutAStalePicture) {
  ChooseEllipse();
  const gui::Colour background = TheBackground == 0 ? gui::kWhite : gui::kBlack;
  ASSERT_GT(Pane().CountDifferent(background, {0, kFirstPaneRow, ScreenWidth, ScreenHeight}), 400);
  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  Type(AAX_Str, "z");  // compiles, but names a variable
  Click(TheSetParametersOKButton);
  EXPECT_FALSE(DialogIsOpen());
  EXPECT_FALSE(AnObjectExists);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("z"), std::string::npos) << Messages()[0];
  EXPECT_EQ(Pane().CountDifferent(background, {0, kFirstPaneRow, ScreenWidth, ScreenHeight}), 0);
}

// ---- The objects' own corrections ------------------------------------------------

TEST_F(SetParametersTest, TheKusnerSurfaceTakesItsUMaxFromEe) {
  struct Case {
    const char* ee;
    double umax;
  };
  for (const Case c : {Case{"3.4", -0.58}, Case{"0", -0.9}, Case{"2", -0.9}, Case{"4", -0.45}, Case{"5", -0.35},
                       Case{"6", -0.3}, Case{"7", -0.25}}) {
    Pretend(SurfaceCategory, DihedralSymmetryKusner);
    UMax = 1;
    OKWith({{"ee", c.ee}});
    EXPECT_EQ(UMax, c.umax) << c.ee;
    EXPECT_EQ(EE, std::stod(c.ee)) << "ee itself is kept";
  }
  // Another surface keeps its range.
  Pretend(SurfaceCategory, DihedralSymmetryKusner + 1);
  UMax = 1;
  OKWith({{"ee", "3"}});
  EXPECT_EQ(UMax, 1);
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SetParametersTest, SpaceCurvesKeepTheirParametersInRange) {
  struct Case {
    std::int16_t curve;
    const char *aa, *ee;
    double AA, EE, tmax;
  };
  const Case cases[] = {
      {Spherical_Cycloid, "2", "-0.5", 0.95, -1, -7},
      {Spherical_Cycloid, "0.01", "0", 0.05, 0, -7},
      {Spherical_Cycloid, "0.5", "3", 0.5, 3, -7},
      {Spherical_Cycloid, "0.5", "0.2", 0.5, 1, -7},
      {TrefoilKnot, "2.6", "0.2", 3, 0.2, 14 * kPi},
      {TrefoilKnot, "2.4", "0", 2, 0, 10 * kPi},
  };
  for (const Case& c : cases) {
    Pretend(SpaceCurveCategory, c.curve);
    TMin = -7;
    TMax = -7;
    OKWith({{"aa", c.aa}, {"ee", c.ee}});
    EXPECT_DOUBLE_EQ(AA, c.AA) << c.curve << " " << c.aa;
    EXPECT_EQ(EE, c.EE) << c.curve << " " << c.ee;
    EXPECT_DOUBLE_EQ(TMax, c.tmax) << c.curve;
    EXPECT_EQ(TMin, c.curve == TrefoilKnot ? 0 : -7) << c.curve;
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SetParametersTest, PolyhedraSetTheTruncationEnd) {
  struct Case {
    std::int16_t polyhedron;
    const char* aa;
    double aa1;
  };
  const Case cases[] = {{ATetrahedron, "1", 2.0 / 3.0}, {AHexahedron, "1", 0.7071},
                        {AnOctahedron, "1", 2.0 / 3.0}, {ADodecahedron, "1", 0.723606995},
                        {AnIcosahedron, "1", 2.0 / 3.0}, {AHexahedron, "0.4", 0.4},
                        {3008, "1", -5}};
  Choose(kCmdCategoryPolyhedra, "Polyhedra");
  for (const Case& c : cases) {
    // The polyhedron chosen from its menu, then a truncation of 0.4.
    GtkWidget* item = gui::MenuItemWidget(c.polyhedron);
    ASSERT_NE(item, nullptr) << c.polyhedron;
    gtk_menu_item_activate(GTK_MENU_ITEM(item));
    gui::PumpEvents();
    ASSERT_EQ(ThePolyhedronName, c.polyhedron);
    AA = 0.4;
    AA_String = "0.4";
    TheDerivedPolyhedron.ItsNumberOfFaces = 0;
    AA1 = -5;
    SetParameters();
    // The opener truncates the chosen polyhedron at the current aa: a face
    // more for every vertex cut off.
    EXPECT_EQ(TheDerivedPolyhedron.ItsNumberOfFaces,
              MenuChosenPolyhedron.ItsNumberOfFaces + MenuChosenPolyhedron.ItsNumberOfVertices)
        << c.polyhedron;
    Type(AAX_Str, c.aa);
    Click(TheSetParametersOKButton);
    EXPECT_FALSE(DialogIsOpen());
    EXPECT_EQ(AA1, c.aa1) << c.polyhedron << " " << c.aa;
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SetParametersTest, ConformalMapsAndLatticeModelsMarkTheirCaches) {
  Pretend(ConformalMapCategory);
  PreImageHasBeenDrawn = EllipticFcnGridsExist = true;
  OKWith({{"aa", "1+2*i"}});
  EXPECT_FALSE(PreImageHasBeenDrawn);
  EXPECT_FALSE(EllipticFcnGridsExist);
  EXPECT_EQ(AAA.Re, 1);
  EXPECT_EQ(AAA.Im, 2);

  // Lattice models: marked changed, and no redraw.
  Pretend(LatticeModelCategory);
  LatticeParametersHaveChanged = false;
  MarkThePicture();
  OKWith({{"aa", "2"}});
  EXPECT_TRUE(LatticeParametersHaveChanged);
  EXPECT_TRUE(MarkStays());
  LatticeParametersHaveChanged = false;
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The sn map's m has its periods only between 0 and 1: OK refuses any other
// m with the message of the number dialogs and keeps the dialog open on m,
// every text and value as it was; an m inside is taken and drawn.
TEST_F(SetParametersTest, TheSnMapTakesAnMBetween0And1Only) {
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  Choose(JacobiSnMap, "z --> sn(z,m)");
  ASSERT_EQ(TheConformalMap, JacobiSnMap);
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  const Str255 mText = MM_String, aaText = AA_String;
  const complex m = MMM;
  struct Case {
    const char* m;
    double taken;  // the m taken; NaN: refused
  };
  const double refused = std::nan("");
  const Case cases[] = {
      {"0", refused},   {"-0.5", refused},         {"1", refused},        {"1.5", refused},
      {"4/4", refused}, {"0.5*i", refused},        {"0.5", 0.5},          {"2/4", 0.5},
      {"0.999", 0.999}, {"0.000000001", 0.000000001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    Messages().clear();
    Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
    ASSERT_TRUE(DialogIsOpen());
    Type(AAX_Str, "2");
    Type(MMX_Str, c.m);
    Click(TheSetParametersOKButton);
    if (std::isnan(c.taken)) {
      EXPECT_EQ(Messages(), std::vector<std::string>{"The real number must in the range between 0 and 1"});
      EXPECT_EQ(MM_String, mText);
      EXPECT_EQ(AA_String, aaText);
      EXPECT_EQ(MMM.Re, m.Re);
      if (DialogIsOpen()) {
        EXPECT_TRUE(HasFocus(MMX_Str));
        EXPECT_EQ(Selection(MMX_Str), std::make_pair(0, static_cast<int>(std::string(c.m).size())));
        Click(TheSetParametersCancelButton);
        continue;
      }
      ADD_FAILURE() << "the dialog closed";
    } else {
      EXPECT_FALSE(DialogIsOpen());
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(MMM.Re, c.taken);
      EXPECT_TRUE(std::isfinite(UMax) && std::isfinite(VMax) && UMax > 0 && VMax > 0) << UMax << " " << VMax;
    }
    // Back to the m the next refusals keep.
    Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
    Type(AAX_Str, "1");
    Type(MMX_Str, mText.ToStdString());
    Click(TheSetParametersOKButton);
    ASSERT_FALSE(DialogIsOpen());
  }
}

// An m confirmed with Option held draws nothing, yet the sn map takes the
// ranges of that m's periods, as its drawing takes them: a save then holds
// the ranges the open draws.
TEST_F(SetParametersTest, AnMConfirmedWithOptionHeldGivesTheRangesOfItsPeriods) {
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  Choose(JacobiSnMap, "z --> sn(z,m)");
  const double uMaxBefore = UMax;
  Choose(kCmdSettingsSetParameters, "Set Parameters, Modify Object");
  ASSERT_TRUE(DialogIsOpen());
  Type(MMX_Str, "0.5");
  SetModifierSourceForTesting([]() -> std::uint32_t { return kMBOptionModifier; });
  Click(TheSetParametersOKButton);
  SetModifierSourceForTesting(nullptr);
  ASSERT_FALSE(DialogIsOpen());
  ASSERT_EQ(MMM.Re, 0.5);
  const double taken[] = {UMin, UMax, VMin, VMax};
  EXPECT_NE(UMax, uMaxBefore) << "the ranges of the m before";
  DrawSelectedObject();
  const double drawn[] = {UMin, UMax, VMin, VMax};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(taken[k], drawn[k]) << "range " << k;
}

// The ends of the sn map's morph take an m between 0 and 1 only, as Set
// Parameters does: "Set Morphing..." refuses any other m0 or m1 with the same
// message, keeps the dialog open on that field and changes no text or value,
// so that no frame of a morph has an m without periods.
TEST_F(SetParametersTest, TheSnMapsMorphEndsTakeAnMBetween0And1Only) {
  Choose(kCmdCategoryConformalMaps, "Conformal Maps");
  Choose(JacobiSnMap, "z --> sn(z,m)");
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  struct Case {
    const char* m0;
    const char* m1;
    ComplexConstantInput** refused;  // the field refused; nullptr: taken
  };
  const Case cases[] = {
      {"0", "0.5", &MM0_Str},   {"-0.2", "0.5", &MM0_Str}, {"1", "0.5", &MM0_Str},   {"0.5*i", "0.5", &MM0_Str},
      {"0.5", "1", &MM1_Str},   {"0.3", "1.5", &MM1_Str},  {"0.3", "-1", &MM1_Str},  {"0.2", "0.8", nullptr},
      {"0.001", "0.999", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.m0) + " to " + c.m1);
    Messages().clear();
    const Str255 text0 = MM0_String, text1 = MM1_String;
    const double m0 = MMM0.Re, m1 = MMM1.Re;
    Choose(kCmdSettingsSetMorphing, "Set Morphing...");
    ASSERT_NE(MM0_Str, nullptr);
    Type(MM0_Str, c.m0);
    Type(MM1_Str, c.m1);
    Click(TheSetMorphingOKButton);
    if (c.refused == nullptr) {
      EXPECT_TRUE(Messages().empty()) << Messages().front();
      EXPECT_EQ(MM0_Str, nullptr) << "the dialog closed";
      EXPECT_EQ(MMM0.Re, std::stod(c.m0));
      EXPECT_EQ(MMM1.Re, std::stod(c.m1));
      continue;
    }
    EXPECT_EQ(Messages(), std::vector<std::string>{"The real number must in the range between 0 and 1"});
    EXPECT_EQ(MM0_String, text0);
    EXPECT_EQ(MM1_String, text1);
    EXPECT_EQ(MMM0.Re, m0);
    EXPECT_EQ(MMM1.Re, m1);
    ASSERT_NE(*c.refused, nullptr) << "the dialog closed";
    EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(XNumberInputDialogWindow->fxWindowRef)), (*c.refused)->fsiTextEditRef);
    Click(TheSetMorphingCancelButton);
  }
}

TEST_F(SetParametersTest, TheWellingIterationDrawsItsPointsAnewWhenTheirNumberChanges) {
  Pretend(FractalCategory, kCmdFractalsWellingIteration);
  NumberOfWellingPoints = 0;
  for (int k = 1; k <= 20; ++k) WellingPoints[k] = {9, 9};
  // More than the table holds: 20 points, each in [-2, 2].
  OKWith({{"ii", "25"}});
  EXPECT_EQ(NumberOfWellingPoints, 20);
  for (int k = 1; k <= 20; ++k) {
    EXPECT_LE(std::fabs(WellingPoints[k].X), 2) << k;
    EXPECT_LE(std::fabs(WellingPoints[k].Y), 2) << k;
  }
  const Point2D first = WellingPoints[1];
  // The same number again keeps the points.
  OKWith({{"ii", "25"}});
  EXPECT_EQ(WellingPoints[1].X, first.X);
  // Another number draws all of them anew, within 1 .. 20.
  for (int k = 1; k <= 20; ++k) WellingPoints[k] = {9, 9};
  OKWith({{"ii", "0"}});
  EXPECT_EQ(NumberOfWellingPoints, 1);
  EXPECT_LE(std::fabs(WellingPoints[1].X), 2);
  EXPECT_EQ(WellingPoints[2].X, 9);
  OKWith({{"ii", "3.4"}});
  EXPECT_EQ(NumberOfWellingPoints, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_LE(std::fabs(WellingPoints[k].Y), 2) << k;
  EXPECT_EQ(WellingPoints[4].Y, 9);
}

TEST_F(SetParametersTest, TheJuliaSetTakesCFromHh) {
  struct Case {
    const char *cc, *hh, *gg;
    double CC, DD;
    bool redrawn;
  };
  const Case cases[] = {
      // A nonzero hh with cc and dd unchanged becomes C.
      {"0", "0.25", "0", 0.25, 0, true},
      {"0", "0.25+0.5*i", "0", 0.25, 0.5, true},
      // cc changed: hh moves nothing.
      {"0.1", "0.25", "0", 0.1, 0, true},
      // hh 0 and nothing among cc .. gg changed: no redraw.
      {"0", "0", "0", 0, 0, false},
      {"0", "0", "1", 0, 0, true},
  };
  for (const Case& c : cases) {
    Pretend(FractalCategory, kCmdFractalsJuliaSetOfZ2_C);
    WhichWeierUserDefinedIsSetUp = true;
    MarkThePicture();
    OKWith({{"aa", "2"}, {"cc", c.cc}, {"hh", c.hh}, {"gg", c.gg}});
    EXPECT_DOUBLE_EQ(CC, c.CC) << c.cc << " " << c.hh;
    EXPECT_EQ(DD, c.DD) << c.cc << " " << c.hh;
    EXPECT_EQ(HH, 0) << c.hh;
    EXPECT_EQ(HH_String, Str255("0")) << c.hh;
    EXPECT_EQ(!MarkStays(), c.redrawn) << c.cc << " " << c.hh << " " << c.gg;
    EXPECT_FALSE(WhichWeierUserDefinedIsSetUp);
  }
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(SetParametersTest, TheUserDefinedWeierstrassSurfaceIsNotRedrawn) {
  Pretend(SurfaceCategory, User_Defined_Weier);
  MarkThePicture();
  OKWith({{"aa", "2"}});
  EXPECT_EQ(AA, 2);
  EXPECT_TRUE(MarkStays());
}

// ---- The reduced form --------------------------------------------------------------

TEST_F(SetParametersTest, TheReducedFormSetsTheAssociateFamilyParameter) {
  ChooseEllipse();
  const double savedAFP = AssociateFamilyParameter;
  const bool savedConjugate = WantsConjugateSurface;
  struct Case {
    const char* typed;
    bool conjugate;
  };
  for (const Case c : {Case{"1", true}, Case{"0.999", false}}) {
    AssociateFamilyParameter = 0.123456789;
    JustResettingAFP = true;
    SetParameters();
    ASSERT_NE(SetAFP, nullptr);
    EXPECT_EQ(AAX_Str, nullptr);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(XExpressionWindow->fxWindowRef)),
                 "Set Associate Family Parameter");
    EXPECT_EQ(Text(SetAFP), "0.123456789");  // shown unrounded
    EXPECT_EQ(SetAFP->PreDisplay->fdLeft, 25);
    EXPECT_EQ(SetAFP->fdLeft, 225);
    EXPECT_EQ(SetAFP->fdTop, 60 - 5 + 3);
    EXPECT_EQ(TheSetParametersOKButton->fdLeft, 15);
    EXPECT_EQ(TheSetParametersOKButton->fdTop, 280);
    EXPECT_EQ(TheSetParametersCancelButton->fdLeft, 200);
    EXPECT_EQ(ControlCount(XExpressionWindow), 5);
    // A bad entry keeps it open.
    Type(SetAFP, "abc");
    Click(TheSetParametersOKButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"This is not a valid real number"});
    Messages().clear();
    ASSERT_NE(SetAFP, nullptr);
    EXPECT_TRUE(JustResettingAFP);
    Type(SetAFP, c.typed);
    gui::QueueEscape();
    Click(TheSetParametersOKButton);
    gui::DropQueuedInput();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(SetAFP, nullptr);
    EXPECT_EQ(TheSetParametersOKButton, nullptr);
    EXPECT_FALSE(XExpressionWindow->IsVisible());
    EXPECT_EQ(AssociateFamilyParameter, std::stod(c.typed));
    EXPECT_EQ(WantsConjugateSurface, c.conjugate) << c.typed;
    EXPECT_FALSE(JustResettingAFP);
  }
  // Cancel changes nothing and leaves the full form for the next opening.
  JustResettingAFP = true;
  SetParameters();
  Type(SetAFP, "5");
  Click(TheSetParametersCancelButton);
  EXPECT_EQ(AssociateFamilyParameter, 0.999);
  EXPECT_FALSE(JustResettingAFP);
  EXPECT_EQ(ControlCount(XExpressionWindow), 0);
  AssociateFamilyParameter = savedAFP;
  WantsConjugateSurface = savedConjugate;
}

}  // namespace
