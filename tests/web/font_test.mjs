// The page with a font of the reviewer's, opened with Open…: it draws the picture's texts (a family named in
// Cyrillic among them) from the next frame and again after a reload; a file that is no font, or a damaged font, is
// refused with one line and changes nothing; Default font brings back the picker's own picture; a kept font that no
// longer passes is dropped with one line. In a browser of its own, whose names file names the first family "Время".
// Usage: node font_test.mjs DIST_WEB_DIR
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { frames, openPage, region, sleep, start, stored, until } from "./lib.mjs";

const dist = path.resolve(process.argv[2] || "dist/web");
const FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  // fonts-dejavu-core: Latin, Greek, Cyrillic

let fails = 0;
const pass = (what) => console.log(`ok: ${what}`);
const fail = (what) => { console.log(`FAIL: ${what}`); fails++; };
const check = (cond, what, detail) => (cond ? pass(what) : fail(detail === undefined ? what : `${what}: ${detail}`));

// The names file comes packed in skin_picker.data: the first family's name swapped for one of the same length in
// bytes, so the package's layout holds: five Cyrillic letters, or five question marks (and five spaces).
const CYRILLIC = "Время", ASKED = "?????     ";
let familyName = CYRILLIC;
async function withFamilyName(request) {
  if (!/\/skin_picker(_software)?\.data$/.test(new URL(request.url()).pathname)) return request.continue();
  const bytes = Buffer.from(await (await fetch(request.url())).arrayBuffer());
  const [from, to] = ["SKIN|0|Chronovore|", `SKIN|0|${familyName}|`].map((s) => Buffer.from(s));
  const at = bytes.indexOf(from);
  if (at < 0 || from.length !== to.length) fail("the packed names file has the first family's line");
  else to.copy(bytes, at);
  return request.respond({ status: 200, contentType: "application/octet-stream", body: bytes });
}

const { browser, url, profile, close } = await start(dist);
const note = (page) => page.$eval("#note", (n) => (n.style.display === "none" ? "" : n.textContent));
const defaultShown = (page) => page.$eval("#default-font", (b) => !b.hidden);
const kept = (page) => page.evaluate(() => (FS.analyzePath("/picks/font").exists ? FS.stat("/picks/font").size : -1));

// The texts at the top of the picture, where nothing moves: the title and the counter's line, and the first
// family's name left of its first preview.
const texts = async (page) => [await region(page, 30, 4, 900, 30), await region(page, 30, 68, 280, 18)];
const same = (a, b) => a[0] === b[0] && a[1] === b[1];
// The family's name alone, its first five characters.
const nameStart = (page) => region(page, 30, 68, 68, 18);

async function waitFor(fn, what) {
  const ok = await until(fn);
  (ok ? pass : fail)(what);
  return ok;
}

// Opens `file` with Open…, answering any question by declining it.
async function open(page, file) {
  let asked = "";
  const onDialog = async (d) => { asked = d.message(); await d.dismiss(); };
  page.on("dialog", onDialog);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
  await chooser.accept([file]);
  await sleep(300);
  await frames(page, 3);
  page.off("dialog", onDialog);
  return asked;
}

async function reload(page) {
  await stored(page);
  await page.reload();
  await frames(page, 5);
}

