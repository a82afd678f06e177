#!/usr/bin/python3
"""Drives the built guide with the keyboard while Orca, the screen reader, speaks it.

Usage: orca_walk.py PROGRAM CONTENT_TOOL
Runs inside the caller's D-Bus session and X display: the AT-SPI bus, a window manager
(openbox: without one the focus is lost when a window closes), speech-dispatcher speaking into
ALSA's null device (without a sound card it would hang, and Orca with it) and Orca with its
debug log, which is the transcript of what it speaks: `SPEECH OUTPUT` for what it says,
`SPEECH DISPATCHER: Speaking` for what it hands on, say-all included. Everything runs in a
private home, so no setting of the machine or of a person is read or changed.

One walk: the start window, the intro, the main menu, a chapter (a page turn, lines down,
say-all), the dictionary (a word typed and searched), the quiz to its verdict and an index
jump. Each step is a key
press and what Orca must speak after it; the page and entry texts come from CONTENT_TOOL
(`render --lines`, `search`, `dump`). Prints the transcript of every step; exits 1 on the
first step whose text is not spoken within the patience.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

PROGRAM, TOOL = sys.argv[1], sys.argv[2]
CONTENT = os.path.dirname(os.path.realpath(PROGRAM))
PATIENCE = 20.0
# The index names chapters as the guide's catalogue does.
CHAPTER_FOLDERS = {"Historia komputerów": "kt_01", "Wnętrze PC": "kt_02", "Klawiatura i mysz": "kt_03",
                   "Pamięci masowe": "kt_04", "System operacyjny": "kt_05", "Drukarka i skaner": "kt_06",
                   "Monitor": "kt_07", "Multimedia": "kt_10"}


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def tool(*arguments):
    return subprocess.run([TOOL, *arguments], capture_output=True, text=True, check=True).stdout


def drawn_lines(page_file, page="chapter"):
    """The lines of a page as the guide draws them, empty ones included."""
    lines = []
    for line in tool("render", page_file, "--page", page, "--lines").splitlines():
        parts = line.split(" ", 2)
        if len(parts) >= 2 and parts[0].isdigit() and parts[1].isdigit():
            lines.append(parts[2] if len(parts) == 3 else "")
    return lines


def chapter_page(folder, number):
    return drawn_lines(os.path.join(CONTENT, folder, f"txt_{number}.rtf"))


def chapter_pages(folder):
    return len([name for name in os.listdir(os.path.join(CONTENT, folder)) if re.fullmatch(r"txt_\d+\.rtf", name)])


def dictionary_entry(typed):
    """The headword a search for `typed` finds and the lines of its definition."""
    dictionary = os.path.join(CONTENT, "kt_08", "slownik.adb")
    number, headword = tool("search", dictionary, typed).strip().split("\t", 1)
    records = tool("dump", "dictionary", dictionary).splitlines()[1:]  # below the header
    fields = records[int(number)].split("\t")
    if fields[0] != headword:
        fail(f"the dictionary's record {number} is {fields[0]!r}, its search found {headword!r}")
    return headword, drawn_lines(os.path.join(CONTENT, "kt_08", fields[1]), "dictionary")


def quiz_questions(name):
    """The questions of a quiz file: question, three answers and the right one's number."""
    rows = tool("dump", "quiz", os.path.join(CONTENT, "kt_08", name)).splitlines()[1:]
    return [row.split("\t") for row in rows]


def index_row(number):
    """A row of the index (from 1): its term, its chapter's name and its page."""
    rows = tool("dump", "index", os.path.join(CONTENT, "kt_08", "indeks.adb")).splitlines()
    return dict(zip(rows[0].split("\t"), rows[number].split("\t")))


