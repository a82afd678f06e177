// The guide in the browser. Every window is built from the layout the export read from the
// desktop's own windows (data/layout.js): each control at its place, with its artwork, and
// every hot spot a button named by its label and described by its hover text. What the
// controls do follows the desktop's windows, by the names of their layout tables.
(function () {
  "use strict";
  var Z = window.ZETRON;
  var L = Z.layout;
  var rules = Z.rules;
  var guide = document.getElementById("guide");
  var forms = {};

  function mark(name) { if (window.performance && performance.mark) performance.mark(name); }

  // ------------------------------------------------------------------ windows from the layout

  function px(v) { return v + "px"; }
  function place(el, r) {
    el.style.left = px(r[0]); el.style.top = px(r[1]); el.style.width = px(r[2]); el.style.height = px(r[3]);
  }

  function makeControl(form, row) {
    var el;
    switch (row.kind) {
      case "hotSpot":
        el = document.createElement("button");
        el.type = "button";
        el.className = "control hot";
        setButtonText(el, row.label, row.description);
        if (row.toolTip) el.title = row.toolTip;
        break;
      case "picture":
      case "shape":
      case "animation":
        if (row.art) {
          el = document.createElement("img");
          el.src = row.art;
          el.alt = "";
          el.draggable = false;
        } else {
          el = document.createElement("div");
        }
        el.className = "control";
        break;
      case "text":
        el = document.createElement("div");
        el.className = "control text";
        el.textContent = row.text;
        var f = row.font;
        el.style.fontFamily = f.family + ", 'Liberation Sans', sans-serif";
        el.style.fontSize = px(f.pixels);
        el.style.fontWeight = f.bold ? "bold" : "normal";
        el.style.color = f.colour;
        el.style.whiteSpace = f.wrap ? "pre-wrap" : "pre";
        if (f.centred) el.style.textAlign = "center";
        break;
      default:
        el = document.createElement("div");
        el.className = "control";
    }
    el.id = form.name + "-" + row.name;
    el.dataset.name = row.name;
    var r = row.place;
    if (row.kind === "picture" && row.artSize) r = [r[0], r[1], row.artSize[0], row.artSize[1]];
    place(el, r);
    if (!row.shown) el.hidden = true;
    return el;
  }

  // A hot spot's name and description, as a screen reader reads them.
  function setButtonText(button, label, description) {
    button.setAttribute("aria-label", label || "");
    var id = button.id ? button.id + "-desc" : null;
    var desc = button._desc;
    if (!desc) {
      desc = document.createElement("span");
      desc.className = "visually-hidden";
      button._desc = desc;
    }
    desc.textContent = description || "";
    button._label = label || "";
    if (id) { desc.id = id; button.setAttribute("aria-describedby", id); }
  }

  function buildForm(name) {
    var def = L.windows[name];
    var el = document.createElement("section");
    el.className = "window";
    el.id = name;
    el.setAttribute("aria-label", def.role || def.title);
    el.style.width = px(def.size[0]);
    el.style.height = px(def.size[1]);
    el.style.background = def.background;
    el.style.transform = "translate(-50%, -50%)";
    el.hidden = true;
    var form = { name: name, el: el, def: def, c: {}, rows: {} };
    def.controls.forEach(function (row) {
      var control = makeControl(form, row);
      form.c[row.name] = control;
      form.rows[row.name] = row;
      el.appendChild(control);
      if (control._desc) { setButtonText(control, row.label, row.description); el.appendChild(control._desc); }
    });
    guide.appendChild(el);
    forms[name] = form;
    return form;
  }

  function show(el, shown) { el.hidden = !shown; }

  // A control whose content the page sets (a drawn page, an illustration): made anew as an
  // element of that kind at the control's place.
  function remake(form, name, tag) {
    var old = form.c[name];
    var el = document.createElement(tag);
    el.className = old.className;
    el.id = old.id;
    el.dataset.name = name;
    el.style.cssText = old.style.cssText;
    el.hidden = old.hidden;
    if (tag === "img") { el.alt = ""; el.draggable = false; }
    old.replaceWith(el);
    form.c[name] = el;
    return el;
  }
  function lit(form, names, shown) { names.forEach(function (n) { show(form.c[n], shown); }); }

  // A hot spot is offered while it is shown and no shown disc covers it.
  function refreshOffered(form) {
    var discs = form.def.controls.filter(function (r) { return r.kind === "shape" && r.name.indexOf("Shape") === 0; });
    form.def.controls.forEach(function (row) {
      if (row.kind !== "hotSpot") return;
      var button = form.c[row.name];
      var covered = discs.some(function (d) {
        var s = form.c[d.name];
        if (s.hidden) return false;
        var a = d.place, b = row.place;
        return a[0] <= b[0] + 2 && a[1] <= b[1] + 2 && a[0] + a[2] >= b[0] + b[2] - 2 && a[1] + a[3] >= b[1] + b[3] - 2;
      });
      var nameless = !button._label;
      button.disabled = covered;
      button.tabIndex = nameless ? -1 : 0;
      button.style.pointerEvents = covered ? "none" : "";
    });
  }

  // The control takes the pointer's and the keyboard's arrival alike.
  function onHover(form, name, action) {
    var el = form.c[name];
    el.addEventListener("mouseenter", action);
    el.addEventListener("focus", action);
  }
  function onClick(form, name, action) {
    form.c[name].addEventListener("click", function (e) { e.stopPropagation(); action(e); });
  }

  // ------------------------------------------------------------------ sound cues

  var latches = {};
  function cue(table, name) {
    var file = Z.cues[table] && Z.cues[table][name];
    if (!file) return;
    latches[table] = true;
    try {
      var audio = new Audio(file);
      var p = audio.play();
      if (p && p.catch) p.catch(function () {});
    } catch (e) { /* a browser without sound */ }
  }
  function cueOnce(table, name) { if (!latches[table]) cue(table, name); }
  function clearLatch(table) { latches[table] = false; }

  // ------------------------------------------------------------------ pages

  // A drawn page: its picture at 1x and 2x with the drawn lines over it as real text.
  function drawPage(container, page) {
    container.textContent = "";
    container.classList.add("page");
    if (!page || page.error) {
      var message = document.createElement("p");
      message.className = "message";
      message.textContent = page && page.error ? page.error : "Nie można odczytać tej strony.";
      container.appendChild(message);
      return;
    }
    var img = takePreloaded(page) || pagePicture(page);
    img.width = parseInt(container.style.width, 10) || container.offsetWidth;
    img.height = parseInt(container.style.height, 10) || container.offsetHeight;
    container.appendChild(img);
    var layer = document.createElement("div");
    layer.className = "lines";
    page.lines.forEach(function (line) {
      var span = document.createElement("span");
      span.className = "line";
      span.textContent = line[4];
      span.style.top = px(line[0]);
      span.style.left = px(line[2]);
      span.style.height = px(line[1]);
      span.style.fontSize = px(Math.max(1, Math.round(line[1] * 0.82)));
      span.dataset.ink = line[3];
      layer.appendChild(span);
      var br = document.createElement("br");
      br.className = "visually-hidden";
      layer.appendChild(br);
    });
    container.appendChild(layer);
    fitLines(layer);
    // The page is on the screen once its picture is decoded and the next frame drawn.
    var painted = function () { requestAnimationFrame(function () { mark("zetron-page-painted"); }); };
    if (img.decode) img.decode().then(painted, painted); else img.onload = painted;
  }
  // Each line's text is stretched over the ink the renderer drew, so a selection covers it.
  // All widths are read before any is set: one layout, not one a line.
  function fitLines(layer) {
    var spans = Array.prototype.slice.call(layer.querySelectorAll(".line"));
    var widths = spans.map(function (span) { return span.offsetWidth; });
    spans.forEach(function (span, i) {
      var ink = +span.dataset.ink;
      if (ink > 0 && widths[i] > 0) span.style.transform = "scaleX(" + (ink / widths[i]) + ")";
    });
  }

  function pagePicture(page) {
    var img = document.createElement("img");
    img.src = page.png;
    img.srcset = page.png + " 1x, " + page.png2x + " 2x";
    img.alt = "";
    return img;
  }
  // The pages a reader is likely to ask for next, loaded and decoded beforehand, so that a
  // page turn only puts a ready picture in place.
  var preloaded = {};
  function preload(page) {
    if (!page || page.error || preloaded[page.png]) return;
    var img = pagePicture(page);
    preloaded[page.png] = img;
    if (img.decode) img.decode().catch(function () {});
  }
  function takePreloaded(page) {
    var img = preloaded[page.png];
    delete preloaded[page.png];
    return img;
  }
  function pageText(container) {
    return Array.prototype.map.call(container.querySelectorAll(".line"), function (s) { return s.textContent; }).join("\n");
  }

  // ------------------------------------------------------------------ printing

  // One sheet laid out as the desktop prints it, in the printer's pixels at 300 per inch.
  function printSheet(headerPoints, picture, control, lines) {
    var sheet = document.getElementById("print-sheet");
    sheet.textContent = "";
    var dots = function (v) { return (v / 300) + "in"; };
    var header = document.createElement("div");
    header.className = "header";
    header.textContent = "ZETRON - multimedialny przewodnik po komputerze PC";
    header.style.left = dots(90); header.style.top = dots(80); header.style.fontSize = headerPoints + "pt";
    sheet.appendChild(header);
    var rule = document.createElement("div");
    rule.className = "rule";
    rule.style.left = dots(90); rule.style.top = dots(150); rule.style.width = dots(1910);
    sheet.appendChild(rule);
    var pageWidth = 190 / 25.4 * 300, pageHeight = 275 / 25.4 * 300;
    var ready = Promise.resolve();
    if (picture) {
      // The control-sized top-left part of the picture (white where it has none), at twice
      // its size, centred on a third of the width and a seventh of the height.
      var box = document.createElement("div");
      box.style.position = "absolute";
      box.style.overflow = "hidden";
      box.style.background = "#fff";
      box.style.left = dots(Math.floor(pageWidth / 3) - control[0]);
      box.style.top = dots(Math.floor(pageHeight / 7) + 90 - control[1]);
      box.style.width = dots(control[0] * 2); box.style.height = dots(control[1] * 2);
      var img = document.createElement("img");
      img.alt = "";
      img.style.left = "0"; img.style.top = "0";
      img.src = picture;
      ready = (img.decode ? img.decode() : Promise.resolve()).then(function () {
        img.style.width = dots(img.naturalWidth * 2);
        img.style.height = dots(img.naturalHeight * 2);
      }, function () {});
      box.appendChild(img);
      sheet.appendChild(box);
    }
    var top = picture ? Math.floor(pageHeight / 4) + 180 : Math.floor(pageHeight / 9) + 50;
    var step = Math.floor(pageHeight / Math.floor(pageHeight / 45)) + 14;
    (lines || []).forEach(function (text, i) {
      var line = document.createElement("div");
      line.className = "printed";
      line.textContent = text;
      line.style.left = dots(80);
      line.style.top = dots(top + i * step);
      sheet.appendChild(line);
    });
    mark("zetron-print");
    ready.then(function () { window.print(); });
  }

  // ------------------------------------------------------------------ the windows on show

  var stack = [];
  function open(form) {
    form.el.hidden = false;
    stack = stack.filter(function (f) { return f !== form; });
    stack.push(form);
    refreshOffered(form);
  }
  function close(form) {
    form.el.hidden = true;
    stack = stack.filter(function (f) { return f !== form; });
    var top = stack[stack.length - 1];
    if (top) { refreshOffered(top); focusWindow(top); }
  }
  function focusWindow(form) {
    form.el.tabIndex = -1;
    form.el.focus({ preventScroll: true });
  }
  function topForm() { return stack[stack.length - 1]; }

  // ------------------------------------------------------------------ Form1: the start window

  var F1, F2, F3, F4, F5, F6, F7;

  function setupForm1() {
    F1 = buildForm("Form1");
    // The desktop's grey of the description (#808080) is a shade too light for small text on
    // white; the page takes the lightest grey that reads at 4.5:1.
    F1.c.Label1.style.color = "#767676";
    var items = [["Label2", "Image2", "Image5", 119, 91], ["Label4", "Image3", "Image10", 151, 59],
                 ["Label3", "Image9", "Image6", 187, 28], ["Label6", "Image4", "Image7", 219, 0]];
    var all = [];
    items.forEach(function (i) { all.push(i[1], i[2]); });
    items.forEach(function (item) {
      F1.c[item[0]].classList.add("lit-focus");
      onHover(F1, item[0], function () {
        lit(F1, all, false);
        lit(F1, [item[1], item[2]], true);
        F1.c.Label1.textContent = F1.rows[item[0]].description;
        F1.c.Shape3.style.top = px(item[3]);
        show(F1.c.Shape3, true);
        if (item[4] > 0) { F1.c.Shape4.style.top = px(item[3]); F1.c.Shape4.style.height = px(item[4]); }
        show(F1.c.Shape4, item[4] > 0);
      });
    });
    ["Image1", "Image8"].forEach(function (n) {
      F1.c[n].addEventListener("mouseenter", function () {
        lit(F1, all, false);
        F1.c.Label1.textContent = "";
        show(F1.c.Shape3, false); show(F1.c.Shape4, false);
      });
    });
    onClick(F1, "Label2", startIntro);
    onClick(F1, "Label4", function () { openDocument("czytaj.htm"); });
    onClick(F1, "Label3", function () { openDocument("m_info.htm"); });
    // The exit item: a page cannot close the browser's tab; the start window stays.
    onClick(F1, "Label6", function () { window.close(); });
  }

  function openDocument(name) {
    var page = Z.documents[name];
    if (page) window.location.href = page;
  }
  function openHelp() {
    var page = Z.documents["zetron.htm"];
    if (page) window.open(page, "_blank");
  }

  // ------------------------------------------------------------------ Form2: the intro

  var intro = { phase: "none", timer: 0 };
  function setupForm2() {
    F2 = buildForm("Form2");
    F2.el.style.width = ""; F2.el.style.height = "";
    var still = F2.c.Image1;
    still.classList.add("still");
    var video = document.createElement("video");
    video.className = "film";
    video.id = "intro-film";
    video.width = 420; video.height = 336;
    video.setAttribute("aria-label", "Film wprowadzenia");
    video.hidden = true;
    F2.el.appendChild(video);
    F2.video = video;
    video.addEventListener("ended", function () {
      if (intro.phase !== "playing") return;
      intro.phase = "still";
      video.hidden = true;
      still.hidden = false;
    });
    F2.el.addEventListener("click", function () { handOver(); });
    window.addEventListener("resize", placeIntro);
  }
  function placeIntro() {
    var w = F2.el.clientWidth || window.innerWidth, h = F2.el.clientHeight || window.innerHeight;
    var x = Math.floor(w / 2) - 210, y = Math.floor(h / 2) - 169;
    F2.video.style.left = px(x); F2.video.style.top = px(y);
    F2.c.Image1.style.left = px(x); F2.c.Image1.style.top = px(y);
  }
  function startIntro() {
    close(F1);
    F2.el.style.background = "#000";
    open(F2);
    intro.phase = "playing";
    placeIntro();
    F2.c.Image1.hidden = true;
    F2.video.hidden = false;
    F2.video.src = "media/mov/start.webm";
    var p = F2.video.play();
    if (p && p.catch) p.catch(function () {});
    intro.timer = setTimeout(handOver, 35500);
    focusWindow(F2);
  }
  function handOver() {
    if (intro.phase !== "playing" && intro.phase !== "still") return;
    intro.phase = "backdrop";
    clearTimeout(intro.timer);
    F2.video.pause();
    F2.video.removeAttribute("src");
    F2.video.load();
    F2.video.hidden = true;
    F2.c.Image1.hidden = true;
    F2.el.style.background = "#808080";
    startMenu();
  }

  // ------------------------------------------------------------------ Form3: the main menu

  var filmMode = +(sessionStorage.getItem("zetron.filmMode") || 0);
  var musicHint = "Filmy - podkład muzyczny", narrationHint = "Filmy - komentarz lektorski";

  function setupForm3() {
    F3 = buildForm("Form3");
    var strip = F3.c.Image25;
    if (strip) {
      var div = document.createElement("div");
      div.className = "control strip";
      div.id = strip.id;
      div.dataset.name = "Image25";
      div.style.cssText = strip.style.cssText;
      div.style.backgroundImage = "url(" + L.filmStrip + ")";
      strip.replaceWith(div);
      F3.c.Image25 = div;
      var offset = 0;
      setInterval(function () {
        if (F3.el.hidden) return;
        offset = (offset + 1) % 384;
        div.style.backgroundPosition = px(-offset) + " 0";
      }, 40);
    }
    var items = [["Label4", "Image5"], ["Label5", "Image6"], ["Label6", "Image7"], ["Label7", "Image8"],
                 ["Label8", "Image9"], ["Label9", "Image10"], ["Label10", "Image11"], ["Label18", "Image14"],
                 ["Label14", "Image26"], ["Label11", "Image12"], ["Label12", "Image13"]];
    var bullets = items.map(function (i) { return i[1]; });
    var icons = ["Image2", "Image3", "Image4"];
    var litModes = ["Image29", "Image31"];
    items.forEach(function (item) {
      F3.c[item[0]].classList.add("lit-focus");
      onHover(F3, item[0], function () {
        lit(F3, bullets.concat(icons), false);
        show(F3.c[item[1]], true);
        F3.c.Label13.textContent = F3.rows[item[0]].description;
        cueOnce("Form3", "swiatlo");
      });
    });
    [["Label1", "Image2"], ["Label2", "Image3"], ["Label3", "Image4"]].forEach(function (icon) {
      F3.c[icon[0]].classList.add("lit-focus");
      onHover(F3, icon[0], function () {
        lit(F3, bullets.concat(icons, litModes), false);
        show(F3.c[icon[1]], true);
        clearLatch("Form3");
        F3.c.Label13.textContent = "";
      });
    });
    onHover(F3, "Label17", function () {
      lit(F3, icons.concat(bullets.filter(function (b) { return b !== "Image14"; })), false);
      clearLatch("Form3");
      updateFilmModeHint();
      F3.c.Label13.textContent = "";
      show(F3.c.Image29, filmMode === 0);
      show(F3.c.Image31, filmMode === 1);
    });
    ["Image24", "Image1"].forEach(function (n) {
      F3.c[n].addEventListener("mouseenter", function () {
        lit(F3, bullets.concat(icons, litModes), false);
        clearLatch("Form3");
        F3.c.Label13.textContent = "";
      });
    });
    L.chapters.forEach(function (chapter) {
      onClick(F3, chapter.menuItem, function () {
        clearLatch("Form3"); cue("Form3", "listwa");
        startChapter(chapter, 0);
      });
    });
    onClick(F3, "Label14", function () { clearLatch("Form3"); cue("Form3", "listwa"); show(F3.c.Image26, false); openIndex(); });
    onClick(F3, "Label11", function () { clearLatch("Form3"); cue("Form3", "listwa"); openDictionary(); });
    onClick(F3, "Label12", function () { clearLatch("Form3"); cue("Form3", "listwa"); openQuiz(); });
    onClick(F3, "Label1", function () { cueOnce("Form3", "listwa"); openHelp(); });
    onClick(F3, "Label2", function () { cueOnce("Form3", "listwa"); openAbout(); });
    // The exit item leaves the guide: here, back to the start window.
    onClick(F3, "Label3", function () { backToStart(); });
    onClick(F3, "Label17", function () {
      cueOnce("Form3", "listwa");
      filmMode = filmMode === 0 ? 1 : 0;
      sessionStorage.setItem("zetron.filmMode", String(filmMode));
      showFilmModeIcons();
      updateFilmModeHint();
    });
    // The title's secret: the credits on a double-click, gone on a click.
    var title = F3.c.Label15;
    title.tabIndex = -1;
    title.setAttribute("aria-hidden", "true");
    title.addEventListener("dblclick", function () { show(F3.c.Label16, true); });
    F3.c.Label16.textContent = "ZETRON 1.0\nM. Dąbrowiecki\nE. Lisowska-Grad\nJ. Orzechowski";
    F3.c.Label16.addEventListener("click", function () { show(F3.c.Label16, false); });
  }
  function showFilmModeIcons() {
    var music = filmMode === 0;
    show(F3.c.Image28, music); show(F3.c.Image29, music);
    show(F3.c.Image30, !music); show(F3.c.Image31, !music);
  }
  function updateFilmModeHint() {
    var hint = filmMode === 0 ? musicHint : narrationHint;
    F3.c.Label17.title = hint;
    setButtonText(F3.c.Label17, F3.rows.Label17.label, hint);
  }
  function startMenu() {
    lit(F3, ["Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8", "Image9", "Image10", "Image11",
             "Image12", "Image13"], false);
    clearLatch("Form3");
    showFilmModeIcons();
    show(F3.c.Image29, false); show(F3.c.Image31, false);
    updateFilmModeHint();
    open(F3);
    focusWindow(F3);
    mark("zetron-menu");
    // Every chapter's first page, ready for its item.
    Z.chapters.forEach(function (chapter) { preload(chapter.pages[0]); });
  }
  function backToStart() {
    [F7, F6, F5, F4, F3, F2].forEach(function (f) { if (!f.el.hidden) close(f); });
    closeFilm();
    intro.phase = "none";
    open(F1);
    focusWindow(F1);
  }

  // ------------------------------------------------------------------ Form4: the chapter viewer

  var viewer = { chapter: null, pages: null, index: 0, last: 0, folder: "" };
  function chapterPages(id) {
    for (var i = 0; i < Z.chapters.length; i++) if (Z.chapters[i].id === id) return Z.chapters[i].pages;
    return [];
  }

  function setupForm4() {
    F4 = buildForm("Form4");
    remake(F4, "Image2", "div");
    remake(F4, "Image4", "img");
    var buttons = ["Image5", "Image6", "Image7", "Image8", "Image9", "Image10"];
    var bullets = ["Image16", "Image18", "Image20", "Image22", "Image17", "Image19", "Image21", "Image23"];
    var links = ["Label7", "Label9", "Label11", "Label13", "Label8", "Label10", "Label12", "Label14"];
    var hovers = [["Label1", "Image5"], ["Label2", "Image6"], ["Label3", "Image7"], ["Label4", "Image8"],
                  ["Label5", "Image9"], ["Label6", "Image10"]];
    hovers.forEach(function (h) {
      F4.c[h[0]].classList.add("lit-focus");
      onHover(F4, h[0], function () {
        lit(F4, buttons, false);
        var allowed = h[0] === "Label4" ? viewer.index > 0 : h[0] === "Label6" ? viewer.index < viewer.last : true;
        if (allowed) show(F4.c[h[1]], true);
      });
    });
    F4.c.Label15.classList.add("lit-focus");
    F4.c.Label18.classList.add("lit-focus");
    onHover(F4, "Label15", function () { lit(F4, buttons.concat(["Image31"]), false); show(F4.c.Image25, true); });
    onHover(F4, "Label18", function () { lit(F4, buttons.concat(["Image25"]), false); show(F4.c.Image31, true); });
    ["Image1", "Image2", "Image4"].forEach(function (n) {
      F4.c[n].addEventListener("mouseenter", function () {
        lit(F4, buttons.concat(bullets), false);
        if (!F4.c.Label15.hidden) show(F4.c.Image25, false);
        if (n !== "Image4" && !F4.c.Label18.hidden) show(F4.c.Image31, false);
        clearLatch("Form4");
      });
    });
    links.forEach(function (name, i) {
      F4.c[name].classList.add("lit-focus");
      onHover(F4, name, function () { lit(F4, bullets, false); show(F4.c[bullets[i]], true); clearLatch("Form4"); });
      onClick(F4, name, function () { sectionJump(+name.slice(5)); });
    });
    onClick(F4, "Label1", function () { clearLatch("Form4"); cue("Form4", "listwa"); openHelp(); });
    onClick(F4, "Label2", function () { clearLatch("Form4"); cue("Form4", "listwa"); openAbout(); });
    onClick(F4, "Label3", leaveChapter);
    onClick(F4, "Label4", function () { turn(-1); });
    onClick(F4, "Label6", function () { turn(1); });
    onClick(F4, "Label5", function () {
      clearLatch("Form4"); cueOnce("Form4", "listwa");
      var page = viewer.pages[viewer.index];
      printSheet(8, page && page.illustration, [420, 338], page && page.print);
    });
    onClick(F4, "Label15", playFilm);
    onClick(F4, "Label18", function () {
      clearLatch("Form4"); cue("Form4", "listwa");
      var page = viewer.pages[viewer.index];
      if (!page || !page.picture) return;
      show(F4.c.Image31, false);
      openPicture(page.picture, page.caption);
    });
    var area = L.filmArea;
    var video = document.createElement("video");
    video.className = "film";
    video.id = "chapter-film";
    place(video, area);
    video.hidden = true;
    video.setAttribute("aria-label", "Film");
    F4.el.insertBefore(video, F4.c.Image5);
    F4.video = video;
    video.addEventListener("ended", function () { video.hidden = true; });
    // The page's text layer over the page picture.
    F4.c.Image2.classList.add("page");
    F4.c.Image2.setAttribute("role", "document");
    F4.c.Image2.setAttribute("aria-label", "Strona");
  }

  function startChapter(chapter, mode) {
    mark("zetron-chapter-click");
    viewer.chapter = chapter;
    viewer.pages = chapterPages(chapter.id);
    viewer.index = 0;
    viewer.last = chapter.pages - 1;
    viewer.folder = filmMode !== 0 || mode ? "mov_spk/" : "mov/";
    clearLatch("Form4");
    F4.c.Label16.textContent = chapter.title;
    F4.el.setAttribute("aria-label", chapter.role);
    lit(F4, ["Image5", "Image6", "Image7"], false);
    L.chapters.forEach(function (c) { show(F4.c[c.panel], c.panel === chapter.panel); });
    chapter.links.forEach(function (link) {
      var button = F4.c[link.name];
      show(button, link.page !== 0);
      setButtonText(button, link.label, link.description);
    });
    lit(F4, ["Image16", "Image18", "Image20", "Image22", "Image17", "Image19", "Image21", "Image23"], false);
    showPage();
    show(F4.c.Image25, chapter.lightsFilmAtStart && !!(viewer.pages[0] && viewer.pages[0].film));
    show(F4.c.Image31, chapter.lightsPictureAtStart && !!(viewer.pages[0] && viewer.pages[0].picture));
    open(F4);
    focusWindow(F4);
    mark("zetron-chapter-shown");
  }

  function showPage() {
    var page = viewer.pages[viewer.index];
    drawPage(F4.c.Image2, page);
    var ill = F4.c.Image4;
    if (page && page.illustration) { ill.src = page.illustration; ill.alt = ""; ill.hidden = false; }
    else ill.hidden = true;
    var film = !!(page && page.film), picture = !!(page && page.picture);
    show(F4.c.Label15, film); show(F4.c.Shape1, !film);
    show(F4.c.Label18, picture); show(F4.c.Shape2, !picture);
    if (!film) show(F4.c.Image25, false);
    if (!picture) show(F4.c.Image31, false);
    show(F4.c.Shape4, viewer.index === 0);
    show(F4.c.Shape3, viewer.index === viewer.last);
    if (viewer.index === 0) show(F4.c.Image8, false);
    if (viewer.index === viewer.last) show(F4.c.Image10, false);
    refreshOffered(F4);
    preload(viewer.pages[viewer.index + 1]);
    preload(viewer.pages[viewer.index - 1]);
  }

  function closeFilm() {
    if (!F4 || !F4.video) return;
    F4.video.pause();
    F4.video.removeAttribute("src");
    F4.video.load();
    F4.video.hidden = true;
  }

  function turn(direction) {
    closeFilm();
    var to = viewer.index + direction;
    if (to < 0 || to > viewer.last) return;
    mark("zetron-turn-start");
    viewer.index = to;
    clearLatch("Form4");
    cue("Form4", "listwa");
    showPage();
    mark("zetron-turn-end");
  }

  function sectionJump(label) {
    closeFilm();
    cueOnce("Form4", "listwa");
    var link = viewer.chapter.links[label - 7];
    if (!link || !link.page) return;
    viewer.index = Math.min(link.page - 1, viewer.last);
    showPage();
  }

  function playFilm() {
    clearLatch("Form4");
    cue("Form4", "listwa");
    var page = viewer.pages[viewer.index];
    if (!page || !page.film) return;
    var v = F4.video;
    v.src = "media/" + viewer.folder + page.film.replace(/^.*\//, "") + ".webm";
    v.hidden = false;
    var p = v.play();
    if (p && p.catch) p.catch(function () {});
  }

  function leaveChapter() {
    closeFilm();
    cueOnce("Form4", "listwa");
    close(F4);
    Z.chapters.forEach(function (chapter) { preload(chapter.pages[0]); });
  }

  // ------------------------------------------------------------------ Form5: dictionary and quiz

  var dict = { entry: -1 };
  var round = new rules.QuizRound();
  var quizState = { file: null, category: null };

  function setupForm5() {
    F5 = buildForm("Form5");
    F5.c.Label1.textContent = "SŁOWNIK";
    // The list and the search box, made by the page where the window has its own.
    var select = document.createElement("select");
    select.className = "control list";
    select.id = "Form5-StringGrid1";
    select.size = 22;
    place(select, F5.rows.StringGrid1.place);
    select.setAttribute("aria-label", "Hasła słownika");
    F5.c.StringGrid1.replaceWith(select);
    F5.c.StringGrid1 = select;
    var input = document.createElement("input");
    input.type = "text";
    input.className = "control";
    input.id = "Form5-Edit1";
    input.maxLength = 30;
    input.setAttribute("aria-label", F5.rows.Edit1.label || "Szukane hasło");
    place(input, F5.rows.Edit1.place);
    F5.c.Edit1.replaceWith(input);
    F5.c.Edit1 = input;
    var entries = (Z.dictionary && Z.dictionary.entries) || [];
    var fragment = document.createDocumentFragment();
    entries.forEach(function (e, i) {
      var o = document.createElement("option");
      o.value = String(i);
      o.textContent = e.headword;
      fragment.appendChild(o);
    });
    select.appendChild(fragment);
    select.addEventListener("change", function () { if (select.selectedIndex >= 0) showEntry(select.selectedIndex); });
    input.addEventListener("keydown", function (e) {
      if (e.key === "Enter") { e.preventDefault(); searchDictionary(); }
    });
    remake(F5, "Image7", "div");
    remake(F5, "Image8", "img");
    F5.c.Image7.classList.add("page");
    F5.c.Image7.setAttribute("role", "document");
    F5.c.Image7.setAttribute("aria-label", "Definicja");
    var buttons = ["Image2", "Image3", "Image4", "Image5", "Image6"];
    var hovers = [["Label2", "Image2"], ["Label3", "Image3"], ["Label4", "Image4"], ["Label5", "Image5"], ["Label6", "Image6"]];
    hovers.forEach(function (h) {
      F5.c[h[0]].classList.add("lit-focus");
      onHover(F5, h[0], function () {
        if (h[0] === "Label5" && dict.entry < 0) return;
        if (h[0] === "Label6" && !input.value) return;
        lit(F5, buttons, false); show(F5.c[h[1]], true);
        if (h[0] !== "Label5" && h[0] !== "Label6") clearLatch("Form5");
      });
    });
    onHover(F5, "Label8", function () { show(F5.c.Image13, true); });
    onHover(F5, "Label9", function () { show(F5.c.Image15, true); });
    ["Image1", "Image7", "Image8", "Image12"].forEach(function (n) {
      F5.c[n].addEventListener("mouseenter", function () {
        lit(F5, buttons.concat(["Image13", "Image15"]), false); clearLatch("Form5");
      });
    });
    onClick(F5, "Label2", function () { cueOnce("Form5", "listwa"); openHelp(); });
    onClick(F5, "Label3", function () { cueOnce("Form5", "listwa"); openAbout(); });
    onClick(F5, "Label4", function () {
      cueOnce("Form5", "listwa");
      show(F5.c.Shape3, false); show(F5.c.Shape4, false);
      input.value = "";
      close(F5);
    });
    onClick(F5, "Label5", function () {
      if (dict.entry < 0) return;
      cueOnce("Form5", "listwa");
      var e = entries[dict.entry];
      var d = Z.dictionary.definitions[e.definition];
      printSheet(9, e.picture || null, [190, 145], d && d.print);
    });
    onClick(F5, "Label6", function () {
      if (F5.c.Image6.hidden) return;
      cueOnce("Form5", "listwa");
      searchDictionary();
    });
    [1, 2, 3].forEach(function (option) {
      onClick(F5, "Label" + (10 + option), function () { optionClicked(option); });
    });
    onClick(F5, "Label8", quizStart);
    onClick(F5, "Label9", quizNext);
    F5.c.Label11.classList.add("lit-focus");
  }

  function whitenPage() {
    F5.c.Image7.textContent = "";
    F5.c.Image7.classList.add("page");
  }

  function showEntry(index) {
    var entries = Z.dictionary.entries;
    var e = entries[index];
    dict.entry = index;
    var page = e.error ? { error: "Nie można odczytać definicji hasła (" + e.error + ")." } : Z.dictionary.definitions[e.definition];
    drawPage(F5.c.Image7, page);
    var pic = F5.c.Image8;
    if (e.picture) { pic.src = e.picture; pic.alt = ""; pic.hidden = false; } else pic.hidden = true;
  }

  function searchDictionary() {
    var entries = Z.dictionary.entries;
    var input = F5.c.Edit1;
    mark("zetron-search-start");
    var found = rules.search(entries.map(function (e) { return e.bytes; }), input.value);
    mark("zetron-search-end");
    if (found < 0) {
      input.value = "";
      whitenPage();
      dict.entry = -1;
      F5.c.Image8.hidden = true;
      return;
    }
    F5.c.StringGrid1.selectedIndex = found;
    showEntry(found);
  }

  function openDictionary() {
    F5.el.setAttribute("aria-label", "Słownik");
    var quizOnly = ["Image10", "Label7", "Image11", "Image12", "Image13", "Label8", "Image14", "Image15", "Label9",
                    "Shape2", "Shape3", "Shape4", "Label10", "Image16", "Image17", "Image18", "Image19", "Image20",
                    "Image21", "Label11", "Label12", "Label13", "Label15", "Label16", "Label17"];
    lit(F5, quizOnly, false);
    lit(F5, ["Label1", "StringGrid1", "Edit1", "Image7"], true);
    F5.c.Label7.textContent = ""; F5.c.Label10.textContent = "";
    open(F5);
    var entries = (Z.dictionary && Z.dictionary.entries) || [];
    if (Z.dictionary.error) {
      whitenPage();
      drawPage(F5.c.Image7, { error: "Plik słownika prawdopodobnie nie istnieje lub został uszkodzony! (" + Z.dictionary.error + ")" });
    } else if (entries.length) {
      F5.c.StringGrid1.selectedIndex = 0;
      showEntry(0);
    }
    focusWindow(F5);
  }

  function tick(option) {
    [1, 2, 3].forEach(function (o) { show(F5.c["Image" + (15 + 2 * o)], o === option); });
  }

  function openQuiz() {
    F5.el.setAttribute("aria-label", "Quiz");
    round.chooseCategory();
    lit(F5, ["Label1", "StringGrid1", "Edit1", "Image8"], false);
    whitenPage();
    dict.entry = -1;
    lit(F5, ["Shape3", "Shape4", "Image10", "Label10", "Label7"], true);
    F5.c.Label10.style.fontSize = "24px";
    F5.c.Label10.textContent = "Wybierz kategorię, a następnie kliknij myszką na przycisku START.";
    F5.c.Label7.textContent = "";
    F5.c.Label7.style.color = "";
    lit(F5, ["Image11", "Image12", "Label8", "Image14", "Label9", "Shape2"], true);
    lit(F5, ["Image13", "Image15"], false);
    var categories = Z.quiz.categories;
    [1, 2, 3].forEach(function (o) {
      show(F5.c["Image" + (14 + 2 * o)], true);
      show(F5.c["Label" + (10 + o)], true);
      show(F5.c["Label" + (14 + o)], true);
      F5.c["Label" + (14 + o)].textContent = categories[o - 1].caption;
    });
    tick(1);
    if (F5.el.hidden) open(F5); else refreshOffered(F5);
    focusWindow(F5);
  }

  function optionClicked(option) {
    cue("Form5", "plastik");
    clearLatch("Form5");
    round.tick(option);
    tick(option);
  }

  function showQuestion(q) {
    F5.c.Label10.textContent = q.text;
    [0, 1, 2].forEach(function (i) { F5.c["Label" + (15 + i)].textContent = q.answers[i]; });
    round.ask(q.right);
    var pic = F5.c.Image8;
    if (q.picture) { pic.src = q.picture; pic.alt = ""; pic.hidden = false; } else pic.hidden = true;
  }

  function quizStart() {
    cue("Form5", "listwa");
    var category = Z.quiz.categories[round.category - 1];
    if (!category) return;
    if (category.error || !category.questions || !category.questions.length) {
      F5.c.Label10.textContent = "Nie można odczytać pytań tej kategorii (" + (category.error || category.file) + ").";
      return;
    }
    quizState.category = category;
    F5.c.Label7.style.color = "#9c0808";
    F5.c.Label7.textContent = category.caption;
    lit(F5, ["Image12", "Image13", "Label8", "Shape2"], false);
    show(F5.c.Label9, true);
    round.start(category.questions.length);
    tick(0);
    F5.c.Label10.textContent = "";
    F5.c.Label10.style.fontSize = "19px";
    showQuestion(category.questions[0]);
    refreshOffered(F5);
  }

  function quizNext() {
    var step = round.next();
    if (step.cue) cue("Form5", "listwa");
    if (step.step === "question") {
      showQuestion(quizState.category.questions[round.question]);
      tick(0);
    } else if (step.step === "result") {
      [1, 2, 3].forEach(function (o) {
        lit(F5, ["Image" + (14 + 2 * o), "Image" + (15 + 2 * o), "Label" + (10 + o), "Label" + (14 + o)], false);
      });
      var text = round.resultSentence();
      var verdict = round.verdict();
      if (verdict) {
        F5.c.Label10.style.fontSize = "21px";
        text += verdict.text;
        var picture = Z.quiz.verdictPictures[verdict.picture];
        if (picture) { F5.c.Image8.src = picture; F5.c.Image8.alt = ""; F5.c.Image8.hidden = false; }
        cue("Form5.result", verdict.cue);
      }
      F5.c.Label10.textContent = text;
      F5.el.dataset.verdict = verdict ? verdict.picture : "";
    } else if (step.step === "categoryChoice") {
      openQuiz();
    }
    refreshOffered(F5);
  }

  // ------------------------------------------------------------------ Form6: index and picture window

  var pictureView = { x: 0, y: 0, img: null, width: 0, height: 0, on: false };
  var indexRow = 1;

  function setupForm6() {
    F6 = buildForm("Form6");
    var grid = document.createElement("div");
    grid.className = "control grid";
    grid.id = "Form6-StringGrid1";
    place(grid, F6.rows.StringGrid1.place);
    grid.hidden = true;
    var table = document.createElement("table");
    table.setAttribute("aria-label", F6.rows.StringGrid1.label || "Indeks haseł");
    table.setAttribute("aria-describedby", "Form6-hint");
    var head = document.createElement("thead");
    head.innerHTML = "<tr><th scope=\"col\" style=\"width:60px\">L.P.</th><th scope=\"col\" style=\"width:268px\">HASŁO / POJĘCIE</th><th scope=\"col\">ROZDZIAŁ</th></tr>";
    table.appendChild(head);
    var body = document.createElement("tbody");
    ((Z.index && Z.index.rows) || []).forEach(function (row, i) {
      var tr = document.createElement("tr");
      tr.tabIndex = -1;
      tr.dataset.row = String(i + 1);
      [String(i + 1), row[0], row[1]].forEach(function (text) {
        var td = document.createElement("td");
        td.textContent = text;
        tr.appendChild(td);
      });
      tr.addEventListener("click", function () { setIndexRow(i + 1, false); });
      tr.addEventListener("dblclick", function () { setIndexRow(i + 1, false); indexJump(); });
      body.appendChild(tr);
    });
    table.appendChild(body);
    grid.appendChild(table);
    F6.c.StringGrid1.replaceWith(grid);
    F6.c.StringGrid1 = grid;
    F6.body = body;
    F6.c.Label7.id = "Form6-hint";
    F6.c.Label7.textContent = "Aby przejść do opisu danego hasła, należy kliknąć dwukrotnie myszką na odpowiedniej komórce tabeli.";
    var view = F6.c.Image10;
    view.classList.add("view");
    view.removeAttribute("src");
    var img = document.createElement("img");
    img.alt = "";
    img.id = "Form6-picture";
    var holder = document.createElement("div");
    holder.className = "control view";
    holder.id = view.id;
    holder.style.cssText = view.style.cssText;
    holder.appendChild(img);
    holder.hidden = true;
    view.replaceWith(holder);
    F6.c.Image10 = holder;
    pictureView.img = img;
    var highlights = ["Image2", "Image3", "Image4", "Image5", "Image6"];
    [["Label2", "Image2"], ["Label3", "Image3"], ["Label4", "Image4"], ["Label5", "Image5"], ["Label6", "Image6"]].forEach(function (h) {
      F6.c[h[0]].classList.add("lit-focus");
      onHover(F6, h[0], function () { lit(F6, highlights, false); show(F6.c[h[1]], true); });
    });
    ["Image1", "Image11", "Image13"].forEach(function (n) {
      F6.c[n].addEventListener("mouseenter", function () { lit(F6, highlights, false); });
    });
    onClick(F6, "Label2", closeForm6);
    [["Label6", "left"], ["Label3", "up"], ["Label4", "right"], ["Label5", "down"]].forEach(function (a) {
      onClick(F6, a[0], function () { step(a[1], 20); });
    });
    var message = document.createElement("div");
    message.className = "control text";
    message.id = "Form6-message";
    message.setAttribute("role", "alert");
    message.style.cssText = "left:30px;top:420px;width:220px;height:60px;font-size:11px;color:#900;";
    F6.el.appendChild(message);
    F6.message = message;
  }

  function setIndexRow(row, focus) {
    var rows = F6.body.rows;
    if (!rows.length) return;
    row = Math.max(1, Math.min(rows.length, row));
    if (rows[indexRow - 1]) { rows[indexRow - 1].classList.remove("current"); rows[indexRow - 1].tabIndex = -1; }
    indexRow = row;
    var tr = rows[row - 1];
    tr.classList.add("current");
    tr.tabIndex = 0;
    if (focus !== false) tr.focus();
    else tr.scrollIntoView({ block: "nearest" });
  }

  function openIndex() {
    F6.el.setAttribute("aria-label", "Indeks");
    pictureView.on = false;
    show(F6.c.Image10, false);
    show(F6.c.StringGrid1, true);
    F6.c.Label1.textContent = "INDEKS";
    show(F6.c.Label7, true); show(F6.c.Shape2, true);
    F6.message.textContent = "";
    F6.el.style.width = px(F6.def.size[0]);
    open(F6);
    if (Z.index.error) F6.message.textContent = "Nie można odczytać indeksu (" + Z.index.error + ").";
    setIndexRow(indexRow, true);
  }

  function indexJump() {
    var rows = Z.index.rows || [];
    var record = rows[indexRow - 1];
    if (!record) return;
    var source = "Hasło nr " + indexRow + " indeksu (plik „" + Z.index.file + "”)";
    var refuse = function (problem) { F6.message.textContent = source + " " + problem; };
    var chapter = null;
    L.chapters.forEach(function (c) { if (c.indexName === record[1]) chapter = c; });
    if (!chapter) return refuse("wskazuje rozdział „" + record[1] + "”, którego nie ma w przewodniku.");
    var page = rules.indexPage(record[2]);
    if (page.problem === "noDigits") return refuse("nie podaje numeru strony (pole strony: „" + record[2] + "”).");
    if (page.problem === "negative") return refuse("podaje ujemny numer strony „" + record[2].trim() + "”.");
    if (page.problem === "tooLarge") return refuse("podaje zbyt duży numer strony „" + record[2].trim() + "”.");
    if (page.page < 1 || page.page > chapter.pages)
      return refuse("wskazuje stronę " + page.page + ", a strony rozdziału „" + record[1] + "” mają numery od 1 do " + chapter.pages + ".");
    close(F6);
    startChapter(chapter, 0);
    viewer.index = page.page - 1;
    showPage();
  }

  function openPicture(file, caption) {
    F6.el.setAttribute("aria-label", "Ilustracja: " + caption);
    show(F6.c.StringGrid1, false);
    show(F6.c.Image10, true);
    F6.c.Label1.textContent = caption;
    show(F6.c.Label7, false); show(F6.c.Shape2, false);
    F6.message.textContent = "";
    pictureView.on = true;
    pictureView.x = 0; pictureView.y = 0;
    var img = pictureView.img;
    img.onload = function () { pictureView.width = img.naturalWidth; pictureView.height = img.naturalHeight; drawPicture(); };
    img.src = file;
    img.alt = caption;
    drawPicture();
    open(F6);
    focusWindow(F6);
  }

  // A right or down step is refused once the far edge has reached the view's edge, or the floor.
  function step(direction, amount) {
    if (!pictureView.on) return;
    var w = F6.rows.Image10.place[2], h = F6.rows.Image10.place[3];
    var v = pictureView;
    if (direction === "left") { if (!(v.x < 0)) return; v.x += amount; }
    else if (direction === "up") { if (!(v.y < 0)) return; v.y += amount; }
    else if (direction === "right") { if (!(v.x > -300 && v.x > w - v.width)) return; v.x -= amount; }
    else if (direction === "down") { if (!(v.y > -280 && v.y > h - v.height)) return; v.y -= amount; }
    drawPicture();
  }
  function drawPicture() {
    pictureView.img.style.left = px(pictureView.x);
    pictureView.img.style.top = px(pictureView.y);
    F6.c.Image10.dataset.x = String(pictureView.x);
    F6.c.Image10.dataset.y = String(pictureView.y);
  }

  function closeForm6() {
    pictureView.on = false;
    show(F6.c.StringGrid1, false);
    show(F6.c.Image10, false);
    show(F6.c.Image2, false);
    F6.c.Label1.textContent = "";
    close(F6);
  }

  // ------------------------------------------------------------------ Form7: the about box

  function setupForm7() {
    F7 = buildForm("Form7");
    F7.el.setAttribute("role", "dialog");
    F7.el.setAttribute("aria-modal", "true");
    var bar = document.createElement("div");
    bar.className = "titlebar";
    bar.textContent = F7.def.title;
    var x = document.createElement("button");
    x.type = "button";
    x.textContent = "×";
    x.setAttribute("aria-label", "Zamknij");
    x.addEventListener("click", function () { close(F7); });
    bar.appendChild(x);
    F7.el.appendChild(bar);
    F7.el.addEventListener("click", function (e) { if (e.target !== x) close(F7); });
  }
  function openAbout() { open(F7); focusWindow(F7); }

  // ------------------------------------------------------------------ keys

  document.addEventListener("keydown", function (e) {
    var form = topForm();
    if (!form) return;
    var key = e.key;
    var name = form.name;
    if (name === "Form2") {
      // Keys that type a character end the intro (Esc and Enter among them).
      if (key.length === 1 || key === "Enter" || key === "Escape") { e.preventDefault(); handOver(); }
      return;
    }
    if (name === "Form7") {
      if (key === "Escape" || key === "Enter") { e.preventDefault(); close(F7); }
      return;
    }
    if (name === "Form4") {
      if (key === "PageDown" || key === "ArrowRight") { e.preventDefault(); turn(1); return; }
      if (key === "PageUp" || key === "ArrowLeft") { e.preventDefault(); turn(-1); return; }
      if (key === "Home") { e.preventDefault(); if (viewer.index > 0) { closeFilm(); viewer.index = 0; clearLatch("Form4"); cue("Form4", "listwa"); showPage(); } return; }
      if (key === "Escape") { e.preventDefault(); leaveChapter(); return; }
    }
    if (name === "Form5") {
      if (key >= "1" && key <= "3" && document.activeElement !== F5.c.Edit1) {
        var option = F5.c["Label" + (10 + +key)];
        if (!option.hidden && !option.disabled) option.click();
        e.preventDefault();
        return;
      }
      if (key === "Escape") { e.preventDefault(); F5.c.Label4.click(); return; }
    }
    if (name === "Form6") {
      if (pictureView.on) {
        var arrows = { ArrowLeft: "left", ArrowUp: "up", ArrowRight: "right", ArrowDown: "down" };
        if (arrows[key]) { e.preventDefault(); step(arrows[key], 10); return; }
      } else if (!F6.c.StringGrid1.hidden) {
        if (key === "ArrowDown") { e.preventDefault(); setIndexRow(indexRow + 1); return; }
        if (key === "ArrowUp") { e.preventDefault(); setIndexRow(indexRow - 1); return; }
        if (key === "PageDown") { e.preventDefault(); setIndexRow(indexRow + 18); return; }
        if (key === "PageUp") { e.preventDefault(); setIndexRow(indexRow - 18); return; }
        if (key === "Enter" && document.activeElement && document.activeElement.tagName === "TR") { e.preventDefault(); indexJump(); return; }
      }
      if (key === "Escape") { e.preventDefault(); closeForm6(); return; }
    }
    // Arrows move within the group of the focused button: the menu's items, the sections.
    if (key.indexOf("Arrow") === 0 && document.activeElement && document.activeElement.classList.contains("hot")) {
      var groups = {
        Form3: ["Label4", "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label18", "Label14", "Label11", "Label12"],
        Form1: ["Label2", "Label4", "Label3", "Label6"],
        Form4: ["Label7", "Label9", "Label11", "Label13", "Label8", "Label10", "Label12", "Label14"]
      };
      var group = groups[name];
      var at = group ? group.indexOf(document.activeElement.dataset.name) : -1;
      if (at >= 0) {
        e.preventDefault();
        var forward = key === "ArrowDown" || key === "ArrowRight";
        for (var k = 1; k <= group.length; k++) {
          var next = form.c[group[(at + (forward ? k : group.length - k)) % group.length]];
          if (!next.hidden && !next.disabled) { next.focus(); break; }
        }
      }
    }
  });
  // Tab stays within the window on top, as in the desktop's windows.
  document.addEventListener("keydown", function (e) {
    if (e.key !== "Tab") return;
    var form = topForm();
    if (!form) return;
    var focusable = Array.prototype.filter.call(form.el.querySelectorAll("button, select, input, tr[tabindex='0']"), function (el) {
      return !el.disabled && el.tabIndex >= 0 && el.offsetParent !== null && !el.closest("[hidden]");
    });
    if (!focusable.length) { e.preventDefault(); return; }
    var at = focusable.indexOf(document.activeElement);
    var next = e.shiftKey ? (at <= 0 ? focusable.length - 1 : at - 1) : (at < 0 || at === focusable.length - 1 ? 0 : at + 1);
    e.preventDefault();
    focusable[next].focus();
  });

  // ------------------------------------------------------------------ start

  setupForm1(); setupForm2(); setupForm3(); setupForm4(); setupForm5(); setupForm6(); setupForm7();
  open(F1);
  focusWindow(F1);
  // What the tests read.
  window.ZETRON.app = {
    forms: forms, viewer: viewer, round: round, pageText: pageText, pictureView: pictureView,
    topForm: function () { return topForm() && topForm().name; }, filmMode: function () { return filmMode; }
  };
  mark("zetron-ready");
})();
