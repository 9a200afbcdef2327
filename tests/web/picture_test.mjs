// The software build's picture against the WebGL build's, in a Chromium that offers both: at a few window sizes and
// scroll positions, the rows of the canvas where anything is drawn (anything but the background) are the same in
// both, so no band is left blank and nothing is drawn where the other draws nothing (the grid over the title lines).
// The drawings move, so each row is compared as drawn or not, not pixel for pixel.
// Usage: node picture_test.mjs DIST_WEB_DIR
import path from "node:path";
import { BAR, frames, openPage, start } from "./lib.mjs";

const dist = path.resolve(process.argv[2] || "dist/web");
let fails = 0;
const check = (cond, what, detail) => {
  console.log(cond ? `ok: ${what}` : `FAIL: ${what}${detail === undefined ? "" : `: ${detail}`}`);
  if (!cond) fails++;
};

// For every row of the canvas: whether any of its pixels differs from the background (the commonest colour), the
// scrollbar at the right edge left out (it runs the whole height, whatever the grid shows).
const drawnRows = (page) => page.evaluate(() => {
  const canvas = document.getElementById("canvas");
  const c = document.createElement("canvas");
  c.width = canvas.width;
  c.height = canvas.height;
  const g = c.getContext("2d");
  g.drawImage(canvas, 0, 0);
  const px = new Uint32Array(g.getImageData(0, 0, c.width, c.height).data.buffer);
  const count = new Map();
  for (let i = 0; i < px.length; i += 7) count.set(px[i], (count.get(px[i]) || 0) + 1);
  const bg = [...count].sort((a, b) => b[1] - a[1])[0][0];
  const rows = [];
  for (let y = 0; y < c.height; y++) {
    let drawn = false;
    for (let x = 0; x < c.width * 0.97 && !drawn; x++) drawn = px[y * c.width + x] !== bg;
    rows.push(drawn ? 1 : 0);
  }
  return rows;
});

// The runs of rows where the two differ, as "from-to" (canvas rows), longest first.
function differences(a, b) {
  const runs = [];
  for (let y = 0; y < a.length; y++) {
    if (a[y] === b[y]) continue;
    let end = y;
    while (end + 1 < a.length && a[end + 1] !== b[end + 1]) end++;
    runs.push([y, end]);
    y = end;
  }
  return runs.sort((p, q) => (q[1] - q[0]) - (p[1] - p[0]));
}

const { browser, url, close } = await start(dist);
try {
  const bare = url.replace(/\?.*$/, "");
  const pages = {};
  for (const renderer of ["webgl", "software"]) {
    // A context each: the storage and the one-tab lock are each their own, so both run with no picks.
    const context = await browser.createBrowserContext();
    pages[renderer] = await openPage(context, `${bare}?renderer=${renderer}`);
    await frames(pages[renderer], 5);
  }
  for (const [w, h] of [[1280, 760], [1000, 634], [1500, 860 + BAR]]) {
    for (const page of Object.values(pages)) {
      await page.setViewport({ width: w, height: h });
      await frames(page, 3);
    }
    for (const scroll of [0, 150, "end"]) {
      const rows = {};
      for (const [renderer, page] of Object.entries(pages)) {
        await page.evaluate((y) => Module._PickerWebScrollTo(y === "end" ? 1 << 20 : y), scroll);
        await frames(page, 3);
        rows[renderer] = await drawnRows(page);
      }
      const runs = differences(rows.webgl, rows.software);
      const longest = runs.length ? runs[0][1] - runs[0][0] + 1 : 0;
      // A glow's faint edge may end a row or two apart; a band cut off or drawn over is tens of rows.
      check(longest <= 4, `${w} x ${h - BAR} at scroll ${scroll}: the software picture draws the rows WebGL draws`,
            runs.slice(0, 3).map((r) => `rows ${r[0]}-${r[1]}`).join(", "));
    }
  }
} catch (e) {
  check(false, "the run stopped", e.stack || e);
}
await close();
console.log(fails ? `${fails} check(s) failed` : "all checks passed");
process.exit(fails ? 1 : 0);
