// Opens the built page in Chromium on a phone-sized viewport with touch, waits for the first
// frame, taps Play, drags the left stick and checks that the tank moved.
// node browser_test.mjs <page folder> <screenshot.png>
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';

const [pageDir, screenshot] = process.argv.slice(2);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const file = path.join(pageDir, decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/$/, '/index.html'));
  if (!file.startsWith(path.resolve(pageDir)) || !fs.existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const url = `http://127.0.0.1:${server.address().port}/`;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

const fail = (message) => { throw new Error(message); };
const browser = await chromium.launch({
  executablePath: findChromium(),
  args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
         '--disable-sync', '--autoplay-policy=user-gesture-required', '--use-gl=angle', '--use-angle=swiftshader',
         '--enable-unsafe-swiftshader'],
});
try {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const started = Date.now();
  await page.goto(url);
  const status = () => page.evaluate(() => Module.treadfireStatus ? Module.treadfireStatus() : { frames: 0 });
  await page.waitForFunction(() => Module.treadfireStatus && Module.treadfireStatus().frames > 0, null, { timeout: 90000 });
  console.log(`first frame after ${Date.now() - started} ms`);

  const box = await page.locator('canvas').boundingBox();
  const tapAt = async (fx, fy) => page.touchscreen.tap(box.x + box.width * fx, box.y + box.height * fy);
  // Play sits in the middle of the main menu; tap until a level is running.
  const inLevel = async () => ((await status()).summary?.players || []).length > 0;
  for (let i = 0; i < 20 && !(await inLevel()); ++i) {
    await tapAt(0.5, 0.62);
    await page.waitForTimeout(1000);
  }
  if (!(await inLevel())) fail(`no level after tapping Play: ${JSON.stringify(await status())}`);
  const audio = (await status()).audio;
  if (audio !== 'running') fail(`the audio context is ${audio} after a tap`);

  await page.waitForTimeout(1500);
  const before = (await status()).summary.players[0];
  // Drag the left stick: a touch held and moved through the page's own touch events.
  const cdp = await context.newCDPSession(page);
  const sx = box.x + box.width * 0.15, sy = box.y + box.height * 0.75;
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', sx, sy);
  for (let i = 1; i <= 10; ++i) { await touch('touchMove', sx + 6 * i, sy - 4 * i); await page.waitForTimeout(30); }
  await page.waitForTimeout(2000);
  const after = (await status()).summary.players[0];
  await touch('touchEnd');
  const moved = Math.hypot(after.x - before.x, after.y - before.y);
  console.log(`tank moved ${moved.toFixed(2)} from (${before.x}, ${before.y}) to (${after.x}, ${after.y})`);
  await page.screenshot({ path: screenshot });
  if (moved < 0.5) fail('the tank did not move while the left stick was held');
  if (errors.length) fail(`page errors: ${errors.join('; ')}`);
  console.log('browser test passed');
} finally {
  await browser.close();
  server.close();
}
