// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The three browser engines the page is tested in, behind the same few calls: a tab opened at a
// size, an expression read without a user gesture, a key held and let go, a click or a tap at a
// point, the link slowed where the engine can. Chromium and Firefox through puppeteer-core (the
// DevTools protocol and WebDriver BiDi), WebKitGTK through WebKitWebDriver's plain W3C WebDriver.
// Each engine names what its driver cannot do (`gaps`): the tests skip those checks there and
// print why.
'use strict';
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const {spawn} = require('child_process');

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// What runs in the page to collect its errors, for the engines whose driver reports none itself.
const kCollectErrors = `if (!window.lorimellErrors) {
  window.lorimellErrors = [];
  addEventListener('error', event => lorimellErrors.push(String(event.message || event.error)));
  addEventListener('unhandledrejection', event => lorimellErrors.push(String(event.reason)));
  const error = console.error;
  console.error = (...words) => (lorimellErrors.push(words.join(' ')), error.apply(console, words));
}`;

// The keys the tests press, by the names the DOM gives them. WebDriver's own codes: U+E006 is
// the main Return key, U+E007 Enter on the keypad (puppeteer's 'Enter' is the latter in Firefox).
const kWebDriverKeys = {
  Enter: '\uE006', NumpadEnter: '\uE007', Escape: '\uE00C', Shift: '\uE008', ArrowLeft: '\uE012', ArrowUp: '\uE013',
  ArrowRight: '\uE014', ArrowDown: '\uE015', F1: '\uE031',
};

// A tab's common part: waiting on an expression, and its errors kept as they come.
class Tab {
  constructor(engine) {
    this.engine = engine;
    this.errors = [];
  }
  async waitFor(expression, timeoutMs) {
    const end = Date.now() + timeoutMs;
    while (!(await this.read(expression))) {
      if (Date.now() > end) throw new Error('timed out waiting for ' + expression);
      await sleep(50);
    }
    return this.read('performance.now()');
  }
  // A key held for a few frames, as a player's finger does: a press and release within one frame
  // reach the game as no press at all.
  async tap(key) {
    await this.keyDown(key);
    await sleep(100);
    await this.keyUp(key);
  }
  // Every error the page has reported, from the driver's log and from the page's own collector.
  async allErrors() {
    const collected = (await this.read('window.lorimellErrors || []')) || [];
    return [...this.errors, ...collected];
  }
}

// ---- Chromium and Firefox, through puppeteer-core ---------------------------------------------

class PuppeteerTab extends Tab {
  constructor(engine, page) {
    super(engine);
    this.page = page;
    page.on('console', message => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', error => this.errors.push(String(error)));
  }
  async goto(url) {
    await this.page.goto(url);
  }
  async reload() {
    await this.page.reload();
  }
  async keyDown(key) {
    await this.page.keyboard.down(this.engine.keyName(key));
  }
  async keyUp(key) {
    await this.page.keyboard.up(this.engine.keyName(key));
  }
  async click(selector) {
    await this.page.click(selector);
  }
  async touch(x, y) {
    await this.page.touchscreen.tap(x, y);
  }
  async front() {
    await this.page.bringToFront();
  }
  async close() {
    await this.page.close();
  }
}

class ChromiumTab extends PuppeteerTab {
  // Puppeteer's own evaluate counts as a user gesture, which would let the page's sound start;
  // these reads go through the page's protocol session without one.
  async read(expression) {
    this.cdp ??= this.page.createCDPSession();
    const {result, exceptionDetails} = await (await this.cdp).send('Runtime.evaluate', {expression, returnByValue: true});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }
  async throttle(conditions, cpuSlowdown) {
    await this.page.emulateNetworkConditions(conditions);
    await this.page.emulateCPUThrottling(cpuSlowdown);
  }
}

class FirefoxTab extends PuppeteerTab {
  // As in Chromium, without a gesture: puppeteer's evaluate over WebDriver BiDi asks for one.
  async read(expression) {
    const realm = this.page.mainFrame().mainRealm().realm;
    const answer = await realm.evaluate(`JSON.stringify(${expression})`, true, {userActivation: false});
    if (answer.type === 'exception') throw new Error(`${expression}: ${answer.exceptionDetails.text}`);
    return answer.result.value === undefined ? undefined : JSON.parse(answer.result.value);
  }
}

class PuppeteerEngine {
  constructor(puppeteer) {
    this.puppeteer = puppeteer;
  }
  async stop() {
    await this.browser?.close();
    if (this.profile) fs.rmSync(this.profile, {recursive: true, force: true});
  }
  // A context of its own (no cache, storage or service worker of another), whose tabs open() makes.
  async context() {
    return this.browser.createBrowserContext();
  }
  async open(url, {width = 800, height = 640, touch = false, context = this.browser, before = null} = {}) {
    const page = await context.newPage();
    const tab = new this.Tab(this, page);
    await page.setViewport({width, height, ...(touch ? {deviceScaleFactor: 3, isMobile: true, hasTouch: true} : {})});
    if (before) await before(tab);
    await page.goto(url);
    return tab;
  }
}

class Chromium extends PuppeteerEngine {
  name = 'Chromium';
  Tab = ChromiumTab;
  gaps = {};
  keyName(key) {
    return key;
  }
  async start() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lorimell-chromium-'));
    this.browser = await this.puppeteer.launch({
      executablePath: '/usr/bin/chromium',
      headless: true,
      userDataDir: this.profile,
      args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
             // As an ordinary browser: no sound before the player's first gesture.
             '--autoplay-policy=document-user-activation-required'],
    });
  }
}

