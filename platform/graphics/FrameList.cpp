// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The back buffer and the lists of what is drawn on it (FrameList.h).
//
// Why drawing only the differences gives the same pixels: each operation sets a pixel from the
// pixel below and its own values alone, and the list starts with one that sets every pixel
// outright. Where both frames' lists have the same operation at each place, or one that does
// not reach the pixel, the pixel goes through the same steps and ends the same; every other
// pixel lies in the bounds of an operation that differs, and those bounds are drawn again from
// the list's start, which makes drawing one of them twice harmless.
#include "platform/graphics/FrameList.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "platform/graphics/ScreenOrder.h"

namespace kit::graphics {
namespace {

// More differences than this are drawn as one rectangle around them all.
constexpr std::size_t kMaxRectangles = 64;

using Rect = ScreenRect;

constexpr Rect kWholeScreen{0, 0, kScreenWidth, kScreenHeight};

Rect OnScreen(long long x1, long long y1, long long x2, long long y2) {
    const Rect r{static_cast<int>(std::clamp(x1, 0LL, static_cast<long long>(kScreenWidth))),
                 static_cast<int>(std::clamp(y1, 0LL, static_cast<long long>(kScreenHeight))),
                 static_cast<int>(std::clamp(x2, 0LL, static_cast<long long>(kScreenWidth))),
                 static_cast<int>(std::clamp(y2, 0LL, static_cast<long long>(kScreenHeight)))};
    return r.Empty() ? Rect{} : r;
}

bool Overlap(const Rect& a, const Rect& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}

void Grow(Rect& r, const Rect& by) {
    if (!by.Empty()) r = r.Empty() ? by : Union(r, by);
}

// One fill or one picture; `bounds` is the part of the screen it may change, never empty.
struct Operation {
    Rect bounds;
    std::shared_ptr<const Image> picture;  // null for a fill, which fills `bounds`
    int x = 0;                             // the picture's corner
    int y = 0;
    std::uint32_t rgb = 0;
    bool transparent = false;
    Blend blend;

    // Sets every pixel of the screen whatever was there.
    bool Covers() const { return blend.mode == kBlendNone && (!picture || !transparent) && bounds == kWholeScreen; }

    bool operator==(const Operation& o) const {
        return bounds == o.bounds && picture == o.picture && x == o.x && y == o.y && rgb == o.rgb &&
               transparent == o.transparent && blend.mode == o.blend.mode && blend.param == o.blend.param;
    }

    // On `canvas`, whose top-left corner is the screen's pixel (left, top).
    void Draw(const Canvas& canvas, int left, int top) const {
        if (picture)
            DrawImage(canvas, x - left, y - top, *picture, transparent, blend);
        else
            FillRect(canvas, bounds.x1 - left, bounds.y1 - top, bounds.x2 - left, bounds.y2 - top, rgb, blend);
    }
};

struct Lists {
    Image buffer{kScreenWidth, kScreenHeight, false,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(kScreenWidth) * kScreenHeight, ScreenPixel(0))};
    std::vector<Operation> shown;  // what the buffer holds, while `shownKnown`
    bool shownKnown = false;
    std::vector<Operation> held;  // not drawn yet, while `holding`
    bool holding = false;
    Rect changed = kWholeScreen;  // since TakeChangedRect
};

Lists& State() {
    static Lists lists;
    return lists;
}

void AddDamage(std::vector<Rect>& rects, Rect r) {
    for (std::size_t i = 0; i < rects.size();) {
        if (!Overlap(rects[i], r)) {
            ++i;
            continue;
        }
        r = Union(rects[i], r);
        rects[i] = rects.back();
        rects.pop_back();
        i = 0;  // the grown rectangle may now overlap one already passed
    }
    rects.push_back(r);
    if (rects.size() > kMaxRectangles) {
        Rect all = rects.front();
        for (const Rect& each : rects) all = Union(all, each);
        rects.assign(1, all);
    }
}

std::vector<Rect> Differences(const std::vector<Operation>& before, const std::vector<Operation>& after) {
    std::vector<Rect> rects;
    for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
        const bool inBefore = i < before.size();
        const bool inAfter = i < after.size();
        if (inBefore && inAfter && before[i] == after[i]) continue;
        if (inBefore) AddDamage(rects, before[i].bounds);
        if (inAfter) AddDamage(rects, after[i].bounds);
    }
    return rects;
}

void DrawWithin(const std::vector<Operation>& list, Image& buffer, const Rect& r) {
    const Canvas part{buffer.pixels.data() + static_cast<std::ptrdiff_t>(r.y1) * buffer.width + r.x1, r.x2 - r.x1,
                      r.y2 - r.y1, buffer.width};
    for (const Operation& op : list) op.Draw(part, r.x1, r.y1);
}

void DrawHeld() {
    Lists& s = State();
    if (!s.holding) return;
    s.holding = false;
    if (s.shownKnown) {
        for (const Rect& r : Differences(s.shown, s.held)) {
            DrawWithin(s.held, s.buffer, r);
            Grow(s.changed, r);
        }
    } else {
        DrawWithin(s.held, s.buffer, kWholeScreen);
        s.changed = kWholeScreen;
    }
    s.shown.swap(s.held);
    s.held.clear();
    s.shownKnown = true;
}

void Add(Operation op) {
    if (op.bounds.Empty()) return;  // changes no pixel
    Lists& s = State();
    if (op.Covers()) {
        s.held.clear();  // hidden by it
        s.holding = true;
    }
    if (s.holding) {
        s.held.push_back(std::move(op));
        return;
    }
    op.Draw(CanvasOf(s.buffer), 0, 0);
    s.shownKnown = false;
    Grow(s.changed, op.bounds);
}

}  // namespace

void ListFill(int x1, int y1, int x2, int y2, std::uint32_t rgb, Blend blend) {
    Add(Operation{OnScreen(x1, y1, x2, y2), nullptr, 0, 0, rgb, false, blend});
}

void ListPicture(int x, int y, std::shared_ptr<const Image> picture, bool transparent, Blend blend) {
    if (!picture) return;
    const Rect bounds =
        OnScreen(x, y, static_cast<long long>(x) + picture->width, static_cast<long long>(y) + picture->height);
    Add(Operation{bounds, std::move(picture), x, y, 0, transparent, blend});
}

const Image& BackBufferToRead() {
    DrawHeld();
    return State().buffer;
}

Image& BackBuffer() {
    DrawHeld();
    State().shownKnown = false;
    State().changed = kWholeScreen;
    return State().buffer;
}

ScreenRect TakeChangedRect() {
    DrawHeld();
    return std::exchange(State().changed, Rect{});
}

void ForgetFrameLists() {
    DrawHeld();
    State().shown.clear();
    State().shownKnown = false;
}

}  // namespace kit::graphics
