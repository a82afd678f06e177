// The web edition in a real browser, as a person uses it: the flows of the desktop guide's
// black-box tests, judged from what the browser shows and plays.
//   node flows.cjs chromium|firefox file|http EDITION CONTENT CASES
"use strict";
const { launch, serve, tool, drawnLines, Checks, sleep, fs, path } = require("./support.cjs");

const [browserKind, origin, edition, content, casesFile] = process.argv.slice(2);
const checks = new Checks(`${browserKind} ${origin}`);
const cases = JSON.parse(fs.readFileSync(casesFile, "utf8"));
const axeSource = fs.readFileSync(require.resolve("axe-core/axe.min.js"), "utf8");

// The demo's facts the flows need, read from the edition's own data as a classic script would.
function editionData(name) {
  const text = fs.readFileSync(path.join(edition, "data", name + ".js"), "utf8");
  const start = text.indexOf(`window.ZETRON.${name} = `) + `window.ZETRON.${name} = `.length;
  return JSON.parse(text.slice(start, text.lastIndexOf(";")));
}
const layout = editionData("layout");
const chapterData = editionData("chapters");
const mediaData = editionData("media");

async function visible(page, selector) {
  return page.evaluate((s) => {
    const el = document.querySelector(s);
    return !!el && !el.closest("[hidden]") && el.getClientRects().length > 0;
  }, selector);
}
async function waitVisible(page, selector, timeout = 10000) {
  await page.waitForFunction((s) => {
    const el = document.querySelector(s);
    return !!el && !el.closest("[hidden]") && el.getClientRects().length > 0;
  }, { timeout }, selector);
}
const top = (page) => page.evaluate(() => window.ZETRON.app.topForm());

// No serious or critical finding of axe-core on the screen as it is.
async function audit(page, screen) {
  const already = await page.evaluate(() => typeof window.axe !== "undefined");
  if (!already) await page.evaluate(axeSource);
  const findings = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ["violations"] });
    return result.violations.filter((v) => v.impact === "serious" || v.impact === "critical")
      .map((v) => `${v.id} (${v.impact}): ${v.nodes.slice(0, 3).map((n) => n.target.join(" ")).join(", ")}`);
  });
  checks.equal(findings, [], `axe-core on ${screen}`);
}

// How much of a part of the screen is not black: the screenshot read back in the page.
async function litShare(page, clip) {
  const shot = await page.screenshot({ encoding: "base64", clip });
  return page.evaluate(async (data) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const canvas = document.createElement("canvas");
    canvas.width = img.width; canvas.height = img.height;
    const g = canvas.getContext("2d");
    g.drawImage(img, 0, 0);
    const px = g.getImageData(0, 0, img.width, img.height).data;
    let lit = 0;
    for (let i = 0; i < px.length; i += 4) if (px[i] + px[i + 1] + px[i + 2] > 60) lit++;
    return lit / (px.length / 4);
  }, shot);
}

async function pageLayer(page, selector) {
  return page.evaluate((s) => Array.from(document.querySelectorAll(s + " .line"))
    .map((span) => ({ y: parseInt(span.style.top, 10), text: span.textContent })), selector);
}

async function expectPage(page, selector, file, kind, what) {
  await page.waitForFunction((s) => {
    const img = document.querySelector(s + " img");
    return img && img.complete && img.naturalWidth > 0;
  }, { timeout: 10000 }, selector);
  const expected = drawnLines(path.join(content, file), kind).map((l) => ({ y: l.y, text: l.text }));
  const layer = await pageLayer(page, selector);
  checks.ok(expected.length > 0, `${what}: the tool drew lines`);
  checks.equal(layer, expected, `${what}: text layer against render --lines`);
}

function chapterFolder(chapter) { return chapter.folder.replace(/\\/g, "/"); }

async function toMenu(page) {
  await page.click("#Form1-Label2");
  await waitVisible(page, "#Form2");
  await page.keyboard.press("x");
  await waitVisible(page, "#Form3");
}

