// The Polyhedra, ODE, Lattice Models and Waves object menus.
#include "shell/PolyhedraODEAndWaveMenus.h"

#include "math/MyConstants.h"
#include "math/MyMenuCmds.h"
#include "shell/ObjectMenuRows.h"

using namespace objectmenus;

// Labels hold Mac Roman bytes: \x9A is the o with diaeresis.

OSErr XAddPolyhedraMenu() {
  // The menu is created first and then gets its 14 rows in list order: 12 items and two
  // separators. Separators carry a command id too, but ItemsOfMenu leaves them out and returns the
  // 12 item ids. If creating the menu fails, no row is appended; if a row fails, the rows before
  // it stay and the later ones are missing, and the caller gets the code.
  return AddObjectMenu("Polyhedra", kCmdPolyhedraMenu,
                       {
                           Item(ATetrahedron, "Tetrahedron"),
                           Item(AHexahedron, "Hexahedron (Cube)"),
                           Item(AnOctahedron, "Octahedron"),
                           Item(ADodecahedron, "Dodecahedron"),
                           Item(AnIcosahedron, "Icosahedron"),
                           Line(kCmdPolyhedraLine1),
                           Item(ACubeOctahedron, "Cuboctahedron"),
                           Item(AnIcosidodecahedron, "Icosidodecahedron"),
                           Item(ABuckyball, "Buckyball"),
                           Item(ARhombohedron, "Rhombohedron"),
                           Item(ARhombicDodecahedron, "Rhombic Dodecahedron"),
                           Item(ATriacontaeder, "Rhombic Triacontaeder"),
                           Line(kCmdPolyhedraLine2),
                           Item(kCmdPolyhedraKeplersGreatDodecahedron, "Keplers Great Dodecahedron"),
                       });
}

// Takes no arguments, so that it fits the builder parameter of ItemsOfMenu and
// LabelledItemsOfMenu. Run through ItemsOfMenu it appends nothing and yields Logistic, MassAction
// and User1D1stOrderODE.
OSErr XAddODE1D_1stOrderMenu() {
  // The same id names the new menu and tells AddRows where the rows go. The user row has the key
  // 'U', as do the user rows of the main menus below, so the key alone does not tell which
  // equation is meant; the command id does.
  return AddObjectMenu("ODE(1D)-1st Order", kCmdODE1D_1stOrderMenu,
                       {
                           Item(Logistic, "Logistic"),
                           Item(MassAction, "Mass Action"),
                           Line(kCmdODE1D_1stOrderLine1),
                           KeyItem(User1D1stOrderODE, "User ODE (1D) 1storder...", 'U'),
                       });
}

// The harmonic oscillator and the pendulum appear again in the first-order 2-D menu under other
// ids, which is why their labels state the order.
OSErr XAddODE1D_2ndOrderMenu() {
  return AddObjectMenu("ODE(1D)-2nd Order", kCmdODE1D_2ndOrderMenu,
                       {
                           Item(HarmonicOscillator1D, "Harmonic Oscillator (2nd Order)"),
                           Item(Pendulum1D2ndOrder, "Pendulum (2nd Order)"),
                           Item(ForcedOscillator1D, "Forced Oscillator"),
                           Item(ForcedDuffingOscillator1D, "Forced Duffing Oscillator"),
                           Item(ForcedVanDerPolOscillor1D, "Forced Van Der Pol Oscillator"),
                           Line(kCmdODE1D_2ndOrderLine1),
                           KeyItem(User1D2ndOrderODE, "User ODE (1D) 2ndorder...", 'U'),
                       });
}

