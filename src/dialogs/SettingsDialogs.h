// The number-input and formula dialogs that the Settings menu and the ODE
// controls window open. Each builds its dialog in the shared number-input
// window and shows it; the values take effect when the user confirms.
//
// The camera, rendering and light dialogs live in
// ViewSettingsDialogs.cpp and LightSourcesDialog.cpp.
#pragma once

#include <cstdint>

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"
#include "formula/FormulaInputs.h"

// ---- Set Parameters --------------------------------------------------------------
//
// Edits the object parameters aa .. ii, m and orb of the current object as
// formula texts, in the persistent "Set Expressions" window. With
// JustResettingAFP set (math/MyGlobalsRuntime.h) it opens in a reduced form
// that edits only the associate family parameter of a minimal surface.
//
// OK compiles all eleven texts before storing any; the first text that does
// not compile is reported with the caret on the error and the dialog stays
// open. The caches of the surface, its curvature and the curve are marked
// invalid first, also when a text fails. After storing, the parameter values
// are set from their texts, the object's own corrections run, and the object
// is redrawn (not for lattice models, the user-defined Weierstrass surface or
// a Julia set whose picture the change leaves alone). Cancel closes without
// changing any parameter.

// Opens the dialog (either form) and returns at once.
void SetParameters();

// The two buttons; both sit in the expression window. Their HandleClick may
// also be called directly while the dialog is open: the user surface dialog
// opens Set Parameters and runs its OK at once.
class SetParametersOKButton : public OKButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};
class SetParametersCancelButton : public CancelButton {
 public:
  void Initialize(std::int16_t TheLeft, std::int16_t TheTop, std::int16_t TheWidth, std::int16_t TheHeight) override;
  void HandleClick() override;
};

// The controls of the open dialog; nil while it is closed.
inline myRealInput* SetAFP = nullptr;  // the reduced form's one field
inline MyComplexExpressionInputPrePostAdorned *AAX_Str = nullptr, *BBX_Str = nullptr, *CCX_Str = nullptr,
                                              *DDX_Str = nullptr, *EEX_Str = nullptr, *FFX_Str = nullptr,
                                              *GGX_Str = nullptr, *HHX_Str = nullptr, *IIX_Str = nullptr,
                                              *MMX_Str = nullptr, *ORBX_Str = nullptr;
// The explanation shown above the fields for plane curves, the braid space
// curve and the Julia set of z^2 + C.
inline xDisplayString* DescribeParameters = nullptr;
inline SetParametersOKButton* TheSetParametersOKButton = nullptr;
inline SetParametersCancelButton* TheSetParametersCancelButton = nullptr;

// Run when the dialog closes: for the Julia set of z^2 + C the user-defined
// Weierstrass data is marked as no longer set up.
void ExpressionWindowRenewal();

// ---- Ranges ------------------------------------------------------------------------
//
// "Set t,u,v ranges...": the t range, and the u, v ranges of surfaces and
// conformal maps or the x, y (space curves also z) box of curves and waves.
// Plane curves keep the box's area on the screen: Graphic_Scale changes by
// sqrt(old area / new area) (at least 2); a new box of zero or negative area
// leaves the scale as it was.
class Set_t_u_v_rangesOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class Set_t_u_v_rangesCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
class Set_t_u_v_rangesCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
inline myRealInput *SetTMin = nullptr, *SetTMax = nullptr, *SetUMin = nullptr, *SetUMax = nullptr,
                   *SetVMin = nullptr, *SetVMax = nullptr, *SetZMin = nullptr, *SetZMax = nullptr;
inline Set_t_u_v_rangesOKButton* TheSet_T_U_V_RangesOKButton = nullptr;
inline Set_t_u_v_rangesCreateButton* TheSet_T_U_V_RangesCreateButton = nullptr;
inline Set_t_u_v_rangesCancelButton* TheSet_T_U_V_RangesCancelButton = nullptr;
// Reads the fields into the globals; true when a field was refused.
bool Set_T_U_V_RangesButtonsHandleClick();

// ---- Resolution and scale ----------------------------------------------------------
//
// "Set Resolution & Scale...": t (waves: x) resolution, u and v resolutions,
// the scale in pixels per unit length and, where they apply, the point count
// of a point cloud or the iteration count of the Welling iteration.
class ResOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class ResCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
class ResCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
inline myIntegerInput *TRes = nullptr, *URes = nullptr, *VRes = nullptr, *SetScale = nullptr,
                      *NumCloudPoints = nullptr;
inline ResOKButton* TheResOKButton = nullptr;
inline ResCreateButton* TheResCreateButton = nullptr;
inline ResCancelButton* TheResCancelButton = nullptr;
// Reads the fields into the globals; true when a field was refused.
bool ResButtonsHandleClick();

