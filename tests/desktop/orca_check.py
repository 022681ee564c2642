#!/usr/bin/python3
"""Plays one whole game with the Orca screen reader, by keys only, and checks what Orca says.

A private X display with the openbox window manager, a private D-Bus session with its own
accessibility bus, Orca started there with a throw-away home, and the game with its accessibility
bridge on. Orca needs no speech server for this: what it would say is written to its debug file as
`SPEECH OUTPUT:` lines, and no speech server is started (SPEECHD_CMD names a command that refuses).
The keys are sent with xdotool, as a player would press them:

  a first game, with no record stored: the lever with the status line and the stake alone; one
                 Space, the first key of the game: its result said once, nothing before it
  start          the lever, with the status line, the stake and the record to beat
  Space          one whole spin, and Space again while its result clip plays: nothing said from the
                 pull to the result, the result line said once, with the three symbols first, as the
                 focus comes back to the lever, and no second spin (the bank stays)
  Enter held     through a whole spin, its result clip and beyond: one spin, its result said once
  Tab, Shift+Tab away from the lever and back: the bank and the stake, then the result marked as the
                 last one, never the result line again
  Tab, Tab, Down the stake bar with the highest stake allowed, and the new stake
  Shift+Tab, Space  the winnings window; Tab reads each paytable line, the notes, the record, the
                 about text and the links in reading order; Enter opens the site link once (a
                 stand-in xdg-open records the address); "OK" closes the window
  Tab x3, Space  quit with a new record (the stored record is 50, which the bank beats): the
                 dialog says the congratulation and the new best score before the name box, and
                 how to confirm with it; a name typed, "OK", the message box read whole, Enter ends
                 the game, and the record file holds the bank and the name.

Every wait is bounded; everything started here is ended here. A machine where Orca or its setup
cannot run fails the check with the reason, never passes it.

Usage: orca_check.py PROGRAM
Needs: xvfb, openbox, xdotool, orca, dbus-daemon, at-spi2-core, util-linux (Debian's
/usr/bin/python3).
Prints what Orca said, one line each, so that a run shows the whole game as heard.
"""

import contextlib
import itertools
import os
import re
import shutil
import subprocess
import threading
import time
import tty

from desktop_session import (Failure, end, link_recorder, opened, run_check, start_display, start_game, tail,
                             wait_for)

