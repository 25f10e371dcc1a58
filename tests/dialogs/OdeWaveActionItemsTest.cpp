// The Action menu of the ODE categories, central forces, lattice models and
// waves in the running program: the items each rebuild appends, their key
// equivalents, check marks and disabled states, read back from the real
// GTK+ menu.
#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "dialogs/ActionMenu.h"
#include "math/MyConstants.h"
#include "math/MyGlobals.h"
#include "math/MyMenuCmds.h"
#include "shell/MenuLayer.h"
#include "support/ActionMenuItems.h"
#include "support/GuiFixture.h"
#include "support/MenuWidgets.h"

namespace {

// One appended menu item as its command id and visible label. The defaulted comparison lets a
// whole vector of entries be checked with one EXPECT_EQ, so a missing, extra, renamed or reordered
// item fails the same check.
struct Entry {
  int32_t id;
  std::string text;
  bool operator==(const Entry&) const = default;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it when a comparison fails,
// so a mismatch prints as (7339, "Continue") instead of raw bytes. It has to stay in the same
// namespace as Entry to be found.
[[maybe_unused]] void PrintTo(const Entry& e, std::ostream* os) { *os << "(" << e.id << ", \"" << e.text << "\")"; }

// The appended block: what follows the fixed "Create" and its line.
std::vector<Entry> AppendedEntries() {
  std::vector<Entry> out;
  bool after = false;
  XIterateMenuItems(kCmdActionMenu, [&](MenuItemPtr item) -> OSErr {
    // The test for the line comes after the push, so the line itself stays out of the result and
    // collecting starts with the item below it. With the two statements swapped, every list would
    // begin with the line. If the menu has no such line, the result is empty.
    if (after) out.push_back({item->miCmdID, gui::MenuItemLabel(item->miItemRef)});
    if (item->miCmdID == kCmdActionLine1) after = true;
    return 0;
  });
  return out;
}

// The ids alone, in menu order, for tests that don't care about the texts. Separators stay in the
// list as 0, so their places are checked too.
std::vector<int32_t> AppendedIds() {
  std::vector<int32_t> ids;
  for (const Entry& e : AppendedEntries()) ids.push_back(e.id);
  return ids;
}

// The key equivalent of an appended item (0 without one, '?' when absent).
char KeyOf(int32_t id) {
  // The start value survives only if no item has this id, which keeps "not in the menu" apart from
  // "in the menu without a key". The iteration isn't cut short at a match, so with a repeated id
  // the last one would win.
  char key = '?';
  XIterateMenuItems(kCmdActionMenu, [&](MenuItemPtr item) -> OSErr {
    if (item->miCmdID == id) key = item->miCommandKey;
    return 0;
  });
  return key;
}

using action_items::present::Checked;
using action_items::present::Sensitive;

// Fixture for tests that set the program's globals by hand and rebuild the Action menu directly,
// without choosing a category or drawing anything. The category and equation are saved and
// restored; the display switches are put to fixed values instead, so a test that changes another
// global has to reset it itself.
class OdeWaveActionItems : public MenuChoiceTest {
 protected:
  void SetUp() override {
    MenuChoiceTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for here
    // before the globals are touched.
    if (IsSkipped()) return;
    category_ = TheCategory;
    original_ = TheOriginalCategory;
    ode_ = TheODE;
    // Set by hand, because these tests rebuild the menu without creating an object first.
    AnObjectExists = true;
    WantsAnaglyphStereo = false;
    // These switches decide which items appear and what they say, for example 7346 or 7347 for the
    // time steps, so each test needs them in a known state before its first rebuild.
    WantsDirectionFields = WantsCurrentValues = WantsRandomizedTimeSteps = WantsRungeKutta = false;
    WantsSlowMotionRendering = false;
  }
  void TearDown() override {
    TheCategory = category_;
    TheOriginalCategory = original_;
    TheODE = ode_;
    WantsDirectionFields = WantsCurrentValues = WantsRandomizedTimeSteps = WantsRungeKutta = false;
    ShowModulusOnly = ShowSolutionDerivative = false;
    WantsWaveformDisplay = WantsFourierAmplitudes = WantsFourierAmplitudesAndPhases = false;
    LatticeParametersHaveChanged = false;
    WantsSlowMotionRendering = false;
    // The rebuild comes after the globals are back, so that the menu matches the restored category
    // and not the one the test ended with.
    DoActionMenuUpdate2(1);
    MenuChoiceTest::TearDown();
  }
  // Makes the appended block anew for a category and equation. The argument 1 asks for the
  // rebuild; the tests pass 0 where only marks and enabled states of the existing items should
  // follow the globals. The lattice and wave tests leave the equation at 0 and select their case
  // through TheLatticeType, TheWaveEquation and TheWaveForm, which must be set before this call.
  static void Rebuild(int16_t category, int16_t ode = 0) {
    TheCategory = TheOriginalCategory = category;
    TheODE = ode;
    DoActionMenuUpdate2(1);
  }
  int16_t category_ = 0, original_ = 0, ode_ = 0;
};

// ---- ODE categories and central forces ---------------------------------------------

TEST_F(OdeWaveActionItems, ODEItemsByCategoryAndEquation) {
  // Checks the complete id list for each category and equation. A 0 in a list is a separator:
  // Coulomb ends with 7101, 0 because nothing follows the line after "Erase", while Lorenz has
  // 7137, 0, 7140 with a separator where 7138 stands in other lists.
  struct Row {
    int16_t category, ode;
    bool randomized;
    std::vector<int32_t> ids;
  };
  const std::vector<Row> rows{
      // The 2D first-order methods; the user equation has no Taylor items.
      {ODE2D1stOrderCategory, HarmonicOscill2D1stOrder, false,
       {7342, 7339, 7344, 7345, 7101, 0, 7137, 7138, 7140, 0, 0, 7144, 7145, 7146, 7147, 7148, 7150}},
      {ODE2D1stOrderCategory, User2D1stOrderODE, false,
       {7342, 7339, 7344, 7345, 7101, 0, 7137, 7138, 7140, 0, 0, 7144, 7145, 7146, 7150}},
      // Central forces: IC by mouse and no choices at all.
      {CentralForceCategory, Coulomb, false, {7342, 7343, 7339, 7344, 7345, 7101, 0}},
      // 2D second order: IC by mouse; no direction field, a separator instead.
      {ODE2D2ndOrderCategory, CoupledOscillators2D, false,
       {7342, 7343, 7339, 7344, 7345, 7101, 0, 7137, 0, 7140, 0}},
      // 3D first order: the time-step switch shows the other choice.
      {ODE3D1stOrderCategory, Lorenz, true, {7342, 7339, 7344, 7345, 7347, 7101, 0, 7137, 0, 7140, 0}},
      {ODE3D1stOrderCategory, Lorenz, false, {7342, 7339, 7344, 7345, 7346, 7101, 0, 7137, 0, 7140, 0}},
      // The forced Duffing oscillator: forcing period, Poincare map and the
      // models submenu; the integrator switch for built-in 1D equations.
      {ODE1D2ndOrderCategory, ForcedDuffingOscillator1D, false,
       {7342, 7339, 7344, 7345, 7348, 7349, 7350, 7341, 7101, 0, 7137, 7138, 7140, 0, 7143}},
      {ODE1D2ndOrderCategory, HarmonicOscillator1D, false, {7342, 7339, 7344, 7345, 7101, 0, 7137, 7138, 7140, 0, 7143}},
      {ODE1D2ndOrderCategory, User1D2ndOrderODE, false, {7342, 7339, 7344, 7345, 7101, 0, 7137, 7138, 7140, 0}},
      // 1D first order: no projection.
      {ODE1D1stOrderCategory, Logistic, false, {7342, 7339, 7344, 7345, 7101, 0, 7138, 7140, 0}},
      // Charged particles: the suggested initial values, not for every field.
      {ODE3D2ndOrderCategory, ConstantMagneticField, false,
       {7342, 7339, 7344, 7345, 7101, 0, 7137, 0, 7140, 0, 7136}},
      {ODE3D2ndOrderCategory, MagneticDipole, false, {7342, 7339, 7344, 7345, 7101, 0, 7137, 0, 7140, 0, 7136}},
      {ODE3D2ndOrderCategory, ToroidalMagneticField, false, {7342, 7339, 7344, 7345, 7101, 0, 7137, 0, 7140, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.category << " " << r.ode);
    // Has to be set before the rebuild, which reads it to pick the item: the two Lorenz rows
    // differ only in this flag and expect 7347 when it is true and 7346 when it is false.
    WantsRandomizedTimeSteps = r.randomized;
    Rebuild(r.category, r.ode);
    EXPECT_EQ(AppendedIds(), r.ids);
  }
  // The submenus are filled.
  Rebuild(ODE1D2ndOrderCategory, ForcedDuffingOscillator1D);
  // The command of the parent item is passed here as the id of its submenu. The models are checked
  // only against a lower bound, while the suggested values for the straight wire must number
  // exactly six.
  EXPECT_GT(XCountMenuItems(kCmdActionModelsAndMorphs), 8);
  Rebuild(ODE3D2ndOrderCategory, CurrentInStraightWire);
  EXPECT_EQ(XCountMenuItems(kCmdActionSuggestedInitialValues), 6);
}

// Compares ids together with texts for one equation that has nearly all the 1D items, then looks
// at single items whose text or id depends on a switch.
TEST_F(OdeWaveActionItems, ODETextsAndKeys) {
  Rebuild(ODE1D2ndOrderCategory, ForcedDuffingOscillator1D);
  EXPECT_EQ(AppendedEntries(), (std::vector<Entry>{{7342, "Slow Orbit Drawing"},
                                                   {7339, "Continue"},
                                                   {7344, "Show Orbits As Dotted Curves"},
                                                   {7345, "Show Orbits As Solid Curves"},
                                                   {7348, "Mark Forcing Period On Orbits"},
                                                   {7349, "Show Poincare Map"},
                                                   {7350, "Toggle Orbits & Poincare, no Erase"},
                                                   {7341, "Models and Morphs"},
                                                   {7101, "Erase"},
                                                   {0, "-"},
                                                   {7137, "Project ODE Orbits"},
                                                   {7138, "Show Direction Fields"},
                                                   {7140, "Show ODE Controls"},
                                                   {0, "-"},
                                                   {7143, "Use Runge Kutta"}}));
  EXPECT_EQ(KeyOf(kCmdActionContinue), 'C');
  EXPECT_EQ(KeyOf(kCmdActionErase), 'E');
  EXPECT_EQ(KeyOf(kCmdActionSlowOrbitDrawing), 0);

  // The switches name what a choice would turn to.
  WantsDirectionFields = WantsCurrentValues = WantsRungeKutta = true;
  Rebuild(ODE1D2ndOrderCategory, ForcedDuffingOscillator1D);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(7138)), "Hide Direction Fields");
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(7140)), "Hide ODE Controls");
  // The integrator switch differs from the two items above: those keep their ids and change only
  // their text, while this one is replaced by an item with another command. That is why the Runge
  // Kutta item must be absent and its widget lookup gives nullptr.
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(kCmdActionUseMidpointTaylor)), "Use Midpoint Taylor");
  EXPECT_EQ(gui::MenuItemWidget(kCmdActionUseRungeKutta), nullptr);

  WantsDirectionFields = WantsCurrentValues = WantsRungeKutta = false;
  Rebuild(ODE2D1stOrderCategory, HarmonicOscill2D1stOrder);
  std::vector<std::string> methods;
  // The list of ids fixes the order of the collected labels, so the vector below pairs each method
  // with its text: 7144 with "Use Runge-Kutta2D", 7145 with "Use Euler Method" and so on.
  for (int32_t id : {7144, 7145, 7146, 7147, 7148, 7150}) methods.push_back(gui::MenuItemLabel(gui::MenuItemWidget(id)));
  EXPECT_EQ(methods, (std::vector<std::string>{"Use Runge-Kutta2D", "Use Euler Method", "Use Midpoint Tangent",
                                               "Use Taylor 2nd Order", "Use Midpoint Taylor2", "Turn demo mode ON"}));

  Rebuild(CentralForceCategory, Coulomb);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(kCmdActionICByMouseDrag)), "IC By Mouse [Drag]");
  EXPECT_EQ(KeyOf(kCmdActionICByMouseDrag), 'I');
  // The item offers the opposite of the current state, so randomized steps give "Use Fixed Time
  // Steps" and the reverse. Its command changes along with the text, hence the two different
  // constants.
  WantsRandomizedTimeSteps = true;
  Rebuild(ODE3D1stOrderCategory, Lorenz);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(kCmdActionUseFixedTimeSteps)), "Use Fixed Time Steps");
  WantsRandomizedTimeSteps = false;
  Rebuild(ODE3D1stOrderCategory, Lorenz);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(kCmdActionUseRandomizedTimeSteps)), "Use Randomized Time Steps");
  // A visible 3D field (stereo) offers its switch.
  WantsAnaglyphStereo = true;
  Rebuild(ODE3D1stOrderCategory, Lorenz);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(7138)), "Show Direction Fields");
  WantsAnaglyphStereo = false;
}

