// Program-wide state: camera, projection, clipping, the plane drawing's scale
// and origin, 4-space rotations, and stereo.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyTypes.h"
#include "toolbox/Rects.h"

// ---- Camera and projection ----
inline vector ViewPoint, Saved_ViewPoint;   // eye position and a saved copy
inline vector ViewDirection;                // unit viewing direction (also the depth-sort direction)
inline vector ImagePlaneCenter, ImagePlaneXDirection, ImagePlaneYDirection;
// Distance eye to image plane, its user factor, its standard value.
inline double FocalLength = 0.0, FocalLengthMultiplier = 0.0, DefaultFocalLength = 0.0;
inline std::int16_t TheProjection = 0;      // Perspective 1 or Orthographic 2
// Clipping plane distance; relative to the focal length; standard ratio.
inline double ClipDistance = 0.0, ClipRatio = 0.0, DefaultClipRatio = 0.0;
inline double ClipDist0 = 0.0, ClipDist1 = 0.0;  // ends of the clip-plane morph
inline double ClipBoxXMin = 0.0, ClipBoxXMax = 0.0, ClipBoxYMin = 0.0, ClipBoxYMax = 0.0,
              ClipBoxZMin = 0.0, ClipBoxZMax = 0.0;
inline bool BoxClippingIsWanted = false;
inline double ForwardMotionRatio = 0.0;     // step of the dolly mouse mode
inline bool Rotate_Translate_Dolly_Mode = false;
// Vector added to every point before projection; true when it is zero.
inline vector PreRenderingTranslation;
inline bool PreRenderingTranslationIsZero = false;
// Axis and angle of rotation animations (degrees), divisor of a full turn.
inline double Longitude = 0.0, Colatitude = 0.0, RotationAngle = 0.0;
inline std::int32_t RotationDivisor = 0;
inline std::int32_t Graphic_Scale = 0;      // pixels per unit length of the plane drawing
// Pixel of the drawing origin in the graphics pane, and saved copies.
inline std::int16_t OX = 0, OY = 0, SavedOX = 0, SavedOY = 0;
// Graphics pane size in pixels (width a multiple of 16) and the pane itself.
inline std::int32_t ScreenWidth = 0, ScreenHeight = 0;
inline Rect GraphicsScreen;
inline double CurrentScaleFactor = 0.0, SavedScaleFactor = 0.0;
inline double MinStep = 0.0;                // minimum step of adaptive curve drawing
inline vector MouseChosenPoint, MouseChosenTangent;
// Projection point of the 3-sphere and the orthonormal tangent frame there.
inline quaternion StereographicProjectionPoint, Frame1, Frame2, Frame3;
// 4-space rotation set from AA and FF; unit quaternions set from BB .. GG.
inline Grid<double, 4, 4> RotFFMat4D;
inline quaternion QT2, QT3, QT4;

// ---- Stereo ----
inline bool WantsAnaglyphStereo = false, WantsCrossEyedStereo = false,
            WantsParallelViewStereo = false;
inline bool AnaglyphWasLast = false, SavedWantsAnaglyphStereo = false;
inline bool WantsAnaglyphIntoRoom = false;
inline bool DottedStereoSuffices = false;   // anaglyph drawing may use the plain pen mode
inline std::int16_t TheEye = 0;             // TheLeftEye 0, TheRightEye 1
inline double EyeSeparation = 0.0, EyeSeparationMultiplier = 0.0, EyeSeparationRatio = 0.0;
// Pixel shift of the two half images, and the user's adjustments.
inline std::int16_t CrossEyedStereoTranslation = 0, ParallelViewStereoTranslation = 0;
inline std::int16_t CrossEyedStereoImageSeparationAdjustment = 0,
                    ParallelStereoImageSeparationAdjustment = 0;
inline bool UserIsPrivileged = false;       // keep colour under anaglyph
// The two eye points of the last stereo drawing.
inline vector LeftEyeLocation, RightEyeLocation;

// ---- Mouse view control ----
// Radius of the virtual trackball sphere.
inline double RadiusOfVirtualSphere = 0.0;
// The user wants the reduced drawing while the view moves; it is being drawn
// (the surface evaluator reads the latter).
inline bool WantsFastRenderedDrawing = false, DoingFastRenderedDrawing = false;
// Mode of the mouse-driven view (2 translate, 3 dolly; others: none special);
// the graphics window's cursor follows it.
inline std::int16_t TheMotionMode = 0;
