// Plays the built page in Chromium on a phone-sized viewport with touch: first frame, sound after
// the first tap, through the menus to level 1 by tapping their buttons, the left stick drives the
// tank, and the saved progress survives a reload.
//   node browser_test.mjs <page folder> <screenshot.png> [--network fast4g|slow4g|3g]
// With --network only the time to the first frame is measured, over an emulated phone network.
import path from 'node:path';
import { execFileSync, spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const args = process.argv.slice(2);
const networkAt = args.indexOf('--network');
const network = networkAt >= 0 ? args.splice(networkAt, 2)[1] : null;
const [pageArg, screenshot] = args;
const pageDir = path.resolve(pageArg);
// Download speed in bytes per second and round trip in ms, as Chromium's own presets.
const networks = { fast4g: [9e6 / 8, 60], slow4g: [1.6e6 / 8, 150], '3g': [750e3 / 8, 300] };

// The page is served as scripts/serve-web serves it: gzipped to a browser that accepts it.
const server = spawn('python3', [path.join(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/web/serve.py'),
                                 pageDir, '0', '127.0.0.1'], { env: { ...process.env, SERVE_WEB_QUIET: '1' },
                                                               stdio: ['ignore', 'pipe', 'inherit'] });
const port = await new Promise((ok, no) => {
  server.stdout.on('data', (d) => { const m = /port (\d+)/.exec(String(d)); if (m) ok(m[1]); });
  server.on('exit', (code) => no(new Error(`the page server stopped (${code})`)));
});
const url = `http://127.0.0.1:${port}/`;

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
         '--disable-sync', '--use-gl=angle', '--use-angle=swiftshader',
         '--enable-unsafe-swiftshader'],
});
try {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                                             isMobile: true, hasTouch: true });
  // Phones keep a page's sound off until a touch; this Chromium lets any page play, so every
  // audio context starts suspended here and only the page's own resume on a touch can start it.
  await context.addInitScript(() => {
    const Real = window.AudioContext || window.webkitAudioContext;
    if (!Real) return;
    window.AudioContext = window.webkitAudioContext = class extends Real {
      constructor(...options) { super(...options); this.suspend(); }
    };
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const status = () => page.evaluate(() => (window.Module && Module.treadfireStatus ? Module.treadfireStatus() : { frames: 0, buttons: [] }));

  const firstFrame = async () => {
    const started = Date.now();
    await page.waitForFunction(() => window.Module && Module.treadfireStatus && Module.treadfireStatus().frames > 0,
                               null, { timeout: network ? 600000 : 90000 });
    const ms = Date.now() - started;
    // What went over the network by then, compressed as sent.
    const bytes = await page.evaluate(() => performance.getEntriesByType('navigation').concat(
      performance.getEntriesByType('resource')).reduce((sum, e) => sum + e.transferSize, 0));
    return `${ms} ms, ${(bytes / 1e6).toFixed(1)} MB downloaded`;
  };
  if (network) {
    const [bytesPerSecond, latency] = networks[network] || fail(`unknown network ${network}`);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency, downloadThroughput: bytesPerSecond,
                                                         uploadThroughput: bytesPerSecond / 2 });
  }
  await page.goto(url);
  console.log(`first frame after ${await firstFrame()}`);
  if (network) process.exit(0);

  const box = await page.locator('canvas').boundingBox();
  // The screen has settled when its buttons stayed put over 20 frames (panels slide in after
  // their scene; a loaded machine draws few frames a second).
  const settle = async () => {
    let last = await status();
    for (let i = 0; i < 60; ++i) {
      await page.waitForTimeout(250);
      const now = await status();
      if (JSON.stringify(now.buttons) !== JSON.stringify(last.buttons)) last = now;
      else if (now.frames - last.frames >= 20) return;
    }
  };
  const shows = (label) => (st) => st.buttons.some((b) => b.text === label);
  // Taps the button with this label once the screen has settled, until done(status) holds: again
  // when a tap did nothing (one that landed while the screen moved).
  const tapButton = async (label, done) => {
    for (let attempt = 0; attempt < 3; ++attempt) {
      await settle();
      const s = await status();
      if (attempt > 0 && done(s)) return;
      if (attempt > 0) console.log(`the tap on "${label}" did nothing; tapping again`);
      const button = s.buttons.find((b) => b.text === label);
      if (!button) fail(`no button "${label}" in scene ${s.summary?.scene}: ${JSON.stringify(s.buttons.map((b) => b.text))}`);
      await page.touchscreen.tap(box.x + box.width * button.x, box.y + box.height * button.y);
      for (let i = 0; i < 40; ++i) {
        if (done(await status())) return settle();
        await page.waitForTimeout(250);
      }
    }
    const s = await status();
    fail(`tapping "${label}" three times did not get on (scene ${s.summary?.scene}: ${JSON.stringify(s.buttons.map((b) => b.text))})`);
  };

  const silent = (await status()).audio;
  await tapButton('Play', (st) => st.summary?.scene === 'menu');
  const audio = (await status()).audio;
  console.log(`audio context ${silent} before the first tap, ${audio} after it`);
  if (silent !== 'suspended') fail(`the audio context is ${silent} before any tap`);
  if (audio !== 'running') fail(`the audio context is ${audio} after a tap`);
  await settle();
  if (shows('Yes')(await status())) await tapButton('Yes', (st) => !shows('Yes')(st));  // the data consent
  await tapButton('Play', shows('One player'));
  await tapButton('One player', shows('1'));
  await tapButton('1', shows('Battle!'));
  await tapButton('Battle!', shows('START'));
  await tapButton('START', (st) => !shows('START')(st));
  const scene = (await status()).summary?.scene;
  if (scene !== 'level_1') fail(`tapping through the menus led to ${scene}, not level_1`);
  // The level's music comes in the later package; it must be playing by now or soon.
  let music = '';
  for (let i = 0; i < 40 && !music; ++i) {
    music = (await status()).music;
    if (!music || music === 'menu') { music = ''; await page.waitForTimeout(250); }
  }
  if (!music) fail(`no level music playing in level_1 (${(await status()).music || 'nothing'})`);
  console.log(`level music: ${music}`);

  await page.waitForTimeout(1000);
  const before = (await status()).summary.players[0];
  // The left stick: a finger held down in the lower left and pushed up and to the right.
  const sx = box.x + box.width * 0.15, sy = box.y + box.height * 0.65;
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  await touch('touchStart', sx, sy);
  for (let i = 1; i <= 10; ++i) { await touch('touchMove', sx + 5 * i, sy - 3 * i); await page.waitForTimeout(30); }
  await page.waitForTimeout(2000);
  const after = (await status()).summary.players[0];
  await page.screenshot({ path: screenshot });
  await touch('touchEnd');
  const moved = Math.hypot(after.x - before.x, after.y - before.y);
  console.log(`tank moved ${moved.toFixed(2)} from (${before.x}, ${before.y}) to (${after.x}, ${after.y})`);
  if (moved < 0.5) fail('the tank did not move while the left stick was held');

  // The progress so far (the consent answer, the settings) is in the store; a reload right away
  // must bring back the same store, its launch count one up.
  const saves = () => page.evaluate(() => {
    const dir = '/home/web_user/.local/share/treadfire';
    const out = {};
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..' || FS.isDir(FS.stat(`${dir}/${name}`).mode)) continue;
      out[name] = FS.readFile(`${dir}/${name}`, { encoding: 'utf8' });
    }
    return out;
  });
  const saved = await saves();
  if (!saved['store.json']) fail(`no store.json was saved while playing: ${Object.keys(saved)}`);
  await page.reload();
  console.log(`first frame after a reload: ${await firstFrame()}`);
  const reloaded = await saves();
  const was = JSON.parse(saved['store.json']), now = JSON.parse(reloaded['store.json'] || '{}');
  was.ints.GameStart += 1;
  if (JSON.stringify(now) !== JSON.stringify(was))
    fail(`the store changed across a reload:\n${saved['store.json']}\n->\n${reloaded['store.json']}`);
  await tapButton('Play', (st) => st.summary?.scene === 'menu');
  await settle();
  if (shows('Yes')(await status())) fail('the menu asked for the data consent again after a reload');
  console.log(`the store survived a reload (${saved['store.json'].length} bytes)`);

  if (errors.length) fail(`page errors: ${errors.join('; ')}`);
  console.log('browser test passed');
} finally {
  await browser.close();
  server.kill();
}