TEST_F(OdeWaveActionItems, ODEChecks) {
  struct Row {
    double spacing;
    bool dotted, solid;
  };
  // The dotted and solid marks are not complements of each other: spacing 0 counts as solid, 0.03
  // as dotted, and 0.003 lies between the two and marks neither item.
  for (const Row& r : {Row{0, false, true}, Row{0.003, false, false}, Row{0.03, true, false}}) {
    Dot_Spacing = r.spacing;
    for (int16_t category : {ODE2D1stOrderCategory, CentralForceCategory}) {
      // Each category needs an equation of its own, so the equation changes along with the
      // category.
      Rebuild(category, category == CentralForceCategory ? Coulomb : HarmonicOscill2D1stOrder);
      EXPECT_EQ(Checked(kCmdActionShowOrbitsAsDottedCurves), r.dotted) << r.spacing << " " << category;
      EXPECT_EQ(Checked(kCmdActionShowOrbitsAsSolidCurves), r.solid) << r.spacing << " " << category;
    }
  }
  // TearDown leaves the spacing alone, so it is put back here to the value that means solid
  // curves.
  Dot_Spacing = 0;

  WantsSlowMotionRendering = true;
  WantsOrbitProjections = true;
  ODEDemoMode = true;
  // ODEMethod counts from 1, and its order is not the order of the menu, which starts with 7144.
  // The ids in the vector are therefore sorted by method number: method 1 marks 7145 and method 4
  // marks 7144. For method 4, want[3] is set and only the fourth entry may be checked; comparing
  // the whole vector also catches a second mark.
  for (int16_t method = 1; method <= 5; ++method) {
    ODEMethod = method;
    Rebuild(ODE2D1stOrderCategory, HarmonicOscill2D1stOrder);
    const std::vector<bool> got{Checked(7145), Checked(7146), Checked(7147), Checked(7144), Checked(7148)};
    std::vector<bool> want(5, false);
    want[method - 1] = true;
    EXPECT_EQ(got, want) << method;
  }
  // These three flags were set before the loop and are still on, so the last rebuild, for method
  // 5, must show their marks as well.
  EXPECT_TRUE(Checked(kCmdActionSlowOrbitDrawing));
  EXPECT_TRUE(Checked(kCmdActionProjectODEOrbits));
  EXPECT_TRUE(Checked(kCmdActionTurnDemoModeOn));
  // The direction-field item carries its mark while the fields are off.
  EXPECT_TRUE(Checked(kCmdActionShowHideDirectionFields));
  WantsDirectionFields = true;
  // Only a refresh: the mark has to follow the flag without the block being built again.
  DoActionMenuUpdate2(0);
  EXPECT_FALSE(Checked(kCmdActionShowHideDirectionFields));
  // The demo flag and the method are not restored by TearDown, so they are reset here. Method 4 is
  // the one that marks 7144 in the loop above.
  ODEDemoMode = false;
  ODEMethod = 4;

  // The two flags get opposite values here and are both swapped below. That way each mark is seen
  // on and off, and a mark that followed the wrong flag would fail in both rounds.
  WantsPoincareMap = true;
  PlotDuffingPeriods = false;
  Rebuild(ODE1D2ndOrderCategory, ForcedDuffingOscillator1D);
  EXPECT_TRUE(Checked(kCmdActionShowPoincareMap));
  EXPECT_FALSE(Checked(kCmdActionMarkForcingPeriodOnOrbits));
  EXPECT_TRUE(Checked(kCmdActionProjectODEOrbits));
  WantsPoincareMap = false;
  PlotDuffingPeriods = true;
  DoActionMenuUpdate2(0);
  EXPECT_FALSE(Checked(kCmdActionShowPoincareMap));
  EXPECT_TRUE(Checked(kCmdActionMarkForcingPeriodOnOrbits));

  // Central forces: only the slow and dotted marks.
  Rebuild(CentralForceCategory, Coulomb);
  EXPECT_TRUE(Checked(kCmdActionSlowOrbitDrawing));
  // The projection flag is not among those TearDown clears, so without this line it would stay on
  // for the tests that follow.
  WantsOrbitProjections = false;
  WantsSlowMotionRendering = false;
}

