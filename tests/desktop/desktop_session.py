"""What the desktop checks share: a private session (a throw-away home and a D-Bus session bus
with its own accessibility bus), a private X display, bounded waits, the game started on them,
and a stand-in for the desktop's link opener that records what it was asked to open, so that no
browser or mail program starts."""

import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

SESSION_FOLDER = "ORVANE_PRIVATE_SESSION"


class Failure(Exception):
    pass


def private_session(script, arguments, seconds):
    """Runs the calling script again in a session of its own and returns the session's folder
    there. The session has a throw-away home and XDG folders, and a D-Bus session bus, so that
    whatever the bus starts (the accessibility bus, the settings service) writes nothing of the
    user's; all of it ends with the run. The first run waits for the second at most `seconds`,
    removes the folder and exits with its status."""
    work = os.environ.get(SESSION_FOLDER)
    if work:
        return work
    name = os.path.basename(script)
    with tempfile.TemporaryDirectory(prefix="orvane-desktop-") as work:
        folders = {"HOME": "home", "XDG_RUNTIME_DIR": "runtime", "XDG_CONFIG_HOME": "config",
                   "XDG_DATA_HOME": "data", "XDG_CACHE_HOME": "cache"}
        environment = dict(os.environ, **{SESSION_FOLDER: work})
        for variable, folder in folders.items():
            environment[variable] = os.path.join(work, folder)
            os.makedirs(environment[variable], mode=0o700)
        run = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(script), *arguments],
                               env=environment, start_new_session=True)
        try:
            status = run.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            print(f"{name}: FAIL: not done within {seconds} s", file=sys.stderr)
            os.killpg(run.pid, signal.SIGKILL)
            run.wait()
            status = 1
    sys.exit(status)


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


def tail(path, lines=30):
    try:
        with open(path, errors="replace") as log:
            return "".join(log.readlines()[-lines:])
    except OSError as error:
        return str(error)


def start_display(work):
    """A private Xvfb; returns the process and its display name."""
    read_end, write_end = os.pipe()
    log = os.path.join(work, "xvfb.log")
    display = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=open(log, "w"))
    os.close(write_end)
    with os.fdopen(read_end) as answer:
        number = answer.readline().strip()
    if not number:
        end(display)
        raise Failure("Xvfb did not start: " + tail(log))
    return display, ":" + number


def link_recorder(work):
    """A folder to put first on the game's PATH, holding an `xdg-open` that notes each address it
    is given, one a line, in the returned file."""
    folder = os.path.join(work, "bin")
    os.makedirs(folder, exist_ok=True)
    record = os.path.join(work, "opened")
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w") as script:
        script.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{record}"\n')
    os.chmod(opener, stat.S_IRWXU)
    return folder, record


def opened(record):
    try:
        with open(record) as lines:
            return [line.rstrip("\n") for line in lines]
    except FileNotFoundError:
        return []


def start_game(program, display, work, **environment):
    """The game on the display, with the accessibility bridge on, the silent sound driver, a
    configuration folder in `work` and the link recorder first on its PATH."""
    bin_folder, _ = link_recorder(work)
    settings = dict(os.environ,
                    DISPLAY=display,
                    QT_QPA_PLATFORM="xcb",
                    QT_ACCESSIBILITY="1",
                    QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                    SDL_AUDIODRIVER="dummy",
                    XDG_CONFIG_HOME=os.path.join(work, "config"),
                    PATH=bin_folder + os.pathsep + os.environ.get("PATH", ""))
    settings.update(environment)
    log = open(os.path.join(work, "game.log"), "w")
    return subprocess.Popen([program], env=settings, stdout=log, stderr=subprocess.STDOUT)


def end(process):
    """Ends a process this check started, at once if it does not end on its own request."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=3)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def run_check(script, check, seconds, needed=None):
    """The command line of a desktop check: `script PROGRAM`. Fails at once, saying what to
    install, when a command in `needed` (command: Debian package) is missing; else runs
    check(program, session folder) in a private session, at most `seconds`, and says OK or FAIL
    with the reason."""
    name = os.path.basename(script)
    if len(sys.argv) != 2:
        sys.exit(sys.modules["__main__"].__doc__)
    program = os.path.abspath(sys.argv[1])
    missing = [f"{command} (Debian package {package})" for command, package in (needed or {}).items()
               if not shutil.which(command)]
    if missing:
        print(f"{name}: FAIL: cannot run without {', '.join(missing)}; tools/test.sh installs them",
              file=sys.stderr)
        sys.exit(1)
    work = private_session(script, [program], seconds)
    started = time.monotonic()
    try:
        check(program, work)
    except Failure as failure:
        print(f"{name}: FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print(f"{name}: OK in {time.monotonic() - started:.1f} s")
