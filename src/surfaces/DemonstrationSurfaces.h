// Surfaces built from a small construction: the body of constant width from
// its support function (1545), the column with its symmetrisations (1523),
// the untangling of a loop in SO(3) drawn through markers on the sphere
// (1546), the Dirac belt (1524) and the plate trick (1525).
#pragma once

#include <cstdint>

#include "math/MyTypes.h"

// The marker points of the SO(3) loop, indexed from 1.
inline vector UntangleLoopMarkers[21] = {};

// aa + bb z^3 + cc x y^2 + dd y z^2 + ee x^2 z + ff x y z + gg x y^2 z^2.
double Support3D(double x, double y, double z);
double Support3DV(const vector& n);
// The tangential part of the support function's gradient at the unit n.
vector GradSupport(double x, double y, double z);
vector ConstantWidthXYZ(double u, double v);  // 1545

// The column's radius: the profile (by hh, or the third user formula for the
// user column), then the up-down, dihedral and cyclic symmetrisations.
double UnsymmetrizedColumnShape(double z, double theta);
double UpDownSymmetrizedColumnShape(double z, double theta);
double UpDownAndDihedrallySymmetrizedColumnShape(double z, double theta);
double CompletelySymmetrizedColumnShape(double z, double theta, std::int32_t k);
vector ColumnXYZ(double z, double theta);  // 1523

// The marker count from dd; also sets Nominal_VResolution and the resolutions.
std::int16_t DecodeForLoopMarker();
// The table builder of 1546.
void CreateUntangleLoopMarkers();
// The SO(3) loop turned half a turn about the screen's up axis: its marker
// points and its stored dots are reflected in that axis.
void TurnUntangleLoopAboutScreenUp();
// The loop's markers and dots as an open of its file makes them: built from
// cc and dd as its menu item builds them, and with ii = -1 (the loop turned)
// turned about the up direction of the file's view.
void RestoreUntangleLoopMarkers();
// 1546; v outside [0, 1] takes the nearest end of the polygon.
vector LoopForSO3XYZ(double u, double v);

// The turning angle that rests at pi/2 for a stretch ff and ends at pi.
double Pause_AAtwice(double a);
vector DiracBeltXYZ(double u, double v);     // 1524
vector FeynmannPlateXYZ(double u, double v);  // 1525
