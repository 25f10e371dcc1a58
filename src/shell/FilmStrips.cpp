// Film strips and their playback.
#include "shell/FilmStrips.h"

#include <algorithm>
#include <string>

#include "files/Animation.h"
#include "math/MyGlobals.h"
#include "math/MyTypes.h"
#include "shell/GraphicsWindow.h"
#include "shell/LongCommands.h"
#include "shell/ScreenBuffers.h"
#include "toolbox/Memory.h"
#include "toolbox/NumberText.h"
#include "toolbox/OffscreenPort.h"
#include "toolbox/Polling.h"
#include "toolbox/Windows.h"

namespace {

void FreeFrame(std::int32_t i) {
  xOffscreenPort*& slot = (*MyFilmStrip)[i];
  if (slot != nullptr) {
    slot->Free();
    delete slot;
    slot = nullptr;
  }
}

bool FrameExists(FilmStripPtr strip, std::int32_t i) {
  return strip != nullptr && (*strip)[i] != nullptr && (*strip)[i]->foPixmap != nullptr;
}

}  // namespace

void SetupMyFilmStrip() {
  if (MyFilmStrip == nullptr) MyFilmStrip = MBNewPtrTo<FilmStrip>();
  if (MyFilmStrip != nullptr)
    for (xOffscreenPort*& slot : *MyFilmStrip) slot = nullptr;
  FilmStripCreated = false;
}

void SetStripLength(std::int32_t K) { StripLength = std::min(K, MaxPossibleFrames); }

bool CreateNextFrame(std::int32_t I) {
  if (MyFilmStrip == nullptr || I < 1 || I > MaxNumberOfFrames) return false;
  xOffscreenPort*& slot = (*MyFilmStrip)[I];
  if (slot == nullptr) slot = new xOffscreenPort();
  if (slot->XCreate(GraphicsScreen, XGraphicsWindow)) return true;
  // A slot holds a frame only with its pixmap.
  FreeFrame(I);
  return false;
}

void InitializeMyFilmStrip(std::int32_t DesiredLength) {
  DisposeMyFilmStrip4New();
  if (DesiredLength <= 0) return;
  // The strip's length counts the frames made: none yet, so that a server
  // that cannot hold even the first frame leaves an empty strip, not the
  // length asked for.
  StripLength = 0;
  for (std::int32_t i = 1; i <= DesiredLength; ++i) {
    if (CreateNextFrame(i)) {
      StripLength = i;
    } else {
      OSErr err = noErr;
      const std::string message = "With this window size the maximum number of frames is " + StrOf(StripLength, 3);
      TellUser(MakeStr255(message, err));
      break;
    }
  }
  FilmStripCreated = true;
}

void DisposeMyFilmStrip4New() {
  if (MyFilmStrip != nullptr)
    for (std::int32_t i = 1; i <= MaxNumberOfFrames; ++i) FreeFrame(i);
  FilmStripCreated = false;
}

void TruncateMyFilmStripTo(std::int32_t NewStripLength) {
  NewStripLength = std::clamp<std::int32_t>(NewStripLength, 0, MaxNumberOfFrames);
  if (NewStripLength >= 1 && MyFilmStrip != nullptr)
    for (std::int32_t i = NewStripLength + 1; i <= MaxNumberOfFrames; ++i) FreeFrame(i);
  StripLength = NewStripLength;
}

void DisposeMyFilmStrip() {}

void FewFramesAlert() {}

void FilmStripAnimationDisabledAlert() {}

