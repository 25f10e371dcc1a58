// The camera and rendering dialogs of the Settings menu, opened by
// SetObjectTranslation, ChooseFocalLength, ChooseRaytraceParameters,
// ChooseEyeSeparation and ChooseClippingParameters (SettingsDialogs.h); the
// look-at dialog opened by ChooseLookAtOriginParameters keeps its buttons in
// SmallDialogControls.h.
//
// Each opens in the number-input window with OK, Create and Cancel in a row
// above its fields (Create greyed out without an object). OK and Create read
// the fields; a refused field tells its message, is selected and leaves the
// dialog open. OK then draws the axes alone when only the axes are shown;
// Create draws them or the object. Cancel stores nothing more.
//
// Translation: nothing is stored until all three fields are valid; in a
// plane category the screen origin moves by the translation times the scale
// on every OK. Focal length: the first field shows and takes the effective
// focal length (focal length times multiplier); without axes-only OK divides
// the stored focal length by the multiplier again. Ray tracing: both values
// or none. Eye separation and clipping: each field straight into its global,
// the values read before a refused field kept.
#pragma once

#include "dialogs/DialogButtons.h"
#include "dialogs/DialogFields.h"

// ---- Object translation ----
class TranslationOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class TranslationCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class TranslationCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
inline myRealInput *XTranslate = nullptr, *YTranslate = nullptr, *ZTranslate = nullptr;
inline TranslationOKButton* TheTranslationOKButton = nullptr;
inline TranslationCancelButton* TheTranslationCancelButton = nullptr;
inline TranslationCreateButton* TheTranslationCreateButton = nullptr;
// Reads, stores and closes; true when a field was refused.
bool TranslationButtonsHandleClick();

// ---- Focal length ----
class FocalLengthOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class FocalLengthCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class FocalLengthCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
inline myRealInput *FocalLengthInput = nullptr, *FocalLengthMultiplierInput = nullptr;
inline FocalLengthOKButton* TheFocalLengthOKButton = nullptr;
inline FocalLengthCancelButton* TheFocalLengthCancelButton = nullptr;
inline FocalLengthCreateButton* TheFocalLengthCreateButton = nullptr;
bool FocalLengthButtonsHandleClick();

// ---- Ray tracing ----
class RayTraceParamsOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class RayTraceParamsCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class RayTraceParamsCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
inline myRealInput *ORBInput = nullptr, *RaytraceResolutionInput = nullptr;
inline RayTraceParamsOKButton* TheRayTraceParamsOKButton = nullptr;
inline RayTraceParamsCancelButton* TheRayTraceParamsCancelButton = nullptr;
inline RayTraceParamsCreateButton* TheRayTraceParamsCreateButton = nullptr;
bool RayTraceParamsButtonsHandleClick();

// ---- Eye separation and dot size ----
class EyeSeparationOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class EyeSeparationCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class EyeSeparationCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
inline myRealInput *EyeSeparationInput = nullptr, *EyeSeparationMultiplierInput = nullptr;
inline myIntegerInput* DotSizeInput = nullptr;
inline EyeSeparationOKButton* TheEyeSeparationOKButton = nullptr;
inline EyeSeparationCancelButton* TheEyeSeparationCancelButton = nullptr;
inline EyeSeparationCreateButton* TheEyeSeparationCreateButton = nullptr;
bool EyeSeparationButtonsHandleClick();

// ---- Clipping ----
class ClipDistanceOKButton : public OKButton {
 public:
  void HandleClick() override;
};
class ClipDistanceCancelButton : public CancelButton {
 public:
  void HandleClick() override;
};
class ClipDistanceCreateButton : public CreateButton {
 public:
  void HandleClick() override;
};
inline myRealInput *ClipDistanceInput = nullptr, *BoxClippingXMinInput = nullptr, *BoxClippingXMaxInput = nullptr,
                   *BoxClippingYMinInput = nullptr, *BoxClippingYMaxInput = nullptr,
                   *BoxClippingZMinInput = nullptr, *BoxClippingZMaxInput = nullptr;
inline ClipDistanceOKButton* TheClipDistanceOKButton = nullptr;
inline ClipDistanceCancelButton* TheClipDistanceCancelButton = nullptr;
inline ClipDistanceCreateButton* TheClipDistanceCreateButton = nullptr;
bool ClipDistanceButtonsHandleClick();
