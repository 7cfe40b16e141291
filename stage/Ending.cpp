// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The clear jingle, the staff roll, the fade to the clear picture and the unlock marker.
#include <cstdint>

#include "platform/Platform.h"
#include "scenes/SceneText.h"
#include "scenes/UnlockMarker.h"
#include "stage/FrameMath.h"
#include "stage/SeqPlay.h"
#include "stage/StageTimes.h"

namespace {

enum class TextFont { Large, Medium };

struct TextColor {
    int red;
    int green;
    int blue;
};

// The ranges are half-open so that neighbours meet without overlap or gap: at 570 frames the first
// staff page is already off and the second is on.
struct EndingText {
    std::int64_t from;   // frames after the clear cue, inclusive
    std::int64_t until;  // exclusive
    const char* text;
    TextColor color;
    TextFont font;
    int y;
};

constexpr TextColor kYellow{255, 255, 0};
constexpr TextColor kRed{255, 0, 0};
constexpr TextColor kCyan{0, 255, 255};
constexpr TextColor kWhite{255, 255, 255};
// Out of reach, as FramesSince returns at most 2^32 - 1, so the last text has no end.
constexpr std::int64_t kForever = INT64_MAX;

// Drawn top to bottom in this order.
constexpr EndingText kEndingTexts[] = {
    {0, 360, "CLEAR!!", kYellow, TextFont::Large, 160},
    {360, 570, "LORIMELL CATCH STAFF", kRed, TextFont::Medium, 60},
    {360, 570, "PROGRAMMER", kCyan, TextFont::Medium, 120},
    {360, 570, "TEPA", kWhite, TextFont::Medium, 160},
    {360, 570, "GRAPHIC DESIGNER", kCyan, TextFont::Medium, 220},
    {360, 570, "RUXO", kWhite, TextFont::Medium, 260},
    {570, 780, "LORIMELL CATCH STAFF", kRed, TextFont::Medium, 60},
    {570, 780, "SOUND & MUSIC", kCyan, TextFont::Medium, 160},
    {570, 780, "KORVELANDISU", kWhite, TextFont::Medium, 200},
    {570, 780, "TALMIRE VOSKET", kWhite, TextFont::Medium, 240},
    {780, kForever, "THANK YOU FOR PLAYING!", kRed, TextFont::Medium, 200},
};

// The blend mode is put back at the end; otherwise whatever is drawn next would be blended too.
void WhiteVeil(int strength) {
    SetBlendMode(kBlendAdd, strength);
    FillBox(0, 0, 640, 480, MakeColor(255, 255, 255), 1);
    SetBlendMode(kBlendNone, 1);
}

}  // namespace

// A miss before the clear cue leaves clearFrame at -1, and DrawEnding then shows nothing.
void SeqPlay::PlayMusicCues() {
    if (missed) return;
    if (frame == kClearCueFrame) {
        StopSound(currentMusic);
        StartSound(soundClear, kPlayOnce, 1);
        clearFrame = frame;
    } else if (frame == kEndingMusicFrame) {
        StartSound(musicEnding, kPlayLoop, 1);
        // CatchApples and GetNext stop the music through currentMusic, so it has to follow the
        // change of track.
        currentMusic = musicEnding;
    }
}

// Each block sets the flag and start frame that the block below it reads in the same call, so a
// new phase begins at count 0 without a frame in between. The blocks must keep this order.
void SeqPlay::DrawEnding() {
    if (clearFrame >= 0) {
        const std::int64_t d = FramesSince(frame, clearFrame);
        for (const EndingText& text : kEndingTexts) {
            if (d < text.from || d >= text.until) continue;
            const Color color = MakeColor(text.color.red, text.color.green, text.color.blue);
            DrawCentredText(text.y, text.text, color, text.font == TextFont::Large ? fontLarge : fontMedium);
        }
        if (d == kFadeOutStart) {
            fadingOut = true;
            fadeOutFrame = frame;
        }
    }
    if (fadingOut) {
        const std::int64_t e = FramesSince(frame, fadeOutFrame);
        if (e < kFadeLength) {
            // The strength grows by 2 per frame, so it is 20 at e = 10.
            WhiteVeil(static_cast<int>(2 * e));
        } else if (e == kFadeLength) {
            showingClearPicture = true;
            clearPictureFrame = frame;
        }
    }
    if (showingClearPicture) {
        const std::int64_t g = FramesSince(frame, clearPictureFrame);
        DrawPicture(0, 0, pictureClear, 0);
        if (g < kFadeLength) {
            // Mirrors the fade-out: 2 * kFadeLength at g = 0, then 2 less per frame, so the
            // picture emerges from the white.
            WhiteVeil(static_cast<int>(2 * (kFadeLength - g)));
        } else if (g >= kClosingTextsFrom) {
            // This repeats every frame from here on, which merely empties the file again. It comes
            // before returnEnabled is set, so the marker has been attempted before GetNext can
            // open a title menu that looks for it.
            WriteUnlockMarker();
            returnEnabled = true;
            DrawCentredText(410, extraCourse ? "YOU ARE SUPER LORIMELL!" : "YOU CAN CHALLENGE EXTRA MODE!",
                            MakeColor(255, 0, 0), fontMedium);
            DrawCentredText(440, "PUSH ENTER TO BACK", MakeColor(255, 255, 255), fontMedium);
        }
    }
}
