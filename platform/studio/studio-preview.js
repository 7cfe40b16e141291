// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's preview: the runner's frame, the coming apples' paths over it, and a click that
// places a new apple there.
'use strict';

class StudioPreview {
  constructor(canvas, onAddApple) {
    this.canvas = canvas;
    this.onAddApple = onAddApple;
    canvas.addEventListener('click', event => {
      if (!this.width) return;
      const box = canvas.getBoundingClientRect();
      // The paths are drawn at the point an "a" line names, so the game's x is the point's own.
      this.onAddApple(Math.round((event.clientX - box.left) * this.width / box.width));
    });
  }

  show(frame, paths) {
    this.width = frame.width;
    this.canvas.width = frame.width;
    this.canvas.height = frame.height;
    const context = this.canvas.getContext('2d');
    context.putImageData(new ImageData(new Uint8ClampedArray(frame.rgba), frame.width, frame.height), 0, 0);
    if (!paths || !paths.apples) return;
    // A thin line along each apple's way, a dot every half second, fading as it lies further ahead.
    const first = Math.min(...paths.apples.flatMap(apple => apple.points.map(point => point.frame)));
    context.lineWidth = 1;
    for (const apple of paths.apples) {
      context.strokeStyle = 'rgba(255, 255, 255, 0.8)';
      context.beginPath();
      apple.points.forEach((point, i) => i ? context.lineTo(point.x, point.y) : context.moveTo(point.x, point.y));
      context.stroke();
      for (const point of apple.points) {
        if ((point.frame - first) % 30 !== 0) continue;
        context.fillStyle = `rgba(255, 255, 0, ${Math.max(0.3, 1 - (point.frame - first) / 180)})`;
        context.fillRect(point.x - 1, point.y - 1, 3, 3);
      }
    }
  }
}
