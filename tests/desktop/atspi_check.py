#!/usr/bin/python3
"""Plays the game through the desktop accessibility interface (AT-SPI), the way a screen reader
or a switch device reaches it: finds the program, reads every control a player uses, pulls the
lever through its action and hears the bank and the result line change.

Runs on a private D-Bus session (with its own accessibility bus) and a private X display, so it
needs no desktop and touches nothing of the user's.

Usage: atspi_check.py PROGRAM
Needs: xvfb, dbus, at-spi2-core, python3-pyatspi (Debian's /usr/bin/python3).
"""

import os
import subprocess
import sys
import tempfile
import time

PRIVATE_BUS = "ORVANE_ATSPI_PRIVATE_BUS"
TITLE = "Orvane v1.1.0"
WAIT_SECONDS = 10
# The spin lasts three reel stops, 1.5 s apart.
SPIN_SECONDS = 15


class Failure(Exception):
    pass


def wait_for(what, seconds, probe):
    """Returns probe()'s first true answer, asking again until the time is up: the game and
    the accessibility registry answer only once they have caught up with each other."""
    deadline = time.monotonic() + seconds
    last_error = None
    while True:
        try:
            answer = probe()
            if answer:
                return answer
        except Failure:
            raise
        except Exception as error:  # the tree can change under a walk while the game works
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise Failure(f"{what}: not seen within {seconds} s{detail}")
        time.sleep(0.1)


def start_display(work):
    read_end, write_end = os.pipe()
    display = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=open(os.path.join(work, "xvfb.log"), "w"))
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        number = answer.readline().strip()
    if not number:
        display.kill()
        raise Failure("Xvfb did not start: " + open(os.path.join(work, "xvfb.log")).read())
    return display, ":" + number


def start_game(program, display, work):
    environment = dict(os.environ,
                       DISPLAY=display,
                       QT_QPA_PLATFORM="xcb",
                       QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       SDL_AUDIODRIVER="dummy",
                       XDG_CONFIG_HOME=os.path.join(work, "config"))
    log = open(os.path.join(work, "game.log"), "w")
    return subprocess.Popen([program], env=environment, stdout=log, stderr=subprocess.STDOUT)


def end(process):
    process.terminate()
    try:
        process.wait(timeout=3)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def role(node):
    return node.getRoleName()


def showing(node):
    import pyatspi
    return node.getState().contains(pyatspi.STATE_SHOWING)


def only(nodes, what):
    nodes = list(nodes)
    if len(nodes) != 1:
        raise Failure(f"{what}: {len(nodes)} found, one expected")
    return nodes[0]


def named(root, node_role, name):
    return only((n for n in descendants(root) if role(n) == node_role and n.name == name),
                f"{node_role} named {name!r}")


def value_after(frame, caption):
    """The label read right after the label that says what it is: the order a reader reads."""
    labels = [n for n in frame if n is not None and role(n) == "label"]
    for said, value in zip(labels, labels[1:]):
        if said.name.strip() == caption:
            return value
    raise Failure(f"no label after the label {caption!r}; labels: {[l.name for l in labels]}")


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "click"):
            if not action.doAction(i):
                raise Failure(f"{node.name!r}: the {name!r} action was refused")
            return
    raise Failure(f"{node.name!r} has no press action, only {names}")


def check(program, work):
    display, display_name = start_display(work)
    game = None
    try:
        game = start_game(program, display_name, work)
        import pyatspi

        def application():
            if game.poll() is not None:
                raise Failure(f"the game ended ({game.returncode}): "
                              + open(os.path.join(work, "game.log")).read())
            return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "orvane"), None)

        app = wait_for("the application 'orvane' on the accessibility bus", WAIT_SECONDS, application)
        window = wait_for(f"the window {TITLE!r}", WAIT_SECONDS, lambda: named(app, "filler", TITLE))
        print(f"found application {app.name!r}, window {window.name!r}")

        unnamed = [f"{role(n)} under {n.parent.name!r}" for n in descendants(window) if showing(n) and not n.name.strip()]
        if unnamed:
            raise Failure(f"shown without a name: {unnamed}")

        frame = named(window, "filler", "Banque 100 €")
        lever = named(frame, "push button", "Lancer")
        for name in ("Quitter", "Gains - Meilleur Score - A propos"):
            named(window, "push button", name)
        for reel in (1, 2, 3):
            named(frame, "image", f"Rouleau {reel}")
        stake_bar = named(frame, "scroll bar", "Mise")
        if stake_bar.queryValue().currentValue != 1:
            raise Failure(f"stake scroll bar at {stake_bar.queryValue().currentValue}, 1 expected")
        stake = value_after(frame, "Mise €")
        bank = value_after(frame, "Banque")
        score = only((n for n in window if n is not None and n.name.startswith("Meilleur score")), "best score line")
        holder = only((n for n in window if n is not None and n.name.startswith("Réalisé par")), "best name line")
        for what, node, expected in (("stake", stake, "1"), ("bank", bank, " 100 €"),
                                     ("best score", score, "Meilleur score : 0 €"),
                                     ("best name", holder, "Réalisé par : ")):
            if node.name != expected:
                raise Failure(f"{what} reads {node.name!r}, {expected!r} expected")
            print(f"{what}: {node.name!r}")
        print(f"result line: {frame.name!r}")

        press(lever)
        wait_for("the bank reading ' 99 €' after the pull", WAIT_SECONDS, lambda: bank.name == " 99 €")
        print(f"after the pull, bank: {bank.name!r}")
        # Lost or won, the line ends with the bank, which a win has raised again by then.
        result = wait_for("the result line after the spin", SPIN_SECONDS,
                          lambda: " - Banque " in frame.name and frame.name)
        print(f"result line: {result!r}")
        if not result.endswith(" - Banque " + bank.name.strip()):
            raise Failure(f"the result line {result!r} does not end with the bank {bank.name!r}")
    finally:
        if game is not None:
            end(game)
        end(display)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    if os.environ.get(PRIVATE_BUS) != "1":
        # Everything below runs on a session bus of its own, ended with this script.
        os.environ[PRIVATE_BUS] = "1"
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), program])
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="orvane-atspi-") as work:
        try:
            check(program, work)
        except Failure as failure:
            print(f"atspi_check: FAIL: {failure}", file=sys.stderr)
            sys.exit(1)
    print(f"atspi_check: OK in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    main()