class Session:
    """The screen reader's world: private home, AT-SPI bus, window manager, speech, Orca."""

    def __init__(self):
        self.home = tempfile.mkdtemp(prefix="zetron-orca-")
        self.log = os.path.join(self.home, "orca.log")
        self.read = 0
        self.processes = []
        os.makedirs(os.path.join(self.home, ".config", "speech-dispatcher"))
        os.makedirs(os.path.join(self.home, "run"), mode=0o700)
        # Speech goes to a sound server of the session's own whose only output is a null sink:
        # it plays in real time as a sound card does. (Speech that ends the moment it starts,
        # as into ALSA's null device, races Orca's speech-dispatcher client into a deadlock.)
        # espeak-ng speaks fast, so say-all reads a page in seconds.
        module = os.path.join(self.home, ".config", "speech-dispatcher", "espeak-ng.conf")
        with open("/etc/speech-dispatcher/modules/espeak-ng.conf") as system, open(module, "w") as fast:
            fast.write(re.sub(r"(?m)^EspeakNormalRate .*$", "EspeakNormalRate 449", system.read()))
        with open(os.path.join(self.home, ".config", "speech-dispatcher", "speechd.conf"), "w") as speechd:
            speechd.write('AudioOutputMethod "pulse"\n'
                          f'AddModule "espeak-ng" "sd_espeak-ng" "{module}"\n'
                          'DefaultModule espeak-ng\nDefaultLanguage "pl"\n')
        self.environment = dict(
            os.environ, HOME=self.home, XDG_RUNTIME_DIR=os.path.join(self.home, "run"),
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"), XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"), LANG="pl_PL.UTF-8", LC_ALL="pl_PL.UTF-8",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def start(self, arguments):
        process = subprocess.Popen(arguments, env=self.environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def up(self):
        self.start(["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "-n",
                    "--load=module-native-protocol-unix", "--load=module-null-sink",
                    "--load=module-always-sink"])
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.start(["openbox", "--sm-disable"])
        time.sleep(1.0)
        # Orca's log goes through a terminal, which Python writes to line by line: written
        # to a file it would sit in a buffer until more came.
        master, slave = os.openpty()
        tty.setraw(slave)
        self.terminal = slave
        threading.Thread(target=self.copy_log, args=(master,), daemon=True).start()
        self.orca = self.start(["orca", "--debug-file=" + os.ttyname(slave)])
        self.expect("Orca starts", ["Czytnik ekranowy jest włączony"], 60.0)

    def copy_log(self, master):
        with open(self.log, "ab") as log:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                log.write(data.replace(b"\r\n", b"\n"))
                log.flush()

    def spoken(self):
        """What Orca spoke since the last call: its lines, with the speech markup removed."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                log.seek(self.read)
                data = log.read()
        except FileNotFoundError:
            return []
        end = data.rfind("\n") + 1
        self.read += len(data[:end].encode("utf-8"))
        said = []
        for line in data[:end].splitlines():
            if output := re.search(r"SPEECH OUTPUT: '(.*)'\s*\{'established", line):
                said.append(output.group(1))
            elif "SPEECH DISPATCHER: Speaking '" in line:
                ssml = line.split("SPEECH DISPATCHER: Speaking '", 1)[1].rsplit("'", 1)[0]
                said.append("» " + re.sub(r"<[^>]*>", "", ssml))
        return said

    def expect(self, step, texts, patience=PATIENCE):
        """Waits until everything of `texts` was spoken, in order; returns the transcript."""
        heard = []
        deadline = time.monotonic() + patience
        while True:
            heard += self.spoken()
            words = normal(" | ".join(heard))
            at = 0
            for text in texts:
                found = words.find(normal(text), at)
                if found < 0:
                    break
                at = found + len(normal(text))
            else:
                break
            if time.monotonic() > deadline:
                show(step, heard)
                fail(f"{step}: Orca did not speak {text!r}")
            time.sleep(0.2)
        # What is still said of the step belongs to it; the next key waits until Orca is
        # quiet (a key in the middle of its work can leave speech-dispatcher hanging).
        quiet_since = time.monotonic()
        deadline = time.monotonic() + 10.0
        while time.monotonic() - quiet_since < 1.5 and time.monotonic() < deadline:
            size = os.path.getsize(self.log)
            time.sleep(0.25)
            if os.path.getsize(self.log) != size:
                quiet_since = time.monotonic()
        heard += self.spoken()
        show(step, heard)
        return heard

    def down(self):
        for process in reversed(self.processes):
            process.kill()
            process.wait()
        # Orca starts speech-dispatcher, which outlives it.
        pid_file = os.path.join(self.home, "run", "speech-dispatcher", "pid", "speech-dispatcher.pid")
        if os.path.exists(pid_file):
            try:
                os.kill(int(open(pid_file).read().strip()), signal.SIGKILL)
            except (ValueError, ProcessLookupError):
                pass
        if os.environ.get("ZETRON_KEEP_ORCA_LOG"):
            print("Orca's log: " + self.log, flush=True)
        else:
            shutil.rmtree(self.home, ignore_errors=True)


def normal(text):
    """Text as compared: words of letters and digits, in lower case (Orca adds pauses and stops)."""
    return " ".join(re.findall(r"\w+", text.lower()))


def show(step, heard):
    print(f"== {step}", flush=True)
    for line in heard:
        print("   " + line, flush=True)


def key(session, keys):
    subprocess.run(["xdotool", "key", "--delay", "120", *keys.split()], env=session.environment, check=True)


def spoken_line(line):
    return line if line.strip() else "pusty"


def main():
    session = Session()
    try:
        session.up()
        history = "kt_01"
        pages = chapter_pages(history)
        first, second = chapter_page(history, 1), chapter_page(history, 2)
        headword, definition = dictionary_entry("mysz")
        questions = quiz_questions("peryf.adq")
        index = index_row(2)  # the table opens on its first row; Down goes to the second
        index_page = int(index["Page"])
        index_first = next(line for line in chapter_page(CHAPTER_FOLDERS[index["Chapter"]], index_page) if line.strip())

        session.start([PROGRAM])
        session.expect("start", ["Okno startowe"])
        # (keys, what Orca must speak after them, in this order)
        steps = [
            ("Tab", ["uruchomienie programu", "przycisk"]),
            ("Return", ["Wprowadzenie", "klawisz"]),
            ("space", ["Menu główne"]),
            ("Tab", ["historia komputerów", "przycisk"]),
            ("Return", ["Rozdział: Historia komputerów", f"Strona 1 z {pages}", first[0]]),
            ("Next", [f"Strona 2 z {pages}", second[0]]),
            ("Down", [spoken_line(second[1])]),
            ("Down", [spoken_line(second[2])]),
            # Say-all reads on from the caret to the end of the page.
            ("KP_Add", ["» " + [line for line in second if line.strip()][-1]]),
            ("Escape", ["Menu główne", "historia komputerów"]),
            ("Up", ["quiz", "przycisk"]),
            ("Up", ["słownik", "przycisk"]),
            ("Return", ["Słownik"]),
            # Letters typed on opening go into the search box; Enter reads out what it found.
            ("m y s z", ["Szukane hasło", "Pole edycji"]),
            ("Return", [headword, definition[0]]),
            ("Escape", ["Menu główne", "słownik"]),
            # The quiz: the instruction is read, digits tick, START and Dalej read each question.
            ("Down", ["quiz", "przycisk"]),
            ("Return", ["Quiz", "Wybierz kategorię"]),
            ("1", []),
            ("shift+Tab", ["START", "przycisk"]),
            ("Return", [questions[0][0]]),
            ("Tab", [f"Możliwość 1: {questions[0][3]}", "przycisk"]),
        ]
        # Each question is answered 1, then Dalej (before the text that has the focus, or two
        # back from the first option) reads the next question, and at last the verdict.
        right = sum(1 for question in questions if question[6].strip() == "1")
        back = "shift+Tab shift+Tab"
        for question in questions[1:]:
            steps += [("1", []), (back, ["Dalej", "przycisk"]), ("Return", [question[0]])]
            back = "shift+Tab"
        steps += [
            ("1", []),
            (back, ["Dalej", "przycisk"]),
            ("Return", [f"Otrzymujesz {right}", f"na {len(questions)}"]),
            # The index: Enter on a row jumps into its chapter, whose page is read.
            ("Escape", ["Menu główne", "quiz"]),
            ("Up Up", ["indeks", "przycisk"]),
            ("Return", ["Indeks", "tabela"]),
            ("Down", ["2", index["Term"], index["Chapter"]]),
            ("Return", [f"Strona {index_page} z", index_first]),
        ]
        for keys, texts in steps:
            key(session, keys)
            # Say-all speaks the page at the pace of speech.
            session.expect(keys, texts, 90.0 if keys == "KP_Add" else PATIENCE)
        print("PASS", flush=True)
    finally:
        session.down()


main()
