// The guide's rules that the page runs itself: the dictionary's search with its letter fold,
// and the quiz's order of questions, scoring and verdicts. They follow the desktop guide's
// rules exactly; tests/web/rules-cases.json holds both editions to the same cases.
(function () {
  "use strict";

  // Windows-1250: the character of each byte from 0x80 on; U+FFFD where the code page has none.
  var upper =
    "\u20ac\ufffd\u201a\ufffd\u201e\u2026\u2020\u2021\ufffd\u2030\u0160\u2039\u015a\u0164\u017d\u0179" +
    "\ufffd\u2018\u2019\u201c\u201d\u2022\u2013\u2014\ufffd\u2122\u0161\u203a\u015b\u0165\u017e\u017a" +
    "\u00a0\u02c7\u02d8\u0141\u00a4\u0104\u00a6\u00a7\u00a8\u00a9\u015e\u00ab\u00ac\u00ad\u00ae\u017b" +
    "\u00b0\u00b1\u02db\u0142\u00b4\u00b5\u00b6\u00b7\u00b8\u0105\u015f\u00bb\u013d\u02dd\u013e\u017c" +
    "\u0154\u00c1\u00c2\u0102\u00c4\u0139\u0106\u00c7\u010c\u00c9\u0118\u00cb\u011a\u00cd\u00ce\u010e" +
    "\u0110\u0143\u0147\u00d3\u00d4\u0150\u00d6\u00d7\u0158\u016e\u00da\u0170\u00dc\u00dd\u0162\u00df" +
    "\u0155\u00e1\u00e2\u0103\u00e4\u013a\u0107\u00e7\u010d\u00e9\u0119\u00eb\u011b\u00ed\u00ee\u010f" +
    "\u0111\u0144\u0148\u00f3\u00f4\u0151\u00f6\u00f7\u0159\u016f\u00fa\u0171\u00fc\u00fd\u0163\u02d9";
  var byteOf = {};
  for (var b = 0; b < 128; b++) byteOf[String.fromCharCode(b)] = b;
  for (var i = 0; i < 128; i++) if (upper[i] !== "\ufffd") byteOf[upper[i]] = 128 + i;

  // a-z and the nine Polish letters (as their Windows-1250 bytes) to capitals; nothing else.
  var fold = new Uint8Array(256);
  for (var f = 0; f < 256; f++) fold[f] = f >= 0x61 && f <= 0x7a ? f - 0x20 : f;
  [[0xb9, 0xa5], [0xe6, 0xc6], [0xea, 0xca], [0xb3, 0xa3], [0xf3, 0xd3], [0xf1, 0xd1], [0x9c, 0x8c],
   [0xbf, 0xaf], [0x9f, 0x8f]].forEach(function (pair) { fold[pair[0]] = pair[1]; });

  // The folded bytes a headword must begin with, or null when the text holds a character
  // Windows-1250 cannot hold (such a text matches nothing).
  function searchKey(text) {
    var key = [];
    for (var k = 0; k < text.length; k++) {
      var byte = byteOf[text[k]];
      if (byte === undefined) return null;
      key.push(fold[byte]);
    }
    return key;
  }

  // `headword` is the record's bytes, one character a byte.
  function headwordMatches(headword, key) {
    if (headword.length < key.length) return false;
    for (var k = 0; k < key.length; k++) {
      if (fold[headword.charCodeAt(k) & 0xff] !== key[k]) return false;
    }
    return true;
  }

  // The record number (from 0) of the first headword that begins with `text`, or -1.
  function search(headwords, text) {
    var key = searchKey(text);
    if (key === null) return -1;
    for (var r = 0; r < headwords.length; r++) {
      if (headwordMatches(headwords[r], key)) return r;
    }
    return -1;
  }

  // --- The quiz

  var verdicts = {
    poor: { text: " Kiepsko. Lepiej zajrzyj do przewodnika jeszcze raz...", picture: "kt_08\\strz_zi.bmp", cue: "kraksa" },
    weak: { text: " Bardzo słabo... Poczytaj jeszcze trochę...", picture: "kt_08\\strz_zi.bmp", cue: "kraksa" },
    little: { text: " Trochę mało... Spróbuj jeszcze raz!", picture: "kt_08\\strz_ni.bmp", cue: "wynik" },
    good: { text: " Świetnie! Całkiem niezły wynik!", picture: "kt_08\\strz_cz.bmp", cue: "wynik" },
    full: { text: " SUPER!!", picture: "kt_08\\puchar.bmp", cue: "wiwat" }
  };

  function div(a, b) { return Math.trunc(a / b); }

  function verdictFor(score, questions) {
    if (score <= div(questions, 4)) return verdicts.poor;
    if (score <= div(questions, 3)) return verdicts.weak;
    if (score <= div(questions, 2)) return verdicts.little;
    if (score < questions) return verdicts.good;
    if (score === questions) return verdicts.full;
    return null;
  }

  function formOf(n) {
    if (n === 1) return 0;
    if ((n >= 2 && n <= 4) || (n >= 22 && n <= 24)) return 1;
    return 2;
  }
  function resultSentence(score, questions) {
    return "Otrzymujesz " + score + [" punkt", " punkty", " punktów"][formOf(score)] + " na " + questions +
      [" możliwy.", " możliwe.", " możliwych."][formOf(questions)];
  }

  // Which category is ticked, which question comes next, what an answer earns.
  function QuizRound() {
    this.category = 0; this.running = false; this.answer = 0; this.question = 0;
    this.lastQuestion = 0; this.score = 0; this.rightAnswer = 0; this.resultShown = false;
  }
  QuizRound.prototype.chooseCategory = function () { this.category = 1; this.answer = 0; this.running = false; };
  QuizRound.prototype.tick = function (option) {
    if (!this.running) this.category = option; else this.answer = option;
  };
  QuizRound.prototype.start = function (questions) {
    this.running = true; this.question = 0; this.score = 0; this.rightAnswer = 0;
    this.resultShown = false; this.answer = 0;
    this.lastQuestion = Math.min(questions, 2147483647) - 1;
  };
  QuizRound.prototype.ask = function (dobra) { this.rightAnswer = dobra; };
  QuizRound.prototype.questionCount = function () { return this.lastQuestion + 1; };
  QuizRound.prototype.next = function () {
    if (this.resultShown) { this.resultShown = false; return { step: "categoryChoice", cue: false }; }
    var onShow = this.running && !this.resultShown && this.question >= 0 && this.question <= this.lastQuestion;
    if (!onShow) return { step: "nothing", cue: false };
    var cue = this.question < this.lastQuestion;
    if (this.answer >= 1 && this.answer <= 3 && this.answer === this.rightAnswer) this.score++;
    this.question++;
    if (this.question <= this.lastQuestion) {
      this.rightAnswer = 0; this.answer = 0;
      return { step: "question", cue: cue };
    }
    this.resultShown = true;
    return { step: "result", cue: cue };
  };
  QuizRound.prototype.verdict = function () { return verdictFor(this.score, this.questionCount()); };
  QuizRound.prototype.resultSentence = function () { return resultSentence(this.score, this.questionCount()); };

  // The page number an index entry gives: leading blanks skipped, then the digits.
  function indexPage(text) {
    var at = 0;
    while (at < text.length && (text[at] === " " || text[at] === "\t")) at++;
    var digit = function (k) { return k < text.length && text[k] >= "0" && text[k] <= "9"; };
    if (!digit(at)) {
      return { problem: text[at] === "-" && digit(at + 1) ? "negative" : "noDigits" };
    }
    var value = 0;
    for (; digit(at); at++) {
      value = value * 10 + (text.charCodeAt(at) - 48);
      if (value > 2147483647) return { problem: "tooLarge" };
    }
    return { problem: null, page: value };
  }

  var root = typeof window !== "undefined" ? window : globalThis;
  root.ZETRON = root.ZETRON || {};
  root.ZETRON.rules = {
    searchKey: searchKey, headwordMatches: headwordMatches, search: search,
    verdictFor: verdictFor, resultSentence: resultSentence, QuizRound: QuizRound, indexPage: indexPage
  };
})();
