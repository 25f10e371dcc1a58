// The ray tracer of implicit surfaces F(x, y, z) = 0.
//
// One sample of the image plane at a time: the ray from the eye through the
// sample, a search sphere of radius ORB that bounds it, the first hit of the
// ray with the surface (a quadratic fit along the ray for quadric surfaces,
// a march with a root refinement for the others), the point's unit normal and
// its colour. The passes drive it over the graphics pane: a preview of n x n
// blocks with refinement near the silhouette, and a full pass pixel by pixel
// over the columns a coarse scan found the surface in, in the current stereo
// mode, drawn into the update buffer and shown at the end.
//
// The state of the current ray is kept per thread: the passes compute their
// pixels on several threads into a pixel buffer, which the calling thread
// draws; polls and drawing stay on the calling thread, and the picture is the
// same whatever the number of threads.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "toolbox/PixelImage.h"
#include "toolbox/Rects.h"

// State of the current ray (one set per thread).
inline thread_local Point2D ThePoint2D;
inline thread_local vector ThePoint3D, TheRayDirection;
inline thread_local double CosTheta = 0.0;
inline thread_local double ACoefficient = 0.0, BCoefficient = 0.0, CCoefficient = 0.0, Discriminant = 0.0;
inline thread_local double Root1 = 0.0, Root2 = 0.0, Distance1 = 0.0, Distance2 = 0.0;
inline thread_local double ProjDistance1 = 0.0, ProjDistance2 = 0.0;
inline thread_local vector IntersectionPoint1, IntersectionPoint2;
inline thread_local double DistanceToPoint = 0.0, ProjDistanceToPoint = 0.0;
inline thread_local vector FirstIntersectionPoint, TheSurfacePoint, TheSurfaceNormalVector;
inline thread_local bool RayAndSurfaceIntersect = false;
inline thread_local double SearchIntervalLeft = 0.0, SearchIntervalRight = 0.0;
inline thread_local RGBColor PixelRGBColor;

// State of the passes (the calling thread's).
// (RayTracingScreenCenterPoint and its image-plane coordinates are program-wide.)
inline Point ThePixel, InitialPixel;
inline double EffectiveXMin = 0.0, EffectiveXMax = 0.0;
inline bool EffectiveXMinFound = false;
// The surface's own colour in the shading; every pass sets it to white.
inline RGBValue IntrinsicColor{1.0, 1.0, 1.0};

// Threads the passes compute their pixels on: 0 for one per core. A surface
// given in the formula language is always traced on one thread.
inline int RayTracingThreads = 0;
// The number of threads the next pass uses.
int RayTracingThreadCount();
// Runs work(i) for every i in [0, count) on RayTracingThreadCount() threads,
// the calling thread among them, items taken in increasing order. For each k
// of checkpoints (ascending) the calling thread calls checkpoint(k) once
// every item below k is done; when that returns false no further item is
// started, and the call returns k when the started ones are done (their
// results from k on are to be dropped). Returns -1 otherwise. While work runs
// the rays start at a copy of ViewPoint of their own thread (the anaglyph
// eyes move that copy) and the light sources are only read.
int ComputeOnPassThreads(int count, const std::function<void(int)>& work, const std::vector<int>& checkpoints = {},
                         const std::function<bool(int)>& checkpoint = nullptr);

// Fixes the number of threads of the calls of ComputeOnPassThreads from
// construction to destruction (one pass). Scopes nest: the outermost one
// counts.
class PassThreads {
 public:
  PassThreads();
  ~PassThreads();
  PassThreads(const PassThreads&) = delete;
  PassThreads& operator=(const PassThreads&) = delete;

 private:
  bool owner_ = false;
};