NEEDED = {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool", "orca": "orca",
          "dbus-run-session": "dbus-daemon", "unshare": "util-linux"}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[{\[]")
# Orcas differ in the words they add to a line: later Orcas than Debian 12's, 43, call a push
# button "button", say a scroll bar's value as a percentage of its range too (Orca 51 its
# direction too: "vertical scroll bar"), and read a label as its text alone, where Orca 43 ends it
# with " label.". The lines are kept in one set of words.
# Orca 51 (unstable) ends no line with a full stop, and says "score: 50" for "score : 50": expect()
# takes a line with or without its full stop, and compares with no space before a colon.
ORCA_WORDS = ((re.compile(r"(?<! push) button\.?$"), " push button."),
              (re.compile(r" (?:vertical|horizontal) scroll bar "), " scroll bar "),
              (re.compile(r"( scroll bar \d+) \d+ percent\.?$"), r"\1."),
              (re.compile(r" label\.$"), ""))
# What the debug output says before a key's echo, by Orca 48 and Orca 51.
KEY_ECHO = re.compile(r"DEFAULT: Presenting keyboard event|TYPING ECHO PRESENTER: Echoing .* keyboard event: True")
SAY_SECONDS = 10
# A pull: the coin clip, three reel stops 1.5 s apart and the result clip.
SPIN_SECONDS = 20
SYMBOLS = ("Citron", "Cerise", "Orange", "Prune", "Cloche", "Étoile", "BAR")
SYMBOL = "(?:" + "|".join(SYMBOLS) + ")"
# The line said as the lever takes the focus back: the three symbols, then the frame's caption.
LAST_RESULT = SYMBOL + ", " + SYMBOL + ", " + SYMBOL + r"\. (?:Perdu !|(?:Jackpot !!! )?Gagné (?P<gain>\d+) €)"
RESULT = LAST_RESULT + r" - Banque (?P<bank>\d+) €"
# A key held down, as the player held it: through the coin, the three stops, the longest
# result clip, and on with the lever back.
HOLD_SECONDS = 9
# From the press of the key that pulls, the coin clip (0.34 s), the three stops (4.5 s, never
# earlier) and the shortest result clip (0.8 s) last 5.6 s at the least, however slow the machine.
# A key pressed 5 s after it falls before the result clip's end everywhere, and within the clip on
# a machine that keeps up (the third reel stops at about 4.85 s).
INTO_RESULT_CLIP = 5.0
RESULT_CLIP_END_AT_THE_EARLIEST = 5.6
# The record stored before the game starts: a bank of one or two spins beats it.
RECORD = 50
HOLDER = "Zoé"
# Tab from "OK" through the winnings window, and what Orca says at each stop.
WINNINGS_READING = [
    "Cerise 2 Euros", "Cerise Cerise 4 Euros", "Cerise Cerise Cerise 6 Euros",
    "Citron Citron Citron 8 Euros", "Orange Orange Orange 10 Euros",
    "Prune Prune Prune 20 Euros", "Cloche Cloche Cloche 30 Euros",
    "Étoile Étoile Étoile 50 Euros", "BAR BAR BAR 100 Euros",
    "La mise maxi est de 50 Euros",
    "BAR Remplace n'importe quelle image dans les deux dernières colonnes.",
    " * Les gains sont multipliés par la mise",
    f"Meilleur Score {RECORD} €", f"Réalisé par {HOLDER}",
    "Orvane Version 1.1.0", "L'équipe Orvane - Décembre 2026",
    "Url : https://orvane.example push button.",
]
NAME = "Ana"


def in_one_orcas_words(line):
    for words, ours in ORCA_WORDS:
        line = words.sub(ours, line)
    return line


class Listener:
    """What Orca has said so far; expect() waits for the next line that matches, from where the
    last expectation stopped.

    Orca writes its debug file through a buffer that it flushes only now and then, except to a
    terminal, which it writes line by line: the debug file is the far end of a pseudo-terminal,
    drained here as Orca writes, and copied to `copy`."""

    def __init__(self, copy):
        self.copy = copy
        self.orca = None
        self.heard = []
        self.next = 0
        self.lock = threading.Lock()
        self.reader, self.writer = os.openpty()
        tty.setraw(self.writer)  # lines as written, no carriage returns added
        self.path = os.ttyname(self.writer)
        threading.Thread(target=self.drain, daemon=True).start()

    def drain(self):
        pending = b""
        echo = False
        with open(self.copy, "wb") as copy:
            while True:
                try:
                    chunk = os.read(self.reader, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                copy.write(chunk)
                *lines, pending = (pending + chunk).split(b"\n")
                for line in lines:
                    line = line.decode("utf-8", "replace")
                    # Key echo is no part of what the game makes Orca say: Orca 43 ends it with a
                    # space ("tab ", "space "), later ones announce it first.
                    echo = echo or bool(KEY_ECHO.search(line))
                    spoken = SPOKEN.search(line)
                    if spoken:
                        if not echo and not spoken.group(1).endswith(" "):
                            with self.lock:
                                self.heard.append(in_one_orcas_words(spoken.group(1)))
                        echo = False

    def close(self):
        for end_of_terminal in (self.writer, self.reader):
            os.close(end_of_terminal)

    def said(self):
        if self.orca and self.orca.poll() is not None:
            raise Failure(f"Orca ended ({self.orca.returncode}): {tail(self.copy)}")
        with self.lock:
            return list(self.heard)

    def expect(self, pattern, seconds=SAY_SECONDS):
        wanted = re.compile(re.sub(r"\\? :", ":", pattern))

        def found():
            heard = self.said()
            for index in range(self.next, len(heard)):
                line = heard[index].replace(" :", ":")
                match = wanted.fullmatch(line) or wanted.fullmatch(line + ".")
                if match:
                    skipped = heard[self.next:index]
                    self.next = index + 1
                    return match, skipped
            return None

        try:
            return wait_for(f"Orca saying {pattern!r}", seconds, found)
        except Failure as failure:
            raise Failure(f"{failure}; heard since the last step: {self.said()[self.next:]}")


def xdotool(display, *arguments):
    subprocess.run(["xdotool", *arguments], env=dict(os.environ, DISPLAY=display), check=True, timeout=10)


def press(display, *keys):
    """Presses and releases each key in turn."""
    xdotool(display, "key", "--clearmodifiers", *keys)


def start_window_manager(display, work):
    ready = os.path.join(work, "openbox-ready")
    manager = subprocess.Popen(["openbox", "--sm-disable", "--startup", f"touch {ready}"],
                               env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(work, "openbox.log"), "w"))
    try:
        wait_for("openbox managing the display", SAY_SECONDS, lambda: os.path.exists(ready))
    except Failure:
        end(manager)
        raise Failure("openbox did not start: " + tail(os.path.join(work, "openbox.log")))
    return manager


def start_orca(display, work, listener):
    """Orca in a process namespace of its own, with its own view of /proc: `orca --replace` ends
    every Orca of the user it can find, and one started without it refuses to run beside another,
    so here it sees none but itself. It ends with the namespace, when its starter does."""
    log = os.path.join(work, "orca.log")
    # As another user than root the namespace needs one of users too, where that user is root.
    users = [] if os.geteuid() == 0 else ["--user", "--map-root-user"]
    listener.orca = subprocess.Popen(
        ["unshare", *users, "--pid", "--fork", "--mount-proc", "--kill-child",
         "orca", "--replace", f"--debug-file={listener.path}"],
        env=dict(os.environ, DISPLAY=display, SPEECHD_CMD="/bin/false", LC_ALL="C.UTF-8"),
        stdout=subprocess.DEVNULL, stderr=open(log, "w"))
    try:
        listener.expect(r"Screen reader on\.", 30)
    except Failure as failure:
        raise Failure(f"Orca did not start: {failure}\norca's output: {tail(log)}")
    return listener.orca


def start_other_orca(work):
    """A process named orca that the check did not start as its screen reader: a player's own,
    which the check's Orca must neither see nor end."""
    other = os.path.join(work, "bin-other", "orca")
    os.makedirs(os.path.dirname(other), exist_ok=True)
    shutil.copy(shutil.which("sleep"), other)
    return subprocess.Popen([other, "600"])


def results_since(listener):
    """The result lines Orca has said since the last expectation."""
    return [line for line in listener.said()[listener.next:] if re.fullmatch(RESULT + r" - Mise € 1\.?", line)]


def expect_one_result(listener, bank_before):
    """Waits for the lever's line as a pull hands the focus back: nothing said from the pull to
    it, the result line said once. Returns the match of the result line."""
    _, during = listener.expect(r"Lancer push button\.", SPIN_SECONDS)
    if during:
        raise Failure(f"said between the pull and its result: {during}")
    result, _ = listener.expect(RESULT + r" - Mise € 1\.")
    bank = int(result.group("bank"))
    if bank != bank_before - 1 + int(result.group("gain") or 0):
        raise Failure(f"{result.group(0)!r} is not the result of one spin at a stake of 1 from a bank of "
                      f"{bank_before}")
    time.sleep(1)  # a second reading of the result would show by now
    if results_since(listener):
        raise Failure(f"the result line said again: {results_since(listener)}")
    return result


def first_pull(program, display, work, listener):
    """A game started afresh with no record stored, and one Space, the first key it gets: the
    result is said once."""
    game = start_game(program, display, work, XDG_CONFIG_HOME=os.path.join(work, "fresh-config"))
    try:
        listener.expect(r"Orvane v1\.1\.0\.", 20)
        listener.expect(r"Lancer push button\.")
        listener.expect(r"Banque 100 € - Mise € 1\.")
        press(display, "space")
        expect_one_result(listener, 100)
    finally:
        end(game)


@contextlib.contextmanager
def orca_listening(display, work, name):
    """An Orca of its own for one game, and what it said, printed at the end: Orca 48 takes some
    objects of a program started after another has ended for the ended one's, and says nothing
    of them."""
    listener = Listener(os.path.join(work, f"orca-{name}.debug"))
    try:
        start_orca(display, work, listener)
        yield listener
    finally:
        end(listener.orca)
        listener.close()
        print(f"Orca said in the {name}:")
        with listener.lock:
            for line in listener.heard:
                print(f"  {line}")


def play(program, display, work):
    other_orca = start_other_orca(work)
    processes = [other_orca]
    try:
        processes.append(start_window_manager(display, work))
        with orca_listening(display, work, "first game") as listener:
            first_pull(program, display, work, listener)
        with orca_listening(display, work, "game with a record") as listener:
            game = start_game(program, display, work)
            processes.append(game)
            _, record = link_recorder(work)

            # Start: the window, then the lever with the status line and the stake.
            listener.expect(r"Orvane v1\.1\.0\.", 20)
            listener.expect(r"Lancer push button\.")
            listener.expect(re.escape(f"Banque 100 € - Mise € 1. Meilleur score : {RECORD} € - "
                                      f"Réalisé par : {HOLDER}."))

            # One whole spin, and Space pressed again while the result clip plays: the game holds no
            # key then, so that key must be dropped, not pull the lever again once the clip has ended.
            pulled = time.monotonic()
            press(display, "space")
            time.sleep(pulled + INTO_RESULT_CLIP - time.monotonic())
            press(display, "space")
            if time.monotonic() > pulled + RESULT_CLIP_END_AT_THE_EARLIEST:
                raise Failure("the second Space was pressed too late to fall within the result clip: "
                              "the machine is too loaded for this check")
            bank = expect_one_result(listener, 100).group("bank")

            # Enter held through a whole spin and well after: one spin, its result said once.
            xdotool(display, "keydown", "Return")
            time.sleep(HOLD_SECONDS)
            xdotool(display, "keyup", "Return")
            held = expect_one_result(listener, int(bank))
            bank = held.group("bank")
            time.sleep(SPIN_SECONDS / 2)  # a second spin from the held key would have ended by now
            if results_since(listener):
                raise Failure(f"more results said for one held key: {results_since(listener)}")

            # Away from the lever and back: the bank and the stake, and the result as the last one.
            last_result = held.group(0)[:-len(f" - Banque {bank} € - Mise € 1.")]
            # (Orca ends a line with a full stop only where it ends with no mark of its own.)
            def returning(stake):
                return re.escape(f"Banque {bank} € - Mise € {stake}. Dernier lancer : {last_result}") + r"\.?"
            press(display, "Tab")
            listener.expect(r"Gains - Meilleur Score - A propos push button\.")
            press(display, "shift+Tab")
            listener.expect(r"Lancer push button\.")
            listener.expect(returning(1))

            # The stake bar with the highest stake the bank allows, and a new stake.
            press(display, "Tab")
            listener.expect(r"Gains - Meilleur Score - A propos push button\.")
            press(display, "Tab")
            listener.expect(r"Mise scroll bar 1\.")
            listener.expect(r"La mise maxi est de 50 Euros\.")
            press(display, "Down")
            listener.expect(r"2")

            # The winnings window, read with Tab, and a link opened with Enter.
            press(display, "shift+Tab")
            listener.expect(r"Gains - Meilleur Score - A propos push button\.")
            press(display, "space")
            listener.expect(r"Les Gains - Meilleur Score - A propos\.")
            listener.expect(r"OK push button\.")
            for line in WINNINGS_READING:
                press(display, "Tab")
                listener.expect(re.escape(line))
            press(display, "Return")
            wait_for("the site link asking the desktop to open it", SAY_SECONDS, lambda: opened(record))
            for line in ("E-Mail : auteur@orvane.example push button.",
                         "Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée. push button.",
                         "OK push button."):
                press(display, "Tab")
                listener.expect(re.escape(line))
            if opened(record) != ["https://orvane.example"]:
                raise Failure(f"Enter on the site link opened {opened(record)}, ['https://orvane.example'] expected")
            press(display, "space")
            listener.expect(r"Orvane v1\.1\.0\.")
            listener.expect(r"Lancer push button\.")
            listener.expect(returning(2))

            # Quit with a new record, through the name dialog.
            for line in ("Gains - Meilleur Score - A propos push button.", "Mise scroll bar 2.",
                         "Quitter push button."):
                press(display, "Tab")
                listener.expect(re.escape(line))
            press(display, "space")
            # The label names the box: said once, with the box.
            listener.expect(re.escape("Meilleur Score dialog Bravo vous avez réalisé le meilleur score !!! "
                                      f"Meilleur score : {bank} €"), 15)
            listener.expect(r"Votre nom : text\.")
            listener.expect(r"Pour valider : Tab, puis Entrée sur le bouton OK\.")
            xdotool(display, "type", "--delay", "50", NAME)
            press(display, "Tab")
            listener.expect(r"OK push button\.")
            press(display, "space")
            # The box's title begins each reading of it; Orcas up to 51.0 say its role first.
            box_title = re.compile(r"(?:alert )?Bravo ! - Meilleur score !")
            listener.expect(box_title.pattern, 15)
            leaving = f"Bravo ! - Vous quittez avec {bank} Euros."
            listener.expect(re.escape(leaving))
            _, between = listener.expect(r"OK push button\.")
            # Said once as the box opens. (Under load, Orca 48 may hear the main window take the
            # focus back as the name dialog closes, then the box again, and read it whole again.)
            if leaving in itertools.takewhile(lambda line: not box_title.fullmatch(line), between):
                raise Failure(f"the box's text said twice: {between}")
            # The press closes the box and ends the game; the release comes once it has gone. (Qt 6.4's
            # accessibility bridge holds each key event until the registry answers, and a release still
            # held when the program ends is never freed.)
            xdotool(display, "keydown", "Return")
            wait_for("the game ending", SAY_SECONDS, lambda: game.poll() is not None)
            xdotool(display, "keyup", "Return")
            if game.returncode != 0:
                raise Failure(f"the game ended with {game.returncode}: {tail(os.path.join(work, 'game.log'))}")
            with open(os.path.join(work, "config", "Orvane", "Orvane.conf")) as settings:
                stored = settings.read()
            for line in (f"HautScore={bank}", f"NomScore={NAME}"):
                if line not in stored.splitlines():
                    raise Failure(f"the record file lacks {line!r}: {stored!r}")
            print(f"stored: {stored.split()}")
            if other_orca.poll() is not None:
                raise Failure(f"the other process named orca ended ({other_orca.returncode}) beside the check's Orca")
    finally:
        for process in reversed(processes):
            end(process)


def store_record(work):
    """A record in the game's settings file, below any bank the check plays to."""
    folder = os.path.join(work, "config", "Orvane")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Orvane.conf"), "w", encoding="utf-8") as settings:
        settings.write(f"[Settings]\nHautScore={RECORD}\nNomScore={HOLDER}\n")


def check(program, work):
    store_record(work)
    display, display_name = start_display(work)
    try:
        play(program, display_name, work)
    finally:
        end(display)


if __name__ == "__main__":
    run_check(__file__, check, 150, NEEDED)