// ---- Lattice models --------------------------------------------------------------

TEST_F(OdeWaveActionItems, LatticeItemsAndStates) {
  // The lattice type and the normal mode flag are read by the rebuild, so both are set before it.
  // The flag decides between "Show" and "Hide" in the text of 7134, whose id stays the same.
  TheLatticeType = TodaLatticeType;
  WantsNormalModeEnergyDisplay = false;
  Rebuild(LatticeModelCategory);
  EXPECT_EQ(AppendedEntries(), (std::vector<Entry>{{7289, "Slow Motion Drawing"},
                                                   {7339, "Continue"},
                                                   {7340, "Set Lattice Parameters..."},
                                                   {0, "-"},
                                                   {7134, "Show Normal Mode Display"}}));
  EXPECT_EQ(KeyOf(kCmdActionContinue), 'C');
  EXPECT_EQ(KeyOf(kCmdActionSetLatticeParameters), 'P');
  WantsNormalModeEnergyDisplay = true;
  Rebuild(LatticeModelCategory);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(7134)), "Hide Normal Mode Display");
  WantsNormalModeEnergyDisplay = false;

  struct Row {
    int16_t lattice;
    bool normalModes;
  };
  // The item stays in the menu for every lattice type and is only greyed out for the last two. The
  // loop refreshes instead of rebuilding, so the state of the existing widget has to change from
  // enabled to disabled.
  for (const Row& r : {Row{FermiPastaUlamLatticeType, true}, Row{TodaLatticeType, true}, Row{UserLatticeType, true},
                       Row{TacomaNarrowsBridgeType, false}, Row{DiscreteKleinGordonType, false}}) {
    TheLatticeType = r.lattice;
    DoActionMenuUpdate2(0);
    EXPECT_EQ(Sensitive(kCmdActionShowHideNormalModeDisplay), r.normalModes) << r.lattice;
  }
  // The parameters dialog waits until a changed lattice has been rebuilt;
  // the refresh after a command enables it again.
  LatticeParametersHaveChanged = true;
  WantsSlowMotionRendering = true;
  DoActionMenuUpdate2(0);
  EXPECT_FALSE(Sensitive(kCmdActionSetLatticeParameters));
  EXPECT_TRUE(Checked(kCmdActionSlowMotionDrawing));
  // Clearing the flag by hand takes the place of rebuilding the lattice; the refresh after it must
  // enable the item again.
  LatticeParametersHaveChanged = false;
  DoActionMenuUpdate2(0);
  EXPECT_TRUE(Sensitive(kCmdActionSetLatticeParameters));
}

