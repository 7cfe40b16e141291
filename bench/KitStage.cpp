// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The stage's draw calls through the kit, on its 640x480 back buffer.
#include "bench/KitStage.h"

#include "bench/BenchData.h"
#include "platform/graphics/Graphics.h"
#include "platform/text/Text.h"

namespace bench {
namespace {

GraphHandle Load(const char* relative) {
    const GraphHandle picture = LoadPicture(DataPath(relative).c_str(), 0);
    if (picture == -1) Fail(std::string("cannot load ") + relative);
    return picture;
}

}  // namespace

KitStage::KitStage() {
    // Only the drawing and text rooms (back buffer and fonts) are needed, not a window or sound.
    kit::graphics::Init();
    if (!kit::text::Init()) Fail("the kit found no font");
    apple_ = Load("data/image/apple.png");
    cloud_ = Load("data/image/cloud.png");
    girl_ = Load("data/image/lorimell_right.png");
    arrow_ = Load("data/image/allow.png");
    // The stage's small font: the kit's default 16 pixels with its default 1-pixel edge.
    font_ = CreateFontToHandle("pop", -1, -1, 19, -1, -1, 0, -1);
    if (font_ == -1) Fail("the kit cannot create a font");
}

KitStage::~KitStage() {
    ReleaseFont(font_);
    ReleasePicture(apple_);
    ReleasePicture(cloud_);
    ReleasePicture(girl_);
    ReleasePicture(arrow_);
}

void KitStage::Draw(const StageLayout& layout, unsigned parts) const {
    if (parts & kFills) {
        FillBox(0, 0, 640, 480, MakeColor(150, 210, 255), 1);
        FillBox(0, kGroundTop, 640, 480, MakeColor(90, 170, 60), 1);
    }
    if (parts & kSprites) {
        DrawPicture(layout.girl.x, layout.girl.y, girl_, 1);
        for (const Point& p : layout.backClouds) DrawPicture(p.x, p.y, cloud_, 1);
        for (const Point& p : layout.apples) DrawPicture(p.x, p.y, apple_, 1);
        DrawPicture(layout.arrow.x, layout.arrow.y, arrow_, 1);
        for (const Point& p : layout.frontClouds) DrawPicture(p.x, p.y, cloud_, 1);
    }
    if (parts & kText)
        DrawFormatTextToHandle(layout.text.x, layout.text.y, MakeColor(255, 255, 255), font_, "%3d Apples",
                               kAppleCount);
    if (parts & kFade) {
        SetBlendMode(kBlendAdd, kFadeParam);
        FillBox(0, 0, 640, 480, MakeColor(255, 255, 255), 1);
        SetBlendMode(kBlendNone, 1);
    }
}

const unsigned* KitPixels() { return kit::graphics::BackBuffer().pixels.data(); }

}  // namespace bench