// A fresh profile that asks nothing of the network by itself (updates, telemetry, safe browsing,
// captive portals, remote settings, plugins' downloads, speculative connections), beside what
// puppeteer sets already.
const kFirefoxPrefs = {
  'app.update.auto': false, 'app.update.enabled': false, 'app.update.staging.enabled': false,
  'browser.aboutHomeSnippets.updateUrl': '', 'browser.newtabpage.activity-stream.feeds.section.topstories': false,
  'browser.newtabpage.activity-stream.feeds.snippets': false, 'browser.newtabpage.activity-stream.telemetry': false,
  'browser.ping-centre.telemetry': false, 'browser.region.network.url': '', 'browser.region.update.enabled': false,
  'browser.safebrowsing.provider.google.updateURL': '', 'browser.safebrowsing.provider.google4.updateURL': '',
  'browser.safebrowsing.provider.mozilla.updateURL': '', 'browser.safebrowsing.update.enabled': false,
  'browser.search.geoip.url': '', 'browser.topsites.contile.enabled': false, 'captivedetect.canonicalURL': '',
  'datareporting.healthreport.uploadEnabled': false, 'extensions.blocklist.enabled': false,
  'extensions.systemAddon.update.enabled': false, 'identity.fxaccounts.enabled': false,
  'media.gmp-gmpopenh264.autoupdate': false, 'media.gmp-gmpopenh264.enabled': false, 'media.gmp-manager.url': '',
  'media.gmp-widevinecdm.enabled': false, 'messaging-system.rsexperimentloader.enabled': false,
  'network.captive-portal-service.enabled': false, 'network.connectivity-service.enabled': false,
  'network.dns.disablePrefetch': true, 'network.http.speculative-parallel-limit': 0, 'network.prefetch-next': false,
  'network.trr.mode': 5, 'security.OCSP.enabled': 0, 'security.remote_settings.crlite_filters.enabled': false,
  'security.remote_settings.intermediates.enabled': false, 'services.sync.enabled': false,
  'toolkit.telemetry.enabled': false, 'toolkit.telemetry.server': '', 'toolkit.telemetry.unified': false,
  'toolkit.telemetry.archive.enabled': false, 'toolkit.coverage.opt-out': true, 'toolkit.telemetry.coverage.opt-out': true,
  // As an ordinary browser: no sound before the player's first gesture (Firefox's default,
  // stated), and played on cubeb's stand-in device, as this machine has no sound card: without
  // one Firefox's audio never runs.
  'media.autoplay.default': 1, 'media.autoplay.blocking_policy': 0, 'media.cubeb.force_mock_context': true,
};

class Firefox extends PuppeteerEngine {
  name = 'Firefox';
  Tab = FirefoxTab;
  gaps = {
    throttle: 'puppeteer over WebDriver BiDi slows neither the link nor the processor in Firefox',
    cdp: 'the DevTools protocol is Chromium\'s',
  };
  keyName(key) {
    return {Enter: kWebDriverKeys.Enter, NumpadEnter: kWebDriverKeys.NumpadEnter}[key] || key;
  }
  async start() {
    this.browser = await this.puppeteer.launch({
      browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
      extraPrefsFirefox: kFirefoxPrefs,
    });
  }
}

// ---- WebKitGTK, through WebKitWebDriver -----------------------------------------------------

const kMiniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

async function freePort() {
  const server = net.createServer();
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  await new Promise(resolve => server.close(resolve));
  return port;
}

