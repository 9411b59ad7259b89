// The browser game on a phone: Debian's chromium, headless, at phone size with touch, plays the
// page built by scripts/web. It checks that the first island renders, that a finger dragged on
// the sea steers the ship, that taps and a mouse click press buttons, and that gold granted in
// one visit is there after a reload (saved through the page-hidden pause).
//
//   node tests/web/browser_test.mjs [PAGE_FOLDER]   (default build/web/app/web)
//
// Screenshots go to build/web/browser-test/. Every wait is for a condition, with a timeout
// generous enough for a slow software renderer.

import { createServer } from 'node:http';
import { mkdirSync, readFileSync, existsSync } from 'node:fs';
import { extname, join, normalize, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const pageFolder = resolve(process.argv[2] ?? join(repo, 'build/web/app/web'));
const shots = join(repo, 'build/web/browser-test');
const chromiumPath = process.env.CHROMIUM ?? '/usr/bin/chromium';
const waitMs = 180_000;

const missionClose = 'MissionsLayer/MissionsCanvas/RewardMain/Window/Close';
const settingsButton = 'HUD/Canvas/Screens/BottomCanvas/BottomPanel/Settings';
const settingsClose = 'HUD/Canvas/Popups/SettingPopup/Panel/Close';

// --- a static server for the page (127.0.0.1 only, files of the page folder only) ---

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

function serve(folder) {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(folder, name === '/' ? 'index.html' : name));
    if (!file.startsWith(folder + '/') || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    response.end(readFileSync(file));
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

// --- the game's side ---

async function gameState(page) {
  return page.evaluate(() => {
    try {
      return typeof seven === 'object' && Module.calledRun ? seven.state() : null;
    } catch (e) {
      return null;
    }
  });
}

async function waitForState(page, what, test) {
  const start = Date.now();
  let state = null;
  while (Date.now() - start < waitMs) {
    state = await gameState(page);
    if (state && test(state)) return state;
    await page.waitForTimeout(100);  // polling interval, not a wait for the game
  }
  throw new Error(`timed out waiting for ${what}; last state ${JSON.stringify(state)}`);
}

async function waitForWidget(page, path, shown) {
  const start = Date.now();
  while (Date.now() - start < waitMs) {
    const rect = await page.evaluate((p) => seven.widgetRect(p), path);
    if (Boolean(rect) === shown) return rect;
    await page.waitForTimeout(100);  // polling interval
  }
  throw new Error(`timed out waiting for ${path} to be ${shown ? 'shown' : 'gone'}`);
}

async function widgetCentre(page, path) {
  const rect = await page.evaluate((p) => seven.widgetRect(p), path);
  if (!rect) throw new Error(`${path} is not on screen`);
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

async function startGame(page, url) {
  await page.goto(url);
  // The loading cover gone and a few frames run, so the island is on the canvas.
  return waitForState(page, 'the game to start', (s) => s.frames >= 5 && s.ship && !s.loading);
}

// --- checks on a screenshot, decoded by the browser itself ---

async function pictureStats(browser, png) {
  const page = await browser.newPage();
  const stats = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const colours = new Set();
    let sea = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
      colours.add((r >> 4) * 256 + (g >> 4) * 16 + (b >> 4));
      if (b > 110 && b > r + 40 && b > g + 10) sea++;  // the sea's blue
    }
    return { colours: colours.size, seaShare: sea / (pixels.length / 4) };
  }, png.toString('base64'));
  await page.close();
  return stats;
}

// --- touch through the browser's own touch events ---

async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map((p, id) => ({ x: p.x, y: p.y, id })),
  });
}

function distance(a, b) {
  return Math.hypot(a.x - b.x, a.z - b.z);
}

// --- the test ---

