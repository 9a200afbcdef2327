// S in the page: the clip the program saves (lossless animated WebP, 3 s at 30 fps, radius 60) handed out as a
// download named after the variant, while the page keeps drawing; the page's own picture is whole afterwards.
// Serves dist/web from 127.0.0.1 itself, in a browser of its own (a fresh profile: no picks, Clock first).
// Usage: node clip_test.mjs DIST_WEB_DIR
import os from "node:os";
import path from "node:path";
import { BAR, frames, openPage, region, sleep, start } from "./lib.mjs";

const dist = path.resolve(process.argv[2] || "dist/web");
let fails = 0;
const check = (cond, what, detail) => {
  console.log(cond ? `ok: ${what}` : `FAIL: ${detail === undefined ? what : `${what}: ${detail}`}`);
  if (!cond) fails++;
};

// The chunks of a RIFF file: the form's type, and each chunk's name, payload offset and size.
function riffChunks(bytes) {
  const b = Buffer.from(bytes);
  if (b.length < 12 || b.toString("latin1", 0, 4) !== "RIFF") return null;
  const chunks = [];
  for (let at = 12; at + 8 <= b.length; ) {
    const size = b.readUInt32LE(at + 4);
    chunks.push({ name: b.toString("latin1", at, at + 4), at: at + 8, size });
    at += 8 + size + (size & 1);
  }
  return { form: b.toString("latin1", 8, 12), length: b.readUInt32LE(4) + 8, chunks, b };
}
const u24 = (b, at) => b[at] | (b[at + 1] << 8) | (b[at + 2] << 16);

const HELD = { delay: 120 };
const FIRST = [367, 122];  // the first preview's centre in the picture: Chronovore's Clock
const BACKGROUND = [14, 12, 20];