// A W3C WebDriver session over HTTP: one MiniBrowser with its own storage.
class WebDriverSession {
  constructor(base) {
    this.base = base;
  }
  async call(method, where, body) {
    const response = await fetch(this.base + where, {
      method, headers: {'Content-Type': 'application/json'}, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const {value} = await response.json();
    if (value && value.error) throw new Error(`WebDriver ${method} ${where}: ${value.error}: ${value.message}`);
    return value;
  }
  async begin(args) {
    const {sessionId} = await this.call('POST', '/session', {
      capabilities: {alwaysMatch: {'webkitgtk:browserOptions': {binary: kMiniBrowser, args}}},
    });
    this.session = `/session/${sessionId}`;
    this.window = await this.call('GET', this.session + '/window');
  }
  // Commands for one window: the session's current one is switched first when it is another.
  async in(window, method, where, body) {
    if (this.window !== window) {
      await this.call('POST', this.session + '/window', {handle: window});
      this.window = window;
    }
    return this.call(method, this.session + where, body);
  }
  async end() {
    await this.call('DELETE', this.session).catch(() => {});
  }
}

class WebKitTab extends Tab {
  constructor(engine, session, window) {
    super(engine);
    this.session = session;
    this.window = window;
  }
  command(method, where, body) {
    return this.session.in(this.window, method, where, body);
  }
  // The driver's scripts run without a user gesture (a context made there stays suspended).
  async read(expression) {
    const text = await this.command('POST', '/execute/sync', {script: `return JSON.stringify(${expression});`, args: []});
    return text === null || text === undefined ? undefined : JSON.parse(text);
  }
  async goto(url) {
    await this.command('POST', '/url', {url});
    await this.command('POST', '/execute/sync', {script: kCollectErrors, args: []});
  }
  async reload() {
    await this.command('POST', '/refresh', {});
    await this.command('POST', '/execute/sync', {script: kCollectErrors, args: []});
  }
  async keys(type, key) {
    await this.command('POST', '/actions', {actions: [{type: 'key', id: 'keyboard', actions: [{type, value: kWebDriverKeys[key] || key}]}]});
  }
  keyDown(key) {
    return this.keys('keyDown', key);
  }
  keyUp(key) {
    return this.keys('keyUp', key);
  }
  async click(selector) {
    const element = await this.command('POST', '/element', {using: 'css selector', value: selector});
    await this.command('POST', `/element/${Object.values(element)[0]}/click`, {});
  }
  async front() {
    await this.command('GET', '/title');  // switches the session's commands to this window
  }
  async close() {
    await this.command('DELETE', '/window');
    this.session.window = null;
  }
}

class WebKit {
  name = 'WebKitGTK';
  gaps = {
    touch: 'WebKitWebDriver gives a touch pointer\'s actions to the page as a mouse\'s (pointerType "mouse", no touchend)',
    throttle: 'WebKitWebDriver slows neither the link nor the processor',
    cdp: 'the DevTools protocol is Chromium\'s',
  };
  async start() {
    this.port = await freePort();
    this.driver = spawn('/usr/bin/WebKitWebDriver', ['--port=' + this.port], {stdio: ['ignore', 'ignore', 'pipe']});
    // Its web processes say on each start that this machine has no session bus: nothing to do
    // with the page, and left out; anything else they say is passed on.
    let said = '';
    this.driver.stderr.on('data', bytes => {
      const lines = (said + bytes).split('\n');
      said = lines.pop();
      for (const line of lines)
        if (line.trim() && !line.includes('Unable to get session D-Bus address')) process.stderr.write(line + '\n');
    });
    this.base = `http://127.0.0.1:${this.port}`;
    for (let tries = 0; ; tries++) {
      try {
        await fetch(this.base + '/status');
        break;
      } catch (error) {
        if (tries > 100) throw new Error('WebKitWebDriver did not start: ' + error.message);
        await sleep(100);
      }
    }
    this.sessions = [];
  }
  async stop() {
    for (const session of this.sessions) await session.end();
    this.driver?.kill();
  }
  // A session of its own: a MiniBrowser with its own storage. As an iPhone's Safari is, with no
  // sound before the player's first gesture.
  async context() {
    const session = new WebDriverSession(this.base);
    await session.begin(['--automation', '--autoplay-policy=deny', '--media-playback-requires-user-gesture=true']);
    this.sessions.push(session);
    session.close = () => session.end();
    session.fresh = true;
    return session;
  }
  async open(url, {width = 800, height = 640, context = null, before = null} = {}) {
    const session = context || await this.context();
    let window = session.window;
    if (!session.fresh || window === null) window = (await session.call('POST', session.session + '/window/new', {type: 'tab'})).handle;
    session.fresh = false;
    const tab = new WebKitTab(this, session, window);
    // The window's size: the page's own is a little less, under the browser's bar.
    await tab.command('POST', '/window/rect', {width, height});
    if (before) await before(tab);
    await tab.goto(url);
    return tab;
  }
}

// The engines named in LORIMELL_ENGINES (all three unless it is set: a developer's quicker run).
function engines(puppeteer) {
  const all = {chromium: () => new Chromium(puppeteer), firefox: () => new Firefox(puppeteer), webkit: () => new WebKit()};
  const names = (process.env.LORIMELL_ENGINES || 'chromium,firefox,webkit').split(',');
  return names.map(name => {
    if (!all[name]) throw new Error(`no engine "${name}": chromium, firefox or webkit`);
    return all[name]();
  });
}

module.exports = {engines, kWebDriverKeys, sleep};
