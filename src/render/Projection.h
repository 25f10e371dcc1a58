// Projection and the 2-D pen: points of 3-space onto the camera's image plane
// (central or parallel), image-plane coordinates to window pixels and back,
// the pen that every plane drawing moves in image-plane coordinates, the clip
// plane tests and the camera's view rotations and moves.
//
// Image-plane coordinates (x, y) have x to the right and y up; one unit is
// Graphic_Scale pixels and the origin is the pixel (OX, OY). A point farther
// than 32000 pixels from that origin is pulled in along its ray before it goes
// to the pen, so pixel coordinates stay inside the 16-bit range.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "toolbox/GraphPort.h"
#include "toolbox/Rects.h"

// Nominal pixels per unit: (ScreenWidth + 10 + ScreenHeight) div 10.
std::int32_t NormalScale();

// The radius, in pixels, beyond which points are pulled in.
inline constexpr double kPenPixelLimit = 32000.0;

// Pixel column of image-plane x: MyRound16(Graphic_Scale x + OX).
std::int16_t R(double x);
// Pixel row of image-plane y: MyRound16(OY - Graphic_Scale y).
std::int16_t D(double y);
// R and D in 32 bits, for code that clips to the pane itself: the same
// rounding, held to +-2^30 instead of the 16-bit range (a NaN gives -2^30).
std::int32_t R32(double x);
std::int32_t D32(double y);
// Plane x of pixel column X: (X - OX) / Graphic_Scale.
double RInv(std::int16_t X);
// Plane y of pixel row Y: (OY - Y) / Graphic_Scale.
double DInv(std::int16_t Y);
Point2D Point2Point2D(const Point& pt);
// p pulled in to 32000 pixels, then (R(x), D(y)).
Point Point2DToPoint(const Point2D& p);
// The current pen location of XGPort in image-plane coordinates.
void GetPoint2DOfPen(Point2D& p);

// (x, y) pulled in along its ray from the image-plane origin onto the circle
// of 32000 pixels when it lies farther out.
void PullInToPenLimit(double& x, double& y);

// The line-middle correction of the pen: 0 for every pen size.
inline std::int16_t AdjustLineMiddle(std::int16_t /*penSize*/) { return 0; }

// The 2-D pen on XGPort.
void MoveToXY(double x, double y);
void LineToXY(double x, double y);
// One dot of the current pen: a move and a line to the same pixel.
void PlotXY(double x, double y);
void MoveToPoint2D(const Point2D& p);
void LineToPoint2D(const Point2D& p);
void PlotPoint2D(const Point2D& p);
// The pixel that PlotXY sets for (x, y).
DotPixel PlotPixelOf(double x, double y);
// The pixel of a point of 3-space: its image-plane coordinates through R and D.
DotPixel PixelOf3D(const vector& p);
// Full-height and full-width lines through image-plane x, respectively y.
void VerticalLineAt(double x);
void HorizontalLineAt(double y);

// q := the projection of the object point p onto the image plane (a point of
// 3-space). Central projection through ViewPoint unless TheProjection = 2;
// points behind the eye are not tested for (see InFrontOfClipPlane).
void ProjectToImagePlane(const vector& p, vector& q);
// c := the coordinates of q along the two screen axes, from ImagePlaneCenter.
void GetImagePlaneCoord(const vector& q, Point2D& c);
// Both of the above: the image-plane coordinates of an object point.
Point2D ImagePlaneCoordOf(const vector& p);
// (p - ViewPoint) . ViewDirection > ClipDistance (strict).
bool InFrontOfClipPlane(const vector& p);
// |p - ViewPoint| > ClipDistance.
bool FartherThanClipDistance(const vector& p);
// PreRenderingTranslation := (a, b, c) in camera axes; it counts as zero when
// every component is below 0.001 in absolute value.
void SetPreRenderingTranslation(double a, double b, double c);
// v as a settings file's fixed line holds it (10 decimals): a translation the
// mouse moves, or one made from the camera's axes, is kept so, so that a view
// saved then opens, in any session, on the value the user saw and saves it
// again as the same line.
double AsAFileLineHoldsIt(double v);

// View rotations (degrees) and moves.
vector RotateAboutScreenXDirection(const vector& p, const vector& c, double theta);
vector RotateAboutScreenYDirection(const vector& p, const vector& c, double theta);
void IncreaseLatitudeOfViewDirection(double delta);
void DecreaseLatitudeOfViewDirection(double delta);
void IncreaseLongitudeOfViewDirection(double delta);
void DecreaseLongitudeOfViewDirection(double delta);
void RotateViewPointUp(double delta);
void RotateViewPointDown(double delta);
void RevolveViewPointCounterclockwise(double theta);
void RevolveViewPointClockwise(double theta);
void RotateViewingDirectionRight(double theta);
void RotateViewingDirectionLeft(double theta);
void RotateViewAboutOrigin(const Matrix& M);
void RotateViewAboutOriginWithQuaternion(const quaternion& q);
void RotateViewAboutImagePlaneCenter(const Matrix& M);
void TranslateView(const vector& t);
void MoveTowardScreenCenter(double d);
void MoveAheadHorizontal(double d);
void MoveSide(double d);
void MoveUp(double d);
void Zoom(double f);

// Leaves anaglyph viewing; defined with the stereo views (Stereo.h).
void SwitchOutOfAnaglyphViewingRS();
