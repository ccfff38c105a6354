"""What another user of the computer, and the desktop starting the program, can make
of the real program: a sign-in code read off a command line redeems nothing, the
desktop hands the sign-in over the session bus where nobody reads it, a start never
becomes a second program, and drafts the program cannot read are set aside."""

import hashlib
import os
import re
import subprocess
import unittest

from app_session import App, Desktop, StandIn, wait_for
from code_spy import CodeSpy

ADMIN = ("admin@demo.test", "demo-admin-1")
WORKSPACE = ("push button", "Clear copy board")
BUS_NAME = "com.trovique.Trovique"


class AnotherUserOfTheComputer(unittest.TestCase):
    def setUp(self):
        self.desktop = Desktop()
        self.addCleanup(self.desktop.close)
        self.desktop.set_preference("app_locale", "en")
        self.standin = StandIn(self.desktop)
        self.program = os.environ["TROVIQUE_APP"]

    def start(self, **options):
        app = App(self.desktop, self.standin, **options)
        # Cleanups run last first: the picture, then the program must end cleanly.
        self.addCleanup(app.quit)
        self.addCleanup(self.desktop.screenshot, self.id().rpartition(".")[2])
        return app

    def sign_in_through_the_browser(self, app):
        app.click(app.find("push button", "Sign in with Google", timeout=60))
        app.find(*WORKSPACE, timeout=90)
        wait_for("the workspace to settle", lambda: "[main] Workspace ready" in app.log(),
                 timeout=60)

    def test_a_code_read_off_a_command_line_redeems_nothing(self):
        # A desktop without activation over the bus runs `trovique %u`: the address and
        # its code are on command lines (the second start's, xdg-open's) for a while.
        self.desktop.use_test_browser(self.program)
        app = self.start(provider_sign_in="browser")
        spy = CodeSpy(self.desktop, self.standin.url)
        self.sign_in_through_the_browser(app)
        self.desktop.check_hand_overs(1)
        self.assertTrue(spy.is_other_user())
        attempts = CodeSpy.attempts_on(spy.stop(), self.desktop)
        # The spy saw the code, and the service refused it without the verifier that
        # only the program holds; the program's own redemption still signed the user in.
        self.assertTrue(attempts, "the code never showed on a command line")
        self.assertEqual(set(attempts), {"400"}, attempts)
        app.check_healthy()

    def test_the_desktop_hands_the_sign_in_over_the_session_bus(self):
        # The installed entry is DBusActivatable: a browser built on GLib opens the
        # address by calling the program's org.freedesktop.Application.Open.
        self.desktop.use_test_browser(self.program, over_session_bus=True)
        app = self.start(provider_sign_in="browser")
        spy = CodeSpy(self.desktop, self.standin.url)
        self.sign_in_through_the_browser(app)
        self.desktop.check_hand_overs(1)
        self.assertEqual(CodeSpy.attempts_on(spy.stop(), self.desktop), [],
                         "the code showed on a command line")
        app.check_healthy()

    def test_one_program_runs_whatever_starts_it(self):
        # Two starts at the same moment (after a crash, say): one is the program, the
        # other hands over to it ("show yourself") and ends with 0.
        env = dict(self.desktop.env, QT_QPA_PLATFORM="xcb")
        command = [self.program, "--service-url", self.standin.url]
        logs = [os.path.join(self.desktop.root, f"start-{number}.log") for number in (1, 2)]
        starts = []
        for log in logs:
            with open(log, "w") as output:
                starts.append(subprocess.Popen(command, env=env, stdout=output,
                                               stderr=subprocess.STDOUT))
        self.desktop.processes.extend(starts)
        ended = wait_for("one start to end", lambda: next(
            (start for start in starts if start.poll() is not None), None), timeout=90)
        running = next(start for start in starts if start is not ended)
        with open(logs[starts.index(ended)]) as output:
            self.assertEqual(ended.returncode, 0, output.read())
        self.assertIsNone(running.poll())
        self.assertEqual(self.bus_owner(), running.pid)

        # An address longer than a program reads is refused before it is sent: the
        # start ends with a message and the program goes on alone.
        address = "trovique://callback?code=" + "c" * 5000 + "&state=s"
        answer = subprocess.run([self.program, address], env=env, capture_output=True,
                                text=True, timeout=60)
        self.assertEqual(answer.returncode, 2, answer.stderr)
        self.assertIn("longer than 4096 bytes", answer.stderr)
        # A plain start hands over and ends, as one from the desktop over the bus does.
        self.desktop.start_again(self.program)
        self.desktop.run(["gdbus", "call", "--session", "--dest", BUS_NAME, "--object-path",
                          "/com/trovique/Trovique", "--method",
                          "org.freedesktop.Application.Activate", "{}"])
        self.assertIsNone(running.poll())
        self.assertEqual(self.trovique_processes(), [running.pid])
        running.terminate()
        self.assertEqual(running.wait(60), 0)

    def test_drafts_nested_too_deeply_are_set_aside_and_the_program_starts(self):
        # A drafts file the program cannot read (100,000 levels deep) once crashed every
        # start: now it is set aside, and the workspace opens.
        owner = hashlib.sha256(b"c-demo\nu-admin").hexdigest()[:32]
        folder = os.path.join(self.desktop.env["XDG_DATA_HOME"], "trovique", "drafts")
        os.makedirs(folder, mode=0o700)
        path = os.path.join(folder, owner + ".json")
        with open(path, "w") as drafts:
            drafts.write('{"version": 1, "current": 0, "products": [{"values": {"name": '
                         + "[" * 100_000 + "]" * 100_000 + "}}]}")
        app = self.start()
        app.fill(app.find("text", "Email"), ADMIN[0])
        app.fill(app.find("password text", "Password"), ADMIN[1])
        app.click(app.find("push button", "Sign In"))
        app.find(*WORKSPACE, timeout=60)
        app.wait_for_log("cannot be read (not JSON, or nested too deeply): set aside as")
        self.assertFalse(os.path.exists(path))
        self.assertEqual(len([name for name in os.listdir(folder) if ".unreadable-" in name]), 1)
        app.stay_alive(1)

    def bus_owner(self):
        """The process that owns the program's name on the session bus."""
        answer = self.desktop.run(["gdbus", "call", "--session", "--dest",
                                   "org.freedesktop.DBus", "--object-path", "/org/freedesktop/DBus",
                                   "--method", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                   BUS_NAME])
        return int(re.search(r"uint32 (\d+)", answer).group(1))

    def trovique_processes(self):
        """The programs of this desktop running now (the trovique-web helper aside)."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/cmdline", "rb") as cmdline:
                    argv0 = cmdline.read().split(b"\0")[0].decode()
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    ours = (f"XDG_RUNTIME_DIR={self.desktop.env['XDG_RUNTIME_DIR']}".encode()
                            in environ.read().split(b"\0"))
            except OSError:
                continue
            if ours and os.path.basename(argv0) == "trovique":
                found.append(int(entry))
        return found


if __name__ == "__main__":
    unittest.main()