// ---- Waves -------------------------------------------------------------------------

TEST_F(OdeWaveActionItems, WaveItemsByEquationAndForm) {
  struct Row {
    int16_t equation, form;
    std::vector<int32_t> tail;  // after the fixed 7289, 7339, 0, 7351, 7352, 7353, 0
  };
  const std::vector<Row> rows{
      {KdVEquation, KdV1Soliton, {}},
      {KdVEquation, KdVIVP, {7151, 7152, 7153, 0}},
      {CubicSchrodingerEquation, CubicSchrodingerIVP, {7151, 7152, 7153, 0, 7154, 7155, 0}},
      {CubicSchrodingerEquation, CubicSchrodinger1Soliton, {7154, 7155, 0}},
      // The IVP form with another equation offers no Fourier side.
      {KdVEquation, CubicSchrodingerIVP, {}},
      {SineGordonEquation, SineGordon1Soliton, {7156, 7157, 0}},
      {InviscidBurgersEquation, GaussianWaveForm, {}},
  };
  for (const Row& r : rows) {
    TheWaveEquation = r.equation;
    TheWaveForm = r.form;
    Rebuild(WaveCategory);
    // The expected list is put together from the fixed part and the tail. For the cubic
    // Schroedinger equation with its IVP form that makes 7 + 7 = 14 entries, the same fourteen
    // spelled out with their texts further down.
    std::vector<int32_t> want{7289, 7339, 0, 7351, 7352, 7353, 0};
    want.insert(want.end(), r.tail.begin(), r.tail.end());
    EXPECT_EQ(AppendedIds(), want) << r.equation << " " << r.form;
  }
  // Unlike in the ODE and lattice menus, where the same command has the key 'C', here the item
  // exists but has no key: 0, not '?'.
  EXPECT_EQ(KeyOf(kCmdActionContinue), 0);
  TheWaveEquation = CubicSchrodingerEquation;
  TheWaveForm = CubicSchrodingerIVP;
  Rebuild(WaveCategory);
  EXPECT_EQ(AppendedEntries(), (std::vector<Entry>{{7289, "Slow Motion Drawing"},
                                                   {7339, "Continue"},
                                                   {0, "-"},
                                                   {7351, "Display as Graph"},
                                                   {7352, "Evolve Profile"},
                                                   {7353, "Display Time Slices"},
                                                   {0, "-"},
                                                   {7151, "Display Wave Form Only"},
                                                   {7152, "Display Fourier Transform Only"},
                                                   {7153, "Display Both"},
                                                   {0, "-"},
                                                   {7154, "Show Modulus and Phase"},
                                                   {7155, "Show Modulus Only"},
                                                   {0, "-"}}));
  TheWaveEquation = SineGordonEquation;
  TheWaveForm = SineGordon1Soliton;
  Rebuild(WaveCategory);
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(7156)), "Show Solution");
  EXPECT_EQ(gui::MenuItemLabel(gui::MenuItemWidget(7157)), "Show Solution Derivative");
}

