// What the page's tests share: a static server on 127.0.0.1 and a headless Chromium of their own (software
// WebGL, a fresh profile), pages prepared for reading back, and the picker's frame count.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const BAR = 34;  // the page's bar above the canvas, in CSS pixels
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function serve(dir) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "-d", dir],
                       { stdio: ["ignore", "pipe", "ignore"] });
  return new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (d) => {
      text += d;
      const m = /port (\d+)/.exec(text);
      if (m) resolve({ server, url: `http://127.0.0.1:${m[1]}/` });
    });
    server.on("exit", () => reject(new Error("the static server did not start")));
  });
}

// Serves `dist` and starts the browser; `close` stops both and removes the profile.
export async function start(dist) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "picker-web-"));
  // Software compositing as on a machine without a graphics card: the page drew about a fifth more frames a second
  // than with the compositor on SwiftShader too.
  // PICKER_NO_WEBGL: a browser that offers no WebGL at all, where the page draws with its software renderer.
  const webgl = process.env.PICKER_NO_WEBGL ? ["--disable-3d-apis"]
                                            : ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  const args = [...webgl, "--disable-gpu-compositing",
                "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const { server, url } = await serve(dist);
  let browser;
  try {
    browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
                                       headless: true, userDataDir: profile, args });
  } catch (e) {
    server.kill();
    throw e;
  }
  const close = async () => {
    await browser.close().catch(() => {});
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return { browser, url: url + (process.env.PICKER_PAGE_QUERY || ""), profile, close };  // ?renderer=...
}

// A tab of the page whose canvas keeps its picture between frames (so pixels can be read back), which keeps
// every download's bytes and name and notes whether each key press reached the browser.
export async function openPage(browser, url, width = 1500, height = 860 + BAR) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.evaluateOnNewDocument(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, attrs) {
      return getContext.call(this, type, Object.assign({}, attrs, { preserveDrawingBuffer: true }));
    };
    window.downloads = [];
    window.downloadNames = [];
    const createObjectURL = URL.createObjectURL;
    URL.createObjectURL = (blob) => { window.downloads.push(blob); return createObjectURL(blob); };
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (this.download) window.downloadNames.push(this.download);
      return click.call(this);
    };
    window.defaultsPrevented = [];
    window.addEventListener("keydown", (e) => window.defaultsPrevented.push(`${e.code}:${e.defaultPrevented}`));
  });
  await page.goto(url);
  return page;
}

export const running = (page) => page.evaluate(() => typeof Module !== "undefined" && !!Module.calledRun &&
                                                      Module._PickerWebFrames() > 0);

// Waits until the picker has drawn `n` more frames (it has started once it draws its first).
export async function frames(page, n = 3) {
  for (let i = 0; i < 600 && !(await running(page)); i++) await sleep(100);
  const start = await page.evaluate(() => Module._PickerWebFrames());
  for (let i = 0; i < 600; i++) {
    if ((await page.evaluate(() => Module._PickerWebFrames())) >= start + n) return;
    await sleep(50);
  }
  throw new Error("the picker draws no frames");
}

// True as soon as `fn` answers true, asked every 100 ms for ten seconds; false when it never did.
export async function until(fn) {
  for (let i = 0; i < 100; i++) {
    if (await fn()) return true;
    await sleep(100);
  }
  return false;
}

// Waits until the page has stored every change in the browser's database: no store under way and none waiting
// (before a reload or a new tab, which read the stored picks back). A page whose program has not started yet has
// nothing to store.
export async function stored(page) {
  const done = await until(() => page.evaluate(() => typeof Module === "undefined" || !Module.pickerStoring()));
  if (!done) throw new Error("the page's store never ended");
}

// Frames per second the picker draws over `seconds`.
export async function framesPerSecond(page, seconds) {
  const count = () => page.evaluate(() => [Module._PickerWebFrames(), performance.now()]);
  const a = await count();
  await sleep(seconds * 1000);
  const b = await count();
  return ((b[0] - a[0]) * 1000) / (b[1] - a[1]);
}

// A canvas region's pixels, for telling whether it changed.
export const region = (page, x, y, w, h) => page.evaluate((x, y, w, h) => {
  const c = document.createElement("canvas");
  c.width = w; c.height = h;
  const g = c.getContext("2d");
  g.drawImage(document.getElementById("canvas"), x, y, w, h, 0, 0, w, h);
  return Array.from(g.getImageData(0, 0, w, h).data).join(",");
}, x, y, w, h);