const { browser, url, close } = await start(dist);
try {
  const page = await openPage(browser, url);
  page.on("pageerror", (e) => check(false, "no error in the page", e.message));
  await frames(page, 5);

  const status = () => page.evaluate(() => UTF8ToString(Module._PickerWebClipStatus()));
  const downloaded = () => page.evaluate(() => window.downloadNames.length);

  // S, and the clip's download awaited: the counter's line says it is being saved meanwhile, on the canvas too, and
  // the page draws.
  async function saveClip(ratio) {
    const counterLine = () => region(page, 0, 24 * ratio, 1500 * ratio, 20 * ratio);
    const quiet = await counterLine();
    const had = await downloaded();
    const shown = await page.evaluate(() => Module._PickerWebFrames());
    const began = Date.now();
    await page.keyboard.press("KeyS", HELD);
    let saying = "";
    for (let i = 0; i < 50 && saying !== "saving clip..."; i++) {
      saying = await status();
      await sleep(20);
    }
    check(saying === "saving clip...", "the counter's line says the clip is being saved", saying);
    await frames(page, 3);
    const line = await counterLine();
    if ((await status()) === "saving clip...") check(line !== quiet, "and the canvas shows it");
    for (let i = 0; i < 1200 && (await downloaded()) === had; i++) await sleep(100);
    const seconds = (Date.now() - began) / 1000;
    const drawn = (await page.evaluate(() => Module._PickerWebFrames())) - shown;
    check((await downloaded()) === had + 1, "S hands out one download");
    console.log(`clip made in ${seconds.toFixed(1)} s while the page drew ${drawn} frames (load average ` +
                `${os.loadavg().map((l) => l.toFixed(2)).join(" ")})`);
    // Each page frame draws at least one of the clip's 90 frames and at most what fits in 12 ms: never all at once.
    check(drawn >= 10, "the page keeps drawing while the clip is made", `${drawn} frames`);
  }

  // The clip handed out as download k: RIFF/WEBP, animated, looping, 90 lossless frames lasting 3 s; its first
  // frame as the browser decodes it has the background in its corner, the preview's disc round the drawing at
  // radius 60 (1.6 r round its centre, 12 + 2.7 r down), and the clock's brass head (seen from 0.62 r to r).
  async function checkClip(k, ratio) {
    const at = ` (pixel ratio ${ratio})`;
    const bytes = await page.evaluate(async (k) => Array.from(new Uint8Array(await window.downloads[k].arrayBuffer())), k);
    const riff = riffChunks(bytes);
    check(riff && riff.form === "WEBP" && riff.length === bytes.length, "a whole RIFF/WEBP file" + at, riff && riff.form);
    if (!riff) return;
    const vp8x = riff.chunks.find((c) => c.name === "VP8X");
    const anim = riff.chunks.find((c) => c.name === "ANIM");
    const anmf = riff.chunks.filter((c) => c.name === "ANMF");
    check(vp8x && (riff.b[vp8x.at] & 0x02) !== 0 && anim && riff.b.readUInt16LE(anim.at + 4) === 0,
          "animated, looping for ever" + at);
    check(anmf.length === 90, "90 frames (3 s at 30 fps)" + at, anmf.length);
    const millis = anmf.reduce((sum, c) => sum + u24(riff.b, c.at + 12), 0);
    check(millis === 3000, "lasting 3 s" + at, millis);
    check(anmf.every((c) => riff.b.toString("latin1", c.at + 16, c.at + 20) === "VP8L"), "every frame lossless" + at);

    const first = await page.evaluate(async (k) => {
      const image = await createImageBitmap(window.downloads[k]);
      const c = document.createElement("canvas");
      c.width = image.width; c.height = image.height;
      const g = c.getContext("2d");
      g.drawImage(image, 0, 0);
      const data = g.getImageData(0, 0, c.width, c.height).data;
      const at = (x, y) => Array.from(data.slice(4 * (y * c.width + x), 4 * (y * c.width + x) + 3));
      const cx = c.width >> 1, cy = 12 + 2.7 * 60;
      return { corner: at(1, 1), disc: at(cx, cy - 1.45 * 60), brass: at(cx - 0.8 * 60, cy) };
    }, k);
    check(first.corner.join() === BACKGROUND.join(), "the first frame's corner is the background" + at,
          first.corner.join());
    check(first.disc.every((c, i) => c > BACKGROUND[i] && c <= BACKGROUND[i] + 9), "the preview's disc is drawn" + at,
          first.disc.join());
    const [r, g, b] = first.brass;  // it pulses between (140, 100, 40) and (200, 150, 60)
    check(r > b + 60 && g > b + 30 && r > 100, "the clock's brass head is drawn" + at,
          first.brass.join());
  }

  // Paused, with the pointer on the first preview, at pixel ratios 1 and 2: the scroll band stands still, and is
  // the same after the clip as before it, and moves on once resumed (the clip's drawing gave the canvas back, its
  // size and all).
  await page.keyboard.press("KeyP", HELD);
  for (const [k, ratio] of [1, 2].entries()) {
    await page.setViewport({ width: 1500, height: 860 + BAR, deviceScaleFactor: ratio });
    await page.mouse.move(0, 0);
    await page.mouse.move(FIRST[0], FIRST[1] + BAR);
    await frames(page, 30);
    const band = () => region(page, 0, 56 * ratio, 1500 * ratio, 804 * ratio);
    const still = await band();
    await saveClip(ratio);
    await checkClip(k, ratio);
    await frames(page, 10);
    check((await band()) === still, `at a pixel ratio of ${ratio} the page's picture is as before the clip`);
    await page.keyboard.press("KeyP", HELD);  // resumed, the picture moves on the canvas again
    await frames(page, 10);
    check((await band()) !== still, `at a pixel ratio of ${ratio} the page draws on after the clip`);
    await page.keyboard.press("KeyP", HELD);
  }
  const names = await page.evaluate(() => window.downloadNames.join());
  check(names === "Chronovore-Clock.webp,Chronovore-Clock.webp", "the downloads are named after the family and label",
        names);
  check((await status()) === "clip saved: downloaded as Chronovore-Clock.webp",
        "the counter's line says what was downloaded", await status());
  const left = await page.evaluate(() => FS.readdir("/tmp").filter((f) => f !== "." && f !== ".."));
  check(left.length === 0, "nothing of the clip stays in the page's memory", left.join(" "));
  const stored = await page.evaluate(() => FS.readdir("/picks"));
  check(!stored.some((f) => /\.webp|clips/.test(f)), "nothing of it goes into the page's stored directory",
        stored.join(" "));

} catch (e) {
  check(false, "the run went through", e.stack || e);
}
await close();
console.log(fails ? `${fails} check(s) failed` : "all checks passed");
process.exit(fails ? 1 : 0);
