// Program-wide state: film strips, the running animation and its options,
// and the toolbar's animation pseudo-buttons.
#pragma once

#include <cstdint>

inline std::int32_t StripLength = 0;         // frames of the film strip (at most MaxNumberOfFrames)
inline std::int32_t RotationStripLength = 0, OscillationStripLength = 0,
                    CurveDecoStripLength = 0, MorphingStripLength = 0,
                    SavedGLMorphingStripLength = 0, TimeLapseStripLength = 0,
                    SurfaceRenderStripLength = 0;
inline std::int32_t MaxPossibleFrames = 0;   // frames that fit in memory for the pane size
inline bool FilmStripCreated = false;
inline std::int16_t LastFramePlayed = 0, NumberOfTmesToPlayFilmStrip = 0;
// True while an animation or film strip plays.
inline bool AnimationInProgress = false;
// The user asked the running animation to stop; its drawings stop at their next poll.
inline bool StopAnimationInProgressNow = false;
// Long loops may advance the busy cursor.
inline bool SpinningWanted = false;
// The running animation kind.
inline bool Morphing = false, Oscillate = false, ClipPlaneMorphing = false;
inline bool WantsCyclicMorphing = false, WantsMorphingWithBackground = false,
            WantsAnimationAsMovie = false, WantsRealTimeAnimation = false;
inline std::int16_t MorphingSelector = 0;
inline bool MorphingOKWasClicked = false;
inline std::int16_t InterpolationType = 0;   // CartesianInterpolation 1 or PolarInterpolation 2
// Associate-family morph of minimal surfaces and its angle.
inline bool WantsAssociatedFamilyMorph = false;
inline double AssociateFamilyParameter = 0.0;
inline double SliderParam = 0.0;             // value of the film-speed slider
inline std::int16_t GCount4ActionMorph = 0, ActionChoice4Animation = 0;
// Pixel edges of the toolbar's morph and stereo pseudo-buttons.
inline std::int32_t MorphLeft = 0, MorphRight = 0, StereoLeft = 0, StereoRight = 0;
inline bool ScalingButtonPlusPressed = false, ScalingButtonMinusPressed = false;