try {
  const page = await openPage(browser, url);
  page.on("pageerror", (e) => fail(`error in the page: ${e.message}`));
  await page.setRequestInterception(true);
  page.on("request", withFamilyName);
  familyName = ASKED;
  await reload(page);
  const askedPlain = await nameStart(page);
  familyName = CYRILLIC;
  await reload(page);
  check((await nameStart(page)) === askedPlain, "the picker's own font draws the Cyrillic name as question marks");
  const plain = await texts(page);
  check(same(plain, await texts(page)), "the texts stand still between frames");
  check(!(await defaultShown(page)), "with no font chosen there is no Default font button");

  // A font opened with Open…: every text drawn with it, the Cyrillic name too; nothing asked, no pick touched.
  const picks = await page.evaluate(() => Module._PickerWebRejected());
  const asked = await open(page, FONT);
  const drawn = await texts(page);
  check(asked === "", "a font is taken without a question", asked);
  check(drawn[0] !== plain[0], "the font draws the title and the counter");
  check(drawn[1] !== plain[1], "the font draws the family named in Cyrillic");
  check((await note(page)) === "" && (await defaultShown(page)), "no message, and Default font is offered");
  check((await kept(page)) === fs.statSync(FONT).size, "the font is kept beside the log", await kept(page));
  check((await page.evaluate(() => Module._PickerWebRejected())) === picks, "the picks are as they were");

  // Kept over a reload, with the Cyrillic letters drawn as themselves.
  familyName = ASKED;
  await reload(page);
  const askedDrawn = await nameStart(page);
  familyName = CYRILLIC;
  await reload(page);
  check(same(await texts(page), drawn), "after a reload the font still draws");
  check((await nameStart(page)) !== askedDrawn, "the font draws the Cyrillic letters, not question marks");
  check(await defaultShown(page), "after a reload Default font is still offered");

  // A text file named as a font, and fonts damaged as ones that crashed the loader or passed the check and blanked
  // every text (the program's font tests make them: the character map's offsets far off, the glyph B's location
  // far off): one line each, the font drawn and kept as before, no fault in the page.
  fs.writeFileSync(path.join(profile, "not-a-font.ttf"), "a shopping list\nnot a font\n");
  execFileSync("bash", ["-c", 'fail() { echo "$*" >&2; exit 1; }; . "$1/tests/e2e/font_files.sh"; make_crafted_fonts "$2"',
                        "crafted", path.resolve(path.dirname(new URL(import.meta.url).pathname), "../.."), profile]);
  const faults = [];
  page.on("pageerror", (e) => faults.push(e.message));
  for (const name of ["not-a-font.ttf", "cmap-far.ttf", "loca-b.ttf"]) {
    await open(page, path.join(profile, name));
    const said = await note(page);
    check(said === `${name} is not a TrueType or OpenType font: nothing was changed.`,
          `${name} is refused with one line`, said);
    check(same(await texts(page), drawn), `${name} changes nothing on the picture`);
    check((await kept(page)) === fs.statSync(FONT).size, `${name} is not kept`, await kept(page));
  }
  check(faults.length === 0, "no fault in the page", faults.join("; "));

  // Default font: the picker's own picture again, nothing kept, and so after a reload.
  await page.click("#default-font");
  await frames(page, 3);
  check(same(await texts(page), plain), "Default font brings back the picker's own picture");
  check(!(await defaultShown(page)) && (await kept(page)) === -1 && (await note(page)) === "",
        "Default font drops the kept font and hides itself");
  check((await page.evaluate(() => document.activeElement.id)) === "canvas", "the canvas has the focus again");
  await reload(page);
  check(same(await texts(page), plain), "after a reload the picker's own font draws");

  // A kept font that no longer passes (put there by hand): dropped with one line, the picker's own font drawing.
  await page.evaluate(() => { FS.writeFile("/picks/font", "no font\n"); Module.pickerStore(); });
  await reload(page);
  const dropped = await note(page);
  check(/^skin_picker: the font kept for this page is not a TrueType or OpenType font: it was dropped/.test(dropped),
        "a kept font that is no font is dropped with one line", dropped);
  check(same(await texts(page), plain) && !(await defaultShown(page)) && (await kept(page)) === -1,
        "and the picker's own font draws, nothing kept");
  await reload(page);
  check((await note(page)) === "", "the next visit says nothing more", await note(page));
} catch (e) {
  fail(`the run stopped: ${e.stack || e}`);
}
await close();
console.log(fails ? `${fails} check(s) failed` : "all checks passed");
process.exit(fails ? 1 : 0);
