// Program-wide state: the object parameters aa .. ii, m and orb with their
// complex twins, their formula texts and morph ends, the formula texts of
// user-defined objects and of user colourings. Every parameter has a value and
// a text that the formula layer keeps in step.
#pragma once

#include "math/Array1.h"
#include "math/MyTypes.h"
#include "toolbox/Str255.h"

// Real parameters (MM is also the parameter of sn, cn, dn).
inline double AA = 0.0, BB = 0.0, CC = 0.0, DD = 0.0, EE = 0.0, FF = 0.0, GG = 0.0, HH = 0.0,
              II = 0.0, MM = 0.0;
inline double ORB = 0.0;

// Complex twins, used where the category works with complex parameters.
inline complex AAA, BBB, CCC, DDD, EEE, FFF, GGG, HHH, III, MMM, ORBB;

// The parameters' formula texts as the user typed them.
inline Str255 AA_String, BB_String, CC_String, DD_String, EE_String, FF_String, GG_String,
    HH_String, II_String, MM_String, ORB_String;

// Morph start (…0) and end (…1) values.
inline double AA0 = 0.0, BB0 = 0.0, CC0 = 0.0, DD0 = 0.0, EE0 = 0.0, FF0 = 0.0, GG0 = 0.0,
              HH0 = 0.0, II0 = 0.0, MM0 = 0.0;
inline double AA1 = 0.0, BB1 = 0.0, CC1 = 0.0, DD1 = 0.0, EE1 = 0.0, FF1 = 0.0, GG1 = 0.0,
              HH1 = 0.0, II1 = 0.0, MM1 = 0.0;
inline complex AAA0, BBB0, CCC0, DDD0, EEE0, FFF0, GGG0, HHH0, III0, MMM0;
inline complex AAA1, BBB1, CCC1, DDD1, EEE1, FFF1, GGG1, HHH1, III1, MMM1;
inline Str255 AA0_String, BB0_String, CC0_String, DD0_String, EE0_String, FF0_String, GG0_String,
    HH0_String, II0_String, MM0_String;
inline Str255 AA1_String, BB1_String, CC1_String, DD1_String, EE1_String, FF1_String, GG1_String,
    HH1_String, II1_String, MM1_String;

// Scale of the energy of the surfaces computed from 4-space (set from MM).
inline double EnergyScaleFactor = 0.0;
// A further real parameter read by the minimal-surface symmetry code.
inline double EEC = 0.0;
// Copies kept by some defaults and Action items.
inline double AACopy = 0.0, BBCopy = 0.0, GGCopy = 0.0, HHCopy = 0.0, IICopy = 0.0,
              AA0Copy = 0.0, AA1Copy = 0.0;

// The one to three formula texts of the current user-defined object.
inline Str255 UserXString, UserYString, UserZString;
// User formulas of the patch colour and of the polyhedron face colour.
inline Str255 HueString, SaturationString, BrightnessString;
inline Str255 HuePolyString, SaturationPolyString, BrightnessPolyString;
// Texts of the Anand-Ward soliton matrix entries.
inline Grid<Str255, 4, 4> Alpha1_String;
inline Grid<Str255, 4, 4> Gam_String;
inline Grid<Str255, 3, 4> A_String;
inline Grid<Str255, 4, 3> B_String;
// Integrand of the Monte Carlo demonstration.
inline Str255 MonteCarloIntegrandString;