// The pixels of a pass before they are drawn: a client-side image of the
// current port's drawable (pixels outside it are dropped, as drawing would
// clip them). Put may be called by the pass threads for different pixels;
// the columns they filled are then marked by the calling thread. Draw puts the
// pixels set in the marked columns to the current port, as XSetCPixel of each
// would, and forgets them; Forget drops them.
class PassPixelBuffer {
 public:
  void SizeToCurrentPort();
  void Put(int h, int v, const RGBColor& color) { image_.Set(h, v, color); }
  void MarkColumns(int h0, int h1);
  // Leaves the columns before h unmarked (those already drawn).
  void UnmarkColumnsBefore(int h);
  void Draw();
  void Forget();

 private:
  Rect MarkedColumns() const;
  xPixelImage image_;
  int low_ = 0, high_ = -1;  // the marked columns
};
// The buffer the passes share (one pass at a time, on the calling thread).
PassPixelBuffer& ThePassPixelBuffer();

// The march step: RaytraceResolution, or 0.02 when that is not a positive
// finite number (the global is not written).
double RayMarchStep();

// Ray of the sample ThePoint2D: ThePoint3D, TheRayDirection, CosTheta.
void GetThePoint3DAndTheRayDirection();
vector TheRay(double t);
double ImplicitEquationAlongRay(double t);
double DensityAlongRay(double t);
// Entry and exit parameters of the ray in the search sphere; false (t1, t2
// unchanged) when it misses.
bool GetIntersectionsOfRayWithSphereOfRadiusOrb(double& t1, double& t2);
// The quadratic method.
void GetCoefficientsDiscriminantRootsAndIntersectionPoints();
// The marching method.
bool IntersectCurrentRayWithMyImplicitSurface();
// Chooses the method by TheImplicitSurfaceType; sets RayAndSurfaceIntersect.
bool FirstRaySurfaceIntersectionPointExists();
// After a hit: FirstIntersectionPoint, TheSurfacePoint, TheSurfaceNormalVector.
void GetFirstIntersectionPointAndSurfaceNormal();
// The outermost crossing of the surface on the line s d, s from ORB down to
// 0; sets Root1 and TheSurfacePoint.
bool IntersectSurfaceWithLineFromOrigin(const vector& d);
// Nothing of the surface between p and the eye, and p passes the clip tests.
bool Point3DIsVisible(const vector& p);

// Colours of the current sample.
void GetPixelColor(std::int16_t detail);
RGBColor RayTracingSurfColor(std::int16_t detail);
void GetAnaglyphPixelColor();
double AnaglyphRayTracingColorComp(bool isRight);

// Passes.
void InitializeGraphicEnvironment();
// The pane's centre and the x, y box a trace covers at the current scale and
// origin, as each pass begins with them.
void PlaceTheTraceOnThePane();
void InitializeDrawingLoop();
// The coarse scan that bounds the full pass; false, with the bounds as they
// were, when the user stopped it (the stop rule is polled about every 20
// pixels).
bool FindEffectiveXMinAndXMax();
void SetCSuperPixel(std::int16_t h, std::int16_t v, std::int16_t n, const RGBColor& color);
// The full pass, in the current stereo mode. A stop (UserWantsAbort, polled
// about every 20 pixels) ends it with the window's picture as it was, and
// the view of that picture (the image-plane rectangle, the pane's centre,
// the eye) as the pass found it: false then (a stopped anaglyph pass shows
// what it drew, and is true).
bool IterateOverPixels();
// One preview pass of n x n blocks; false when the user stopped it, which
// ends it as a stopped full pass ends: the picture not shown, the window the
// current port, the view as the pass found it. A pass that is not stoppable runs to its end and is shown,
// a stop left for the pass after it.
bool IterateOverSuperPixels(std::int16_t n, bool stoppable = true);
// What the full pass takes before it traces, taken without tracing: the
// search sphere, the pane's centre and the image-plane rectangle of its
// last eye, and the white coloration (what a surface chosen with Option
// held, which is not traced, takes from its drawing).
void SetTheRayTracedView();
void DoCleanup();