async function main() {
  const browser = await launch(browserKind);
  let server = null;
  let url = "file://" + path.resolve(edition, "index.html");
  if (origin === "http") {
    server = await serve(edition);
    url = server.url;
  }
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error.message || error)));
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto(url);
  await page.waitForFunction(() => window.ZETRON && window.ZETRON.app);
  // Both sound versions: the music from file://, the narration over http.
  const narration = origin === "http";

  await checks.step("start window: its four items at their places, named and described", async () => {
    checks.equal(await top(page), "Form1", "the start window is on top");
    const items = await page.evaluate(() => Array.from(document.querySelectorAll("#Form1 button.hot"))
      .filter((b) => !b.hidden).map((b) => {
        const w = document.getElementById("Form1").getBoundingClientRect();
        const r = b.getBoundingClientRect();
        const desc = document.getElementById(b.getAttribute("aria-describedby"));
        return { name: b.getAttribute("aria-label"), description: desc && desc.textContent,
                 place: [Math.round(r.left - w.left), Math.round(r.top - w.top), Math.round(r.width), Math.round(r.height)] };
      }));
    const table = layout.windows.Form1.controls.filter((c) => c.kind === "hotSpot")
      .map((c) => ({ name: c.label, description: c.description, place: c.place }));
    checks.equal(items, table, "start items against the window's table");
    checks.equal(items.map((i) => i.name), ["uruchomienie programu", "instrukcja", "inne programy", "zamknij"],
                 "the four items");
    const lang = await page.evaluate(() => document.documentElement.lang);
    checks.equal(lang, "pl", "the page's language");
    await page.hover("#Form1-Label4");
    checks.ok(await visible(page, "#Form1-Image3"), "hovering an item lights its stub");
    checks.equal(await page.$eval("#Form1-Label1", (el) => el.textContent), "Obsługa programu, wymagania sprzętowe...",
                 "and shows its description");
    await audit(page, "the start window");
  });

  await checks.step("intro: plays (time advances, a frame not black), a key ends it", async () => {
    await page.click("#Form1-Label2");
    await waitVisible(page, "#intro-film");
    await page.waitForFunction(() => document.getElementById("intro-film").currentTime > 0.6, { timeout: 15000 });
    const clip = await page.$eval("#intro-film", (v) => { const r = v.getBoundingClientRect(); return { x: r.left, y: r.top, width: r.width, height: r.height }; });
    // The titles come out of black: a frame of the first seconds that is not.
    let lit = 0;
    for (let i = 0; i < 12 && lit <= 0.05; i++) {
      lit = Math.max(lit, await litShare(page, clip));
      if (lit <= 0.05) await sleep(500);
    }
    const time = await page.$eval("#intro-film", (v) => v.currentTime);
    checks.ok(lit > 0.05, `a frame of the intro that is not black (${(lit * 100).toFixed(1)} % lit at ${time.toFixed(1)} s)`);
    await audit(page, "the intro");
    await page.keyboard.press("Enter");
    await waitVisible(page, "#Form3");
    checks.equal(await top(page), "Form3", "the key led to the main menu");
  });

  await checks.step("main menu: hover lights, descriptions, the film sound choice kept for the visit", async () => {
    await page.hover("#Form3-Label7");
    checks.ok(await visible(page, "#Form3-Image8"), "the item's bullet lights");
    checks.equal(await page.$eval("#Form3-Label13", (el) => el.textContent),
                 layout.windows.Form3.controls.find((c) => c.name === "Label7").description, "the item's description");
    await page.hover("#Form3-Label1");
    checks.ok(await visible(page, "#Form3-Image2"), "the help icon lights");
    checks.ok(!(await visible(page, "#Form3-Image8")), "and the bullet goes out");
    if (narration) {
      await page.click("#Form3-Label17");
      checks.equal(await page.evaluate(() => window.ZETRON.app.filmMode()), 1, "narration chosen");
      checks.equal(await page.$eval("#Form3-Label17-desc", (el) => el.textContent), "Filmy - komentarz lektorski",
                   "the button says so");
      await page.click("#Form3-Label3");
      await waitVisible(page, "#Form1");
      await toMenu(page);
      checks.equal(await page.evaluate(() => window.ZETRON.app.filmMode()), 1, "the choice kept on the next visit");
      checks.ok(await visible(page, "#Form3-Image30"), "the narration icon on show");
    }
    await audit(page, "the main menu");
  });

  await checks.step("about box and help", async () => {
    await page.click("#Form3-Label2");
    await waitVisible(page, "#Form7");
    await audit(page, "the about box");
    await page.keyboard.press("Escape");
    checks.equal(await top(page), "Form3", "Esc closes the about box");
  });

  for (const chapter of layout.chapters) {
    await checks.step(`chapter ${chapter.id}: first page drawn, its film plays`, async () => {
      await page.click(`#Form3-${chapter.menuItem}`);
      await waitVisible(page, "#Form4");
      checks.equal(await page.$eval("#Form4-Label16", (el) => el.textContent), chapter.title, "the chapter's title");
      await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_1.rtf`, "chapter", `${chapter.title} page 1`);
      const pages = chapterData.find((c) => c.id === chapter.id).pages;
      const withFilm = pages.findIndex((p) => p.film);
      checks.ok(withFilm >= 0, "the chapter has a film");
      for (let i = 0; i < withFilm; i++) await page.keyboard.press("ArrowRight");
      await waitVisible(page, "#Form4-Label15");
      await page.click("#Form4-Label15");
      await page.waitForFunction(() => {
        const v = document.getElementById("chapter-film");
        return !v.hidden && v.currentTime > 0.5;
      }, { timeout: 15000 });
      const facts = await page.evaluate(() => {
        const v = document.getElementById("chapter-film");
        return { src: v.currentSrc, duration: v.duration, width: v.videoWidth, height: v.videoHeight,
                 audio: typeof v.mozHasAudio === "boolean" ? v.mozHasAudio : v.webkitAudioDecodedByteCount > 0 };
      });
      const version = narration ? "/mov_spk/" : "/mov/";
      checks.ok(facts.src.includes(version), `the film in its sound version (${facts.src})`);
      checks.ok(facts.audio, "the film has sound");
      checks.equal([facts.width, facts.height], [420, 336], "the film's frame size");
      const relative = facts.src.slice(facts.src.indexOf("media/"));
      const source = mediaData[relative] && mediaData[relative].sourceMs;
      checks.ok(source > 0 && Math.abs(facts.duration * 1000 - source) <= 50,
                `the film's length ${Math.round(facts.duration * 1000)} ms within 50 ms of the source's ${source} ms`);
      if (chapter.id === 1) await audit(page, "the chapter viewer with a film");
      await page.keyboard.press("Escape");
      await waitVisible(page, "#Form3");
    });
  }

  await checks.step("a page turn, the section panel, Home", async () => {
    const chapter = layout.chapters[0];
    await page.click(`#Form3-${chapter.menuItem}`);
    await waitVisible(page, "#Form4");
    checks.ok(!(await visible(page, "#Form4-Label4")) || await page.$eval("#Form4-Label4", (b) => b.disabled),
              "no way back from the first page");
    await page.click("#Form4-Label6");
    await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_2.rtf`, "chapter", "page 2 after the forward button");
    await page.keyboard.press("PageUp");
    await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_1.rtf`, "chapter", "page 1 after Page Up");
    const link = chapter.links.find((l) => l.page > 1);
    await page.click(`#Form4-${link.name}`);
    await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_${link.page}.rtf`, "chapter", `the section „${link.label}”`);
    await page.keyboard.press("Home");
    await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_1.rtf`, "chapter", "page 1 after Home");
    await page.keyboard.press("Escape");
    await waitVisible(page, "#Form3");
  });

  await checks.step("the picture window and its moving picture", async () => {
    let chapter = null, index = -1;
    for (const c of layout.chapters) {
      const pages = chapterData.find((d) => d.id === c.id).pages;
      index = pages.findIndex((p) => p.picture);
      if (index >= 0) { chapter = c; break; }
    }
    await page.click(`#Form3-${chapter.menuItem}`);
    await waitVisible(page, "#Form4");
    for (let i = 0; i < index; i++) await page.keyboard.press("PageDown");
    await waitVisible(page, "#Form4-Label18");
    await page.click("#Form4-Label18");
    await waitVisible(page, "#Form6-picture");
    await page.waitForFunction(() => document.getElementById("Form6-picture").naturalWidth > 0);
    const before = await page.$eval("#Form6-picture", (img) => img.getBoundingClientRect().left);
    await page.keyboard.press("ArrowRight");
    await page.click("#Form6-Label4");
    const after = await page.$eval("#Form6-picture", (img) => img.getBoundingClientRect().left);
    checks.equal(Math.round(before - after), 30, "the picture moved left by a key's step and a button's step");
    await audit(page, "the picture window");
    await page.keyboard.press("Escape");
    checks.equal(await top(page), "Form4", "Esc closes the picture window");
    await page.keyboard.press("Escape");
    await waitVisible(page, "#Form3");
  });

  await checks.step("dictionary: the table of cases, a search, a definition drawn", async () => {
    await page.click("#Form3-Label11");
    await waitVisible(page, "#Form5-Edit1");
    const answers = await page.evaluate((table) => {
      const rules = window.ZETRON.rules;
      return table.searches.map((s) => ({ text: s.text, found: rules.search(table.headwords.map((h) => encode(h)), s.text) }));
      function encode(text) {
        // The headword's Windows-1250 bytes, one character a byte.
        const decoder = new TextDecoder("windows-1250");
        let out = "";
        for (const ch of text) {
          for (let b = 0; b < 256; b++) {
            if (decoder.decode(new Uint8Array([b])) === ch) { out += String.fromCharCode(b); break; }
          }
        }
        return out;
      }
    }, cases.dictionary);
    checks.equal(answers, cases.dictionary.searches.map((s) => ({ text: s.text, found: s.found })), "the search's cases");
    const dictionary = path.join(content, "kt_08", "slownik.adb");
    for (const text of ["mod", "ŁĄ", "pam", "zzzz"]) {
      const said = tool(["search", dictionary, text]).trim();
      await page.$eval("#Form5-Edit1", (input) => { input.value = ""; });
      await page.type("#Form5-Edit1", text);
      await page.keyboard.press("Enter");
      const shown = await page.evaluate(() => {
        const list = document.getElementById("Form5-StringGrid1");
        return document.getElementById("Form5-Edit1").value === "" ? null
          : list.selectedIndex + "\t" + list.options[list.selectedIndex].textContent;
      });
      const expected = /^\d+\t/.test(said) ? said : null;
      checks.equal(shown, expected, `the search for „${text}” against zetron-content search`);
    }
    await page.type("#Form5-Edit1", "mod");
    await page.keyboard.press("Enter");
    const entry = editionData("dictionary").entries[await page.$eval("#Form5-StringGrid1", (l) => l.selectedIndex)];
    const definition = editionData("dictionary").definitions[entry.definition];
    await expectPage(page, "#Form5-Image7", definition.file.replace(/\\/g, "/"), "dictionary", `the definition of ${entry.headword}`);
    await audit(page, "the dictionary");
    await page.keyboard.press("Escape");
    await waitVisible(page, "#Form3");
  });

  await checks.step("quiz: a category to its verdict", async () => {
    await page.click("#Form3-Label12");
    await waitVisible(page, "#Form5-Label8");
    await audit(page, "the quiz's category choice");
    await page.keyboard.press("2");
    await page.click("#Form5-Label8");
    const questions = JSON.parse(tool(["dump", "quiz", path.join(content, "kt_08", "podze.adq"), "--json"]));
    let score = 0;
    for (let q = 0; q < questions.length; q++) {
      const text = await page.$eval("#Form5-Label10", (el) => el.textContent);
      checks.equal(text, questions[q].Pytanie, `question ${q + 1} in file order`);
      // The first option throughout.
      await page.keyboard.press("1");
      if (questions[q].Dobra === 1) score++;
      if (q === 0) await audit(page, "a quiz question");
      await page.click("#Form5-Label9");
    }
    const rules = await page.evaluate((s, n) => {
      const r = window.ZETRON.rules;
      return { sentence: r.resultSentence(s, n), verdict: r.verdictFor(s, n) };
    }, score, questions.length);
    checks.equal(await page.$eval("#Form5-Label10", (el) => el.textContent), rules.sentence + rules.verdict.text,
                 "the score and the verdict");
    await page.waitForFunction(() => { const img = document.getElementById("Form5-Image8"); return !img.hidden && img.complete && img.naturalWidth > 0; });
    const picture = await page.$eval("#Form5-Image8", (img) => img.src);
    checks.ok(picture.endsWith(rules.verdict.picture.replace(/\\/g, "/").replace(/\.bmp$/, ".png")),
              `the verdict's picture (${picture})`);
    await audit(page, "the quiz's verdict");
    await page.click("#Form5-Label9");
    checks.ok(await visible(page, "#Form5-Label8"), "Dalej after the verdict goes back to the choice");
    await page.keyboard.press("Escape");
    await waitVisible(page, "#Form3");
  });

  await checks.step("index: the jump to the page", async () => {
    const rows = JSON.parse(tool(["dump", "index", path.join(content, "kt_08", "indeks.adb"), "--json"]));
    const at = rows.findIndex((r, i) => i > 2 && +r.Page > 1);
    const row = rows[at];
    const chapter = layout.chapters.find((c) => c.indexName === row.Chapter);
    await page.click("#Form3-Label14");
    await waitVisible(page, "#Form6-StringGrid1");
    await audit(page, "the index");
    for (let i = 0; i < at; i++) await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await waitVisible(page, "#Form4");
    checks.equal(await page.$eval("#Form4-Label16", (el) => el.textContent), chapter.title, `the chapter of „${row.Term}”`);
    await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_${+row.Page}.rtf`, "chapter", `the page of „${row.Term}”`);
    await page.keyboard.press("Escape");
    await waitVisible(page, "#Form3");
  });

  if (browserKind === "chromium") {
    await checks.step("printing: one sheet in print CSS", async () => {
      await page.click(`#Form3-${layout.chapters[1].menuItem}`);
      await waitVisible(page, "#Form4");
      await page.evaluate(() => { window.print = () => { window.__printed = (window.__printed || 0) + 1; }; });
      await page.click("#Form4-Label5");
      await page.waitForFunction(() => window.__printed === 1);
      await page.emulateMediaType("print");
      const sheet = await page.evaluate(() => ({
        printed: window.__printed,
        guide: getComputedStyle(document.getElementById("guide")).display,
        sheet: getComputedStyle(document.getElementById("print-sheet")).display,
        header: document.querySelector("#print-sheet .header").textContent,
        lines: document.querySelectorAll("#print-sheet .printed").length,
        picture: !!document.querySelector("#print-sheet img"),
      }));
      await page.emulateMediaType(null);
      checks.equal(sheet.printed, 1, "the browser's print was asked once");
      checks.equal([sheet.guide, sheet.sheet], ["none", "block"], "only the sheet is printed");
      checks.equal(sheet.header, "ZETRON - multimedialny przewodnik po komputerze PC", "the sheet's header");
      checks.ok(sheet.lines > 0 && sheet.picture, "the page's text and illustration on the sheet");
      const pdf = await page.pdf({ format: "A4" });
      checks.ok(pdf.length > 10000, "a PDF of the sheet");
      await page.keyboard.press("Escape");
      await waitVisible(page, "#Form3");
    });
  }

  await checks.step("keyboard only: start, menu and a chapter", async () => {
    await page.goto(url);
    await page.waitForFunction(() => window.ZETRON && window.ZETRON.app);
    await page.keyboard.press("Tab");
    checks.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "uruchomienie programu",
                 "Tab reaches the first item");
    await page.keyboard.press("Enter");
    await waitVisible(page, "#Form2");
    await page.keyboard.press(" ");
    await waitVisible(page, "#Form3");
    let name = "";
    for (let i = 0; i < 30 && name !== "wnętrze komputera PC"; i++) {
      await page.keyboard.press("Tab");
      name = await page.evaluate(() => document.activeElement.getAttribute("aria-label"));
    }
    checks.equal(name, "wnętrze komputera PC", "Tab reaches a chapter's item");
    checks.ok(await visible(page, "#Form3-Image6"), "the focused item lights as under the pointer");
    await page.keyboard.press("ArrowDown");
    checks.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-label")), "klawiatura i mysz",
                 "an arrow moves within the menu's items");
    await page.keyboard.press("ArrowUp");
    await page.keyboard.press("Enter");
    await waitVisible(page, "#Form4");
    const chapter = layout.chapters.find((c) => c.id === 2);
    await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_1.rtf`, "chapter", "the chapter by Enter");
    await page.keyboard.press("PageDown");
    await expectPage(page, "#Form4-Image2", `${chapterFolder(chapter)}txt_2.rtf`, "chapter", "Page Down");
    await page.keyboard.press("Tab");
    const focused = await page.evaluate(() => document.activeElement.closest("#Form4") !== null);
    checks.ok(focused, "Tab stays within the viewer");
    await page.keyboard.press("Escape");
    await waitVisible(page, "#Form3");
  });

  checks.equal(errors, [], "no script error on the page");
  if (server) server.stop();
  await browser.close();
}

main().then(() => process.exit(checks.finish()), (error) => {
  console.log(`FAIL ${checks.name}: ${error.stack || error}`);
  process.exit(1);
});
