"""Drives the real trovique program as a person would.

A `Desktop` is a private X display, D-Bus session, unlocked keyring and
accessibility bus in a throw-away folder. A `StandIn` is a trovique-standin
process on a free port. An `App` is the trovique process on that desktop: the
tests find its controls through the accessibility tree, act with real X input
and the real clipboard, take screenshots and read its log.

The program under test comes from TROVIQUE_APP, the stand-in from
TROVIQUE_STANDIN. Pictures go to TROVIQUE_E2E_SHOTS when it is set.
"""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# Lines of the program's log that fail a test: object ownership and painting
# faults that Qt only warns about, and every sanitizer report.
FAULT_LINE = re.compile(
    r"QObject:|QWidget:|QPainter:|malformed|"
    r"AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer|runtime error:"
)


class Failure(AssertionError):
    pass


class TreeUnreadable(Failure):
    """The accessibility tree could not be read: nothing is proved either way."""


def wait_for(what, probe, timeout=30.0, interval=0.1):
    """Polls `probe` until it gives a true value, which it returns."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def wait_for_value(what, probe, expected, timeout=30.0, interval=0.1):
    """Polls `probe` until it gives `expected`; a time-out names what it gave last."""
    seen = []

    def probe_equal():
        seen[:] = [probe()]
        return seen[0] == expected

    try:
        wait_for(what, probe_equal, timeout, interval)
    except Failure as failure:
        raise Failure(f"{failure}: expected {expected!r}, last {seen[0]!r}") from None


class Desktop:
    """A display, a session bus with a keyring and an accessibility bus of its own.

    The program on it has seen its guided tour already, unless `tour_completed` is
    false or a test forgets that preference: the tour would lie over the workspace."""

    def __init__(self, size="1280x900", tour_completed=True):
        self.root = tempfile.mkdtemp(prefix="trovique-e2e-")
        self.processes = []
        self.env = {
            key: value
            for key, value in os.environ.items()
            if not key.startswith(("DBUS_", "XDG_", "QT_", "GNOME_KEYRING", "AT_SPI"))
        }
        for name in ("home", "config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        self.env.update(
            HOME=self._path("home"),
            XDG_CONFIG_HOME=self._path("config"),
            XDG_DATA_HOME=self._path("data"),
            XDG_CACHE_HOME=self._path("cache"),
            XDG_RUNTIME_DIR=self._path("runtime"),
        )
        try:
            self._start_display(size)
            self._start_session_bus()
            self._start_keyring()
            self._start_accessibility_bus()
        except BaseException:
            self.close()
            raise
        # The accessibility client of this process connects once, to this desktop's bus.
        if _ATSPI is not None:
            raise Failure("one desktop per test process: run each test on its own")
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        if tour_completed:
            self.set_preference("tutorial_completed", "true")

    def preferences_path(self):
        return os.path.join(self.env["XDG_CONFIG_HOME"], "trovique", "preferences.ini")

    def set_preference(self, key, value):
        """Writes one of the program's preferences before it starts."""
        path = self.preferences_path()
        os.makedirs(os.path.dirname(path), exist_ok=True)
        new = not os.path.exists(path)
        with open(path, "a") as preferences:
            preferences.write(("[General]\n" if new else "") + f"{key}={value}\n")

    def forget_preference(self, key):
        """Removes one of the program's preferences before it starts."""
        path = self.preferences_path()
        if not os.path.exists(path):
            return
        with open(path) as preferences:
            lines = preferences.readlines()
        with open(path, "w") as preferences:
            preferences.writelines(line for line in lines if not line.startswith(f"{key}="))

    def preference(self, key):
        """The value the program stored for `key`, as the file writes it, or None."""
        if not os.path.exists(self.preferences_path()):
            return None
        with open(self.preferences_path()) as preferences:
            for line in preferences:
                name, _, value = line.strip().partition("=")
                if name == key:
                    return value
        return None

    def use_test_browser(self, program, over_session_bus=False):
        """Makes tests/e2e/test_browser.py this desktop's web browser, and `program`
        its handler of trovique:// addresses, as the installed desktop entry does: run
        with the address on its command line (`program %u`, through xdg-open), or, over
        the session bus, reached by the entry's name (DBusActivatable) by a browser that
        hands over in its own process."""
        applications = os.path.join(self.env["XDG_DATA_HOME"], "applications")
        os.makedirs(applications, exist_ok=True)
        browser = os.path.join(os.path.dirname(os.path.abspath(__file__)), "test_browser.py")
        handler = "com.trovique.Trovique.desktop" if over_session_bus else "trovique-handler.desktop"
        entries = {
            "test-browser.desktop": (f"/usr/bin/python3 {browser} %u",
                                     "x-scheme-handler/http;x-scheme-handler/https;", ""),
            handler: (f"{program} %u", "x-scheme-handler/trovique;",
                      "DBusActivatable=true\n" if over_session_bus else ""),
        }
        for name, (command, types, extra) in entries.items():
            with open(os.path.join(applications, name), "w") as entry:
                entry.write(f"[Desktop Entry]\nType=Application\nName={name}\n"
                            f"Exec={command}\nMimeType={types}\n{extra}NoDisplay=true\n")
        with open(os.path.join(self.env["XDG_CONFIG_HOME"], "mimeapps.list"), "w") as defaults:
            defaults.write("[Default Applications]\n"
                           "x-scheme-handler/http=test-browser.desktop\n"
                           "x-scheme-handler/https=test-browser.desktop\n"
                           f"x-scheme-handler/trovique={handler}\n")
        if over_session_bus:
            self.env["TROVIQUE_TEST_BROWSER_GIO"] = "1"
        self.env["TROVIQUE_TEST_BROWSER_LOG"] = self._path("browser.log")
        self.env["TROVIQUE_TEST_BROWSER_HOLD"] = self._path("browser-may-go-on")
        open(self._path("browser-may-go-on"), "w").close()

    def browser_log(self):
        path = self._path("browser.log")
        if not os.path.exists(path):
            return ""
        with open(path) as log:
            return log.read()

    def check_hand_overs(self, count):
        """Fails unless the browser handed `count` addresses over and each handler (a
        second start of the program, through xdg-open) ended with 0 and wrote no fault."""
        log = self.browser_log()
        endings = re.findall(r"^handler ended with (-?\d+)", log, re.M)
        faults = [line for line in log.splitlines()
                  if line.startswith("handler: ") and FAULT_LINE.search(line)]
        if endings != ["0"] * count or faults:
            raise Failure(f"expected {count} clean hand-overs; the browser's log:\n{log}")

    def start_again(self, program, *arguments):
        """Starts the program a second time on this desktop, as the desktop does with an
        address of its own: it must end at once with 0, writing no fault."""
        answer = subprocess.run([program, *arguments], env=self.env, capture_output=True,
                                text=True, timeout=60)
        output = answer.stdout + answer.stderr
        if answer.returncode != 0 or FAULT_LINE.search(output):
            raise Failure(f"a second start ended with {answer.returncode}:\n{output[-4000:]}")
        return output

    def hold_browser(self, held):
        """A held browser waits, as a user still on the page, before it hands over."""
        path = self._path("browser-may-go-on")
        if held and os.path.exists(path):
            os.remove(path)
        elif not held:
            open(path, "w").close()

    def _path(self, name):
        return os.path.join(self.root, name)

    def _spawn(self, command, **options):
        process = subprocess.Popen(command, env=self.env, preexec_fn=_end_with_parent, **options)
        self.processes.append(process)
        return process

    def _start_display(self, size):
        read, write = os.pipe()
        self._spawn(
            # Without -noreset the server resets when its last client leaves, and a
            # program connecting just then is turned away.
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = f":{number}"

    def _start_session_bus(self):
        bus = self._spawn(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        address = bus.stdout.readline().strip()
        bus.stdout.close()
        if not address:
            raise Failure("the D-Bus session did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_keyring(self):
        # An empty password unlocks a new login keyring without asking anybody.
        answer = subprocess.run(
            ["gnome-keyring-daemon", "--unlock", "--components=secrets"],
            input="\n",
            env=self.env,
            capture_output=True,
            text=True,
            check=True,
            timeout=30,
        )
        for line in answer.stdout.splitlines():
            key, _, value = line.partition("=")
            if key and value:
                self.env[key] = value

    def _start_accessibility_bus(self):
        self._spawn(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        # The launcher announces the bus on the display's root window.
        wait_for(
            "the accessibility bus",
            lambda: "AT_SPI_BUS" in self.run(["xprop", "-root", "AT_SPI_BUS"], check=False),
            timeout=20,
        )

    def run(self, command, check=True, **options):
        """Runs a command on this desktop and gives its output."""
        answer = subprocess.run(
            command, env=self.env, capture_output=True, text=True, timeout=60, **options
        )
        if check and answer.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {answer.stderr.strip()}")
        return answer.stdout

    def screenshot(self, name):
        """Writes the whole screen to TROVIQUE_E2E_SHOTS/name.png when that is set."""
        folder = os.environ.get("TROVIQUE_E2E_SHOTS")
        if not folder:
            return None
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, f"{name}.png")
        self.run(["import", "-window", "root", path])
        return path

    def set_clipboard(self, text):
        """Puts text on the clipboard from another process, as a browser would."""
        subprocess.run(
            ["xclip", "-selection", "clipboard", "-i"], input=text, env=self.env, text=True,
            check=True, timeout=10,
        )

    def set_clipboard_picture(self, path):
        """Puts a PNG picture on the clipboard from another process, as a browser's
        "Copy image" does."""
        subprocess.run(
            ["xclip", "-selection", "clipboard", "-t", "image/png", "-i", path], env=self.env,
            check=True, timeout=10,
        )

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        # The keyring daemon leaves its starter: find it by this desktop's folders.
        for pid in _processes_with(f"XDG_RUNTIME_DIR={self._path('runtime')}"):
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        shutil.rmtree(self.root, ignore_errors=True)


def _end_with_parent():
    """Run in a child before it starts: it gets SIGTERM when the test process dies,
    even by SIGKILL at a time limit, so no display or program outlives a test."""
    import ctypes

    PR_SET_PDEATHSIG = 1
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def _processes_with(variable):
    """The processes whose environment holds `variable` (NAME=value)."""
    wanted = variable.encode() + b"\0"
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if wanted in environ.read():
                    found.append(int(entry))
        except OSError:
            pass
    return found


class StandIn:
    """trovique-standin on a free port of 127.0.0.1, its console read as it runs."""

    def __init__(self, desktop, *options):
        self.desktop = desktop
        self.output = os.path.join(desktop.root, "standin.out")
        with open(self.output, "w") as output:
            self.process = desktop._spawn(
                [os.environ["TROVIQUE_STANDIN"], "--port", "0", "--data",
                 os.path.join(desktop.root, "standin"), "--password-iterations", "1000",
                 *options],
                stdout=output,
                stderr=subprocess.STDOUT,
            )
        self.url = wait_for("the stand-in", self._address, timeout=30)

    def console(self):
        with open(self.output, errors="replace") as output:
            return output.read()

    def _address(self):
        if self.process.poll() is not None:
            raise Failure(f"the stand-in ended: {self.console()}")
        found = re.search(r"listening on (http://127\.0\.0\.1:\d+)", self.console())
        return found and found.group(1)

    def two_factor_code(self, email, timeout=30):
        """The code the stand-in printed last for `email`."""

        def newest():
            codes = re.findall(rf"two-factor code for {re.escape(email)}: (\S+)", self.console())
            return codes[-1] if codes else None

        return wait_for(f"a two-factor code for {email}", newest, timeout)


class App:
    """The trovique process on a desktop, against a stand-in."""

    def __init__(self, desktop, standin, *arguments, provider_sign_in="embedded"):
        self.desktop = desktop
        self.log_path = os.path.join(desktop.root, f"trovique-{len(desktop.processes)}.log")
        env = dict(desktop.env)
        env.update(
            QT_QPA_PLATFORM="xcb",
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
            QT_ACCESSIBILITY="1",
            QTWEBENGINE_DISABLE_SANDBOX="1",
            # Shopify stores are played by the stand-in.
            TROVIQUE_SHOPIFY_STORE_URL=f"{standin.url}/shopify/{{store}}",
            # The provider's sign-in in a window of the program's, or in the desktop's
            # browser (use_test_browser).
            TROVIQUE_PROVIDER_SIGN_IN=provider_sign_in,
        )
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(
                [os.environ["TROVIQUE_APP"], "--service-url", standin.url, *arguments],
                env=env,
                preexec_fn=_end_with_parent,
                stdout=log,
                stderr=subprocess.STDOUT,
            )
        desktop.processes.append(self.process)
        self.killed = False
        self.frame = None
        self.frame = wait_for("the Trovique window", self._frame, timeout=60, interval=0.25)

    # What happened

    def log(self):
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def log_mark(self):
        """A mark in the program's log: what it logs next lies after it."""
        return len(self.log())

    def wait_for_log(self, text, after=0, timeout=60):
        """Waits, watching the program's health, until it logs `text` after the mark
        `after`; gives the mark after that line."""

        def logged():
            self.check_healthy()
            found = self.log().find(text, after)
            return found + len(text) if found >= 0 else None

        return wait_for(f"the program to log {text!r}", logged, timeout)

    def check_healthy(self):
        """Fails when the program died or logged a fault."""
        self._check_log()
        status = self.process.poll()
        if status is not None:
            raise Failure(f"the program ended with status {status}; its log:\n{self.log()[-4000:]}")

    def _check_log(self):
        faults = [line for line in self.log().splitlines() if FAULT_LINE.search(line)]
        if faults:
            raise Failure("the program logged faults:\n" + "\n".join(faults[:20]))

    def stay_alive(self, seconds):
        """Watches the program for `seconds`, failing as soon as it dies or logs a fault."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.check_healthy()
            time.sleep(0.25)
        self.check_healthy()

    def kill(self):
        """Ends the program at once, as a crash or a power cut would."""
        self.killed = True
        self.process.kill()
        self.process.wait(30)

    def quit(self, timeout=60):
        """Ends the program as a session ending would; it must end cleanly, with no
        fault logged on the way (the leak checker reports at the end)."""
        if self.killed:
            return
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise Failure(f"the program did not end within {timeout} s of SIGTERM")
        self._check_log()
        if status != 0:
            raise Failure(f"the program ended with status {status}; its log:\n{self.log()[-4000:]}")

    # The accessibility tree

    def _applications(self):
        """The program's accessible applications: its own, then those of programs it
        started (trovique-web shows the provider's sign-in window). Once the program's
        window was found, its own application must be there: without it the tree
        cannot be read, and an empty answer would prove every control absent."""
        self._check_running()
        desktop = _atspi().Registry.getDesktop(0)
        count = desktop.childCount
        if count < 0:
            raise TreeUnreadable("the accessibility tree cannot be read: the desktop is defunct")
        found = []
        for index in range(count):
            application = desktop.getChildAtIndex(index)
            if application is None:
                continue  # it left the bus meanwhile
            try:
                pid = application.get_process_id()
            except Exception as error:
                if _vanished(error):
                    continue  # a program that ended while it was read
                raise TreeUnreadable(f"the accessibility tree cannot be read: {error}") from error
            if self._is_ours(pid):
                found.append((pid != self.process.pid, application))
        found.sort(key=lambda pair: pair[0])
        if self.frame is not None and (not found or found[0][0]):
            raise TreeUnreadable("the program's application is missing from the accessibility tree")
        return [application for _, application in found]

    def _check_running(self):
        if self.process.poll() is not None:
            raise Failure(f"the program ended; its log:\n{self.log()[-4000:]}")

    def shows_only_its_own_windows(self):
        """No program it started (the provider's window) shows a window any more."""
        return len(self._applications()) == 1

    def windows(self):
        """The program's top-level windows: the main one first, then dialogs it opened,
        then windows of the programs it started."""
        windows = []
        for number, application in enumerate(self._applications()):
            try:
                count = application.childCount
            except Exception as error:
                if not _vanished(error):
                    raise
                count = -1  # gone between the list and the count
            if count < 0:
                if number == 0 and self.frame is not None:
                    self._check_running()
                    raise TreeUnreadable("the program's windows cannot be read")
                continue  # a program that ended while it was read (trovique-web after its job)
            for index in range(count):
                try:
                    window = application.getChildAtIndex(index)
                except Exception as error:
                    # A program it started that ended between the count and the read.
                    if number > 0 and _vanished(error):
                        break
                    raise
                if window is not None:  # a window that closed meanwhile
                    windows.append(window)
        return windows

    def _frame(self):
        try:
            windows = self.windows()
        except TreeUnreadable:
            return None  # the program is still joining the bus
        frames = [window for window in windows if window.getRoleName() == "frame"]
        return frames[0] if frames else None

    def _is_ours(self, pid):
        """The program itself, a program it started, or the program started by a
        wrapper (a debugger)."""
        if pid == self.process.pid:
            return True
        try:
            with open(f"/proc/{pid}/stat") as stat:
                return int(stat.read().rpartition(")")[2].split()[1]) == self.process.pid
        except (OSError, ValueError, IndexError):
            return False

    def find_all(self, role=None, name=None):
        """The showing controls with that role and accessible name (a string, or a
        compiled pattern that must match at its start), in tree order, in every window.
        A control that goes away while it is read is passed over; any other failure to
        read the tree fails, so that an empty answer means that nothing matches."""
        found = []
        pyatspi = _atspi()

        def visit(node):
            try:
                states = node.getState()
                # A deleted control is defunct, its children are counted as -1.
                if states.contains(pyatspi.STATE_DEFUNCT) or not states.contains(
                        pyatspi.STATE_SHOWING):
                    return
                if (role is None or node.getRoleName() == role) and _named(node.name, name):
                    found.append(node)
                children = [node.getChildAtIndex(index) for index in range(node.childCount)]
            except Exception as error:
                if _vanished(error):
                    return
                raise TreeUnreadable(f"the accessibility tree cannot be read: {error}") from error
            for child in children:
                if child is not None:
                    visit(child)

        for window in self.windows():
            visit(window)
        # A tree lost while it was read makes every control defunct, as if it had
        # gone: the program's windows must still be readable, or nothing is proved.
        self.windows()
        return found

    def find(self, role=None, name=None, timeout=30):
        """Waits for one showing control with that role and name. A tree that cannot
        be read just now (a busy program, a bus that answers late) is "not yet": the
        wait goes on, and its failure names the last trouble."""
        described = f"{role or 'a control'} named {name!r}"
        trouble = []

        def probe():
            self.check_healthy()
            try:
                found = self.find_all(role, name)
            except TreeUnreadable as unreadable:
                trouble[:] = [unreadable]
                return None
            return found[0] if found else None

        try:
            return wait_for(described, probe, timeout, interval=0.2)
        except Failure as failure:
            if trouble:
                raise Failure(f"{failure}; the tree could not be read: {trouble[0]}") from None
            raise

    def find_notice(self, text, after=0, timeout=30):
        """Waits for a notice with that text (a string, or a pattern its text matches)
        and gives its text. A notice goes by itself after a few seconds: on a busy
        machine it may come and go between two readings of the tree, so the program's
        log, which keeps each notice it shows, counts as well, after the mark `after`."""
        logged = re.compile(r"^\[Notice\] (.*)$", re.M)
        trouble = []

        def probe():
            self.check_healthy()
            for line in logged.finditer(self.log(), after):
                if _named(line.group(1), text):
                    return line.group(1)
            try:
                shown = self.find_all("label", text)
            except TreeUnreadable as unreadable:
                trouble[:] = [unreadable]
                return None
            return shown[0].name if shown else None

        try:
            return wait_for(f"a notice {text!r}", probe, timeout, interval=0.2)
        except Failure as failure:
            if trouble:
                raise Failure(f"{failure}; the tree could not be read: {trouble[0]}") from None
            raise

    @staticmethod
    def is_enabled(control):
        return control.getState().contains(_atspi().STATE_ENABLED)

    @staticmethod
    def is_checked(control):
        return control.getState().contains(_atspi().STATE_CHECKED)

    def is_gone(self, role=None, name=None):
        return not self.find_all(role, name)

    # Real input

    def click(self, control):
        """Clicks the middle of a control."""
        box = control.queryComponent().getExtents(_atspi().DESKTOP_COORDS)
        self.click_at(control, box.width // 2, box.height // 2)

    def click_at(self, control, x, y):
        """Clicks at a point given from a control's top-left corner."""
        box = control.queryComponent().getExtents(_atspi().DESKTOP_COORDS)
        self.desktop.run(
            ["xdotool", "mousemove", "--sync", str(box.x + x), str(box.y + y), "click", "1"])

    def scroll_into_view(self, control, at, lowest, highest=0):
        """Turns the mouse wheel at the desktop point `at` (over a scrolled area, where
        no control would take the wheel) until `control` lies wholly between `highest`
        and `lowest`: down while it is below, up while it is above."""
        for _ in range(80):
            box = control.queryComponent().getExtents(_atspi().DESKTOP_COORDS)
            if box.y > highest and box.y + box.height <= lowest:
                return
            button = "4" if box.y <= highest else "5"
            self.desktop.run(
                ["xdotool", "mousemove", "--sync", str(at[0]), str(at[1]),
                 "click", "--repeat", "3", button])
        raise Failure(f"{control.name!r} never scrolled into view")

    def scroll_into_its_view(self, control):
        """Scrolls the scrolled area that holds `control` until it shows whole: the area
        is its nearest ancestor smaller than what it holds; the wheel turns at its left
        edge, in the margin beside its content."""
        extents = lambda node: node.queryComponent().getExtents(_atspi().DESKTOP_COORDS)
        held, node = control, control.parent
        while node is not None and extents(node).height >= extents(held).height:
            held, node = node, node.parent
        if node is None:
            return control
        area = extents(node)
        self.scroll_into_view(control, at=(area.x + 3, area.y + area.height // 2),
                              lowest=area.y + area.height, highest=area.y)
        return control

    def type(self, text):
        self.desktop.run(["xdotool", "type", "--delay", "15", "--", text])

    def key(self, *keys):
        self.desktop.run(["xdotool", "key", "--delay", "30", *keys])

    def fill(self, field, text):
        """Clicks into a text field, selects what it holds and types over it."""
        self.click(field)
        self.key("ctrl+a")
        self.type(text)

    def text_of(self, field):
        text = field.queryText()
        return text.getText(0, text.characterCount)


# The failures of an AT-SPI read that only say that the object went away: its program
# has ended, or Qt no longer serves its path (the widget was deleted). Any other,
# such as a connection to the accessibility bus that closed, is a failure to read.
_ATSPI_ERRORS = "atspi_error"
_APPLICATION_GONE = 0
_IPC = 1
_GONE_OBJECT = re.compile(r"No such object path |Process is defunct$")


def _vanished(error):
    domain = getattr(error, "domain", None)
    code = getattr(error, "code", None)
    if domain != _ATSPI_ERRORS:
        return False
    return code == _APPLICATION_GONE or (
        code == _IPC and bool(_GONE_OBJECT.match(getattr(error, "message", "") or "")))


def _named(actual, wanted):
    if wanted is None:
        return True
    if isinstance(wanted, str):
        return actual == wanted
    return bool(wanted.match(actual or ""))


_ATSPI = None


def _atspi():
    """pyatspi, imported once this process knows the desktop it talks to."""
    global _ATSPI
    if _ATSPI is None:
        import warnings

        # Its bindings warn about their own use of deprecated calls.
        warnings.simplefilter("ignore", DeprecationWarning)
        warnings.simplefilter("ignore", ImportWarning)
        import pyatspi

        _ATSPI = pyatspi
    return _ATSPI