// ---- Morphing ----------------------------------------------------------------------
//
// "Set Morphing...": both ends of aa .. ii, mm as formula texts, of the clip
// distance and of the u and v ranges. OK judges the twenty texts and the
// ten real fields first: at the first refused (told once, the field
// selected) nothing is stored. Then the texts are stored, the values set
// from them and the real fields read; a real field left as shown gives back
// the value it was rounded from.
class SetMorphingOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class SetMorphingCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
// "Init to Current Parameters": both ends := the current values, and the
// dialog shown again with them.
class InitMorphingSettingsButton : public xButton {
 public:
  void HandleClick() override;
};
inline ComplexConstantInput *AA0_Str = nullptr, *BB0_Str = nullptr, *CC0_Str = nullptr, *DD0_Str = nullptr,
                            *EE0_Str = nullptr, *FF0_Str = nullptr, *GG0_Str = nullptr, *HH0_Str = nullptr,
                            *II0_Str = nullptr, *MM0_Str = nullptr, *AA1_Str = nullptr, *BB1_Str = nullptr,
                            *CC1_Str = nullptr, *DD1_Str = nullptr, *EE1_Str = nullptr, *FF1_Str = nullptr,
                            *GG1_Str = nullptr, *HH1_Str = nullptr, *II1_Str = nullptr, *MM1_Str = nullptr;
inline myRealInput *SetClipDist0 = nullptr, *SetClipDist1 = nullptr, *SetUMin0 = nullptr, *SetUMin1 = nullptr,
                   *SetUMax0 = nullptr, *SetUMax1 = nullptr, *SetVMin0 = nullptr, *SetVMin1 = nullptr,
                   *SetVMax0 = nullptr, *SetVMax1 = nullptr;
inline xDisplayString* InitialFinal = nullptr;
inline InitMorphingSettingsButton* TheInitMorphingSettingsButton = nullptr;
inline SetMorphingOKButton* TheSetMorphingOKButton = nullptr;
inline SetMorphingCancelButton* TheSetMorphingCancelButton = nullptr;

// ---- Film-strip length -------------------------------------------------------------
//
// "Set Number of Frames...": the lengths of the rotation, morphing, curve
// decoration and surface render strips, and the rotation divisor (0 is
// stored as 1).
class SetStripLengthOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class SetStripLengthCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
inline myIntegerInput *RotationStripLengthInput = nullptr, *MorphingStripLengthInput = nullptr,
                      *CurveDecoStripLengthInput = nullptr, *SurfaceRenderStripLengthInput = nullptr,
                      *RotationDivisorInput = nullptr;
inline SetStripLengthOKButton* TheSetStripLengthOKButton = nullptr;
inline SetStripLengthCancelButton* TheSetStripLengthCancelButton = nullptr;

// ---- Rotation axis -----------------------------------------------------------------
//
// "Set Rotation Axis...": the axis of the rotation film strips and of
// spinning, as a colatitude and a longitude in degrees. OK stores the
// colatitude (one above 180 becomes 360 minus it), then the longitude, then
// sets RotationDivisor to 1. Both fields are judged first: a refused one
// stores neither. Nothing is redrawn.
class SetRotationAxisOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class SetRotationAxisCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
inline myRealInput *ColatitudeInput = nullptr, *LongitudeInput = nullptr;
inline SetRotationAxisOKButton* TheSetRotationAxisOKButton = nullptr;
inline SetRotationAxisCancelButton* TheSetRotationAxisCancelButton = nullptr;

// ---- Timings -----------------------------------------------------------------------
//
// "Set Timings...": the drawing delay in steps of 100 microseconds and the
// integration step size (0.0005 .. 0.2). OK stores the delay, then the step
// size; both are judged first, and a refused one stores neither. The delay field
// takes -21474836 .. 21474836, so its hundredfold fits in 32 bits.
class SetTimingsOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class SetTimingsCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
// The step field is T_StepSize of ODEParametersButtons.h, which the ODE
// dialog shares.
inline myIntegerInput* PatchDelay = nullptr;
inline SetTimingsOKButton* TheSetTimingsOKButton = nullptr;
inline SetTimingsCancelButton* TheSetTimingsCancelButton = nullptr;

// ---- Openers -----------------------------------------------------------------------

// Both morph ends of every parameter := its current value (the complex
// parameters aaa .. iii, mmm in a complex category, else aa .. ii, mm; the
// texts are not touched), both clip-distance ends := the clip distance, and
// the range ends := the current u and v ranges.
void MorphingParamsToCurrentParams();

// With true the morphing dialog is shown; with false it applies the values
// as they stand without showing.
void SetMorphing(bool automatic);
void SetResolutionAndScale();
void Set_T_U_V_Ranges();
void SetFilmstripLength();
void SetRotationAxis();
void SetTimings();
void SetODEParameters();
void SetWardSolitonParameters();

// The camera and rendering dialogs; their controls and buttons are in
// ViewSettingsDialogs.h (the look-at dialog's in SmallDialogControls.h).
void ChooseLookAtOriginParameters();
void SetObjectTranslation();
void ChooseFocalLength();
void ChooseRaytraceParameters();
void ChooseEyeSeparation();
void ChooseClippingParameters();
// The light sources dialog; its controls are in LightSourcesDialog.h.
void SetLightSources();