// A second-order equation in one unknown can be written as a first-order system in two, the
// position and its velocity. That is how the oscillator and the pendulum can stand here as well as
// in the 1-D second-order menu.
OSErr XAddODE2D_1stOrderMenu() {
  return AddObjectMenu("ODE (2D)-1st Order", kCmdODE2D_1stOrderMenu,
                       {
                           Item(HarmonicOscill2D1stOrder, "Harmonic Oscillator (1st Order)"),
                           Item(Pendulum2D1stOrder, "Pendulum (1st Order)"),
                           Item(Linear2D, "Linear"),
                           Item(VolterraLotka, "Volterra-Lotka"),
                           Line(kCmdODE2D_1stOrderLine1),
                           KeyItem(User2D1stOrderODE, "User ODE (2D) 1storder...", 'U'),
                       });
}

// "Coupled Oscillators" and "Forced Oscillators" are also labels of the 3-D second-order menu.
// Code that has to tell the objects apart must go by the id, not by the label.
OSErr XAddODE2D_2ndOrderMenu() {
  return AddObjectMenu("ODE(2D)-2nd Order", kCmdODE2D_2ndOrderMenu,
                       {
                           Item(CoupledOscillators2D, "Coupled Oscillators"),
                           Item(ForcedOscillators2D, "Forced Oscillators"),
                           Item(Foucault_Pendulum, "Foucault Pendulum"),
                           Line(kCmdODE2D_2ndOrderLine1),
                           KeyItem(User2D2ndOrderODE, "User ODE (2D) 2ndorder...", 'U'),
                       });
}

// "Linear" is a label of the 2-D first-order menu too, with the id Linear2D there and Linear3D
// here.
OSErr XAddODE3D_1stOrderMenu() {
  return AddObjectMenu("ODE (3D)-1st Order", kCmdODE3D_1stOrderMenu,
                       {
                           Item(Linear3D, "Linear"),
                           Item(Lorenz, "Lorenz"),
                           Item(Rikitake, "Rikitake"),
                           Item(Rossler, "R\x9A" "ssler"),
                           Line(kCmdODE3D_1stOrderLine1),
                           KeyItem(User3D1stOrderODE, "User ODE (3D) 1storder...", 'U'),
                       });
}

OSErr XAddODE3D_2ndOrderMenu() {
  // The Charged Particle row is appended and filled before the separator and the user row follow.
  // ItemsOfMenu therefore gives eight ids: the two oscillators, the five items of the submenu and
  // User3D2ndOrderODE last. The id of the submenu entry itself is not among them. An error from
  // the filler ends the list, so the user row would then be missing.
  return AddObjectMenu("ODE(3D)-2nd Order", kCmdODE3D_2ndOrderMenu,
                       {
                           Item(CoupledOscillators3D, "Coupled Oscillators"),
                           Item(ForcedOscillators3D, "Forced Oscillators"),
                           SubMenu(kCmdODE3D_2ndOrderChargedParticleSubMenu, "Charged Particle",
                                   XAddChargedParticleSubItems),
                           Line(kCmdODE3D_2ndOrderLine1),
                           KeyItem(User3D2ndOrderODE, "User ODE (3D) 2ndorder...", 'U'),
                       });
}

// The filler of the Charged Particle row: AddRow passes it that row's command id as menuCmdID once
// the submenu exists. Hence it uses AddRows, as AddObjectMenu would create a main menu. Its user
// item has no key, while the user row of the parent menu holds 'U'.
OSErr XAddChargedParticleSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(ConstantMagneticField, "Constant Magnetic Field"),
                                Item(CurrentInStraightWire, "Current In Straight Wire"),
                                Item(ToroidalMagneticField, "Toroidal"),
                                Item(MagneticDipole, "Magnetic Dipole"),
                                Line(kCmdChargedParticleLine1),
                                Item(UserMagneticODE, "User Magnetic Field..."),
                            });
}

OSErr XAddCentralForceMenu() {
  // The rows are temporaries that live until AddObjectMenu returns, so no pointer to a row or its
  // text may be kept beyond the call.
  return AddObjectMenu("Central Force", kCmdCentralForceMenu,
                       {
                           Item(Coulomb, "Coulomb"),
                           Item(PowerLaw, "Power Law"),
                           Item(Yukawa, "Yukawa"),
                           Item(Hookes, "Hooke's Law"),
                           Item(Higgs, "Higgs"),
                           Line(kCmdCentralForceLine1),
                           KeyItem(UserCentralForce, "User Central Force...", 'U'),
                       });
}

