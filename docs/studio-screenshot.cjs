// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The course studio's picture for docs/courses.md, taken by docs/studio-screenshot.sh.
// Usage: node studio-screenshot.cjs WEB_DIR OUT_FILE
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('../tools/web/serve.cjs');

const [web, out] = process.argv.slice(2);
(async () => {
  const server = await serve(web);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lorimell-studio-shot-'));
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, userDataDir: profile,
                                          args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--hide-scrollbars']});
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 1000});
    await page.goto(`http://127.0.0.1:${server.address().port}/studio.html`);
    await page.waitForFunction("document.getElementById('music-name').textContent === 'music: the stage music'", {timeout: 30000});
    await page.select('#example', 'NormalEventList.txt');
    await page.waitForFunction("document.getElementById('message').textContent.startsWith('Opened')");
    // The apple of "a,430,440,0,0,2" (frame 430, x 440), at the timeline's first 4 frames a pixel,
    // and the playhead a second before it; then the verdict and the preview.
    const box = await (await page.$('#timeline')).boundingBox();
    await page.mouse.click(box.x + 370 / 4, box.y + 10);
    await page.mouse.click(box.x + 430 / 4, box.y + 122 + (440 + 40) / 720 * 200);
    await page.waitForFunction("document.querySelector('#form h2').textContent === 'Selected line: apple'");
    // The worker's verdict on this course and the preview at the playhead, not the blank course's.
    await page.waitForFunction("document.getElementById('verdict').textContent.includes('tightest margin')", {timeout: 60000});
    await page.waitForFunction(() => {
      const preview = document.getElementById('preview');
      const pixels = preview.getContext('2d').getImageData(0, 0, preview.width, preview.height).data;
      return pixels.some((value, i) => i % 4 !== 3 && value !== 0);
    }, {timeout: 60000});
    await page.screenshot({path: out});
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
})();