void DrawSliderField(std::int16_t RH, std::int16_t RB, bool FieldOnly) {
  if (AnimationInProgress || XGraphicsWindow == nullptr) return;
  xGWindow& w = *XGraphicsWindow;
  Rect field;
  XSetRect(field, static_cast<std::int16_t>(ScreenWidth - RB), static_cast<std::int16_t>(ScreenHeight - RH),
           static_cast<std::int16_t>(ScreenWidth - 9), static_cast<std::int16_t>(ScreenHeight - 2));
  RGBColor colour = MyGreen;
  if (WantsAnaglyphStereo) colour = MyGray;
  if (PlayingFilmStrip && SliderParam > 900 && MouseIsInSliderField()) colour = MyOrange;
  w.XSetForeColor(colour);
  w.XPaintRect(field);

  SetAppropriateForeAndBackColors(&w);
  if (XGPort != &w) SetAppropriateForeAndBackColors(XGPort);
  w.XSetPenSize(2, 2);
  const std::int16_t left = static_cast<std::int16_t>(ScreenWidth - RB);
  if (WantsCaustics) {
    const auto x = static_cast<std::int16_t>(left + MyRound((RB - 9) * UMax * 4.0));
    w.XMoveTo(x, static_cast<std::int16_t>(ScreenHeight - RH - 2));
    w.XLineTo(x, static_cast<std::int16_t>(ScreenHeight - 3));
  }
  if (PlayingFilmStrip && !FieldOnly) {
    const auto x = static_cast<std::int16_t>(left + MyRound((RB - 9) * (1000.0 - SliderParam) / 1000.0));
    w.XMoveTo(x, static_cast<std::int16_t>(ScreenHeight - RH));
    w.XLineTo(x, static_cast<std::int16_t>(ScreenHeight - 4));
  }
  if (XGPort != nullptr) XGPort->XSetPenSize(static_cast<std::int16_t>(DotSize), static_cast<std::int16_t>(DotSize));
  if (WantsCaustics && !PlayingFilmStrip) {
    w.XSetTextFace(1);
    w.XSetTextFontStr(Str255("Times"));
    w.XSetTextSize(14);
    w.XSetTextMode(srcCopy);
    w.XMoveTo(static_cast<std::int16_t>(std::max<std::int32_t>(30, ScreenWidth - RB)),
              static_cast<std::int16_t>(std::max<std::int32_t>(40, ScreenHeight - RH - 8)));
    w.XDrawString(" Rotate Angle Of Rays");
  }
}

void SetUpPlaybackWindow() {
  if (XGraphicsWindow == nullptr) return;
  xGWindow& w = *XGraphicsWindow;
  SetGWorldOnScreenWorld();
  SetAppropriateForeAndBackColors(&w);
  w.XSetTextFontStr(Str255("Times"));
  w.XSetTextMode(srcCopy);
  w.XSetTextSize(14);
  w.XSetTextFace(1);
}

void DrawPlaybackCaption() {
  if (XGraphicsWindow == nullptr) return;
  xGWindow& w = *XGraphicsWindow;
  w.XMoveTo(static_cast<std::int16_t>(ScreenWidth - 200),
            static_cast<std::int16_t>(std::max<std::int32_t>(40, ScreenHeight - 28)));
  w.XDrawString(" Stop  Change Film Speed  Fast");
}

