// Frames per second the page draws at one scroll position, the picture at its own size (1500 x 860), with
// some variants rejected first. make bench runs it beside the program's own count at the same position.
// Usage: node fps.mjs DIST_WEB_DIR SCROLL_Y SECONDS ["skin slot,skin slot,..."]
// Prints one line: "fps F".
import path from "node:path";
import { BAR, frames, framesPerSecond, openPage, start } from "./lib.mjs";

const [dist, y, seconds, rejects = ""] = process.argv.slice(2);
const { browser, url, close } = await start(path.resolve(dist));
try {
  const page = await openPage(browser, url, 1500, 860 + BAR);
  await frames(page);
  const log = rejects.split(",").filter((r) => r.trim()).map((r) => r.trim() + "\n").join("");
  await page.evaluate((log, y) => {
    FS.writeFile("/picks/bad_skins.txt", log);
    Module._PickerWebReplaced();
    Module._PickerWebScrollTo(y);
  }, log, Number(y));
  await frames(page, 10);
  console.log(`fps ${(await framesPerSecond(page, Number(seconds))).toFixed(2)}`);
} finally {
  await close();
}