const failures = [];
function check(ok, message) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${message}`);
  if (!ok) failures.push(message);
}

if (!existsSync(join(pageFolder, 'seven_isles.wasm'))) {
  console.error(`No browser build in ${pageFolder}: run scripts/web first`);
  process.exit(2);
}
mkdirSync(shots, { recursive: true });
const server = await serve(pageFolder);
const url = `http://127.0.0.1:${server.address().port}/?testhooks`;
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
try {
  const context = await browser.newContext({
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
  });
  const cdp = await context.newCDPSession(page);

  // The first island loads and renders: a full-size canvas of many colours, mostly sea.
  let state = await startGame(page, url);
  check(state.island === 0, `the first island is up (island ${state.island})`);
  const canvasSize = await page.evaluate(() => [canvas.width, canvas.height]);
  check(canvasSize[0] === 780 && canvasSize[1] === 1688,
        `the canvas has the phone's device pixels (${canvasSize.join(' x ')})`);
  const first = await page.screenshot({ path: join(shots, 'island.png') });
  const stats = await pictureStats(browser, first);
  check(stats.colours > 40, `the island picture is not blank (${stats.colours} colours)`);
  check(stats.seaShare > 0.1, `the sea shows (${(stats.seaShare * 100).toFixed(0)}% of the picture)`);

  // Taps press buttons: the first mission's window (it opens by itself on the first island)
  // closes, the settings button opens the settings, and their close button shuts them.
  const missionAt = await widgetCentre(page, missionClose);
  await page.touchscreen.tap(missionAt.x, missionAt.y);
  await waitForWidget(page, missionClose, false);
  const settingsAt = await widgetCentre(page, settingsButton);
  await page.touchscreen.tap(settingsAt.x, settingsAt.y);
  state = await waitForState(page, 'the settings to open',
                             (s) => s.popups.some((p) => p.endsWith('SettingPopup')));
  await page.screenshot({ path: join(shots, 'settings.png') });
  // The mouse takes the same path as a finger.
  const closeAt = await widgetCentre(page, settingsClose);
  await page.mouse.click(closeAt.x, closeAt.y);
  state = await waitForState(page, 'the settings to close',
                             (s) => !s.popups.some((p) => p.endsWith('SettingPopup')));
  check(true, 'taps close the mission window and open the settings, a click closes them');

  // A finger put down on the sea and dragged down holds the floating joystick: the ship sails
  // south, into the open sea away from the island.
  const before = state.ship;
  const down = { x: 195, y: 450 };
  await touch(cdp, 'touchStart', [down]);
  for (let step = 1; step <= 8; ++step) await touch(cdp, 'touchMove', [{ x: 195, y: 450 + step * 10 }]);
  state = await waitForState(page, 'the ship to sail', (s) => s.ship && distance(s.ship, before) > 3);
  await touch(cdp, 'touchEnd', []);
  await page.screenshot({ path: join(shots, 'sailing.png') });
  check(state.ship.z < before.z,
        `a drag down steers the ship south (z ${before.z.toFixed(1)} -> ${state.ship.z.toFixed(1)})`);

  // Gold granted, then the page hidden: the game pauses and saves; after a reload it is there.
  const granted = await page.evaluate(() => seven.grantGold(250));
  check(granted === 250, `gold granted (${granted})`);
  const gold = (await waitForState(page, 'the wallet', (s) => s.gold >= 250)).gold;
  const savesBefore = state.saves.started;
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  state = await waitForState(page, 'the pause to save',
                             (s) => s.paused && !s.dirty && s.saves.started > savesBefore &&
                                    s.saves.finished === s.saves.started);
  check(!state.saves.failed, 'the hidden page paused the game and saved it to the browser');
  // Ten of the browser's frames pass; the game, paused, runs none of its own.
  const frozenAt = state.frames;
  await page.evaluate(() => new Promise((done) => {
    let left = 10;
    const tick = () => (--left > 0 ? requestAnimationFrame(tick) : done());
    requestAnimationFrame(tick);
  }));
  state = await gameState(page);
  check(state.frames === frozenAt, `no frames run while hidden (${frozenAt} -> ${state.frames})`);

  await page.reload();
  state = await startGame(page, url);
  check(state.gold === gold, `the gold survives a reload (${gold} -> ${state.gold})`);
  await page.screenshot({ path: join(shots, 'reloaded.png') });

  check(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join(' | ') : ''}`);
} finally {
  await browser.close();
  server.close();
}
console.log(failures.length ? `${failures.length} check(s) failed` : 'browser test passed');
process.exit(failures.length ? 1 : 0);
