// The web edition in Chromium from file://, timed with the page's own performance marks:
// from the click on a chapter's menu item to its first page painted, a page turn (the key to
// the next page painted), and the dictionary's search over 100,000 records.
//   node bench/web-timings.cjs EDITION [RUNS]
"use strict";
const path = require("node:path");
const { launch, sleep } = require(path.join(__dirname, "..", "tests", "web", "support.cjs"));

const [edition, runsArg] = process.argv.slice(2);
const runs = +(runsArg || 15);
const median = (values) => { const s = [...values].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const fmt = (v) => v.toFixed(1) + " ms";

(async () => {
  const browser = await launch("chromium");
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 768 });
  await page.goto("file://" + path.resolve(edition, "index.html"));
  await page.waitForFunction(() => window.ZETRON && window.ZETRON.app);
  await page.click("#Form1-Label2");
  await page.keyboard.press("x");
  const layout = await page.evaluate(() => window.ZETRON.layout.chapters.map((c) => c.menuItem));

  // A measure from the last `from` mark to the first `to` mark after it.
  const since = (from, to) => page.evaluate((a, b) => {
    const start = performance.getEntriesByName(a).pop();
    const end = performance.getEntriesByName(b).filter((e) => e.startTime >= start.startTime)[0];
    return end ? end.startTime - start.startTime : NaN;
  }, from, to);
  const settle = () => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

  const opens = [], turns = [];
  for (let run = 0; run < runs; run++) {
    const item = layout[run % layout.length];
    await page.evaluate(() => performance.clearMarks());
    await page.click(`#Form3-${item}`);
    await page.waitForFunction(() => performance.getEntriesByName("zetron-page-painted").length > 0);
    opens.push(await since("zetron-chapter-click", "zetron-page-painted"));
    await settle();
    await page.evaluate(() => performance.clearMarks());
    await page.keyboard.press("PageDown");
    await page.waitForFunction(() => performance.getEntriesByName("zetron-page-painted").length > 0);
    turns.push(await since("zetron-turn-start", "zetron-page-painted"));
    await settle();
    await page.keyboard.press("Escape");
    await sleep(50);
  }

  const search = await page.evaluate(() => {
    const rules = window.ZETRON.rules;
    const headwords = [];
    for (let i = 0; i < 100000; i++) headwords.push("Has\u00b3o " + String(i).padStart(6, "0") + " \u00b9\u00ea");
    const times = (text) => {
      const all = [];
      for (let k = 0; k < 21; k++) {
        const t0 = performance.now();
        rules.search(headwords, text);
        all.push(performance.now() - t0);
      }
      all.sort((a, b) => a - b);
      return all[10];
    };
    return { none: times("zzz"), last: times("HASŁO 099999") };
  });

  console.log(`first chapter page painted after the click: median ${fmt(median(opens))}, slowest ${fmt(Math.max(...opens))} (target 200 ms)`);
  console.log(`page turn, key to the next page painted: median ${fmt(median(turns))}, slowest ${fmt(Math.max(...turns))} (target 16 ms)`);
  console.log(`dictionary search over 100,000 records: nothing matches ${fmt(search.none)}, the last record ${fmt(search.last)} (target 20 ms)`);
  await browser.close();
})().catch((error) => { console.error(error); process.exit(1); });
