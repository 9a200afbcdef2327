// The README's picture of the page: a few variants rejected, the pointer resting on a preview.
// Usage: node page_picture.mjs DIST_WEB_DIR OUT.png
import path from "node:path";
import { BAR, frames, openPage, sleep, start } from "./lib.mjs";

const [dist, out] = process.argv.slice(2);
const { browser, url, close } = await start(path.resolve(dist));
try {
  const page = await openPage(browser, url, 1280, 760);
  await frames(page);
  await page.evaluate(() => {
    FS.writeFile("/picks/bad_skins.txt", "0 2\n1 5\n2 3\n");
    Module._PickerWebReplaced();
  });
  const s = Math.min(1280 / 1500, (760 - BAR) / 860);
  await page.mouse.move(Math.floor((1280 - 1500 * s) / 2) + 682 * s, 216 * s + BAR);
  await frames(page, 30);
  await sleep(500);
  await page.screenshot({ path: out });
} finally {
  await close();
}
