#!/usr/bin/python3
"""Reads the running guide through the AT-SPI accessibility bus, as a screen reader does.

Usage: guide_tree.py PROGRAM CONTENT_TOOL
Starts PROGRAM (the guide) inside the caller's D-Bus session and X display and checks:
  - the start window and the main menu carry their roles as names and offer exactly the
    buttons a person can use there, each named, described and pressable;
  - Esc on the start window asks its question with Polish standard buttons;
  - pressing "historia komputerów" through its action opens the chapter, whose page text
    reads line for line as `CONTENT_TOOL render --lines` draws it.
Prints what it found; exits 1 on the first check that fails.
"""
import os
import subprocess
import sys
import time

import pyatspi

PROGRAM, TOOL = sys.argv[1], sys.argv[2]
PATIENCE = 20.0


def fail(message):
    print("FAIL: " + message, flush=True)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under a reader; try again
            found = None
        if found:
            return found
        time.sleep(0.2)
    fail("no " + what + " on the accessibility bus")


def guide():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name and app.name.lower().startswith("zetron"):
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def frame(name):
    app = guide()
    if app is None:
        return None
    for window in app:
        if window is not None and window.name == name and showing(window):
            return window
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def offered_buttons(window):
    """The push buttons a screen reader offers: showing, named, with a press action."""
    buttons = []
    for node in descendants(window):
        if node.getRole() != pyatspi.ROLE_PUSH_BUTTON or not node.name or not showing(node):
            continue
        try:
            action = node.queryAction()
        except NotImplementedError:
            continue
        names = [action.getName(i) for i in range(action.nActions)]
        if "Press" in names:
            buttons.append(node)
    return buttons


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == "Press":
            action.doAction(i)
            return
    fail(button.name + " has no press action")


def expect_buttons(window, expected):
    names = [b.name for b in offered_buttons(window)]
    print(f"{window.name}: {len(names)} buttons: {', '.join(names)}", flush=True)
    if names[: len(expected)] != expected:
        fail(f"{window.name} offers {names}, expected {expected} first")
    for button in offered_buttons(window):
        if not button.description:
            fail(f"{window.name}: {button.name} has no description")
    return names


def drawn_lines(page_file):
    out = subprocess.run([TOOL, "render", page_file, "--page", "chapter", "--lines"],
                         capture_output=True, text=True, check=True).stdout
    lines = []
    for line in out.splitlines():
        parts = line.split(" ", 2)
        if len(parts) >= 2 and parts[0].isdigit() and parts[1].isdigit():
            lines.append(parts[2] if len(parts) == 3 else "")
    return lines


def main():
    content = os.path.dirname(os.path.realpath(PROGRAM))
    guide_process = subprocess.Popen([PROGRAM])
    try:
        start = wait_for('start window "Okno startowe"', lambda: frame("Okno startowe"))
        expect_buttons(start, ["uruchomienie programu", "instrukcja", "inne programy", "zamknij"])
        if len(offered_buttons(start)) != 4:
            fail("the start window offers more than its four items")

        # Esc asks whether to leave, with Qt's standard buttons in Polish.
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        question = wait_for("question after Esc", lambda: frame("KONIEC"))
        labels = [n.name for n in descendants(question) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON]
        print("KONIEC: buttons " + ", ".join(labels), flush=True)
        if not any(label.replace("&", "") == "Nie" for label in labels):
            fail(f"the question's buttons are {labels}, not in Polish")
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        wait_for("start window after the question", lambda: frame("Okno startowe") and not frame("KONIEC"))

        item = [b for b in offered_buttons(frame("Okno startowe")) if b.name == "uruchomienie programu"][0]
        press(item)
        time.sleep(1.0)
        subprocess.run(["xdotool", "key", "space"], check=True)  # ends the intro
        menu = wait_for('main menu "Menu główne"', lambda: frame("Menu główne"))
        names = expect_buttons(menu, ["historia komputerów", "wnętrze komputera PC", "klawiatura i mysz",
                                      "monitor", "drukarka i skaner", "pamięci masowe", "multimedia",
                                      "system operacyjny", "indeks", "słownik", "quiz"])
        if len(names) != 15:
            fail(f"the main menu offers {len(names)} buttons, not its 15")

        press([b for b in offered_buttons(menu) if b.name == "historia komputerów"][0])
        chapter = wait_for('chapter "Rozdział: Historia komputerów"',
                           lambda: frame("Rozdział: Historia komputerów"))
        expect_buttons(chapter, ["Pomoc", "O programie", "Menu główne"])
        def page_text():
            # The longest text on show in the window is the page's.
            longest = None
            for node in descendants(chapter):
                if not showing(node) or node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                    continue
                try:
                    text = node.queryText()
                except NotImplementedError:
                    continue
                if text.characterCount > 0 and (longest is None or text.characterCount > len(longest)):
                    longest = text.getText(0, text.characterCount)
            return longest if longest and "\n" in longest else None

        read = wait_for("page text", page_text).split("\n")
        drawn = drawn_lines(os.path.join(content, "kt_01", "txt_1.rtf"))
        print(f"page 1: {len(read)} lines read, {len(drawn)} drawn", flush=True)
        if read != drawn:
            fail(f"the page reads {read[:3]}..., drawn {drawn[:3]}...")
        print("PASS", flush=True)
    finally:
        guide_process.kill()
        guide_process.wait()


main()
