// What the browser tests of the web edition share: Debian's browsers started headless through
// puppeteer-core (no browser of its own), a static server on 127.0.0.1, the content tool, and
// a small record of checks that fails the run when any fails.
"use strict";
const { spawn, execFileSync } = require("node:child_process");
const fs = require("node:fs");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

async function launch(kind) {
  if (kind === "chromium") {
    return puppeteer.launch({
      browser: "chrome",
      executablePath: "/usr/bin/chromium",
      headless: true,
      // As root Chromium runs only without its sandbox; the rest keeps it off the network.
      args: ["--no-sandbox", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--autoplay-policy=no-user-gesture-required",
             "--window-size=1024,768"],
    });
  }
  return puppeteer.launch({
    browser: "firefox",
    executablePath: "/usr/bin/firefox-esr",
    headless: true,
    protocol: "webDriverBiDi",
    extraPrefsFirefox: {
      "media.autoplay.default": 0,
      "media.autoplay.blocking_policy": 0,
      "app.update.enabled": false,
      "browser.shell.checkDefaultBrowser": false,
      "datareporting.policy.dataSubmissionEnabled": false,
      "network.captive-portal-service.enabled": false,
    },
  });
}

// `python3 -m http.server` over `folder` on a free port of 127.0.0.1.
function serve(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "--bind", "127.0.0.1", "0"], {
      cwd: folder, stdio: ["ignore", "pipe", "pipe"],
    });
    let said = "";
    const timer = setTimeout(() => reject(new Error("the static server did not start: " + said)), 15000);
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const found = /port (\d+)/.exec(said);
      if (found) {
        clearTimeout(timer);
        resolve({ url: `http://127.0.0.1:${found[1]}/index.html`, stop: () => server.kill() });
      }
    });
    server.on("error", reject);
  });
}

// The content tool's answers, which the edition must match.
// What it prints, whatever its exit status (a search that finds nothing ends with 1).
function tool(args) {
  try {
    return execFileSync(process.env.ZETRON_CONTENT_TOOL || "zetron-content", args, {
      encoding: "utf8", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: ["ignore", "pipe", "ignore"],
    });
  } catch (error) {
    if (typeof error.stdout === "string") return error.stdout;
    throw error;
  }
}
function drawnLines(file, kind) {
  return tool(["render", file, "--page", kind, "--lines"]).split("\n")
    .filter((line) => /^\d+ \d+ /.test(line))
    .map((line) => { const m = /^(\d+) (\d+) (.*)$/.exec(line); return { y: +m[1], height: +m[2], text: m[3] }; });
}

class Checks {
  constructor(name) { this.name = name; this.failed = []; this.passed = 0; }
  ok(condition, what) {
    if (condition) { this.passed++; return true; }
    this.failed.push(what);
    console.log(`FAIL ${this.name}: ${what}`);
    return false;
  }
  equal(actual, expected, what) {
    const same = JSON.stringify(actual) === JSON.stringify(expected);
    return this.ok(same, `${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
  }
  async step(what, action) {
    const started = Date.now();
    try {
      await action();
      console.log(`ok   ${this.name}: ${what} (${Date.now() - started} ms)`);
    } catch (error) {
      this.failed.push(`${what}: ${error.stack || error}`);
      console.log(`FAIL ${this.name}: ${what}: ${error.stack || error}`);
    }
  }
  finish() {
    console.log(`${this.name}: ${this.passed} checks passed, ${this.failed.length} failed`);
    return this.failed.length === 0 ? 0 : 1;
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = { launch, serve, tool, drawnLines, Checks, sleep, fs, path };