bool PlayFilmStrip(bool, FilmStripPtr AFilmStrip) {
  if (XGraphicsWindow == nullptr || AFilmStrip == nullptr) return false;
  xGWindow& w = *XGraphicsWindow;
  // Only frames 1..200 exist; a strip whose frames were all freed has nothing
  // to play.
  const std::int32_t last = std::clamp<std::int32_t>(LastIndexPlayed, 0, MaxNumberOfFrames);
  bool anyFrame = false;
  for (std::int32_t i = 1; i <= last && !anyFrame; ++i) anyFrame = FrameExists(AFilmStrip, i);
  if (!anyFrame) return false;

  SetUpPlaybackWindow();

  SliderParam = 400;  // every playback starts at the same speed
  const std::int16_t RH = 20, RB = 200;
  // A fresh reading of the input, which the first frame's polls answer from
  // as well: one query of the X server, not one for the pointer here and
  // another for the first poll.
  RereadPolledInput();
  Point lastMouse = PolledMouse();

  bool Stop = false;
  AnimationInProgress = false;
  PlayingFilmStrip = true;
  FastAbortWanted = false;
  w.Select();
  w.XSetPenMode(patCopy);
  NumberOfTimesThruFilmStrip = 0;
  std::int32_t RL = MyRound(SliderParam);

  // Delete, Escape or another abort key ends the playback, as it ends the
  // program's other waits: a strip plays until the user stops it, and
  // nothing may hold the program past these keys. The key stays queued for
  // the command that played the strip.
  auto KeyEndsPlayback = [] { return PolledKeyIs(kDeleteKey) || UserWantsFastAbort(); };

  // The slider while the frame shows: true when the user took the frame on
  // screen (Escape at the slow end) or pressed the button there.
  auto FilmSpeedRuler = [&](std::int32_t& rl) -> bool {
    rl = MyRound(SliderParam);
    for (;;) {
      // One reading of the pointer, the queue head and the modifiers serves
      // this pass's questions. A reading at most one tick of the polls'
      // clock old answers, as for the abort polls: the pointer a person moves
      // cannot change faster than that, and a fresh reading per frame would
      // wait for the X server to finish the frame's copy.
      const Point mouse = PolledMouse();
      const bool inField = PtIsInSliderField(mouse);
      const bool moved = inField && mouse.H != lastMouse.H;
      lastMouse = mouse;
      if (moved)
        rl = std::min(1000, std::max(0, MyRound(1000.0 - (mouse.H - (ScreenWidth - 200)) / (200.0 - 9.0) * 1000.0)));
      SliderParam = rl;
      // The sleep that ends the pass sends the frame and the ruler to the X
      // server before it waits; no flush of its own here, which would wake
      // the server at every pass also where there is nothing to wait for.
      DrawSliderField(RH, RB, false);
      const std::uint32_t modifiers = PolledModifiers();
      // A click too short for the button's state to show it counts as well.
      const bool button = (modifiers & kMBButtonModifier) != 0 || UserWantsSlowAbort();
      if (rl > 900 && (button || PolledKeyIs(kEscKey))) {
        if (!button) {
          UpdateTheParameters(static_cast<std::int16_t>(CurrentDisplayedFrame));
          SaveParameters();
        }
        MicroPauseNoDel(5000);
        return true;
      }
      // The button, Shift or an abort key ends the loop after this pass;
      // every pass sleeps, so that a held key does not make the ruler spin.
      const bool ended = button || (modifiers & kMBShiftModifier) != 0 || KeyEndsPlayback();
      MicroPauseNoDel(5000);
      if (ended || !(rl >= 900 && inField)) return false;
    }
  };

  auto FilmPlayPause = [&](std::uint64_t pauseMicroseconds) {
    const std::uint64_t start = MBMicroseconds();
    do {
      if (FilmSpeedRuler(RL) || KeyEndsPlayback()) return;
    } while (MBMicroseconds() - start <= pauseMicroseconds);
  };

  bool result = false;
  // The frame last shown; the update buffer gets it once the playback ends,
  // since nothing reads that buffer while the strip plays.
  std::int32_t shown = 0;
  // One frame of a pass; false when the pass is to end after it.
  auto ShowFrame = [&](std::int32_t i) -> bool {
    Stop = Stop || (PolledModifiers() & (kMBShiftModifier | kMBButtonModifier)) != 0 || UserWantsSlowAbort();
    if (FrameExists(AFilmStrip, i)) {
      CopyFrameToScreen_NoUpdate((*AFilmStrip)[i]);
      shown = i;
      CurrentDisplayedFrame = i;
      LastFramePlayed = static_cast<std::int16_t>(i);
      DrawPlaybackCaption();
      FilmPlayPause(static_cast<std::uint64_t>(MyRound(static_cast<double>(RL) * RL)));
      // An abort key ends the playback on the frame on screen (the one that
      // Escape at the slow end of the ruler took).
      Stop = Stop || KeyEndsPlayback();
    }
    result = Stop;
    return !Stop;
  };

  do {
    w.XInitCursor();
    for (std::int32_t i = 1; i <= last; ++i)
      if (!ShowFrame(i)) break;
    if (Oscillate)
      for (std::int32_t i = last; i >= 1; --i)
        if (!ShowFrame(i)) break;
    ++NumberOfTimesThruFilmStrip;
  } while (!Stop);
  if (shown > 0) CopyFrameToUpdateBits((*AFilmStrip)[shown]);
  return result;
}
