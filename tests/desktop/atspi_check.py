#!/usr/bin/python3
"""Plays the game through the desktop accessibility interface (AT-SPI), the way a screen reader
or a switch device reaches it: finds the program, reads every control a player uses, pulls the
lever through its action and hears the bank and the result line change.

Then it opens the winnings window with the information button's action, finds its three links as
buttons, and opens the mail link through its action: a stand-in `xdg-open` first on the game's
PATH records the address, so no browser or mail program starts.

Runs on a private D-Bus session (with its own accessibility bus) and a private X display, so it
needs no desktop and touches nothing of the user's.

Usage: atspi_check.py PROGRAM
Needs: xvfb, dbus, at-spi2-core, python3-pyatspi (Debian's /usr/bin/python3).
"""

import os
import time

from desktop_session import Failure, end, link_recorder, opened, run_check, start_display, start_game, wait_for

TITLE = "Orvane v1.1.0"
WINNINGS_TITLE = "Les Gains - Meilleur Score - A propos"
MAIL_LINK = "E-Mail : auteur@orvane.example"
WAIT_SECONDS = 10
# The spin lasts three reel stops, 1.5 s apart.
SPIN_SECONDS = 15


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def role(node):
    """The node's role by the name Debian 12's AT-SPI gives it; later ones name a push button
    "button", by the same role number."""
    import pyatspi
    return "push button" if node.getRole() == pyatspi.ROLE_PUSH_BUTTON else node.getRoleName()


def showing(node):
    """Whether the node is on screen: shown, and taking some room there (the main window's place
    for the focus during a spin takes none)."""
    import pyatspi
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return False
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width > 0 and extents.height > 0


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

        press(named(window, "push button", "Gains - Meilleur Score - A propos"))
        winnings = wait_for(f"the window {WINNINGS_TITLE!r}", WAIT_SECONDS,
                            lambda: next((w for w in app if w is not None and w.name == WINNINGS_TITLE), None))
        links = [named(winnings, "push button", name) for name in (
            "Url : https://orvane.example", MAIL_LINK,
            "Faire un don avec PayPal - Un solution gratuite, rapide et sécurisée.")]
        print(f"links: {[link.name for link in links]}")
        _, record = link_recorder(work)
        press(links[1])
        asked = wait_for("the link opener asked to open an address", WAIT_SECONDS, lambda: opened(record))
        time.sleep(0.5)  # a second opening would show by now
        if opened(record) != ["mailto:auteur@orvane.example"]:
            raise Failure(f"the mail link asked the desktop to open {opened(record)}, "
                          "['mailto:auteur@orvane.example'] expected")
        print(f"the mail link opened: {asked}")
    finally:
        if game is not None:
            end(game)
        end(display)


if __name__ == "__main__":
    run_check(__file__, check, 100)
