// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Pictures, boxes and the blend mode: the kit's drawing operations on the back buffer.
#include "platform/graphics/Drawing.h"

#include <algorithm>
#include <memory>

#include "platform/Platform.h"
#include "platform/core/HandleTable.h"
#include "platform/core/RunListener.h"
#include "platform/graphics/FrameList.h"
#include "platform/graphics/PictureCache.h"

namespace kit::graphics {
namespace {

// Turns the kit's handle-based calls into entries on the frame list. A picture handle is looked up
// in one shared table, and each fill or picture is listed with the blend mode set at that moment,
// so a later SetBlendMode leaves earlier entries as they were. Handles own shares of decoded
// pictures rather than the pixels themselves.
constexpr std::size_t kMaxPictures = 32768;

// Each handle holds its share of a cached picture; loading a file twice shares the pixels.
using PictureRef = std::shared_ptr<const Image>;

struct DrawState {
    HandleTable<PictureRef> pictures{HandleKind::Picture, kMaxPictures};
    Blend blend;
};

DrawState& State() {
    static DrawState state;
    return state;
}

const Image* FindPicture(GraphHandle picture) {
    const PictureRef* ref = State().pictures.Find(picture);
    return ref ? ref->get() : nullptr;
}

void Fill(int x1, int y1, int x2, int y2, Color color) { ListFill(x1, y1, x2, y2, color, State().blend); }

}  // namespace

Blend CurrentBlend() { return State().blend; }

void ReleaseAllPictures() {
    // Drops only the handles' and the cache's shares; entries on the frame lists keep theirs,
    // which is why Shutdown calls ForgetFrameLists first.
    State().pictures.Clear();
    State().blend = Blend{};
    ClearPictureCache();
}

}  // namespace kit::graphics

using kit::graphics::FindPicture;
using kit::graphics::State;

GraphHandle LoadPicture(const char* path, int /*reserved*/) {
    if (!path) return -1;
    // Told before decoding, so the listener also hears of paths that then fail to load.
    if (kit::RunListener* listener = kit::CurrentRunListener()) listener->PictureLoaded(path);
    auto image = kit::graphics::LoadSharedPicture(path);
    if (!image) return -1;
    return State().pictures.Add(std::make_unique<kit::graphics::PictureRef>(std::move(image)));
}

int ReleasePicture(GraphHandle picture) { return State().pictures.Remove(picture) ? 0 : -1; }

int DrawPicture(int x, int y, GraphHandle picture, int transparent) {
    const kit::graphics::PictureRef* ref = State().pictures.Find(picture);
    if (!ref) return -1;
    if (kit::RunListener* listener = kit::CurrentRunListener()) listener->PictureDrawn(x, y);
    // The list takes its own share of the picture, so releasing the handle before the held frame
    // is drawn is harmless.
    kit::graphics::ListPicture(x, y, *ref, transparent != 0, State().blend);
    return 0;
}

int GetPictureSize(GraphHandle picture, int* width, int* height) {
    const kit::Image* image = FindPicture(picture);
    if (!image) return -1;
    if (width) *width = image->width;
    if (height) *height = image->height;
    return 0;
}

int FillBox(int x1, int y1, int x2, int y2, Color color, int filled) {
    using kit::graphics::Fill;
    if (filled) {
        Fill(x1, y1, x2, y2, color);
        return 0;
    }
    // The outline's four sides, drawn so that no pixel is touched twice (additive mode).
    if (x2 <= x1 || y2 <= y1) return 0;
    Fill(x1, y1, x2, y1 + 1, color);
    // A box one pixel high has its bottom row in its top row. The difference is taken in long long
    // because far-apart corners would overflow int.
    if (static_cast<long long>(y2) - y1 > 1) Fill(x1, y2 - 1, x2, y2, color);
    // The sides leave out both corner rows: for (10, 10) to (14, 13), rows 10 and 12 are full and
    // the sides fill row 11 at columns 10 and 13. Up to two rows high, they are empty and ListFill
    // drops them.
    Fill(x1, y1 + 1, x1 + 1, y2 - 1, color);
    if (static_cast<long long>(x2) - x1 > 1) Fill(x2 - 1, y1 + 1, x2, y2 - 1, color);
    return 0;
}

Color MakeColor(int red, int green, int blue) {
    // Clamped before shifting so no channel spills into its neighbour: (300, -5, 16) gives
    // 0xFF0010.
    const auto channel = [](int v) { return static_cast<Color>(std::clamp(v, 0, 255)); };
    return (channel(red) << 16) | (channel(green) << 8) | channel(blue);
}

int SetBlendMode(int mode, int parameter) {
    // An unknown mode leaves the current blend untouched.
    if (mode != kBlendNone && mode != kBlendAdd) return -1;
    State().blend = kit::graphics::Blend{mode, std::clamp(parameter, 0, 255)};
    return 0;
}
