#!/usr/bin/python3
"""The program heard through a real screen reader, driven by keys alone.

Usage: orca_walk.py SETUP_EXECUTABLE [TRANSCRIPT]

Starts Orca with speech-dispatcher speaking into a file, then the program, as a blind user does
(no forced accessibility: the program finds the screen reader on the accessibility bus), and
presses keys with xdotool. What Orca says is read from its debug log, whose `SPEECH OUTPUT:`
lines are the utterances; each check waits for the words a user must hear after a key. Every
utterance is written to TRANSCRIPT when given. Run it inside `dbus-run-session` on an X display
with a window manager. With ORCA_WALK_DEBUG_LOG set, Orca's debug log is copied to that path.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

# A loaded machine may take a while to start Orca, speech-dispatcher or the program.
START_TIMEOUT = 60
# How long a key may take to be heard, and how long Orca stays quiet once it has said all.
HEAR_TIMEOUT = 8
SETTLE = 0.6
# How much longer a check waits for words still missing once Orca has fallen quiet.
LATE = 4

# An utterance as Orca 43 logs it: `HH:MM:SS.micro - SPEECH OUTPUT: 'text'{voice properties}`. The
# echo of a pressed key's name comes with a space before its voice (`'tab ' {...}`) and is left out:
# it is what the user typed, not what the program said.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\[?\{.*\}\]?)?\s*$")


class Failure(Exception):
    pass


class Orca:
    """A private Orca: its own home, its own speech-dispatcher speaking into a file, and a debug
    log that is written line by line so that it can be read while Orca runs."""

    def __init__(self, scratch):
        self.scratch = scratch
        self.log_path = os.path.join(scratch, "orca.log")
        self.environment = self.private_environment()
        self.process = None
        self.log = None
        self.utterances = []
        self.partial = ""

    def private_environment(self):
        home = os.path.join(self.scratch, "home")
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                           XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                           XDG_CACHE_HOME=os.path.join(home, ".cache"),
                           XDG_RUNTIME_DIR=os.path.join(self.scratch, "runtime"))
        for key in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
            os.makedirs(environment[key], mode=0o700, exist_ok=True)
        # Where no sound server runs, speech-dispatcher's default output fails and Orca then
        # hangs; speech goes to ALSA, whose default device is a file.
        # Its log goes to a directory that exists: without one it logs to the standard output
        # that its spawner reads to the end, and the spawner waits for ever.
        speechd = os.path.join(environment["XDG_CONFIG_HOME"], "speech-dispatcher")
        speechd_log = os.path.join(self.scratch, "speechd-log")
        os.makedirs(speechd, exist_ok=True)
        os.makedirs(speechd_log, exist_ok=True)
        with open(os.path.join(speechd, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "alsa"\nAddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\nLogLevel 3\nLogDir "%s"\n' % speechd_log)
        # Orca gives up when its start takes more than ten seconds, which a loaded machine exceeds
        # while speech-dispatcher lists its voices; Orca's own customisation hook gives it longer.
        orca_data = os.path.join(environment["XDG_DATA_HOME"], "orca")
        os.makedirs(orca_data, exist_ok=True)
        with open(os.path.join(orca_data, "orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.settings\norca.settings.timeoutTime = %d\n" % START_TIMEOUT)
        with open(os.path.join(home, ".asoundrc"), "w") as asound:
            asound.write('pcm.!default {\n  type file\n  slave.pcm "null"\n  file "%s"\n  format "raw"\n}\n'
                         % os.path.join(self.scratch, "speech.raw"))
        return environment

    def launcher(self):
        """Orca's launcher opens its debug file block-buffered, so nothing of it can be read
        while it runs; a copy opens it line-buffered. The copy also lets this private Orca run
        beside another user's, which the launcher refuses by process name."""
        with open(shutil.which("orca")) as original:
            source = original.read()
        patched = source.replace("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)")
        patched = patched.replace("    if otherOrcas():", "    if False:")
        if patched.count("buffering=1") != 1 or "if False:" not in patched:
            raise Failure("Orca's launcher no longer looks as expected; the debug log cannot be followed")
        path = os.path.join(self.scratch, "orca")
        with open(path, "w") as copy:
            copy.write(patched)
        return path

    def start(self):
        # The speech server Orca would start itself may take long to start on a loaded machine: it
        # is started first. It returns once the server answers and ends with its last client.
        subprocess.run(["speech-dispatcher", "--spawn", "--communication-method", "unix_socket"],
                       env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=START_TIMEOUT, check=True)
        subprocess.run(["spd-say", "--wait", "ready"], env=self.environment, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=START_TIMEOUT, check=True)
        self.process = subprocess.Popen([sys.executable, self.launcher(), "--debug-file", self.log_path],
                                        env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.exists(self.log_path):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise Failure("Orca did not start")
            time.sleep(0.1)
        self.log = open(self.log_path, errors="replace")
        self.hear("Screen reader on", START_TIMEOUT)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.log:
            self.log.close()
        # speech-dispatcher started itself for this private home and ends a while after its last
        # client; its socket goes with the scratch directory.

    def read(self):
        """Takes in the lines Orca has written since the last read; returns the new utterances."""
        new = []
        while True:
            chunk = self.log.readline()
            if not chunk:
                break
            self.partial += chunk
            if not self.partial.endswith("\n"):
                break
            line, self.partial = self.partial.rstrip("\n"), ""
            match = SPEECH.search(line)
            if match:
                new.append(match.group(1))
        self.utterances.extend(new)
        return new

    def mark(self):
        self.read()
        return len(self.utterances)

    def since(self, mark):
        self.read()
        return self.utterances[mark:]

    def hear(self, words, timeout=HEAR_TIMEOUT, since=0):
        """Waits until Orca has said WORDS (a regular expression) after the mark SINCE."""
        deadline = time.monotonic() + timeout
        pattern = re.compile(words)
        while True:
            heard = self.since(since)
            if any(pattern.search(utterance) for utterance in heard):
                return heard
            if time.monotonic() > deadline:
                raise Failure("never heard %r; heard %r" % (words, heard))
            time.sleep(0.05)

    def settle(self, since, timeout=HEAR_TIMEOUT):
        """Waits until Orca has said something after the mark SINCE and then stays quiet."""
        deadline = time.monotonic() + timeout
        count = None
        quiet_since = time.monotonic()
        while time.monotonic() < deadline:
            heard = len(self.since(since))
            if heard != count:
                count, quiet_since = heard, time.monotonic()
            elif heard and time.monotonic() - quiet_since > SETTLE:
                break
            time.sleep(0.05)
        return self.since(since)


class User:
    """Someone at the keyboard listening to Orca."""

    def __init__(self, orca, transcript):
        self.orca = orca
        self.transcript = transcript
        self.failures = []

    def note(self, line):
        if self.transcript:
            print(line, file=self.transcript, flush=True)

    def say(self, text):
        self.note("# " + text)
        print(text, flush=True)

    def press(self, *keys):
        """Presses each key in turn and returns everything Orca said after the last one."""
        heard = []
        for key in keys:
            mark = self.orca.mark()
            subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
            heard = self.orca.settle(mark)
            self.note("%s -> %s" % (key, " | ".join(heard)))
        return heard

    def type(self, text):
        heard = []
        for character in text:
            heard = self.press(character)
        return heard

    def check(self, what, heard, words, wanted):
        """Records a failure unless each of WORDS (regular expressions) is in HEARD as WANTED says."""
        joined = " | ".join(heard)
        wrong = [word for word in words if bool(re.search(word, joined)) != wanted]
        if wrong:
            self.failures.append("%s: %s %r; heard %r" % (what, "never heard" if wanted else "heard", wrong, joined))
        self.say(("FAIL " if wrong else "ok   ") + what)
        return not wrong

    def expect(self, what, heard, *words):
        return self.check(what, heard, words, True)

    def refuse(self, what, heard, *words):
        return self.check(what, heard, words, False)

    def tab_to(self, words, limit=12):
        """Tabs forward until Orca says WORDS; returns what it said there, or None."""
        for _ in range(limit):
            heard = self.press("Tab")
            if re.search(words, " | ".join(heard)):
                return heard
        return None

    def heard_since(self, what, mark, *words, timeout=LATE):
        """Like expect, on everything said since MARK, waiting up to TIMEOUT for the words."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            joined = " | ".join(self.orca.since(mark))
            if all(re.search(word, joined) for word in words):
                break
            time.sleep(0.05)
        return self.expect(what, self.orca.since(mark), *words)


# Each option as it opens: the words that name it, its value on the card as shipped, and a
# phrase of what it does.
OPTIONS = [
    ("Communication Protocol", "RS-422/485", "Set these jumpers to select RS-232"),
    ("Auto RTS", "Auto ON", "Set this jumper to select whether the RTS line"),
    ("Echo", "Echo on", "enable local echoing"),
    ("Bias", r"\+BIAS/-BIAS", "Set the BIAS jumpers"),
    ("Port Termination", "Terminate on", "applies a 120 ohm load"),
    ("IRQ Level", "None", "Set these jumpers to specify what IRQ"),
    ("Base Address", "200", "Enter the base address"),
]
HELP_TITLE = "Instructions for Settings utility"
# Base address 300 on the card's switch, A3 to A9: a knob is on where its address bit is clear.
SWITCH_300 = "A3 on, A4 on, A5 on, A6 on, A7 on, A8 off, A9 off"
SWITCH_2F8 = "A3 off, A4 off, A5 off, A6 off, A7 off, A8 on, A9 off"


def opened(user, what, mark, option):
    name, value, description = option
    return user.heard_since("%s: its name, value and description on opening" % what, mark,
                            re.escape(name), value, description)


def press_button(user, name, then):
    """Tabs to the walk's button NAME and presses it with Enter; where Enter does nothing, Space
    presses it so that the walk goes on. THEN is what pressing it must say."""
    if user.tab_to(r"\b%s\b.*push button|push button.*\b%s\b|^%s$" % (name, name, name), limit=20) is None:
        user.expect("reached %s with Tab" % name, [], name)
        return None
    mark = user.orca.mark()
    user.press("Return")
    try:
        user.orca.hear(then, HEAR_TIMEOUT, mark)
        user.say("ok   Enter presses %s" % name)
    except Failure:
        user.failures.append("Enter did not press %s" % name)
        user.say("FAIL Enter presses %s" % name)
        mark = user.orca.mark()
        user.press("space")
    return mark


def walk(user):
    orca = user.orca
    user.say("start: the help window reads itself")
    user.heard_since("the help window at start: its title and its text", 0, HELP_TITLE,
                     "help you configure the option jumpers", timeout=START_TIMEOUT)
    user.note("(start) -> " + " | ".join(orca.since(0)))

    mark = orca.mark()
    user.press("Escape")
    opened(user, "Communication Protocol opened by Escape from the help window", mark, OPTIONS[0])
    user.heard_since("the option's window is a dialog", mark, r"\bdialog\b")

    # Space typed over the list's selected text names no choice: the jumpers are drawn not
    # installed, and the user hears that at once, not a bare "Text unselected".
    mark = orca.mark()
    user.press("space")
    user.heard_since("after Space in the list, the new jumper state is heard right after the key", mark,
                     r"Protocol jumper 1, not installed")
    user.refuse("after Space in the list, the new jumper state is heard right after the key", orca.since(mark),
                r"Text unselected")

    for index in range(1, len(OPTIONS)):
        option = OPTIONS[index]
        mark = press_button(user, "Next", re.escape(option[0]))
        if mark is None:
            return
        opened(user, "%s opened by Next" % option[0], mark, option)

        if option[0] == "Auto RTS":
            reached = user.tab_to(r"Auto jumper", limit=6)
            user.expect("the Auto jumper reached with Tab", reached or [], r"Auto jumper", r"closed")
            mark = orca.mark()
            user.press("space")
            user.heard_since("Space toggles the Auto jumper open", mark, r"open")

        if option[0] == "IRQ Level":
            for key, value, note in (("Down", "IRQ2", r"IRQ 9"), ("Down", "IRQ3", r"COM2"), ("Up", "IRQ2", r"IRQ 9")):
                mark = orca.mark()
                user.press(key)
                user.heard_since("COM-A's value heard as %s moves it, then its note" % key, mark,
                                 r"\b%s\b.*%s" % (value, note))
            # The IRQ jumpers are built when the keyboard first enters the option; Tab still reaches
            # them after COM-B, the first standing as COM-A now asks.
            reached = user.tab_to(r"IRQ 2, port A push button", limit=2)
            user.expect("the IRQ jumpers reached with Tab after COM-B", reached or [], r"IRQ 2, port A")

        if option[0] == "Base Address":
            # Where most PCs have a port of their own, the note on it follows the positions.
            mark = orca.mark()
            user.press("ctrl+a")
            user.type("2F8")
            user.heard_since("the COM2 note heard after the switch positions for 2F8", mark,
                             re.escape(SWITCH_2F8) + r".*\bCOM2\b.*switched off in the BIOS")
            # The positions are told once the text names a valid address, not for the digits on
            # the way to it.
            mark = orca.mark()
            user.press("End", "BackSpace", "BackSpace", "BackSpace")
            user.type("30")
            user.refuse("no switch positions told on the way to 300", orca.since(mark), r"\bA3 o(n|ff)\b")
            mark = orca.mark()
            user.type("0")
            user.heard_since("the switch positions heard after typing 300", mark, SWITCH_300)
            mark = orca.mark()
            user.press("alt+c", "alt+e", "KP_Enter")
            user.heard_since("Alt+C and Alt+E type nothing into the address", mark, r"\b300\b")
            user.refuse("Alt+C and Alt+E type nothing into the address", orca.since(mark), r"300C")

    # Escape closes the window as Done does, and the keyboard lands on something of the main
    # window that Orca names, not on the bare window.
    mark = orca.mark()
    heard = user.press("Escape")
    if not user.expect("Escape closes the option's window", heard, r"Setup frame"):
        mark = press_button(user, "Done", r"Setup frame") or orca.mark()
    landed = [line for line in user.orca.settle(mark) if not re.fullmatch(r"(Setup frame\.?)?", line.strip())]
    user.expect("the keyboard lands on a named control of the main window when the option's window closes",
                landed, r"\S")

    mark = orca.mark()
    user.press("ctrl+p")
    user.heard_since("Ctrl+P opens the print preview", mark, r"[Pp]rint")
    reached = user.tab_to(r"\bPrint\b.*(push button|button)", limit=25)
    user.expect("the print preview's Print button reached with Tab", reached or [], r"Print")
    mark = orca.mark()
    user.press("Escape")
    time.sleep(1)
    for attempt in range(2):
        mark = orca.mark()
        user.press("alt+f")
        user.heard_since("Alt+F opens the File menu after the preview closed (%d)" % (attempt + 1), mark,
                         r"Print Setup Sheet")
        time.sleep(1.5)
        mark = orca.mark()
        user.press("Down")
        user.heard_since("the File menu stays open: Down reaches the next entry (%d)" % (attempt + 1), mark,
                         r"Save Setup Sheet")
        user.press("Escape")
        # A window that opens and closes again makes the next menu the first after it.
        user.press("ctrl+p")
        time.sleep(1)
        user.press("Escape")
        time.sleep(1)

    # Any option opens from the Settings menu the same way, here with the address typed before.
    mark = orca.mark()
    user.press("alt+s")
    for _ in range(len(OPTIONS)):
        if re.search(r"Base Address", " | ".join(orca.since(mark))):
            break
        user.press("Down")
    mark = orca.mark()
    user.press("Return")
    opened(user, "Base Address opened from the Settings menu", mark, ("Base Address", "300", "Enter the base address"))


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    executable = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="orca-walk-")
    orca = Orca(scratch)
    transcript = open(sys.argv[2], "w") if len(sys.argv) == 3 else None
    user = User(orca, transcript)
    program = None
    try:
        orca.start()
        # As a user starts it: no forced accessibility, the screen reader already running.
        environment = dict(orca.environment, QT_QPA_PLATFORM="xcb")
        environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        program = subprocess.Popen([executable], env=environment)
        walk(user)
    except Failure as failure:
        user.failures.append(str(failure))
    finally:
        if program:
            program.terminate()
            program.wait(timeout=30)
        orca.stop()
        if transcript:
            transcript.close()
        # Orca's whole debug log (the events it received and what it made of them), kept on request.
        if os.environ.get("ORCA_WALK_DEBUG_LOG") and os.path.exists(orca.log_path):
            shutil.copyfile(orca.log_path, os.environ["ORCA_WALK_DEBUG_LOG"])
        shutil.rmtree(scratch, ignore_errors=True)
    for failure in user.failures:
        print("FAIL:", failure, file=sys.stderr)
    if user.failures:
        return 1
    print("PASS: every step was heard as it should be")
    return 0


if __name__ == "__main__":
    sys.exit(main())