// The graph and the time slices are enabled only for the one-soliton forms of KdV and sine-Gordon
// among these rows, while "Evolve Profile" stays enabled in each of them. Disabled items remain in
// the menu, so their state is read and not their presence.
TEST_F(OdeWaveActionItems, WaveDisplaysEnabledByEquationAndForm) {
  struct Row {
    int16_t equation, form;
    bool graph, slices;
  };
  for (const Row& r : {Row{KdVEquation, KdV1Soliton, true, true}, Row{KdVEquation, KdVIVP, false, false},
                       Row{ModulatedSineWave, WaveGroupAndEnvelope, false, false},
                       Row{CubicSchrodingerEquation, CubicSchrodinger1Soliton, false, false},
                       Row{InviscidBurgersEquation, GaussianWaveForm, false, false},
                       Row{SineGordonEquation, SineGordon1Soliton, true, true}}) {
    TheWaveEquation = r.equation;
    TheWaveForm = r.form;
    Rebuild(WaveCategory);
    EXPECT_EQ(Sensitive(kCmdActionDisplayAsGraph), r.graph) << r.equation << " " << r.form;
    EXPECT_EQ(Sensitive(kCmdActionDisplayTimeSlices), r.slices) << r.equation << " " << r.form;
    EXPECT_TRUE(Sensitive(kCmdActionEvolveProfile));
  }
  // A refresh after the wave changed enables what the rebuild disabled.
  TheWaveEquation = KdVEquation;
  TheWaveForm = KdV1Soliton;
  DoActionMenuUpdate2(0);
  EXPECT_TRUE(Sensitive(kCmdActionDisplayAsGraph));
  EXPECT_TRUE(Sensitive(kCmdActionDisplayTimeSlices));
}

