// Voxel clouds: the mass density of a voxel object (a constant density or a
// hydrogen orbital, ids 1401-1411) sampled into a cloud of points, each voxel
// of the box receiving points in proportion to its mass; the cloud drawn
// whole or piece by piece (shells, cones, wedges, cylinders, slabs).
//
// The box is VoxelsXMin..VoxelsZMax, cut into cubic voxels of edge
// VoxelEdgeLength; voxel (I, J, K) is 1-based, K running fastest. At most
// kMaxVoxels voxels and kMaxPointsInCloud points are used whatever
// NumberOfVoxels and NumPointsInVoxelCloud say.
#pragma once

#include <cstdint>
#include <vector>

#include "math/Array1.h"
#include "math/MyTypes.h"
#include "polyhedra/PointClouds.h"

inline constexpr std::int32_t kMaxVoxels = 250000;
using VoxelPointCloudArray = Array1<vector, 1, kMaxPointsInVoxelCloud>;
inline VoxelPointCloudArray* TheVoxelPointCloud = nullptr;
inline std::int32_t CurrentNumberOfPointsInVoxelCloud = 0;
inline double MaxDensityOfVoxel = 0.0, MinDensityOfVoxel = 0.0;
// MassRange[v]: total mass of voxels 1..v; MassRange[0] = 0.
inline std::vector<double> MassRange;

// Geometry of the box.
double VoxelsTotalVolume();
double VoxelVolume();
double VoxelEdgeLength();
std::int32_t VoxelsXResolution();
std::int32_t VoxelsYResolution();
std::int32_t VoxelsZResolution();
// Number of voxels the box holds (XRez YRez ZRez; 0 for an empty box).
std::int32_t NumberOfVoxelsInBox();
vector VoxelPosition(std::int32_t I, std::int32_t J, std::int32_t K);
std::int32_t VoxelNumber(std::int32_t I, std::int32_t J, std::int32_t K);
void GetVoxelIndices(std::int32_t TheVoxelNumber, std::int32_t& I, std::int32_t& J, std::int32_t& K);

double GetMassOfVoxel(std::int32_t I, std::int32_t J, std::int32_t K);
// The masses of all voxels in voxel-number order (Mass[v - 1] for voxel v),
// the rows of the box shared among Threads threads (0: every core).
void ComputeVoxelMasses(std::vector<double>& Mass, unsigned Threads = 0);
void GetMaxMinAndMeanVoxelDensities();

bool CreateVoxelPointCloudArrays();
// Both free the voxel array (nullptr, flag cleared) and empty the cloud.
void DisposeVoxelPointCloudArrays();
void DisposeVoxelPointCloudStructures();
// A new, empty voxel array (the cloud is to be built again) and the density
// statistics of the box.
void InitializeVoxelPointCloudStructures();
void AddPointToTheVoxelPointCloud(const vector& P);

// The voxel whose cumulative mass first exceeds RandomMass, searched by
// bisection over MassRange[1..NumberOfTableVoxels].
std::int32_t VoxelOfMass(double RandomMass, std::int32_t NumberOfTableVoxels);
void CreateThePointCloudForVoxels();
void CreateTheVoxelPointCloudAccountingForSymmetry();
// With VoxelDensityZAxisRotationallySymmetric only the wedge of longitudes
// strictly between pi/8 and 3 pi/8 is drawn.
bool VoxelPointIsInShownWedge(const vector& P);
void RenderTheVoxelPointCloud();
void DrawVoxelClouds();

// Slicing: the points with q1 < q(P) < q1 + Thickness for one measure q.
enum class VoxelPiece { Shell, LatitudeCone, LongitudeWedge, Cylinder, XSlab, YSlab, ZSlab };
double VoxelPieceMeasure(VoxelPiece piece, const vector& P);
bool VoxelPointIsInPiece(VoxelPiece piece, const vector& P, double q1, double Thickness);
void RenderTheVoxelPointCloudShell(double InitialRadius, double Thickness);
void RenderTheVoxelPointCloudLatitudeWedge(double InitialLatitude, double Thickness);
void RenderTheVoxelPointCloudLongitudeWedge(double InitialLatitude, double Thickness);
void RenderTheVoxelPointCloudCylynder(double InitialRadius, double Thickness);
void RenderTheVoxelPointCloudXSlice(double InitialX, double Thickness);
void RenderTheVoxelPointCloudYSlice(double InitialY, double Thickness);
void RenderTheVoxelPointCloudZSlice(double InitialZ, double Thickness);
void RenderTheVoxelPointCloudByShells(std::int32_t NumberOfShells, std::int32_t Delay);
void RenderTheVoxelPointCloudByLatitudeWedges(std::int32_t NumberOfWedges, std::int32_t Delay);
void RenderTheVoxelPointCloudByLongitudeWedges(std::int32_t NumberOfWedges, std::int32_t Delay);
void RenderTheVoxelPointCloudByCylinders(std::int32_t NumberOfCylinders, std::int32_t Delay);
void RenderTheVoxelPointCloudByXSlices(std::int32_t NumberOfXSlices, std::int32_t Delay);
void RenderTheVoxelPointCloudByYSlices(std::int32_t NumberOfYSlices, std::int32_t Delay);
void RenderTheVoxelPointCloudByZSlices(std::int32_t NumberOfZSlices, std::int32_t Delay);
void ShowAllCoordinateSlices();
// Test hook: called with the piece and its number after each piece is drawn
// (nullptr: none).
using VoxelPieceObserver = void (*)(VoxelPiece piece, std::int32_t I);
void SetVoxelPieceObserverForTesting(VoxelPieceObserver observer);
