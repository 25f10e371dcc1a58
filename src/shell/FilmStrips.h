// Film strips: the frames of an animation, their playback with the speed
// slider, and what the window shows.
//
// An animation draws each frame once into the window, copies it into its slot
// of the film strip (CopyScreenToFrame) and then plays the frames back in a
// loop, forward or forward and backward, at a speed the user sets with the
// slider in the bottom-right corner of the graphics pane while the film runs.
#pragma once

#include <cstdint>

#include "math/Array1.h"
#include "math/MyConstants.h"

class xOffscreenPort;

// The frames, 1..200; a slot is nil until its frame is made. Each frame has
// the size of the graphics pane at the time it was made.
using FilmStrip = Array1<xOffscreenPort*, 1, MaxNumberOfFrames>;
using FilmStripPtr = FilmStrip*;

// The program's one film strip, allocated at start-up and never freed.
inline FilmStripPtr MyFilmStrip = nullptr;

// What the graphics window shows: -1 nothing yet (an expose restores
// nothing), -2 a still picture saved in the update buffer, 1 and up a frame
// of the film strip.
inline std::int32_t CurrentDisplayedFrame = -1;
// Set when a playback starts and never cleared: the slider reads it.
inline bool PlayingFilmStrip = false;
// Passes completed in the current playback.
inline std::int32_t NumberOfTimesThruFilmStrip = 0;

// Allocates the table with every slot nil; FilmStripCreated := false.
void SetupMyFilmStrip();
// StripLength := min(K, MaxPossibleFrames).
void SetStripLength(std::int32_t K);
// Frees all frames, then makes frames 1, 2, ... up to DesiredLength (at most
// 200) as long as their pixmaps can be made; StripLength counts them. A frame
// that cannot be made ends the making with a message. FilmStripCreated :=
// true when frames were asked for.
void InitializeMyFilmStrip(std::int32_t DesiredLength);
// Puts an off-screen port in slot I when it is nil and makes its pixmap for
// GraphicsScreen; true when the pixmap was made. An index outside 1..200 is
// refused (false).
bool CreateNextFrame(std::int32_t I);
// Frees every frame; FilmStripCreated := false.
void DisposeMyFilmStrip4New();
// The length is clamped to 0..200; when it is at least 1 the frames behind it
// are freed; StripLength := the length.
void TruncateMyFilmStripTo(std::int32_t NewStripLength);
// Called where the film strip becomes stale; frees nothing (the frames stay
// until the next InitializeMyFilmStrip or DisposeMyFilmStrip4New).
void DisposeMyFilmStrip();
// Plays frames 1..LastIndexPlayed of AFilmStrip (those that exist) until the
// user stops it with Shift or the mouse button, or with Delete, Escape or
// another abort key (which ends it on the frame on screen and stays queued);
// true when it ended because the user asked to stop. FromCleanUp is not used.
bool PlayFilmStrip(bool FromCleanUp, FilmStripPtr AFilmStrip);
// The speed slider in the bottom-right corner of the graphics pane, RH high
// and RB wide, with its markers; FieldOnly leaves out the speed marker.
void DrawSliderField(std::int16_t RH, std::int16_t RB, bool FieldOnly);
// The window as a playback draws into it: the current port, its colours from
// the background, the caption's lettering (Times 14 bold).
void SetUpPlaybackWindow();
// The playback's caption " Stop  Change Film Speed  Fast" over the frame shown.
void DrawPlaybackCaption();
// Start-up checks of MaxPossibleFrames; with the fixed limit of 200 frames
// they have nothing to report.
void FewFramesAlert();
void FilmStripAnimationDisabledAlert();