TEST_F(OdeWaveActionItems, WaveChecksAndTheFourierSide) {
  TheWaveEquation = KdVEquation;
  TheWaveForm = KdVIVP;
  for (int16_t style : {WaveProfile, WaveTimeSlices, WaveGraph}) {
    WaveDisplayStyle = style;
    Rebuild(WaveCategory);
    // The ids are listed in the order profile, slices, graph to match the expected vector, which
    // is not their order in the menu. For each style one entry is true, so the three marks exclude
    // one another.
    EXPECT_EQ((std::vector<bool>{Checked(7352), Checked(7353), Checked(7351)}),
              (std::vector<bool>{style == WaveProfile, style == WaveTimeSlices, style == WaveGraph}))
        << style;
  }
  // Amplitudes alone and amplitudes with phases both count as the Fourier side. The waveform
  // without it marks 7151, the Fourier side without the waveform 7152, and the two together 7153;
  // with all flags off no item is marked. So waveform plus phases, {true, false, true}, expects
  // only the third mark.
  struct Row {
    bool waveform, amplitudes, phases;
    std::vector<bool> checks;  // 7151, 7152, 7153
  };
  for (const Row& r : {Row{true, false, false, {true, false, false}}, Row{false, true, false, {false, true, false}},
                       Row{false, false, true, {false, true, false}}, Row{true, true, false, {false, false, true}},
                       Row{true, false, true, {false, false, true}}, Row{false, false, false, {false, false, false}}}) {
    WantsWaveformDisplay = r.waveform;
    WantsFourierAmplitudes = r.amplitudes;
    WantsFourierAmplitudesAndPhases = r.phases;
    DoActionMenuUpdate2(0);
    EXPECT_EQ((std::vector<bool>{Checked(7151), Checked(7152), Checked(7153)}), r.checks)
        << r.waveform << r.amplitudes << r.phases;
  }
  // KdV always shows its Fourier side.
  EXPECT_TRUE(Sensitive(kCmdActionDisplayFourierTransformOnly));
  EXPECT_TRUE(Sensitive(kCmdActionDisplayBoth));

  // The cubic Schroedinger equation: only with the modulus alone; the graph
  // never.
  TheWaveEquation = CubicSchrodingerEquation;
  TheWaveForm = CubicSchrodingerIVP;
  // The rebuild with this flag off disables both Fourier items. Turning it on below is followed by
  // a refresh only, so the same widgets have to become enabled.
  ShowModulusOnly = false;
  Rebuild(WaveCategory);
  EXPECT_FALSE(Sensitive(kCmdActionDisplayFourierTransformOnly));
  EXPECT_FALSE(Sensitive(kCmdActionDisplayBoth));
  EXPECT_TRUE(Sensitive(kCmdActionDisplayWaveFormOnly));
  EXPECT_FALSE(Sensitive(kCmdActionDisplayAsGraph));
  EXPECT_TRUE(Checked(kCmdActionShowModulusAndPhase));
  EXPECT_FALSE(Checked(kCmdActionShowModulusOnly));
  ShowModulusOnly = true;
  DoActionMenuUpdate2(0);
  EXPECT_TRUE(Sensitive(kCmdActionDisplayFourierTransformOnly));
  EXPECT_TRUE(Sensitive(kCmdActionDisplayBoth));
  EXPECT_FALSE(Sensitive(kCmdActionDisplayAsGraph));
  EXPECT_FALSE(Checked(kCmdActionShowModulusAndPhase));
  EXPECT_TRUE(Checked(kCmdActionShowModulusOnly));

  TheWaveEquation = SineGordonEquation;
  TheWaveForm = SineGordon1Soliton;
  // The two sine-Gordon items act as a pair driven by one flag, so exactly one is marked in each
  // round.
  for (bool derivative : {false, true}) {
    ShowSolutionDerivative = derivative;
    Rebuild(WaveCategory);
    EXPECT_EQ(Checked(kCmdActionShowSolution), !derivative);
    EXPECT_EQ(Checked(kCmdActionShowSolutionDerivative), derivative);
  }
  WantsSlowMotionRendering = true;
  DoActionMenuUpdate2(0);
  EXPECT_TRUE(Checked(kCmdActionSlowMotionDrawing));
}

}  // namespace