// Ids are given row by row and not counted from the position, so moving a row changes the order on
// screen and the order ItemsOfMenu returns, but not which command the row sends.
OSErr XAddLatticeModelsMenu() {
  return AddObjectMenu("Lattice Models", kCmdLatticeModelsMenu,
                       {
                           Item(FermiPastaUlamLatticeType, "Fermi-Pasta-Ulam"),
                           Item(TodaLatticeType, "Toda"),
                           Item(DiscreteSineGordonType, "Discrete Sine-Gordon"),
                           Item(TacomaNarrowsBridgeType, "Tacoma Narrows Bridge"),
                           Item(DiscreteKleinGordonType, "Discrete Klein-Gordon"),
                           Line(kCmdLatticeModelsLine),
                           KeyItem(UserLatticeType, "User Lattice Model...", 'U'),
                       });
}

// ItemsOfMenu gives 28 ids here: 17 from the menu's own items, five from the KDV submenu and six
// from the NLS one, each group at the place of its entry. Circularize is an ordinary item and is
// listed with the rest. Separators and the two submenu entries are left out.
OSErr XAddWavesMenu() {
  // The labels with \x9A are split in two literals because a hex escape takes in all hex digits
  // that follow. Unsplit, the d of "dinger" would be read as part of the escape and the value
  // would no longer fit a char. The compiler joins the pieces again.
  return AddObjectMenu("Waves", kCmdWavesMenu,
                       {
                           Item(KdV1Soliton, "KDV Traveling Wave"),
                           Item(KdV2Soliton, "KDV Two-Soliton"),
                           SubMenu(kCmdWavesKdV_IVPSubMenu, "KDV IVP", XAddKDV_IVPSubItems),
                           Line(kCmdWavesLine1),
                           Item(SineGordon1Soliton, "Sine-Gordon Traveling Wave"),
                           Item(SineGordon2Soliton, "Sine-Gordon Two-Soliton"),
                           Item(SineGordon3Soliton, "Sine-Gordon Three-Soliton"),
                           Item(SineGordon4Soliton, "Sine-Gordon Four-Soliton"),
                           Item(SineGordonPeriodic, "Sine-Gordon Periodic"),
                           Item(SineGordonBreather, "Sine-Gordon Breather"),
                           Item(SineGordonDoubleBreather, "Sine-Gordon DoubleBreather"),
                           Line(kCmdWavesLine2),
                           Item(CubicSchrodinger1Soliton, "Cubic Schr\x9A" "dinger Traveling Wave"),
                           Item(CubicSchrodinger1Breather, "Cubic Schr\x9A" "dinger Single Breather"),
                           Item(CubicSchrodinger2Breather, "Cubic Schr\x9A" "dinger Double Breather"),
                           Item(CubicSchrodinger2Soliton, "Cubic Schr\x9A" "dinger Two Soliton"),
                           SubMenu(kCmdWavesNLS_IVPSubMenu, "NLS IVP", XAddNLS_IVPSubItems),
                           Item(kCmdWavesCircularize, "Circularize"),
                           Line(kCmdWavesLine3),
                           Item(kCmdWavesInviscidBurgersEquation, "Inviscid Burgers Equation"),
                           Item(kCmdWavesWaveGroupAndEnvelope, "Wave Group and Envelope"),
                           Line(kCmdWavesLine4),
                           KeyItem(kCmdWavesUserWaveForm, "User Wave Form...", 'U'),
                       });
}

// Called through the KDV IVP row of the Waves menu with that submenu's id. A code other than 0
// returned from here also stops the Waves menu, at its third row.
OSErr XAddKDV_IVPSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(KdVGaussianInitialCondition, "Gaussian"),
                                Item(KdVAASolitonInitialCondition, "aa-Soliton"),
                                Item(KdVTwo1SolitonsInitialCondition, "Two 1-Solitons"),
                                Item(KdVZabuskyKruskalInitialCondition, "Zabusky-Kruskal"),
                                Item(KdVUserInitialCondition, "User KDV Wave-Form..."),
                            });
}

// "Gaussian" is a label in the KDV list as well, so only the id tells which equation the initial
// condition is for. There is no separator, so the rows and the collected ids agree one to one.
OSErr XAddNLS_IVPSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(CubicSchrodingerGaussianInitialCondition, "Gaussian"),
                                Item(CubicSchrodinger1SolitonInitialCondition, "1-Soliton"),
                                Item(CubicSchrodinger2SolitonInitialCondition, "2-Soliton"),
                                Item(CubicSchrodinger2BreatherInitialCondition, "2-Soliton Breather"),
                                Item(CubicSchrodingerSCLInitialCondition, "Semi-classical Limit"),
                                Item(CubicSchrodingerUserInitialCondition, "User NLS Wave-Form..."),
                            });
}

// Has the signature of SubItemsFiller, so it can serve as the filler of a SubMenu row; the menu
// named by menuCmdID has to exist already. The harmonic and the Duffing block list the same four
// cases in the same order: undamped unforced, damped unforced, then damped and forced without and
// with resonance. A case added to one block needs its partner in the other to keep them parallel.
// The three morphs follow after the separator.
OSErr XAddModelsSubItems(int32_t menuCmdID) {
  return AddRows(
      menuCmdID,
      {
          Item(kCmdModelsHarmonicUndampedUnforced, "Harmonic Oscillator (undamped, unforced)"),
          Item(kCmdModelsHarmonicDampedUnforced, "Harmonic Oscillator (damped, unforced)"),
          Item(kCmdModelsHarmonicDampedForcedNonResonant, "Harmonic Oscillator (damped, forced---non-resonant)"),
          Item(kCmdModelsHarmonicDampedForcedResonant, "Harmonic Oscillator (damped, forced---resonant)"),
          Item(kCmdModelsDuffingUndampedUnforced, "Duffing Oscillator (undamped, unforced)"),
          Item(kCmdModelsDuffingDampedUnforced, "Duffing Oscillator (damped, unforced)"),
          Item(kCmdModelsDuffingDampedForcedNonResonant, "Duffing Oscillator (damped, forced---non-resonant)"),
          Item(kCmdModelsDuffingDampedForcedResonant, "Duffing Oscillator (damped, forced---resonant)"),
          Line(kCmdModelsLine1),
          Item(kCmdModelsHarmonicToDuffingMorph, "Harmonic to Duffing Morph"),
          Item(kCmdModelsMorphPhaseOfPoincareSectionI, "Morph Phase of Poincare Section I"),
          Item(kCmdModelsMorphPhaseOfPoincareSectionII, "Morph Phase of Poincare Section II"),
      });
}

// Three directions relative to the field, perpendicular, oblique and tangent, each with a small
// and then a large velocity, which makes six items. None has a key. Like the other fillers it
// appends to an existing menu and returns the first code that is not 0, leaving the rows already
// appended in place.
OSErr XAddInitialValuesSubItems(int32_t menuCmdID) {
  return AddRows(menuCmdID, {
                                Item(kCmdInitialValuesSmallVelocityPerpToField, "Small Velocity Perp to Field"),
                                Item(kCmdInitialValuesLargeVelocityPerpToField, "Large Velocity Perp to Field"),
                                Item(kCmdInitialValuesSmallVelocityObliqueToField, "Small Velocity Oblique to Field"),
                                Item(kCmdInitialValuesLargeVelocityObliqueToField, "Large Velocity Oblique to Field"),
                                Item(kCmdInitialValuesSmallVelocityTangentToField, "Small Velocity Tangent to Field"),
                                Item(kCmdInitialValuesLargeVelocityTangentToField, "Large Velocity Tangent to Field"),
                            });
}
